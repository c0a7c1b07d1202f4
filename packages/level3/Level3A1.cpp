// Level 3, room view a1: the close-ups of the hotspots m1 .. m6.
#include "Level3A1.h"

#include <string>
#include <vector>

#include "Level3.h"
#include "LevelScripts.h"

using namespace level3;
using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;
using scripts::tapped;

void Level3A1::twoTargetEnd(int item, int flagA, int flagB, int once) {
    if (hit(flagA) && hit(flagB) && !hit(once)) {
        setHit(once);
        L.OBJECT_SPLICE_FUN(item);
    } else if (ClipPtr md = L.ITEM_CLIP(item)) {
        md->visible = true;
    }
}

Level3A1::Level3A1(Level3& level) : RoomScripts(level, level.Z_CLIP, 1), L(level) {}

// ============================================================================ zoom 1: the lock box

void Level3A1::Z_1_FUN() { bindHotspot(1, {&Level3A1::Z_1_CLIP_FUN_1, &Level3A1::Z_1_CLIP_FUN_2}); }

void Level3A1::Z_1_CLIP_FUN_1() { closedLookAt(1, hit(F_KEY_IN_M1) ? "a2" : "a1", 1); }

void Level3A1::Z_1_CLIP_FUN_2() {
    openScene(1, {&Level3A1::Z_1_CLIP_SUB_FUN_1, &Level3A1::Z_1_CLIP_SUB_FUN_2, &Level3A1::Z_1_CLIP_SUB_FUN_3});
}

void Level3A1::Z_1_CLIP_SUB_FUN_1() { waitFor(scene(1), F_KEY_IN_M1, "a3"); }  // waits for item 12

void Level3A1::Z_1_CLIP_SUB_FUN_2() { lock(); }

void Level3A1::Z_1_CLIP_SUB_FUN_3() {
    goTo(scene(1), "a3");
    twoTargetEnd(12, F_KEY_IN_M1, F_KEY_IN_M16, F_KEY_GONE_M1);  // item 12's other use is zoom 16
    unlock();
    offer(1, 1);
}

// ============================================================================ zoom 2: the cabinet

void Level3A1::Z_2_FUN() { bindHotspot(2, {&Level3A1::Z_2_CLIP_FUN_1, &Level3A1::Z_2_CLIP_FUN_2}); }

void Level3A1::Z_2_CLIP_FUN_1() { closedLookAt(2, hit(F_TOGGLES_SOLVED) ? "a2" : "a1", 2); }

void Level3A1::Z_2_CLIP_FUN_2() {
    openScene(2, {&Level3A1::Z_2_CLIP_SUB_FUN_1, &Level3A1::Z_2_CLIP_SUB_FUN_2, &Level3A1::Z_2_CLIP_SUB_FUN_3,
                  &Level3A1::Z_2_CLIP_SUB_FUN_4});
}

void Level3A1::Z_2_CLIP_SUB_FUN_1() {
    waitForTap(2, "a1", F_TOGGLES_SOLVED, "a4", "Z_2_CLIP_CLICK", [this] { Z_2_CLIP_CLICK({}); });
}

void Level3A1::Z_2_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(2);
    if (!s) return;
    L.DISARM(s->child("clickmc"), "Z_2_CLIP_CLICK");
    // the toggles' close-up: Down now brings the cabinet's door back instead of closing the zoom
    openCloseUp(s);
    goTo(s, "a2");
}

void Level3A1::Z_2_CLIP_SUB_FUN_2() {
    showDial(2, "a2", Z2_DIAL, F_TOGGLES_SOLVED, "a4", "NUM_CHANGE_FUN_2", tap(&Level3A1::NUM_CHANGE_FUN_2));
}

void Level3A1::Z_2_CLIP_SUB_FUN_3() { closeUpSolved(F_TOGGLES_SOLVED); }

void Level3A1::Z_2_CLIP_SUB_FUN_4() { rest(2, "a4", {2}); }

// A toggle flips between its frames 1 and 2. The pattern counts only once item 19 has shown it in zoom 3.
void Level3A1::NUM_CHANGE_FUN_2(const MouseEvent& e) {
    turnDial(2, e, Z2_DIAL, F_MAGNET_IN_M3, "NUM_CHANGE_FUN_2", Z2_OPEN_DELAY_MS);
}

// ============================================================================ zoom 3: the socket

void Level3A1::Z_3_FUN() { bindHotspot(3, {&Level3A1::Z_3_CLIP_FUN_1, &Level3A1::Z_3_CLIP_FUN_2}); }

void Level3A1::Z_3_CLIP_FUN_1() { closedLookAt(3, hit(F_MAGNET_IN_M3) ? "a2" : "a1", 3); }

void Level3A1::Z_3_CLIP_FUN_2() {
    openScene(3, {&Level3A1::Z_3_CLIP_SUB_FUN_1, &Level3A1::Z_3_CLIP_SUB_FUN_2, &Level3A1::Z_3_CLIP_SUB_FUN_3});
}

void Level3A1::Z_3_CLIP_SUB_FUN_1() { waitFor(scene(3), F_MAGNET_IN_M3, "a3"); }  // waits for item 19

void Level3A1::Z_3_CLIP_SUB_FUN_2() { lock(); }

void Level3A1::Z_3_CLIP_SUB_FUN_3() {
    goTo(scene(3), "a3");
    unlock();
    twoTargetEnd(19, F_MAGNET_IN_M3, F_MAGNET_IN_M5, F_MAGNET_GONE_M3);  // item 19's other use is zoom 5
    offer(3, 3);
}

// ============================================================================ zoom 4: the frame

void Level3A1::Z_4_FUN() { bindHotspot(4, {&Level3A1::Z_4_CLIP_FUN_1, &Level3A1::Z_4_CLIP_FUN_2}); }

void Level3A1::Z_4_CLIP_FUN_1() { closedLookAt(4, hit(F_LENS_IN) ? "a2" : "a1"); }

void Level3A1::Z_4_CLIP_FUN_2() {
    openScene(4, {&Level3A1::Z_4_CLIP_SUB_FUN_1, &Level3A1::Z_4_CLIP_SUB_FUN_2, &Level3A1::Z_4_CLIP_SUB_FUN_3});
}

void Level3A1::Z_4_CLIP_SUB_FUN_1() { waitFor(scene(4), F_LENS_IN, "a3"); }  // waits for item 3

void Level3A1::Z_4_CLIP_SUB_FUN_2() { lock(); }

void Level3A1::Z_4_CLIP_SUB_FUN_3() {
    goTo(scene(4), "a3");  // the code of zoom 7's dial
    unlock();
}

// ============================================================================ zoom 5: the slot

void Level3A1::Z_5_FUN() { bindHotspot(5, {&Level3A1::Z_5_CLIP_FUN_1, &Level3A1::Z_5_CLIP_FUN_2}); }

void Level3A1::Z_5_CLIP_FUN_1() { closedLookAt(5, hit(F_MAGNET_IN_M5) ? "a2" : "a1", 4); }

void Level3A1::Z_5_CLIP_FUN_2() {
    openScene(5, {&Level3A1::Z_5_CLIP_SUB_FUN_1, &Level3A1::Z_5_CLIP_SUB_FUN_2, &Level3A1::Z_5_CLIP_SUB_FUN_3});
}

void Level3A1::Z_5_CLIP_SUB_FUN_1() { waitFor(scene(5), F_MAGNET_IN_M5, "a3"); }  // waits for item 19

void Level3A1::Z_5_CLIP_SUB_FUN_2() { lock(); }

void Level3A1::Z_5_CLIP_SUB_FUN_3() {
    goTo(scene(5), "a3");
    twoTargetEnd(19, F_MAGNET_IN_M3, F_MAGNET_IN_M5, F_MAGNET_GONE_M5);  // item 19's other use is zoom 3
    unlock();
    offer(5, 4);
}

// ============================================================================ zoom 6: the lamp

void Level3A1::Z_6_FUN() { bindHotspot(6, {&Level3A1::Z_6_CLIP_FUN_1, &Level3A1::Z_6_CLIP_FUN_2}); }

void Level3A1::Z_6_CLIP_FUN_1() { closedLookAt(6, hit(F_BATTERY_IN) ? "a2" : "a1"); }

void Level3A1::Z_6_CLIP_FUN_2() {
    openScene(6, {&Level3A1::Z_6_CLIP_SUB_FUN_1, &Level3A1::Z_6_CLIP_SUB_FUN_2, &Level3A1::Z_6_CLIP_SUB_FUN_3});
}

void Level3A1::Z_6_CLIP_SUB_FUN_1() { waitFor(scene(6), F_BATTERY_IN, "a3"); }  // waits for item 10

void Level3A1::Z_6_CLIP_SUB_FUN_2() { lock(); }

void Level3A1::Z_6_CLIP_SUB_FUN_3() {
    goTo(scene(6), "a3");  // the order of zoom 9's buttons
    unlock();
}
