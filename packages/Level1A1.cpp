// Level 1, room view a1: the close-ups of the hotspots m1 .. m10.
#include "Level1A1.h"

#include <string>

#include "Level1.h"
#include "LevelScripts.h"

using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;
using scripts::numberInName;
using scripts::tapped;

// ============================================================================ helpers

ClipPtr Level1A1::hotspot(int n) const { return scripts::hotspot(L.Z_CLIP, n); }

ClipPtr Level1A1::scene(int n) const { return scripts::zoomScene(hotspot(n), n); }

ClipPtr Level1A1::sceneChild(int n, const std::string& name) const { return scripts::zoomSceneChild(hotspot(n), n, name); }

// The result is an int used as a truth value: the handlers test a flag for non-zero.
int Level1A1::hit(int flag) const { return scripts::hit(L, flag); }

void Level1A1::setHit(int flag) { scripts::setHit(L, flag); }

bool Level1A1::taken(int item) const { return scripts::taken(L, item); }

// A null clip is passed over, so handlers can hand in hotspot(n) or scene(n) without checking it
// first. The label handlers rely on this when they chain from one state to the next.
void Level1A1::goTo(const ClipPtr& clip, const char* label) {
    if (clip) clip->gotoAndStop(label);
}

// Hides the picture of an item the player already holds, so that it does not appear twice. The
// copy is looked up on the frame the hotspot is showing, so callers go to "a3" first. For item 4
// the child is "obj4_0". Nothing here makes the copy visible again.
void Level1A1::hideTakenCopy(int n, int item) {
    ClipPtr m = hotspot(n);
    if (!m || !taken(item)) return;
    m->child(numbered("obj", item) + "_0")->visible = false;
}

// Puts a single item up for taking in the open scene of zoom n. With no scene there is nothing to
// attach it to, and the call does nothing.
void Level1A1::offer(int n, int item) {
    if (ClipPtr s = scene(n)) L.SINGLE_OBJECT_PROC_FUN(s, {item});
}

// Finds m<n> in the room's Clip1, records it in the level's Z_CLIP and binds its label handlers.
// The caller may list the labels in any order, because "a1" is held back and bound last: its
// handler can send the hotspot on to "a3", whose handler has to be in place by then.
void Level1A1::bindHotspot(int n, std::initializer_list<LabelHandler> labels) {
    ClipPtr room = L.ROOM_CLIP(1);
    if (!room) throw pf::ClipError("level 1: the stage clip has no Clip1 for the hotspot m" + std::to_string(n));
    ClipPtr m = room->child(numbered("m", n));
    // Stored before any label is bound, because the handlers find their clip through hotspot(n),
    // which reads this table. The table has 34 slots, so n may run from 0 to 33; at() throws
    // beyond that.
    L.Z_CLIP.at(static_cast<std::size_t>(n)) = m;
    const LabelHandler* first = nullptr;
    for (const LabelHandler& l : labels) {
        if (std::string(l.label) == "a1") {
            first = &l;
            continue;
        }
        // The handler pointer is copied into the lambda. The entry l belongs to an initializer
        // list that lasts only for this call, while the binding lives on.
        L.BIND_LABEL(m, l.label, [this, fn = l.fn] { (this->*fn)(); });
    }
    if (first) L.BIND_LABEL(m, "a1", [this, fn = first->fn] { (this->*fn)(); });
}

// Shows the close-up of zoom n and binds its states by position: the first handler belongs to
// "a1", the second to "a2", and so on. A null entry leaves its label without a handler. With five
// handlers the loop binds "a5", "a4", "a3", "a2", and "a1" follows on its own.
void Level1A1::openScene(int n, std::initializer_list<Handler> handlers) {
    ClipPtr m = hotspot(n);
    if (!m) return;
    m->gotoAndStop("a2");
    // Looked up after the move to "a2", the frame of the hotspot that holds the close-up. For zoom
    // 7 the child is "m7_1".
    ClipPtr s = m->child(numbered("m", n) + "_1");
    const std::vector<Handler> list(handlers);
    // The later states first: the "a1" handler runs at once and may go straight on to them.
    for (std::size_t k = list.size(); k-- > 1;)
        if (list[k]) L.BIND_LABEL(s, numbered("a", static_cast<int>(k) + 1), [this, fn = list[k]] { (this->*fn)(); });
    if (!list.empty() && list[0]) L.BIND_LABEL(s, "a1", [this, fn = list[0]] { (this->*fn)(); });
}

// ============================================================================ zoom 1

void Level1A1::Z_1_FUN() {
    // The hotspot's three labels share a pattern that the other zooms repeat: "a1" picks the
    // picture that fits the progress so far, "a2" opens the close-up, and "a3" shows the finished
    // state.
    bindHotspot(1, {{"a1", &Level1A1::Z_1_CLIP_FUN_1},
                    {"a2", &Level1A1::Z_1_CLIP_FUN_2},
                    {"a3", &Level1A1::Z_1_CLIP_FUN_3}});
}

// The later flag is tested first. Once the buttons are solved, flag 1 is normally set as well, and
// testing it first would keep the hotspot on "a4".
void Level1A1::Z_1_CLIP_FUN_1() {
    if (hit(2))
        goTo(hotspot(1), "a3");
    else if (hit(1))
        goTo(hotspot(1), "a4");  // the badge in place, the buttons still to press
    else
        goTo(hotspot(1), "a1");
}

void Level1A1::Z_1_CLIP_FUN_3() {
    goTo(hotspot(1), "a3");
    hideTakenCopy(1, 1);
}

void Level1A1::Z_1_CLIP_FUN_2() {
    openScene(1, {&Level1A1::Z_1_CLIP_SUB_FUN_1, &Level1A1::Z_1_CLIP_SUB_FUN_2, &Level1A1::Z_1_CLIP_SUB_FUN_3,
                  &Level1A1::Z_1_CLIP_SUB_FUN_4, &Level1A1::Z_1_CLIP_SUB_FUN_5});
}

// Entry state of the close-up. Progress is replayed by hops: with flags 1 and 2 both set, this
// goes to "a3", whose handler goes on to "a5", where the item is offered.
void Level1A1::Z_1_CLIP_SUB_FUN_1() {
    if (hit(1)) {
        goTo(scene(1), "a3");
        return;
    }
    goTo(scene(1), "a1");  // waits for the badge, item 29 (flag 1)
}

void Level1A1::Z_1_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

// Start of the button puzzle. Controls come back here after "a2" has switched them off. Both
// counters return to zero, so an attempt broken off by leaving the close-up is forgotten.
void Level1A1::Z_1_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    if (hit(2)) {
        goTo(scene(1), "a5");
        return;
    }
    ClipPtr s = scene(1);
    goTo(s, "a3");
    Z1_CLICK_COUNT = 0;
    Z1_ORDER_COUNT = 0;
    for (int i = 1; i <= Z1_BUTTONS; ++i) {
        ClipPtr c = s->child(numbered("c", i));
        // The button's place in the row, which Z1_ORDER_CLICK compares with the expected order.
        c->num = i;
        c->gotoAndStop(1);
        L.ARM(c, "Z1_ORDER_CLICK", [this](const MouseEvent& e) { Z1_ORDER_CLICK(e); });
    }
}

// Controls stay off while the clip plays from "a4" to "a5"; the handler of "a5" switches them on
// again. The other zooms bracket their animations in the same way.
void Level1A1::Z_1_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

void Level1A1::Z_1_CLIP_SUB_FUN_5() {
    goTo(scene(1), "a5");
    L.EnabledFunc();
    offer(1, 1);
}

// Counts presses and, separately, presses that came in the right place. The attempt is judged only
// after Z1_BUTTONS presses, so an early mistake does not end it: one wrong press leaves
// Z1_ORDER_COUNT one short at the end, and both counters restart.
void Level1A1::Z1_ORDER_CLICK(const MouseEvent& e) {
    ClipPtr button = tapped(e);
    ClipPtr s = scene(1);
    if (!button || !s) return;
    if (button->currentFrame() == 1) {
        // the button lights for a moment
        button->gotoAndStop(2);
        L.DisabledFunc();
        L.AFTER(300, [this, button] {
            button->gotoAndStop(1);
            L.EnabledFunc();
        });
    }
    // Incremented before the lookup, so the first press is compared with slot 1 of Z1_ORDER_ARR
    // and slot 0 is not used. The size test keeps the index inside the array.
    ++Z1_CLICK_COUNT;
    if (Z1_CLICK_COUNT < static_cast<int>(Z1_ORDER_ARR.size()) &&
        Z1_ORDER_ARR[static_cast<std::size_t>(Z1_CLICK_COUNT)] == button->num)
        ++Z1_ORDER_COUNT;

    if (Z1_CLICK_COUNT == Z1_BUTTONS && Z1_ORDER_COUNT == Z1_BUTTONS) {
        for (int i = 1; i <= Z1_BUTTONS; ++i) L.DISARM(s->child(numbered("c", i)), "Z1_ORDER_CLICK");
        // Set before the animation starts, so a close-up reopened later goes straight to "a5"
        // instead of asking for the order again.
        setHit(2);
        L.DisabledFunc();
        L.AFTER(300, [s] { s->gotoAndPlay("a4"); });
    } else if (Z1_CLICK_COUNT >= Z1_BUTTONS) {
        // a wrong attempt: everything starts over with the next press
        for (int i = 1; i <= Z1_BUTTONS; ++i) s->child(numbered("c", i))->gotoAndStop(1);
        Z1_CLICK_COUNT = 0;
        Z1_ORDER_COUNT = 0;
    }
}

// ============================================================================ zoom 2

void Level1A1::Z_2_FUN() {
    bindHotspot(2, {{"a1", &Level1A1::Z_2_CLIP_FUN_1},
                    {"a2", &Level1A1::Z_2_CLIP_FUN_2},
                    {"a3", &Level1A1::Z_2_CLIP_FUN_3}});
}

// Flag 3 alone decides between the untouched and the finished picture; the scene's own "a1"
// handler makes the same choice.
void Level1A1::Z_2_CLIP_FUN_1() { goTo(hotspot(2), hit(3) ? "a3" : "a1"); }

void Level1A1::Z_2_CLIP_FUN_3() {
    goTo(hotspot(2), "a3");
    hideTakenCopy(2, 4);
}

void Level1A1::Z_2_CLIP_FUN_2() {
    openScene(2, {&Level1A1::Z_2_CLIP_SUB_FUN_1, &Level1A1::Z_2_CLIP_SUB_FUN_2, &Level1A1::Z_2_CLIP_SUB_FUN_3});
}

void Level1A1::Z_2_CLIP_SUB_FUN_1() { goTo(scene(2), hit(3) ? "a3" : "a1"); }  // waits for item 26

void Level1A1::Z_2_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

// Reached after the animation or directly on reopening, so it must both restore the controls and
// offer the item. The same holds for the last states of zooms 3, 7, 9 and 10.
void Level1A1::Z_2_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(2), "a3");
    offer(2, 4);
}

// ============================================================================ zoom 3

void Level1A1::Z_3_FUN() {
    bindHotspot(3, {{"a1", &Level1A1::Z_3_CLIP_FUN_1},
                    {"a2", &Level1A1::Z_3_CLIP_FUN_2},
                    {"a3", &Level1A1::Z_3_CLIP_FUN_3}});
}

void Level1A1::Z_3_CLIP_FUN_1() { goTo(hotspot(3), hit(4) ? "a3" : "a1"); }

void Level1A1::Z_3_CLIP_FUN_3() {
    goTo(hotspot(3), "a3");
    hideTakenCopy(3, 5);
}

void Level1A1::Z_3_CLIP_FUN_2() {
    openScene(3, {&Level1A1::Z_3_CLIP_SUB_FUN_1, &Level1A1::Z_3_CLIP_SUB_FUN_2, &Level1A1::Z_3_CLIP_SUB_FUN_3});
}

void Level1A1::Z_3_CLIP_SUB_FUN_1() { goTo(scene(3), hit(4) ? "a3" : "a1"); }  // waits for item 27

void Level1A1::Z_3_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A1::Z_3_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(3), "a3");
    offer(3, 5);
}

// ============================================================================ zoom 4

void Level1A1::Z_4_FUN() {
    bindHotspot(4, {{"a1", &Level1A1::Z_4_CLIP_FUN_1},
                    {"a2", &Level1A1::Z_4_CLIP_FUN_2},
                    {"a3", &Level1A1::Z_4_CLIP_FUN_3}});
}

void Level1A1::Z_4_CLIP_FUN_1() { goTo(hotspot(4), hit(39) ? "a3" : "a1"); }

void Level1A1::Z_4_CLIP_FUN_3() {
    goTo(hotspot(4), "a3");
    hideTakenCopy(4, 6);
}

void Level1A1::Z_4_CLIP_FUN_2() {
    openScene(4, {&Level1A1::Z_4_CLIP_SUB_FUN_1, &Level1A1::Z_4_CLIP_SUB_FUN_2, &Level1A1::Z_4_CLIP_SUB_FUN_3,
                  &Level1A1::Z_4_CLIP_SUB_FUN_4});
}

// The cabinet as first seen. With flag 39 set the panel is skipped and the scene goes to "a4",
// where item 6 is offered.
void Level1A1::Z_4_CLIP_SUB_FUN_1() {
    if (hit(39)) {
        goTo(scene(4), "a4");
        return;
    }
    ClipPtr s = scene(4);
    goTo(s, "a1");
    L.ARM(s->child("clickmc"), "Z_4_CLIP_CLICK", [this](const MouseEvent& e) { Z_4_CLIP_CLICK(e); });
}

void Level1A1::Z_4_CLIP_CLICK(const MouseEvent& e) {
    ClipPtr s = scene(4);
    if (!s) return;
    // the panel's close-up: Down now brings the cabinet back instead of closing the zoom
    L.DOWN_CLIP = s;
    // Works together with DOWN_CLIP, set just before. Both are cleared again in
    // Z_4_CLIP_SUB_FUN_3, once the switches are solved and the panel is left behind.
    L.DOWN_PRESS = true;
    L.DISARM(s->child("clickmc"), "Z_4_CLIP_CLICK");
    goTo(s, "a2");
}

// Each entry to the panel with flag 39 unset puts the switches back to frame 1, so a half-set
// pattern is not kept.
void Level1A1::Z_4_CLIP_SUB_FUN_2() {
    if (hit(39)) {
        goTo(scene(4), "a4");
        return;
    }
    ClipPtr s = scene(4);
    goTo(s, "a2");
    for (int i = 1; i <= Z4_SWITCHES; ++i) {
        ClipPtr c = s->child(numbered("c", i));
        c->gotoAndStop(1);
        L.ARM(c, "CLICK_FUNCTION04", [this](const MouseEvent& ev) { CLICK_FUNCTION04(ev); });
    }
}

// Solving is recorded here, at the start of the opening animation. Dropping the Down redirection
// at the same time makes Down close the zoom again rather than return to the cabinet.
void Level1A1::Z_4_CLIP_SUB_FUN_3() {
    L.DisabledFunc();
    setHit(39);
    L.DOWN_CLIP = nullptr;
    L.DOWN_PRESS = false;
}

void Level1A1::Z_4_CLIP_SUB_FUN_4() {
    goTo(scene(4), "a4");
    L.EnabledFunc();
    offer(4, 6);
}

// Finds the switch by the number in its name, so a tap on "c3" gives 3. The range test turns away
// other names and keeps the index valid for the pattern check that follows.
void Level1A1::CLICK_FUNCTION04(const MouseEvent& e) {
    ClipPtr target = tapped(e);
    ClipPtr s = scene(4);
    if (!target || !s) return;
    const int i = numberInName(target->name());
    if (i < 1 || i > Z4_SWITCHES) return;
    ClipPtr c = s->child(numbered("c", i));
    // Steps to the next frame and wraps at the end: a switch with two frames goes 1, 2, 1.
    c->gotoAndStop(c->currentFrame() < c->totalFrames() ? c->currentFrame() + 1 : 1);
    Final_Function04();
}

// Runs after every accepted tap and compares the whole panel, so the order of the taps does not
// matter. The pattern has switches 1, 2, 4, 6 and 8 on, and 3, 5, 7, 9 and 10 off. The first
// mismatch ends the check without any effect.
void Level1A1::Final_Function04() {
    // The pattern the switches must show, frame 1 off and frame 2 on (slot 0 unused).
    static constexpr std::array<int, Z4_SWITCHES + 1> FINAL_ARR{0, 2, 2, 1, 2, 1, 2, 1, 2, 1, 1};
    ClipPtr s = scene(4);
    if (!s) return;
    for (int i = 1; i <= Z4_SWITCHES; ++i)
        if (s->child(numbered("c", i))->currentFrame() != FINAL_ARR[static_cast<std::size_t>(i)]) return;
    // Right only counts once the book has shown the pattern under the lamp.
    if (!hit(66)) return;
    // Switched off for the short wait, so that no further tap can change the solved pattern before
    // the animation begins.
    L.DisabledFunc();
    L.OBJECT_SPLICE_FUN(7);  // the book has done its work
    L.AFTER(100, [this, s] {
        s->gotoAndPlay("a3");
        L.EnabledFunc();
    });
}

// ============================================================================ zoom 5

void Level1A1::Z_5_FUN() {
    bindHotspot(5, {{"a1", &Level1A1::Z_5_CLIP_FUN_1},
                    {"a2", &Level1A1::Z_5_CLIP_FUN_2},
                    {"a3", &Level1A1::Z_5_CLIP_FUN_3}});
}

// There is nothing to solve here, so the choice rests on whether item 7 has been taken and not on
// a flag.
void Level1A1::Z_5_CLIP_FUN_1() { goTo(hotspot(5), taken(7) ? "a3" : "a1"); }

void Level1A1::Z_5_CLIP_FUN_3() { goTo(hotspot(5), "a3"); }

void Level1A1::Z_5_CLIP_FUN_2() { openScene(5, {&Level1A1::Z_5_CLIP_SUB_FUN_1}); }

void Level1A1::Z_5_CLIP_SUB_FUN_1() {
    L.EnabledFunc();
    goTo(scene(5), "a1");
    // Flag 12 also gates zoom 6: Z_6_CLIP_checkFun counts no tile as correct until it is set.
    setHit(12);  // the painting has been seen
    offer(5, 7);
}

// ============================================================================ zoom 6

void Level1A1::Z_6_FUN() {
    bindHotspot(6, {{"a1", &Level1A1::Z_6_CLIP_FUN_1},
                    {"a2", &Level1A1::Z_6_CLIP_FUN_2},
                    {"a3", &Level1A1::Z_6_CLIP_FUN_3},
                    {"a4", &Level1A1::Z_6_CLIP_FUN_4}});
}

// Four flags mark the progress of this zoom: 40 for the handle, 41 for the solved ring, 42 once
// the close-up has reached its last state, and 43 once the door has reached its open picture.
void Level1A1::Z_6_CLIP_FUN_1() {
    ClipPtr m = hotspot(6);
    if (hit(41)) {
        goTo(m, "a4");
        return;
    }
    goTo(m, "a1");
    if (hit(40)) m->child("objhit")->visible = false;  // the handle is in
}

// The opening plays only between flags 42 and 43, that is, after the close-up is finished and
// before "a4" has been reached. Otherwise the hotspot just rests on "a3".
void Level1A1::Z_6_CLIP_FUN_3() {
    ClipPtr m = hotspot(6);
    goTo(m, "a3");
    if (hit(42) && !hit(43)) {
        // the door's opening, played to its end
        L.DisabledFunc();
        m->gotoAndPlay("a3");
    }
}

// End of the door's opening: restores the controls that "a3" switched off and sets flag 43, so the
// opening is not played again.
void Level1A1::Z_6_CLIP_FUN_4() {
    L.EnabledFunc();
    setHit(43);
    goTo(hotspot(6), "a4");
}

void Level1A1::Z_6_CLIP_FUN_2() {
    openScene(6, {&Level1A1::Z_6_CLIP_SUB_FUN_1, &Level1A1::Z_6_CLIP_SUB_FUN_2, &Level1A1::Z_6_CLIP_SUB_FUN_3,
                  &Level1A1::Z_6_CLIP_SUB_FUN_4, &Level1A1::Z_6_CLIP_SUB_FUN_5});
}

void Level1A1::Z_6_CLIP_SUB_FUN_1() { goTo(scene(6), hit(40) ? "a3" : "a1"); }  // waits for the handle, item 6

void Level1A1::Z_6_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A1::Z_6_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    if (hit(41)) {
        goTo(scene(6), "a5");
        return;
    }
    goTo(scene(6), "a3");
    Z_6_CLIP_MoveFun1();
}

void Level1A1::Z_6_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

void Level1A1::Z_6_CLIP_SUB_FUN_5() {
    L.EnabledFunc();
    goTo(scene(6), "a5");
    if (!hit(42)) {
        // Set before the zoom closes, because the hotspot's "a3" handler needs it to start the
        // door. It also makes the automatic closing happen once: a later visit finds flag 42 set
        // and stays open.
        setHit(42);
        L.AFTER(300, [this] { nex(); });
    }
}

void Level1A1::nex() {
    // Closed with Down meanwhile, the cabinet needs no zoom-out; and a zoom the player has
    // opened since then is left open.
    if (L.GME_TOPCOUNT != 6) return;
    L.DOWN_SET_FUN();
}

// Returns the swap to its idle state. Z_6_CLIP_temp is the first tile picked, Z_6_CLIP_secondclip
// is set only while two tiles slide, and Z_6_CLIP_correctCount counts finished slides, not correct
// tiles.
void Level1A1::z6ClearSelection() {
    Z_6_CLIP_temp = nullptr;
    Z_6_CLIP_secondclip = nullptr;
    Z_6_CLIP_clip = nullptr;
    Z_6_CLIP_GlowCount = 0;
    Z_6_CLIP_correctCount = 0;
}

// Lays out the ring from Z_6_CLIP_frmArr. Swaps change the tiles' frames but are not written back
// to that table, so reopening an unsolved puzzle starts from the table's arrangement.
void Level1A1::Z_6_CLIP_MoveFun1() {
    ClipPtr s = scene(6);
    if (!s) return;
    z6ClearSelection();
    for (int i = 1; i <= Z6_TILES; ++i) {
        ClipPtr tile = s->child(numbered("m", i));  // the tile m<i> of the ring, not the hotspot
        tile->gotoAndStop(Z_6_CLIP_frmArr[static_cast<std::size_t>(i)]);
        tile->num = i;
        // The tile's home position, read while it is at rest. Z_6_CLIP_endFun puts it back here
        // after a slide.
        tile->dx = tile->x;
        tile->dy = tile->y;
        L.setGlow(tile, false);
        L.ARM(tile, "Z_6_CLIP_fun1", [this](const MouseEvent& e) { Z_6_CLIP_fun1(e); });
    }
}

// Moves one tile and reports to Z_6_CLIP_endFun when it arrives. A swap makes two such calls, and
// the end handler waits for both.
void Level1A1::z6SlideTo(const ClipPtr& tile, double x, double y) {
    // Owned by the level, like its time-outs: a dropped level's slide is cancelled with it.
    const LevelEngine& owner = L;
    L.ROOT.stage().scheduler().tween(tile, Z6_SLIDE_SECONDS, x, y, pf::Easing::Default,
                                     L.GUARD([this] { Z_6_CLIP_endFun(); }), &owner);
}

// The first tap selects a tile. The second either starts a swap, if the tile is a neighbour on the
// ring, or drops the selection. Neighbours come from Z_6_CLIP_nextArr, indexed by the number of
// the first tile, so they depend on place and not on the picture shown.
void Level1A1::Z_6_CLIP_fun1(const MouseEvent& e) {
    ClipPtr tile = tapped(e);
    if (!tile) return;
    Z_6_CLIP_clip = tile;
    if (!Z_6_CLIP_temp) {
        // the first tap of a pair picks the tile
        Z_6_CLIP_temp = tile;
        Z_6_CLIP_GlowCount = 1;
        L.setGlow(tile, true);
        return;
    }
    if (Z_6_CLIP_secondclip) return;  // a swap is under way
    Z_6_CLIP_GlowCount = 2;
    const auto& [left, right] = Z_6_CLIP_nextArr.at(static_cast<std::size_t>(Z_6_CLIP_temp->num));
    if (tile->num == left || tile->num == right) {
        // a neighbour on the ring: the two tiles slide into each other's places
        ClipPtr first = Z_6_CLIP_temp;
        Z_6_CLIP_secondclip = tile;
        Z_6_CLIP_tempFm = first->currentFrame();
        Z_6_CLIP_secondFm = tile->currentFrame();
        L.setGlow(tile, true);
        L.DisabledFunc();
        // Kept aside because the first tile's position changes once its slide runs, and the second
        // tile must head for where the first one started.
        const double fx = first->x, fy = first->y;
        z6SlideTo(first, tile->x, tile->y);
        z6SlideTo(tile, fx, fy);
        return;
    }
    // not a neighbour (or the picked tile again): nothing swaps and the pick is let go
    Z_6_CLIP_checkFun();
    L.DisabledFunc();
    // A copy of the selection, so the glow is taken from the right tile even if Z_6_CLIP_temp has
    // been cleared during the wait.
    ClipPtr picked = Z_6_CLIP_temp;
    L.AFTER(50, [this, picked] {
        L.EnabledFunc();
        L.setGlow(picked, false);
        z6ClearSelection();
    });
}

// Called once for each of the two slides. The first call raises the count to 1 and returns; the
// second raises it to 2 and completes the swap.
void Level1A1::Z_6_CLIP_endFun() {
    if (++Z_6_CLIP_correctCount < 2) return;
    ClipPtr first = Z_6_CLIP_temp;
    ClipPtr second = Z_6_CLIP_secondclip;
    if (first && second) {
        // both tiles jump home and take each other's picture
        first->x = first->dx;
        first->y = first->dy;
        second->x = second->dx;
        second->y = second->dy;
        L.setGlow(first, false);
        L.setGlow(second, false);
        // Only pictures are exchanged. If the first tile showed frame 3 and the second frame 5,
        // they now show 5 and 3, while their numbers, homes and neighbours stay as they were.
        first->gotoAndStop(Z_6_CLIP_secondFm);
        second->gotoAndStop(Z_6_CLIP_tempFm);
    }
    // Outside the test above, so the controls return even if the selection was cleared while the
    // tiles were sliding.
    L.EnabledFunc();
    z6ClearSelection();
    // Comes last because it reads the frames just exchanged and may start the solved animation.
    Z_6_CLIP_checkFun();
}

// Compares each tile's frame with Z6_FIN_ARR. Flag 12 is part of the test for each tile, so
// without it the count stays at 0 and even a right arrangement does not solve the puzzle.
void Level1A1::Z_6_CLIP_checkFun() {
    ClipPtr s = scene(6);
    if (!s) return;
    int correct = 0;
    for (int i = 1; i <= Z6_TILES; ++i)
        if (s->child(numbered("m", i))->currentFrame() == Z6_FIN_ARR[static_cast<std::size_t>(i)] && hit(12))
            ++correct;
    if (correct != Z6_TILES) return;
    // Recorded before the animation plays, so that a reopened close-up goes to "a5". Disarming the
    // tiles then stops further swaps from disturbing the solved ring.
    setHit(41);
    for (int i = 1; i <= Z6_TILES; ++i) L.DISARM(s->child(numbered("m", i)), "Z_6_CLIP_fun1");
    s->gotoAndPlay("a4");
}

// ============================================================================ zoom 7

void Level1A1::Z_7_FUN() {
    bindHotspot(7, {{"a1", &Level1A1::Z_7_CLIP_FUN_1},
                    {"a2", &Level1A1::Z_7_CLIP_FUN_2},
                    {"a3", &Level1A1::Z_7_CLIP_FUN_3}});
}

// Tested from the last step back to the first, since flag 5 stays set when flag 6 follows.
void Level1A1::Z_7_CLIP_FUN_1() {
    if (hit(6))
        goTo(hotspot(7), "a3");
    else if (hit(5))
        goTo(hotspot(7), "a4");  // one lock open
    else
        goTo(hotspot(7), "a1");
}

void Level1A1::Z_7_CLIP_FUN_3() {
    goTo(hotspot(7), "a3");
    hideTakenCopy(7, 8);
}

void Level1A1::Z_7_CLIP_FUN_2() {
    openScene(7, {&Level1A1::Z_7_CLIP_SUB_FUN_1, &Level1A1::Z_7_CLIP_SUB_FUN_2, &Level1A1::Z_7_CLIP_SUB_FUN_3,
                  &Level1A1::Z_7_CLIP_SUB_FUN_4, &Level1A1::Z_7_CLIP_SUB_FUN_5});
}

// Looks only at the first lock; the handler of "a3" looks at the second. With flags 5 and 6 set,
// the scene passes from "a1" through "a3" to "a5".
void Level1A1::Z_7_CLIP_SUB_FUN_1() { goTo(scene(7), hit(5) ? "a3" : "a1"); }  // waits for item 2

void Level1A1::Z_7_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A1::Z_7_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(7), hit(6) ? "a5" : "a3");  // waits for item 3
}

void Level1A1::Z_7_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

void Level1A1::Z_7_CLIP_SUB_FUN_5() {
    L.EnabledFunc();
    goTo(scene(7), "a5");
    offer(7, 8);
}

// ============================================================================ zoom 8

void Level1A1::Z_8_FUN() {
    bindHotspot(8, {{"a1", &Level1A1::Z_8_CLIP_FUN_1},
                    {"a2", &Level1A1::Z_8_CLIP_FUN_2},
                    {"a3", &Level1A1::Z_8_CLIP_FUN_3}});
}

// The labels do not follow the order of progress: one filled socket is "a5", two are "a4", and the
// finished screen is "a3".
void Level1A1::Z_8_CLIP_FUN_1() {
    if (hit(73))
        goTo(hotspot(8), "a3");  // the screen shows the code
    else if (hit(72))
        goTo(hotspot(8), "a4");  // two sockets filled
    else if (hit(71))
        goTo(hotspot(8), "a5");  // one socket filled
    else
        goTo(hotspot(8), "a1");
}

void Level1A1::Z_8_CLIP_FUN_3() { goTo(hotspot(8), "a3"); }

void Level1A1::Z_8_CLIP_FUN_2() {
    openScene(8, {&Level1A1::Z_8_CLIP_SUB_FUN_1, &Level1A1::Z_8_CLIP_SUB_FUN_2, &Level1A1::Z_8_CLIP_SUB_FUN_3,
                  &Level1A1::Z_8_CLIP_SUB_FUN_4, &Level1A1::Z_8_CLIP_SUB_FUN_5, &Level1A1::Z_8_CLIP_SUB_FUN_6,
                  &Level1A1::Z_8_CLIP_SUB_FUN_7});
}

// The scene rests on the odd labels "a1", "a3", "a5" and "a7", and each handler tests only its own
// next flag. With 71 and 72 set but not 73, it passes through "a3" and stops at "a5".
void Level1A1::Z_8_CLIP_SUB_FUN_1() { goTo(scene(8), hit(71) ? "a3" : "a1"); }  // waits for item 34

void Level1A1::Z_8_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A1::Z_8_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(8), hit(72) ? "a5" : "a3");  // waits for item 21
}

void Level1A1::Z_8_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

void Level1A1::Z_8_CLIP_SUB_FUN_5() {
    L.EnabledFunc();
    goTo(scene(8), hit(73) ? "a7" : "a5");  // waits for item 10
}

void Level1A1::Z_8_CLIP_SUB_FUN_6() { L.DisabledFunc(); }

// The last state offers no item; what the player gains here is the code on the screen.
void Level1A1::Z_8_CLIP_SUB_FUN_7() {
    L.EnabledFunc();
    goTo(scene(8), "a7");
}

// ============================================================================ zoom 9

void Level1A1::Z_9_FUN() {
    bindHotspot(9, {{"a1", &Level1A1::Z_9_CLIP_FUN_1},
                    {"a2", &Level1A1::Z_9_CLIP_FUN_2},
                    {"a3", &Level1A1::Z_9_CLIP_FUN_3}});
}

// "a4" stands for the whole stretch from flag 8 until flag 11, so flags 9 and 10 do not change the
// hotspot's picture.
void Level1A1::Z_9_CLIP_FUN_1() {
    if (hit(11))
        goTo(hotspot(9), "a3");
    else if (hit(8))
        goTo(hotspot(9), "a4");  // work begun on the case
    else
        goTo(hotspot(9), "a1");
}

void Level1A1::Z_9_CLIP_FUN_3() {
    goTo(hotspot(9), "a3");
    hideTakenCopy(9, 10);
}

void Level1A1::Z_9_CLIP_FUN_2() {
    openScene(9, {&Level1A1::Z_9_CLIP_SUB_FUN_1, &Level1A1::Z_9_CLIP_SUB_FUN_2, &Level1A1::Z_9_CLIP_SUB_FUN_3,
                  &Level1A1::Z_9_CLIP_SUB_FUN_4, &Level1A1::Z_9_CLIP_SUB_FUN_5, &Level1A1::Z_9_CLIP_SUB_FUN_6,
                  &Level1A1::Z_9_CLIP_SUB_FUN_7, &Level1A1::Z_9_CLIP_SUB_FUN_8, &Level1A1::Z_9_CLIP_SUB_FUN_9});
}

// Two items and then two taps lead to the end, marked by flags 8, 9, 10 and 11. With 8, 9 and 10
// set, reopening runs through "a3" and "a5" to "a7", where only the second tap is left.
void Level1A1::Z_9_CLIP_SUB_FUN_1() { goTo(scene(9), hit(8) ? "a3" : "a1"); }  // waits for item 25

void Level1A1::Z_9_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A1::Z_9_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(9), hit(9) ? "a5" : "a3");  // waits for item 30
}

void Level1A1::Z_9_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

void Level1A1::Z_9_CLIP_SUB_FUN_5() {
    L.EnabledFunc();
    if (hit(10)) {
        goTo(scene(9), "a7");
        return;
    }
    ClipPtr s = scene(9);
    goTo(s, "a5");
    // "clickmc" is looked up after the move to "a5". The two taps of this zoom use the same child
    // name, so their listeners carry different names and each is removed by its own handler.
    L.ARM(s->child("clickmc"), "Z_9_CLIP_CLICK1", [this](const MouseEvent& e) { Z_9_CLIP_CLICK1(e); });
}

void Level1A1::Z_9_CLIP_CLICK1(const MouseEvent& e) {
    ClipPtr s = scene(9);
    if (!s) return;
    L.DISARM(s->child("clickmc"), "Z_9_CLIP_CLICK1");
    // Set as the animation begins and not at its end, so a close-up left in between resumes at
    // "a7" without the first tap.
    setHit(10);
    s->gotoAndPlay("a6");
}

void Level1A1::Z_9_CLIP_SUB_FUN_6() { L.DisabledFunc(); }

void Level1A1::Z_9_CLIP_SUB_FUN_7() {
    L.EnabledFunc();
    if (hit(11)) {
        goTo(scene(9), "a9");
        return;
    }
    ClipPtr s = scene(9);
    goTo(s, "a7");
    L.ARM(s->child("clickmc"), "Z_9_CLIP_CLICK2", [this](const MouseEvent& e) { Z_9_CLIP_CLICK2(e); });
}

void Level1A1::Z_9_CLIP_CLICK2(const MouseEvent& e) {
    ClipPtr s = scene(9);
    if (!s) return;
    L.DISARM(s->child("clickmc"), "Z_9_CLIP_CLICK2");
    setHit(11);
    s->gotoAndPlay("a8");
}

void Level1A1::Z_9_CLIP_SUB_FUN_8() { L.DisabledFunc(); }

void Level1A1::Z_9_CLIP_SUB_FUN_9() {
    L.EnabledFunc();
    goTo(scene(9), "a9");
    offer(9, 10);
}

// ============================================================================ zoom 10

void Level1A1::Z_10_FUN() {
    bindHotspot(10, {{"a1", &Level1A1::Z_10_CLIP_FUN_1},
                     {"a2", &Level1A1::Z_10_CLIP_FUN_2},
                     {"a3", &Level1A1::Z_10_CLIP_FUN_3}});
}

void Level1A1::Z_10_CLIP_FUN_1() { goTo(hotspot(10), hit(7) ? "a3" : "a1"); }

void Level1A1::Z_10_CLIP_FUN_3() {
    goTo(hotspot(10), "a3");
    hideTakenCopy(10, 9);
}

void Level1A1::Z_10_CLIP_FUN_2() {
    openScene(10, {&Level1A1::Z_10_CLIP_SUB_FUN_1, &Level1A1::Z_10_CLIP_SUB_FUN_2, &Level1A1::Z_10_CLIP_SUB_FUN_3});
}

// A single tap does all the work here. Flag 7 skips it on later visits and leads directly to "a3",
// where item 9 is offered.
void Level1A1::Z_10_CLIP_SUB_FUN_1() {
    if (hit(7)) {
        goTo(scene(10), "a3");
        return;
    }
    ClipPtr s = scene(10);
    goTo(s, "a1");
    L.ARM(s->child("clickmc"), "Z_10_CLIP_CLICK", [this](const MouseEvent& e) { Z_10_CLIP_CLICK(e); });
}

void Level1A1::Z_10_CLIP_CLICK(const MouseEvent& e) {
    ClipPtr s = scene(10);
    if (!s) return;
    // Removed before the animation starts, so one tap is enough and a second cannot restart "a2".
    L.DISARM(s->child("clickmc"), "Z_10_CLIP_CLICK");
    setHit(7);
    s->gotoAndPlay("a2");
}

void Level1A1::Z_10_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A1::Z_10_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(10), "a3");
    offer(10, 9);
}
