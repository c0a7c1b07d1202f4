// Level 4, room view a2: the scripts of the hotspots m8 .. m12 and of the turntable m24.
//
// Every binder keeps its clip in Z_CLIP[N] and binds the clip's labels, the highest first, so
// that when the binding of the label the clip stands on runs its handler, every label that
// handler may send the clip to already has its own handler. The scene m<N>_1 of an opened
// hotspot, and the closed look m12_2 with its own animation, are bound the same way.

#include "Level4A2.h"

#include <string>

#include "Level4.h"
#include "LevelScripts.h"

using namespace level4;
using pf::ClipPtr;
using pf::MouseEvent;

using scripts::tapped;

namespace {

constexpr int ROOM = 2;  // Clip2

}  // namespace

Level4A2::Level4A2(Level4& level) : RoomScripts(level, level.Z_CLIP, 2), L(level) {}

// ============================================================================ binders

void Level4A2::Z_8_FUN() {
    bindHotspot(8, {&Level4A2::Z_8_CLIP_FUN_1, &Level4A2::Z_8_CLIP_FUN_2});
}

void Level4A2::Z_9_FUN() {
    bindHotspot(9, {&Level4A2::Z_9_CLIP_FUN_1, &Level4A2::Z_9_CLIP_FUN_2});
}

void Level4A2::Z_10_FUN() {
    bindHotspot(10, {&Level4A2::Z_10_CLIP_FUN_1, &Level4A2::Z_10_CLIP_FUN_2});
}

void Level4A2::Z_11_FUN() {
    bindHotspot(11, {&Level4A2::Z_11_CLIP_FUN_1, &Level4A2::Z_11_CLIP_FUN_2});
}

void Level4A2::Z_12_FUN() {
    bindHotspot(12, {&Level4A2::Z_12_CLIP_FUN_1, &Level4A2::Z_12_CLIP_FUN_2});
}

void Level4A2::Z_24_FUN() {
    // m24 has no scene and never opens: its own labels are its states
    bindHotspot(24, {&Level4A2::Z_24_CLIP_FUN_1, &Level4A2::Z_24_CLIP_FUN_2, &Level4A2::Z_24_CLIP_FUN_3});
}

// ============================================================================ zoom 8: the drawer

void Level4A2::Z_8_CLIP_FUN_1() {
    if (hit(F_ZOOM8_TAPPED))
        closedLookAt(8, "a2", 2);
    else
        closedLookAt(8, "a1");
}

void Level4A2::Z_8_CLIP_FUN_2() {
    openScene(8, {&Level4A2::Z_8_CLIP_SUB_FUN_1, &Level4A2::Z_8_CLIP_SUB_FUN_2, &Level4A2::Z_8_CLIP_SUB_FUN_3});
}

void Level4A2::Z_8_CLIP_SUB_FUN_1() {
    waitForTap(8, "a1", F_ZOOM8_TAPPED, "a3", "Z_8_CLIP_CLICK", [this] { Z_8_CLIP_CLICK({}); });
}

void Level4A2::Z_8_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(8);
    if (!s) return;
    L.DISARM(s->child("clickmc"), "Z_8_CLIP_CLICK");
    s->gotoAndPlay("a2");  // the drawer slides open
}

void Level4A2::Z_8_CLIP_SUB_FUN_2() {
    setHit(F_ZOOM8_TAPPED);
    lock();
}

void Level4A2::Z_8_CLIP_SUB_FUN_3() {
    rest(8, "a3", {2});
}

// ============================================================================ zoom 9: the safe's wheels

void Level4A2::Z_9_CLIP_FUN_1() {
    if (hit(F_DIAL9_SOLVED))
        closedLookAt(9, "a2", 6);
    else
        closedLookAt(9, "a1");
}

void Level4A2::Z_9_CLIP_FUN_2() {
    openScene(9, {&Level4A2::Z_9_CLIP_SUB_FUN_1, &Level4A2::Z_9_CLIP_SUB_FUN_2, &Level4A2::Z_9_CLIP_SUB_FUN_3,
                  &Level4A2::Z_9_CLIP_SUB_FUN_4});
}

void Level4A2::Z_9_CLIP_SUB_FUN_1() {
    waitForTap(9, "a1", F_DIAL9_SOLVED, "a4", "Z_9_CLIP_CLICK", [this] { Z_9_CLIP_CLICK({}); });
}

void Level4A2::Z_9_CLIP_CLICK(const MouseEvent&) {
    // the lock's close-up is open: Down brings the safe's door back
    tapOpensCloseUp(9, "Z_9_CLIP_CLICK");
}

void Level4A2::Z_9_CLIP_SUB_FUN_2() {
    showDial(9, "a2", Z9_DIAL, F_DIAL9_SOLVED, "a4", "NUM_CHANGE_FUN_9", tap(&Level4A2::NUM_CHANGE_FUN_9));
}

// A wheel turns one step; past its tenth number it comes round to the first. The right
// numbers open the safe only once the viewer of zoom 4 has shown them.
void Level4A2::NUM_CHANGE_FUN_9(const MouseEvent& e) {
    turnDial(9, e, Z9_DIAL, F_DIAL9_CLUE, "NUM_CHANGE_FUN_9", Z9_OPEN_DELAY_MS);
}

void Level4A2::Z_9_CLIP_SUB_FUN_3() { closeUpSolved(F_DIAL9_SOLVED); }

void Level4A2::Z_9_CLIP_SUB_FUN_4() {
    rest(9, "a4", {6});
}

// ============================================================================ zoom 10: the board

void Level4A2::Z_10_CLIP_FUN_1() { goTo(hotspot(10), "a1"); }  // no closed look of its own

void Level4A2::Z_10_CLIP_FUN_2() {
    openScene(10, {&Level4A2::Z_10_CLIP_SUB_FUN_1, &Level4A2::Z_10_CLIP_SUB_FUN_2});
}

void Level4A2::Z_10_CLIP_SUB_FUN_1() {
    waitForTap(10, "a1", F_CELLS_CLUE, "a2", "Z_10_CLIP_CLICK", [this] { Z_10_CLIP_CLICK({}); });
}

void Level4A2::Z_10_CLIP_CLICK(const MouseEvent&) { tapMoves(10, "Z_10_CLIP_CLICK"); }

void Level4A2::Z_10_CLIP_SUB_FUN_2() {
    goTo(scene(10), "a2");
    setHit(F_CELLS_CLUE);  // the order of zoom 15's cells
}

// ============================================================================ zoom 11: the lamp socket

void Level4A2::Z_11_CLIP_FUN_1() {
    goTo(hotspot(11), "a1");
    goTo(lookOf(11), hit(F_BULB_IN) ? "a2" : "a1");
}

void Level4A2::Z_11_CLIP_FUN_2() {
    openScene(11, {&Level4A2::Z_11_CLIP_SUB_FUN_1, &Level4A2::Z_11_CLIP_SUB_FUN_2, &Level4A2::Z_11_CLIP_SUB_FUN_3});
}

void Level4A2::Z_11_CLIP_SUB_FUN_1() { waitFor(scene(11), F_BULB_IN, "a3"); }  // waits for the bulb, item 16

void Level4A2::Z_11_CLIP_SUB_FUN_2() {
    lock();
    setHit(F_BULB_IN);
}

void Level4A2::Z_11_CLIP_SUB_FUN_3() {
    goTo(scene(11), "a3");
    unlock();
    setHit(F_BULB_IN);  // the lit code of zoom 20's wheels
}

// ============================================================================ zoom 12: the hatch

void Level4A2::Z_12_CLIP_FUN_1() {
    goTo(hotspot(12), "a1");
    // The zoom is being closed: the room view's handler runs next and binds the hotspot again.
    // The hatch swings open only then, after the room view has set its arrows.
    if (L.GME_TOPCOUNT == 12) return;
    ClipPtr closed = lookOf(12);
    bindLabels(closed, {&Level4A2::Z_12_CLIP_SUB2_FUN_1, &Level4A2::Z_12_CLIP_SUB2_FUN_2,
                        &Level4A2::Z_12_CLIP_SUB2_FUN_3});
}

void Level4A2::Z_12_CLIP_SUB2_FUN_1() {
    ClipPtr closed = lookOf(12);
    if (hit(F_WAY_UP_OPEN)) {
        goTo(closed, "a3");
        return;
    }
    goTo(closed, "a1");
    // the rod is in: the hatch swings open, once
    if (hit(F_ROD_IN)) play(closed, "a2");
}

void Level4A2::Z_12_CLIP_SUB2_FUN_2() {
    setHit(F_WAY_UP_OPEN);
    lock();
}

void Level4A2::Z_12_CLIP_SUB2_FUN_3() {
    goTo(lookOf(12), "a3");
    unlock();
}

void Level4A2::Z_12_CLIP_FUN_2() {
    openScene(12, {&Level4A2::Z_12_CLIP_SUB_FUN_1, &Level4A2::Z_12_CLIP_SUB_FUN_2, &Level4A2::Z_12_CLIP_SUB_FUN_3});
}

void Level4A2::Z_12_CLIP_SUB_FUN_1() { waitFor(scene(12), F_ROD_IN, "a3"); }  // waits for the rod, item 14

void Level4A2::Z_12_CLIP_SUB_FUN_2() {
    lock();
    setHit(F_ROD_IN);
}

void Level4A2::Z_12_CLIP_SUB_FUN_3() {
    goTo(scene(12), "a3");
    if (hit(F_WAY_UP_OPEN)) return;
    // the rod is in: the zoom closes by itself, and the hatch's closed look takes over
    L.AFTER(Z12_CLOSE_DELAY_MS, [this] {
        unlock();
        // closed with Down meanwhile, nothing is left to close; another zoom is left open
        if (L.GME_TOPCOUNT != 12) return;
        L.DOWN_SET_FUN();
    });
}

// ============================================================================ room prop m24: the turntable

void Level4A2::Z_24_CLIP_FUN_1() { closedLook(24, F_DISC_ON_M24); }  // waits for the disc, item 3

void Level4A2::Z_24_CLIP_FUN_2() {
    setHit(F_DISC_ON_M24);
    lock();
}

void Level4A2::Z_24_CLIP_FUN_3() {
    ClipPtr m = hotspot(24);
    // The end of its own animation unlocks input. Shown again with the room view, it leaves
    // the lock alone: the hatch of zoom 12 may be swinging open under it at that moment.
    const bool animated = m && m->isPlaying();
    goTo(m, "a3");
    if (animated) unlock();
    // the disc turns: the board of zoom 10 opens, at once and on every later visit until
    // its order has served
    L.COMPLETE_ARR.at(10) = 0;
    L.ZOOM_CALL_FUN(L.ROOM_CLIP(ROOM), 8, 12);
}
