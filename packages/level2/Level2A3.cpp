// Level 2, room view a3: the close-ups behind the hotspots m16 .. m22.
#include "Level2A3.h"

#include <memory>
#include <string>

#include "Level2.h"
#include "LevelScripts.h"

using namespace level2;
using pf::ClipPtr;
using pf::MouseEvent;
using scripts::tapped;

Level2A3::Level2A3(Level2& level) : RoomScripts(level, level.Z_CLIP, 3), L(level) {}

// ============================================================================ binders

void Level2A3::Z_16_FUN() { bindHotspot(16, {&Level2A3::Z_16_CLIP_FUN_1, &Level2A3::Z_16_CLIP_FUN_2,
                                             &Level2A3::Z_16_CLIP_FUN_3}); }
void Level2A3::Z_17_FUN() { bindHotspot(17, {&Level2A3::Z_17_CLIP_FUN_1, &Level2A3::Z_17_CLIP_FUN_2,
                                             &Level2A3::Z_17_CLIP_FUN_3}); }
void Level2A3::Z_18_FUN() { bindHotspot(18, {&Level2A3::Z_18_CLIP_FUN_1, &Level2A3::Z_18_CLIP_FUN_2,
                                             &Level2A3::Z_18_CLIP_FUN_3}); }
void Level2A3::Z_19_FUN() { bindHotspot(19, {&Level2A3::Z_19_CLIP_FUN_1, &Level2A3::Z_19_CLIP_FUN_2,
                                             &Level2A3::Z_19_CLIP_FUN_3}); }
void Level2A3::Z_20_FUN() { bindHotspot(20, {&Level2A3::Z_20_CLIP_FUN_1, &Level2A3::Z_20_CLIP_FUN_2,
                                             &Level2A3::Z_20_CLIP_FUN_3}); }
void Level2A3::Z_21_FUN() { bindHotspot(21, {&Level2A3::Z_21_CLIP_FUN_1, &Level2A3::Z_21_CLIP_FUN_2,
                                             &Level2A3::Z_21_CLIP_FUN_3}); }
void Level2A3::Z_22_FUN() { bindHotspot(22, {&Level2A3::Z_22_CLIP_FUN_1, &Level2A3::Z_22_CLIP_FUN_2,
                                             &Level2A3::Z_22_CLIP_FUN_3}); }

// ============================================================================ zoom 16
// A strongbox with a lock of three wheels; its code (5, 4, 2) shows at zoom 11 once item 31
// is in it (clue flag 38). Solved: flag 18; gives item 14.

void Level2A3::Z_16_CLIP_FUN_1() { closedLook(16, F_DIAL16_SOLVED); }

void Level2A3::Z_16_CLIP_FUN_2() {
    openScene(16, {&Level2A3::Z_16_CLIP_SUB_FUN_1, &Level2A3::Z_16_CLIP_SUB_FUN_2, &Level2A3::Z_16_CLIP_SUB_FUN_3,
                   &Level2A3::Z_16_CLIP_SUB_FUN_4});
}

void Level2A3::Z_16_CLIP_FUN_3() { doneLook(16, {14}); }

void Level2A3::Z_16_CLIP_SUB_FUN_1() {
    waitForTap(16, "a1", F_DIAL16_SOLVED, "a4", "Z_16_CLIP_CLICK", [this] { Z_16_CLIP_CLICK({}); });
}

void Level2A3::Z_16_CLIP_CLICK(const MouseEvent&) { tapOpensCloseUp(16, "Z_16_CLIP_CLICK"); }

void Level2A3::Z_16_CLIP_SUB_FUN_2() {
    showDial(16, "a2", Z16_FINAL_ARR1, F_DIAL16_SOLVED, "a4", "CLICK_FUNCTION16", tap(&Level2A3::CLICK_FUNCTION16));
}

// the right numbers count once something has shown them; the lock springs open with input on
void Level2A3::CLICK_FUNCTION16(const MouseEvent& e) {
    turnDial(16, e, Z16_FINAL_ARR1, F_CHIP_IN, "CLICK_FUNCTION16", 100);
}

void Level2A3::Z_16_CLIP_SUB_FUN_3() { closeUpSolved(F_DIAL16_SOLVED); }

void Level2A3::Z_16_CLIP_SUB_FUN_4() { rest(16, "a4", {14}); }

// ============================================================================ zoom 17
// A cabinet whose panel (clickmc) opens a close-up of two buttons. Eight presses make a
// series; it opens only for c1 three times and then c2 five times, and only once both
// boards that show the whole series, zooms 3 and 15, have been lit (clue flags 30 and 31).
// Solved: flag 20; gives item 15.

void Level2A3::Z_17_CLIP_FUN_1() { closedLook(17, F_ORDER17_SOLVED); }

void Level2A3::Z_17_CLIP_FUN_2() {
    openScene(17, {&Level2A3::Z_17_CLIP_SUB_FUN_1, &Level2A3::Z_17_CLIP_SUB_FUN_2, &Level2A3::Z_17_CLIP_SUB_FUN_3,
                   &Level2A3::Z_17_CLIP_SUB_FUN_4});
}

void Level2A3::Z_17_CLIP_FUN_3() { doneLook(17, {15}); }

void Level2A3::Z_17_CLIP_SUB_FUN_1() {
    waitForTap(17, "a1", F_ORDER17_SOLVED, "a4", "Z_17_CLIP_M9_CLICK", [this] { Z_17_CLIP_M9_CLICK({}); });
}

void Level2A3::Z_17_CLIP_M9_CLICK(const MouseEvent&) {
    tapOpensCloseUp(17, "Z_17_CLIP_M9_CLICK");
}

void Level2A3::Z_17_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(17);
    if (!s) return;
    if (hit(F_ORDER17_SOLVED)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a2");
    puzzle::arm(E, s, Z17_ORDER_ARR, Z17_COUNT, "Z17_ORDER_CLICK", tap(&Level2A3::Z17_ORDER_CLICK));
}

// A press holds its button down for 300 ms, input off; the series counts once both clues
// were seen, and a wrong one shows itself only after its eighth press.
void Level2A3::Z17_ORDER_CLICK(const MouseEvent& e) {
    if (puzzle::press(E, scene(17), tapped(e), Z17_ORDER_ARR, Z17_COUNT, hit(F_MAGNET_IN_15) && hit(F_MAGNET_IN_3), "Z17_ORDER_CLICK") !=
        puzzle::Press::Solved)
        return;
    setHit(F_ORDER17_SOLVED);
    // started after the press's time-out of the same length, so it runs after it
    playSceneAfter(17, 300, "a3", false);
}

void Level2A3::Z_17_CLIP_SUB_FUN_3() {
    lock();
    closeCloseUp();
}

void Level2A3::Z_17_CLIP_SUB_FUN_4() {
    rest(17, "a4", {15});
}

// ============================================================================ zoom 18
// A shelf with item 16 on it.

void Level2A3::Z_18_CLIP_FUN_1() { closedLookTaken(18, 16); }

void Level2A3::Z_18_CLIP_FUN_2() { openScene(18, {&Level2A3::Z_18_CLIP_SUB_FUN_1}); }

void Level2A3::Z_18_CLIP_FUN_3() {
    if (const ClipPtr& h = L.Z_CLIP[18]) h->gotoAndStop("a3");
}

void Level2A3::Z_18_CLIP_SUB_FUN_1() {
    rest(18, "a1", {16});
}

// ============================================================================ zoom 19
// A machine that takes item 5 (flag 15) and then item 22 (flag 16), and gives item 17.

void Level2A3::Z_19_CLIP_FUN_1() { closedLook(19, F_CORK_IN); }

void Level2A3::Z_19_CLIP_FUN_2() {
    openScene(19, {&Level2A3::Z_19_CLIP_SUB_FUN_1, &Level2A3::Z_19_CLIP_SUB_FUN_2, &Level2A3::Z_19_CLIP_SUB_FUN_3,
                   &Level2A3::Z_19_CLIP_SUB_FUN_4, &Level2A3::Z_19_CLIP_SUB_FUN_5});
}

void Level2A3::Z_19_CLIP_FUN_3() { doneLook(19, {17}); }

void Level2A3::Z_19_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(19);
    if (!s) return;
    if (hit(F_BULB_IN)) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");  // waits for item 5 on hitMc (flag 15)
}

void Level2A3::Z_19_CLIP_SUB_FUN_2() { lock(); }

void Level2A3::Z_19_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(19);
    if (!s) return;
    unlock();
    if (hit(F_CORK_IN)) {
        s->gotoAndStop("a5");
        return;
    }
    s->gotoAndStop("a3");  // waits for item 22 on hitMc (flag 16)
}

void Level2A3::Z_19_CLIP_SUB_FUN_4() { lock(); }

void Level2A3::Z_19_CLIP_SUB_FUN_5() {
    rest(19, "a5", {17});
}

// ============================================================================ zoom 20
// A locker with a lock of one wheel; its number (3) shows at zoom 12 once item 1 is in it
// (clue flag 13). Solved: flag 19; gives item 18.

void Level2A3::Z_20_CLIP_FUN_1() { closedLook(20, F_DIAL20_SOLVED); }

void Level2A3::Z_20_CLIP_FUN_2() {
    openScene(20, {&Level2A3::Z_20_CLIP_SUB_FUN_1, &Level2A3::Z_20_CLIP_SUB_FUN_2, &Level2A3::Z_20_CLIP_SUB_FUN_3,
                   &Level2A3::Z_20_CLIP_SUB_FUN_4});
}

void Level2A3::Z_20_CLIP_FUN_3() { doneLook(20, {18}); }

void Level2A3::Z_20_CLIP_SUB_FUN_1() {
    waitForTap(20, "a1", F_DIAL20_SOLVED, "a4", "Z_20_CLIP_CLICK", [this] { Z_20_CLIP_CLICK({}); });
}

void Level2A3::Z_20_CLIP_CLICK(const MouseEvent&) { tapOpensCloseUp(20, "Z_20_CLIP_CLICK"); }

void Level2A3::Z_20_CLIP_SUB_FUN_2() {
    showDial(20, "a2", Z20_FINAL_ARR1, F_DIAL20_SOLVED, "a4", "CLICK_FUNCTION20", tap(&Level2A3::CLICK_FUNCTION20));
}

// the right number counts once something has shown it; the lock springs open with input on
void Level2A3::CLICK_FUNCTION20(const MouseEvent& e) {
    turnDial(20, e, Z20_FINAL_ARR1, F_FUSE_IN, "CLICK_FUNCTION20", 100);
}

void Level2A3::Z_20_CLIP_SUB_FUN_3() { closeUpSolved(F_DIAL20_SOLVED); }

void Level2A3::Z_20_CLIP_SUB_FUN_4() { rest(20, "a4", {18}); }

// ============================================================================ zoom 21
// A case that takes item 35 (flag 14) and gives item 19.

void Level2A3::Z_21_CLIP_FUN_1() { closedLook(21, F_TAPE_IN); }

void Level2A3::Z_21_CLIP_FUN_2() {
    openScene(21, {&Level2A3::Z_21_CLIP_SUB_FUN_1, &Level2A3::Z_21_CLIP_SUB_FUN_2, &Level2A3::Z_21_CLIP_SUB_FUN_3});
}

void Level2A3::Z_21_CLIP_FUN_3() { doneLook(21, {19}); }

void Level2A3::Z_21_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(21);
    if (!s) return;
    if (hit(F_TAPE_IN)) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");  // waits for item 35 on hitMc (flag 14)
}

void Level2A3::Z_21_CLIP_SUB_FUN_2() { lock(); }

void Level2A3::Z_21_CLIP_SUB_FUN_3() {
    rest(21, "a3", {19});
}

// ============================================================================ zoom 22
// A chest that takes item 4 (flag 17) and gives items 21 and 22.

void Level2A3::Z_22_CLIP_FUN_1() { closedLook(22, F_GEAR_IN); }

void Level2A3::Z_22_CLIP_FUN_2() {
    openScene(22, {&Level2A3::Z_22_CLIP_SUB_FUN_1, &Level2A3::Z_22_CLIP_SUB_FUN_2, &Level2A3::Z_22_CLIP_SUB_FUN_3});
}

void Level2A3::Z_22_CLIP_FUN_3() { doneLook(22, {21, 22}); }

void Level2A3::Z_22_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(22);
    if (!s) return;
    if (hit(F_GEAR_IN)) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");  // waits for item 4 on hitMc (flag 17)
}

void Level2A3::Z_22_CLIP_SUB_FUN_2() { lock(); }

void Level2A3::Z_22_CLIP_SUB_FUN_3() {
    rest(22, "a3", {21, 22});
}
