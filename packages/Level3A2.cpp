// Level 3, room view a2: the close-ups of the hotspots m7 .. m12.
#include "Level3A2.h"

#include <string>
#include <vector>

#include "Level3.h"
#include "LevelScripts.h"

using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;
using scripts::tapped;

// ============================================================================ helpers

ClipPtr Level3A2::hotspot(int n) const { return scripts::hotspot(L.Z_CLIP, n); }

ClipPtr Level3A2::scene(int n) const { return scripts::zoomScene(hotspot(n), n); }

int Level3A2::hit(int flag) const { return scripts::hit(L, flag); }

void Level3A2::setHit(int flag) { scripts::setHit(L, flag); }

bool Level3A2::taken(int item) const { return scripts::taken(L, item); }

// A null clip is skipped, so callers can pass scene(n) straight in without a check of their own.
void Level3A2::goTo(const ClipPtr& clip, const char* label) {
    if (clip) clip->gotoAndStop(label);
}

// Puts a single item up for picking in zoom n's scene, and does nothing if that scene cannot be
// found.
void Level3A2::offer(int n, int item) {
    if (ClipPtr s = scene(n)) L.SINGLE_OBJECT_PROC_FUN(s, std::vector<int>{item});
}

// Takes two handlers: closed runs on the hotspot's "a1", the look from the room, and opened on its
// "a2", the zoomed view.
void Level3A2::bindHotspot(int n, Handler closed, Handler opened) {
    ClipPtr room = L.ROOM_CLIP(2);
    if (!room) throw pf::ClipError("level 3: the stage clip has no Clip2 for m" + std::to_string(n));
    ClipPtr m = room->child(numbered("m", n));
    // Stored before the labels are bound, because both handlers find their clip again through
    // hotspot(n), which reads Z_CLIP.
    L.Z_CLIP.at(static_cast<std::size_t>(n)) = m;
    // "a2" is bound before "a1", so a closed handler that runs during its own binding finds the
    // opened one already in place.
    L.BIND_LABEL(m, "a2", [this, opened] { (this->*opened)(); });
    L.BIND_LABEL(m, "a1", [this, closed] { (this->*closed)(); });
}

// The position in the list gives the label: handlers[0] serves "a1", handlers[1] "a2" and so on.
// With four handlers the binding order is a4, a3, a2, a1. The scene is the child "_1" of the
// hotspot, while closedLook uses the child "_2".
void Level3A2::openScene(int n, std::initializer_list<Handler> handlers) {
    ClipPtr m = hotspot(n);
    if (!m) return;
    m->gotoAndStop("a2");
    ClipPtr s = m->child(numbered("m", n) + "_1");
    const std::vector<Handler> list(handlers);
    // The later states first: the "a1" handler runs at once and may go straight on to them.
    for (std::size_t k = list.size(); k-- > 1;)
        L.BIND_LABEL(s, numbered("a", static_cast<int>(k) + 1), [this, fn = list[k]] { (this->*fn)(); });
    if (!list.empty()) L.BIND_LABEL(s, "a1", [this, fn = list[0]] { (this->*fn)(); });
}

// Shows the unzoomed hotspot in the state named by label. A prize of 0 means there is nothing to
// hide. For example, closedLook(7, "a2", 7) puts m7_2 on "a2" and hides obj7_0 once item 7 is
// taken.
void Level3A2::closedLook(int n, const char* label, int prize) {
    ClipPtr m = hotspot(n);
    if (!m) return;
    m->gotoAndStop("a1");
    ClipPtr look = m->child(numbered("m", n) + "_2");
    look->gotoAndStop(label);
    if (prize && taken(prize)) look->child(numbered("obj", prize) + "_0")->visible = false;
}

// ============================================================================ zoom 7: the strongbox

void Level3A2::Z_7_FUN() { bindHotspot(7, &Level3A2::Z_7_CLIP_FUN_1, &Level3A2::Z_7_CLIP_FUN_2); }

// Flag 11 means the box has been opened. Item 7 can be visible only in that state, so the closed
// state passes no prize.
void Level3A2::Z_7_CLIP_FUN_1() {
    if (hit(11))
        closedLook(7, "a2", 7);
    else
        closedLook(7, "a1", 0);
}

void Level3A2::Z_7_CLIP_FUN_2() {
    openScene(7, {&Level3A2::Z_7_CLIP_SUB_FUN_1, &Level3A2::Z_7_CLIP_SUB_FUN_2, &Level3A2::Z_7_CLIP_SUB_FUN_3,
                  &Level3A2::Z_7_CLIP_SUB_FUN_4});
}

// Runs each time the scene comes to "a1", so a return from the dial arms clickmc again. A box
// already open skips the dial and goes on to "a4", where the item is offered.
void Level3A2::Z_7_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(7);
    if (!s) return;
    if (hit(11)) {
        goTo(s, "a4");
        return;
    }
    goTo(s, "a1");
    L.ARM(s->child("clickmc"), "Z_7_CLIP_CLICK", [this](const MouseEvent& e) { Z_7_CLIP_CLICK(e); });
}

void Level3A2::Z_7_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(7);
    if (!s) return;
    L.DISARM(s->child("clickmc"), "Z_7_CLIP_CLICK");
    // the dial's close-up: Down now brings the box's front back instead of closing the zoom
    L.DOWN_CLIP = s;
    L.DOWN_PRESS = true;
    goTo(s, "a2");
}

// Each entry to the dial puts the wheels back on frame 1, so a half-set code is not kept.
void Level3A2::Z_7_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(7);
    if (!s) return;
    if (hit(11)) {
        goTo(s, "a4");
        return;
    }
    goTo(s, "a2");
    for (int i = 1; i <= Z7_WHEELS; ++i) {
        ClipPtr c = s->child(numbered("c", i));
        // The tap handler reads num to learn which wheel was touched.
        c->num = i;
        c->gotoAndStop(1);
        L.ARM(c, "NUM_CHANGE_FUN_7", [this](const MouseEvent& e) { NUM_CHANGE_FUN_7(e); });
    }
}

// Runs as the opening animation reaches "a3". Flag 11 is stored here, before the item is offered,
// and Down is released from the dial because there is no front to go back to. Input stays locked
// until "a4".
void Level3A2::Z_7_CLIP_SUB_FUN_3() {
    setHit(11);
    L.DOWN_CLIP = nullptr;
    L.DOWN_PRESS = false;
    L.DisabledFunc();
}

void Level3A2::Z_7_CLIP_SUB_FUN_4() {
    goTo(scene(7), "a4");
    L.EnabledFunc();
    offer(7, 7);
}

void Level3A2::NUM_CHANGE_FUN_7(const MouseEvent& e) {
    ClipPtr s = scene(7);
    ClipPtr target = tapped(e);
    // A tap counts only while the dial is showing; one that arrives in another state is dropped.
    if (!s || !target || !LevelEngine::AT_LABEL(s, "a2")) return;
    const int i = target->num;
    if (i < 1 || i > Z7_WHEELS) return;
    ClipPtr c = s->child(numbered("c", i));
    // A wheel turns on through its frames 1 .. 4.
    int next = c->currentFrame() + 1;
    // Frame 4 gives 5, which wraps to 1. A wheel with only three frames would wrap already at 4.
    if (next >= 5 || next > c->totalFrames()) next = 1;
    c->gotoAndStop(next);
    // The code counts only once item 3 has shown it in zoom 4.
    int right = 0;
    // Wheels and Z7_FIN_ARR are both counted from 1. Without flag 8 the tally stays 0, so even the
    // right combination leaves the box shut.
    for (int k = 1; k <= Z7_WHEELS; ++k)
        if (hit(8) && s->child(numbered("c", k))->currentFrame() == Z7_FIN_ARR[static_cast<std::size_t>(k)]) ++right;
    if (right != Z7_WHEELS) return;
    // The wheels are disarmed and input is locked at once, so the code cannot be changed during
    // the delay before the box opens.
    for (int k = 1; k <= Z7_WHEELS; ++k) L.DISARM(s->child(numbered("c", k)), "NUM_CHANGE_FUN_7");
    L.DisabledFunc();
    // The scene is looked up again when the delay ends instead of being held, and nothing plays if
    // it is gone.
    L.AFTER(Z7_OPEN_DELAY_MS, [this] {
        if (ClipPtr box = scene(7)) box->gotoAndPlay("a3");
    });
}

// ============================================================================ zoom 8: the panel

void Level3A2::Z_8_FUN() { bindHotspot(8, &Level3A2::Z_8_CLIP_FUN_1, &Level3A2::Z_8_CLIP_FUN_2); }

// The panel holds no item, so the prize is 0 in both states.
void Level3A2::Z_8_CLIP_FUN_1() { closedLook(8, hit(17) ? "a2" : "a1", 0); }

void Level3A2::Z_8_CLIP_FUN_2() {
    openScene(8, {&Level3A2::Z_8_CLIP_SUB_FUN_1, &Level3A2::Z_8_CLIP_SUB_FUN_2, &Level3A2::Z_8_CLIP_SUB_FUN_3});
}

void Level3A2::Z_8_CLIP_SUB_FUN_1() { goTo(scene(8), hit(17) ? "a3" : "a1"); }  // waits for item 2

// Only locks input and leaves the clip where it is; the handler of "a3" stops it and unlocks.
void Level3A2::Z_8_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level3A2::Z_8_CLIP_SUB_FUN_3() {
    goTo(scene(8), "a3");  // the code of zoom 22's dial
    L.EnabledFunc();
}

// ============================================================================ zoom 9: the console

void Level3A2::Z_9_FUN() { bindHotspot(9, &Level3A2::Z_9_CLIP_FUN_1, &Level3A2::Z_9_CLIP_FUN_2); }

void Level3A2::Z_9_CLIP_FUN_1() {
    if (hit(12))
        closedLook(9, "a2", 8);
    else
        closedLook(9, "a1", 0);
}

void Level3A2::Z_9_CLIP_FUN_2() {
    openScene(9, {&Level3A2::Z_9_CLIP_SUB_FUN_1, &Level3A2::Z_9_CLIP_SUB_FUN_2, &Level3A2::Z_9_CLIP_SUB_FUN_3,
                  &Level3A2::Z_9_CLIP_SUB_FUN_4});
}

void Level3A2::Z_9_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(9);
    if (!s) return;
    if (hit(12)) {
        goTo(s, "a4");
        return;
    }
    goTo(s, "a1");
    L.ARM(s->child("clickmc"), "Z_9_CLIP_m9_CLICK", [this](const MouseEvent& e) { Z_9_CLIP_m9_CLICK(e); });
}

void Level3A2::Z_9_CLIP_m9_CLICK(const MouseEvent&) {
    ClipPtr s = scene(9);
    if (!s) return;
    // the buttons' close-up: Down now brings the console's cover back instead of closing the zoom
    L.DOWN_CLIP = s;
    L.DOWN_PRESS = true;
    L.DISARM(s->child("clickmc"), "Z_9_CLIP_m9_CLICK");
    goTo(s, "a2");
}

// Coming back to the buttons always starts a fresh attempt: both counters return to 0 and each
// button to frame 1.
void Level3A2::Z_9_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(9);
    if (!s) return;
    if (hit(12)) {
        goTo(s, "a4");
        return;
    }
    goTo(s, "a2");
    Z9_ORDER_COUNT = 0;
    Z9_CLICK_COUNT = 0;
    for (int i = 1; i <= Z9_BUTTONS; ++i) {
        ClipPtr c = s->child(numbered("c", i));
        c->gotoAndStop(1);
        c->num = i;
        L.ARM(c, "Z9_ORDER_CLICK", [this](const MouseEvent& e) { Z9_ORDER_CLICK(e); });
    }
}

void Level3A2::Z_9_CLIP_SUB_FUN_3() {
    // The console opens; the last press's own time-out has given input back already.
    setHit(12);
    L.DOWN_CLIP = nullptr;
    L.DOWN_PRESS = false;
}

void Level3A2::Z_9_CLIP_SUB_FUN_4() {
    L.EnabledFunc();
    goTo(scene(9), "a4");
    offer(9, 8);
}

// Counts all presses in Z9_CLICK_COUNT and the matching ones in Z9_ORDER_COUNT. A wrong press is
// not signalled at once; the attempt is judged after Z9_PRESSES presses. If only the first is
// wrong, the matches end at Z9_PRESSES - 1 and both counters restart.
void Level3A2::Z9_ORDER_CLICK(const MouseEvent& e) {
    ClipPtr s = scene(9);
    ClipPtr button = tapped(e);
    if (!s || !button || !LevelEngine::AT_LABEL(s, "a2")) return;
    const int i = button->num;
    if (i < 1 || i > Z9_BUTTONS) return;
    // The press shows for a moment, input locked; the buttons keep their frame.
    Z9_ORDER_CLIP = button;
    // Z9_ORDER_CLIP remembers one button only, so input is locked until checkfun has taken the
    // glow off it.
    L.DisabledFunc();
    L.AFTER(Z9_PRESS_MS, [this] { checkfun(); });
    L.glow.apply(button);

    // Raised before the comparison because Z9_ORDER_ARR is read from index 1: the first press is
    // checked against entry 1.
    ++Z9_CLICK_COUNT;
    // A press matches only once item 10 has shown the order in zoom 6.
    if (Z9_CLICK_COUNT <= Z9_PRESSES && Z9_ORDER_ARR[static_cast<std::size_t>(Z9_CLICK_COUNT)] == i && hit(10))
        ++Z9_ORDER_COUNT;
    if (Z9_CLICK_COUNT == Z9_PRESSES && Z9_ORDER_COUNT == Z9_PRESSES) {
        for (int k = 1; k <= Z9_BUTTONS; ++k) L.DISARM(s->child(numbered("c", k)), "Z9_ORDER_CLICK");
        L.DisabledFunc();
        L.AFTER(Z9_PRESS_MS, [this] {
            if (ClipPtr console = scene(9)) console->gotoAndPlay("a3");
        });
    } else if (Z9_CLICK_COUNT >= Z9_PRESSES) {
        // a wrong attempt: the next press begins a new one
        Z9_CLICK_COUNT = 0;
        Z9_ORDER_COUNT = 0;
    }
}

// Ends the moment of a press: unlocks input, removes the glow and forgets the button.
void Level3A2::checkfun() {
    L.EnabledFunc();
    if (Z9_ORDER_CLIP) L.glow.remove(Z9_ORDER_CLIP);
    Z9_ORDER_CLIP = nullptr;
}

// ============================================================================ zoom 10: the hatch

void Level3A2::Z_10_FUN() { bindHotspot(10, &Level3A2::Z_10_CLIP_FUN_1, &Level3A2::Z_10_CLIP_FUN_2); }

// Written out instead of using closedLook, because the open state offers a live item here rather
// than just hiding a taken one.
void Level3A2::Z_10_CLIP_FUN_1() {
    ClipPtr m = hotspot(10);
    if (!m) return;
    m->gotoAndStop("a1");
    ClipPtr look = m->child("m10_2");
    if (!hit(16)) {
        look->gotoAndStop("a1");
        return;
    }
    // The open hatch holds item 11 itself, to be picked up in the room.
    look->gotoAndStop("a2");
    L.SINGLE_OBJECT_PROC_FUN(look, std::vector<int>{11});
}

void Level3A2::Z_10_CLIP_FUN_2() {
    openScene(10, {&Level3A2::Z_10_CLIP_SUB_FUN_1, &Level3A2::Z_10_CLIP_SUB_FUN_2, &Level3A2::Z_10_CLIP_SUB_FUN_3});
}

// Flag 15 selects the scene's state, while flag 16, set after the delay in "a3", selects the look
// in the room.
void Level3A2::Z_10_CLIP_SUB_FUN_1() { goTo(scene(10), hit(15) ? "a3" : "a1"); }  // waits for item 16

void Level3A2::Z_10_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level3A2::Z_10_CLIP_SUB_FUN_3() {
    goTo(scene(10), "a3");
    if (hit(16)) return;
    // The flag is tested again inside the time-out, so if two were started, only the first acts.
    L.AFTER(Z10_CLOSE_DELAY_MS, [this] {
        if (hit(16)) return;  // closed once already
        // Set before DOWN_SET_FUN, so a closed look drawn from then on finds the hatch open.
        setHit(16);
        L.EnabledFunc();
        L.DOWN_SET_FUN();
    });
}

// ============================================================================ zoom 11: the two-stage lock

void Level3A2::Z_11_FUN() { bindHotspot(11, &Level3A2::Z_11_CLIP_FUN_1, &Level3A2::Z_11_CLIP_FUN_2); }

// Flag 14 marks the later stage and is tested first; with both 13 and 14 set, the look is "a3",
// not "a2".
void Level3A2::Z_11_CLIP_FUN_1() {
    if (hit(14))
        closedLook(11, "a3", 10);
    else if (hit(13))
        closedLook(11, "a2", 0);
    else
        closedLook(11, "a1", 0);
}

void Level3A2::Z_11_CLIP_FUN_2() {
    openScene(11, {&Level3A2::Z_11_CLIP_SUB_FUN_1, &Level3A2::Z_11_CLIP_SUB_FUN_2, &Level3A2::Z_11_CLIP_SUB_FUN_3,
                   &Level3A2::Z_11_CLIP_SUB_FUN_4, &Level3A2::Z_11_CLIP_SUB_FUN_5});
}

void Level3A2::Z_11_CLIP_SUB_FUN_1() { goTo(scene(11), hit(13) ? "a3" : "a1"); }  // waits for item 6

void Level3A2::Z_11_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

// Sits between the two stages. With 13 and 14 both set, a reopened zoom runs from "a1" to "a3" and
// on to "a5"; with 13 alone it rests here.
void Level3A2::Z_11_CLIP_SUB_FUN_3() {
    if (hit(14)) {
        goTo(scene(11), "a5");
        return;
    }
    goTo(scene(11), "a3");  // waits for item 5
    L.EnabledFunc();
}

void Level3A2::Z_11_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

// The finished lock unlocks input after the second animation and offers item 10, on reopening too.
void Level3A2::Z_11_CLIP_SUB_FUN_5() {
    goTo(scene(11), "a5");
    L.EnabledFunc();
    offer(11, 10);
}

// ============================================================================ zoom 12: the case

void Level3A2::Z_12_FUN() { bindHotspot(12, &Level3A2::Z_12_CLIP_FUN_1, &Level3A2::Z_12_CLIP_FUN_2); }

void Level3A2::Z_12_CLIP_FUN_1() {
    if (hit(18))
        closedLook(12, "a2", 12);
    else
        closedLook(12, "a1", 0);
}

void Level3A2::Z_12_CLIP_FUN_2() {
    openScene(12, {&Level3A2::Z_12_CLIP_SUB_FUN_1, &Level3A2::Z_12_CLIP_SUB_FUN_2, &Level3A2::Z_12_CLIP_SUB_FUN_3});
}

void Level3A2::Z_12_CLIP_SUB_FUN_1() { goTo(scene(12), hit(18) ? "a3" : "a1"); }  // waits for item 24

void Level3A2::Z_12_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

// Reached after the locked "a2" or directly from "a1" when flag 18 is set, so unlocking and
// offering item 12 serve both paths.
void Level3A2::Z_12_CLIP_SUB_FUN_3() {
    goTo(scene(12), "a3");
    L.EnabledFunc();
    offer(12, 12);
}
