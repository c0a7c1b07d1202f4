// Level 3, room view a1: the close-ups of the hotspots m1 .. m6.
#include "Level3A1.h"

#include <string>
#include <vector>

#include "Level3.h"
#include "LevelScripts.h"

using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;
using scripts::tapped;

// ============================================================================ helpers

ClipPtr Level3A1::hotspot(int n) const { return scripts::hotspot(L.Z_CLIP, n); }

// The scene is looked up again on each call and not kept, so a handler that runs later, such as
// the cabinet's timer, works on whatever scene exists then. Callers here treat null as "no scene".
ClipPtr Level3A1::scene(int n) const { return scripts::zoomScene(hotspot(n), n); }

int Level3A1::hit(int flag) const { return scripts::hit(L, flag); }

void Level3A1::setHit(int flag) { scripts::setHit(L, flag); }

bool Level3A1::taken(int item) const { return scripts::taken(L, item); }

// Ignores a null clip, so a handler can pass scene(n) straight in without a test of its own.
void Level3A1::goTo(const ClipPtr& clip, const char* label) {
    if (clip) clip->gotoAndStop(label);
}

void Level3A1::offer(int n, int item) {
    if (ClipPtr s = scene(n)) L.SINGLE_OBJECT_PROC_FUN(s, std::vector<int>{item});
}

// Ties a hotspot to its two looks. The clip goes into Z_CLIP before any label is bound because the
// handlers find it again through hotspot(n). "a1" is bound last, so a closed handler that runs
// during binding finds "a2" already in place. A missing Clip1 throws, and so does an n beyond the
// table, through at().
void Level3A1::bindHotspot(int n, Handler closed, Handler opened) {
    ClipPtr room = L.ROOM_CLIP(1);
    if (!room) throw pf::ClipError("level 3: the stage clip has no Clip1 for m" + std::to_string(n));
    ClipPtr m = room->child(numbered("m", n));
    L.Z_CLIP.at(static_cast<std::size_t>(n)) = m;
    L.BIND_LABEL(m, "a2", [this, opened] { (this->*opened)(); });
    L.BIND_LABEL(m, "a1", [this, closed] { (this->*closed)(); });
}

// Shows the open look and binds handler k of the list to label "a<k>", counting from 1. The
// hotspot is moved to "a2" before its child scene is fetched.
void Level3A1::openScene(int n, std::initializer_list<Handler> handlers) {
    ClipPtr m = hotspot(n);
    if (!m) return;
    m->gotoAndStop("a2");
    ClipPtr s = m->child(numbered("m", n) + "_1");
    // With three handlers the loop below binds "a3", then "a2", and stops, leaving "a1" to the
    // last line. Each lambda copies its handler, so the list may end with this call.
    const std::vector<Handler> list(handlers);
    // The later states first: the "a1" handler runs at once and may go straight on to them.
    for (std::size_t k = list.size(); k-- > 1;)
        L.BIND_LABEL(s, numbered("a", static_cast<int>(k) + 1), [this, fn = list[k]] { (this->*fn)(); });
    if (!list.empty()) L.BIND_LABEL(s, "a1", [this, fn = list[0]] { (this->*fn)(); });
}

// Picks the picture inside the closed hotspot: "a1" while the flag is clear, "a2" once it is set.
// A prize of 0 means that nothing lies inside.
void Level3A1::closedLook(int n, int flag, int prize) {
    ClipPtr m = hotspot(n);
    if (!m) return;
    m->gotoAndStop("a1");
    ClipPtr look = m->child(numbered("m", n) + "_2");
    if (!hit(flag)) {
        look->gotoAndStop("a1");
        return;
    }
    look->gotoAndStop("a2");
    // The test for 0 comes first, so taken() is not asked about an item 0.
    if (prize && taken(prize)) look->child(numbered("obj", prize) + "_0")->visible = false;
}

// For an item with two uses. Item 12 has flags 1 and 2: with only one set, its clip is made
// visible again for the other use; with both set and flag 3 clear, flag 3 is set and the item is
// removed. Flag 3 then keeps a later visit from removing it again.
void Level3A1::twoTargetEnd(int item, int flagA, int flagB, int once) {
    if (hit(flagA) && hit(flagB) && !hit(once)) {
        setHit(once);
        L.OBJECT_SPLICE_FUN(item);
    } else if (ClipPtr md = L.ITEM_CLIP(item)) {
        md->visible = true;
    }
}

// ============================================================================ zoom 1: the lock box

void Level3A1::Z_1_FUN() { bindHotspot(1, &Level3A1::Z_1_CLIP_FUN_1, &Level3A1::Z_1_CLIP_FUN_2); }

// Hotspot, flag and item are separate number ranges that happen to agree here; zoom 2 passes 2, 4
// and 2.
void Level3A1::Z_1_CLIP_FUN_1() { closedLook(1, 1, 1); }

void Level3A1::Z_1_CLIP_FUN_2() {
    openScene(1, {&Level3A1::Z_1_CLIP_SUB_FUN_1, &Level3A1::Z_1_CLIP_SUB_FUN_2, &Level3A1::Z_1_CLIP_SUB_FUN_3});
}

void Level3A1::Z_1_CLIP_SUB_FUN_1() { goTo(scene(1), hit(1) ? "a3" : "a1"); }  // waits for item 12

// The lock set here is released by the "a3" handler, so the animation has to run on to that label.
void Level3A1::Z_1_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level3A1::Z_1_CLIP_SUB_FUN_3() {
    goTo(scene(1), "a3");
    twoTargetEnd(12, 1, 2, 3);  // item 12's other use is zoom 16
    L.EnabledFunc();
    offer(1, 1);
}

// ============================================================================ zoom 2: the cabinet

void Level3A1::Z_2_FUN() { bindHotspot(2, &Level3A1::Z_2_CLIP_FUN_1, &Level3A1::Z_2_CLIP_FUN_2); }

void Level3A1::Z_2_CLIP_FUN_1() { closedLook(2, 4, 2); }

void Level3A1::Z_2_CLIP_FUN_2() {
    openScene(2, {&Level3A1::Z_2_CLIP_SUB_FUN_1, &Level3A1::Z_2_CLIP_SUB_FUN_2, &Level3A1::Z_2_CLIP_SUB_FUN_3,
                  &Level3A1::Z_2_CLIP_SUB_FUN_4});
}

// An opened cabinet skips both the toggles and the opening animation and goes straight to its last
// state.
void Level3A1::Z_2_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(2);
    if (!s) return;
    if (hit(4)) {
        goTo(s, "a4");
        return;
    }
    goTo(s, "a1");
    L.ARM(s->child("clickmc"), "Z_2_CLIP_CLICK", [this](const MouseEvent& e) { Z_2_CLIP_CLICK(e); });
}

// The door's tap is disarmed before the scene moves on. DOWN_CLIP and DOWN_PRESS are set as a pair
// and stay so until the "a3" handler clears both.
void Level3A1::Z_2_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(2);
    if (!s) return;
    L.DISARM(s->child("clickmc"), "Z_2_CLIP_CLICK");
    // the toggles' close-up: Down now brings the cabinet's door back instead of closing the zoom
    L.DOWN_CLIP = s;
    L.DOWN_PRESS = true;
    goTo(s, "a2");
}

// Each run of this handler puts the toggles back to frame 1, so a half-entered pattern is not
// kept.
void Level3A1::Z_2_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(2);
    if (!s) return;
    if (hit(4)) {
        goTo(s, "a4");
        return;
    }
    goTo(s, "a2");
    for (int i = 1; i <= Z2_TOGGLES; ++i) {
        // The toggles share one click handler, which reads this number to tell which of them was
        // tapped.
        ClipPtr c = s->child(numbered("c", i));
        c->num = i;
        c->gotoAndStop(1);
        L.ARM(c, "NUM_CHANGE_FUN_2", [this](const MouseEvent& e) { NUM_CHANGE_FUN_2(e); });
    }
}

// Flag 4 is set as the animation starts, not when it ends, so from here on the cabinet counts as
// open. Down is handed back, and input stays locked until "a4".
void Level3A1::Z_2_CLIP_SUB_FUN_3() {
    setHit(4);
    L.DOWN_CLIP = nullptr;
    L.DOWN_PRESS = false;
    L.DisabledFunc();
}

void Level3A1::Z_2_CLIP_SUB_FUN_4() {
    goTo(scene(2), "a4");
    L.EnabledFunc();
    offer(2, 2);
}

// Taps are dropped unless the scene stands on "a2" and the tapped clip carries a number from 1 to
// Z2_TOGGLES.
void Level3A1::NUM_CHANGE_FUN_2(const MouseEvent& e) {
    ClipPtr s = scene(2);
    ClipPtr target = tapped(e);
    if (!s || !target || !LevelEngine::AT_LABEL(s, "a2")) return;
    const int i = target->num;
    if (i < 1 || i > Z2_TOGGLES) return;
    ClipPtr c = s->child(numbered("c", i));
    // A toggle flips between its frames 1 and 2.
    int next = c->currentFrame() + 1;
    // Frame 2 gives 3 and wraps to 1. The second test keeps a clip with a single frame on frame 1.
    if (next >= 3 || next > c->totalFrames()) next = 1;
    c->gotoAndStop(next);
    // The pattern counts only once item 19 has shown it in zoom 3.
    int right = 0;
    // Z2_FIN_ARR is read from index 1, in step with the clip names. While flag 5 is clear the
    // count stays 0, so even the right pattern opens nothing. The check runs only after a tap.
    for (int k = 1; k <= Z2_TOGGLES; ++k)
        if (hit(5) && s->child(numbered("c", k))->currentFrame() == Z2_FIN_ARR[static_cast<std::size_t>(k)]) ++right;
    if (right != Z2_TOGGLES) return;
    // Toggles and input are shut off before the delay, so no further tap can change the pattern or
    // start a second timer.
    for (int k = 1; k <= Z2_TOGGLES; ++k) L.DISARM(s->child(numbered("c", k)), "NUM_CHANGE_FUN_2");
    L.DisabledFunc();
    L.AFTER(Z2_OPEN_DELAY_MS, [this] {
        // Playing into "a3" brings in the handler that sets flag 4; until then the cabinet still
        // counts as closed.
        if (ClipPtr cabinet = scene(2)) cabinet->gotoAndPlay("a3");
    });
}

// ============================================================================ zoom 3: the socket

void Level3A1::Z_3_FUN() { bindHotspot(3, &Level3A1::Z_3_CLIP_FUN_1, &Level3A1::Z_3_CLIP_FUN_2); }

// Flag 5 does double duty: it changes this look and also lets the toggles of zoom 2 count.
void Level3A1::Z_3_CLIP_FUN_1() { closedLook(3, 5, 3); }

void Level3A1::Z_3_CLIP_FUN_2() {
    openScene(3, {&Level3A1::Z_3_CLIP_SUB_FUN_1, &Level3A1::Z_3_CLIP_SUB_FUN_2, &Level3A1::Z_3_CLIP_SUB_FUN_3});
}

void Level3A1::Z_3_CLIP_SUB_FUN_1() { goTo(scene(3), hit(5) ? "a3" : "a1"); }  // waits for item 19

void Level3A1::Z_3_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level3A1::Z_3_CLIP_SUB_FUN_3() {
    goTo(scene(3), "a3");
    L.EnabledFunc();
    twoTargetEnd(19, 5, 6, 9);  // item 19's other use is zoom 5
    offer(3, 3);
}

// ============================================================================ zoom 4: the frame

void Level3A1::Z_4_FUN() { bindHotspot(4, &Level3A1::Z_4_CLIP_FUN_1, &Level3A1::Z_4_CLIP_FUN_2); }

// Prize 0: the scene's last state offers nothing either, and the two have to agree.
void Level3A1::Z_4_CLIP_FUN_1() { closedLook(4, 8, 0); }

void Level3A1::Z_4_CLIP_FUN_2() {
    openScene(4, {&Level3A1::Z_4_CLIP_SUB_FUN_1, &Level3A1::Z_4_CLIP_SUB_FUN_2, &Level3A1::Z_4_CLIP_SUB_FUN_3});
}

void Level3A1::Z_4_CLIP_SUB_FUN_1() { goTo(scene(4), hit(8) ? "a3" : "a1"); }  // waits for item 3

void Level3A1::Z_4_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level3A1::Z_4_CLIP_SUB_FUN_3() {
    goTo(scene(4), "a3");  // the code of zoom 7's dial
    L.EnabledFunc();
}

// ============================================================================ zoom 5: the slot

void Level3A1::Z_5_FUN() { bindHotspot(5, &Level3A1::Z_5_CLIP_FUN_1, &Level3A1::Z_5_CLIP_FUN_2); }

void Level3A1::Z_5_CLIP_FUN_1() { closedLook(5, 6, 4); }

void Level3A1::Z_5_CLIP_FUN_2() {
    openScene(5, {&Level3A1::Z_5_CLIP_SUB_FUN_1, &Level3A1::Z_5_CLIP_SUB_FUN_2, &Level3A1::Z_5_CLIP_SUB_FUN_3});
}

void Level3A1::Z_5_CLIP_SUB_FUN_1() { goTo(scene(5), hit(6) ? "a3" : "a1"); }  // waits for item 19

void Level3A1::Z_5_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

// If zoom 3 was done first, flags 5 and 6 are both set here, so flag 7 is set and item 19 is
// removed. If flag 5 is still clear, item 19 stays in view for zoom 3.
void Level3A1::Z_5_CLIP_SUB_FUN_3() {
    goTo(scene(5), "a3");
    twoTargetEnd(19, 5, 6, 7);  // item 19's other use is zoom 3
    L.EnabledFunc();
    offer(5, 4);
}

// ============================================================================ zoom 6: the lamp

void Level3A1::Z_6_FUN() { bindHotspot(6, &Level3A1::Z_6_CLIP_FUN_1, &Level3A1::Z_6_CLIP_FUN_2); }

// The 10 here is the flag, not the item of the same number that the scene waits for.
void Level3A1::Z_6_CLIP_FUN_1() { closedLook(6, 10, 0); }

void Level3A1::Z_6_CLIP_FUN_2() {
    openScene(6, {&Level3A1::Z_6_CLIP_SUB_FUN_1, &Level3A1::Z_6_CLIP_SUB_FUN_2, &Level3A1::Z_6_CLIP_SUB_FUN_3});
}

void Level3A1::Z_6_CLIP_SUB_FUN_1() { goTo(scene(6), hit(10) ? "a3" : "a1"); }  // waits for item 10

void Level3A1::Z_6_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

// With no pick-up to offer, stopping the scene and releasing the lock from "a2" is all that
// remains.
void Level3A1::Z_6_CLIP_SUB_FUN_3() {
    goTo(scene(6), "a3");  // the order of zoom 9's buttons
    L.EnabledFunc();
}
