// Level 1, room view a3: the close-ups behind the hotspots m17 .. m23.
#include "Level1A3.h"

#include "Level1.h"
#include "LevelScripts.h"

using namespace level1;
using pf::ClipPtr;
using pf::MouseEvent;
using scripts::tapped;

Level1A3::Level1A3(Level1& level) : RoomScripts(level, level.Z_CLIP, 3), L(level) {}

// ============================================================================ binders

void Level1A3::Z_17_FUN() { bindHotspot(17, {&Level1A3::Z_17_CLIP_FUN_1, &Level1A3::Z_17_CLIP_FUN_2,
                                             &Level1A3::Z_17_CLIP_FUN_3}); }
void Level1A3::Z_18_FUN() { bindHotspot(18, {&Level1A3::Z_18_CLIP_FUN_1, &Level1A3::Z_18_CLIP_FUN_2,
                                             &Level1A3::Z_18_CLIP_FUN_3}); }
void Level1A3::Z_19_FUN() { bindHotspot(19, {&Level1A3::Z_19_CLIP_FUN_1, &Level1A3::Z_19_CLIP_FUN_2,
                                             &Level1A3::Z_19_CLIP_FUN_3}); }
void Level1A3::Z_20_FUN() { bindHotspot(20, {&Level1A3::Z_20_CLIP_FUN_1, &Level1A3::Z_20_CLIP_FUN_2,
                                             &Level1A3::Z_20_CLIP_FUN_3}); }
void Level1A3::Z_21_FUN() { bindHotspot(21, {&Level1A3::Z_21_CLIP_FUN_1, &Level1A3::Z_21_CLIP_FUN_2,
                                             &Level1A3::Z_21_CLIP_FUN_3}); }
void Level1A3::Z_22_FUN() { bindHotspot(22, {&Level1A3::Z_22_CLIP_FUN_1, &Level1A3::Z_22_CLIP_FUN_2,
                                             &Level1A3::Z_22_CLIP_FUN_3}); }
void Level1A3::Z_23_FUN() { bindHotspot(23, {&Level1A3::Z_23_CLIP_FUN_1, &Level1A3::Z_23_CLIP_FUN_2,
                                             &Level1A3::Z_23_CLIP_FUN_3}); }

// ============================================================================ zoom 17
// A drawer locked by fourteen numbered buttons. Nine presses make an attempt; it opens only
// when all nine followed the order and the player has seen the order on the poster.

void Level1A3::Z_17_CLIP_FUN_1() { closedLook(17, F_DRAWER_OPEN); }

void Level1A3::Z_17_CLIP_FUN_2() {
    openScene(17, {&Level1A3::Z_17_CLIP_SUB_FUN_1, &Level1A3::Z_17_CLIP_SUB_FUN_2, &Level1A3::Z_17_CLIP_SUB_FUN_3});
}

void Level1A3::Z_17_CLIP_FUN_3() { doneLook(17, {17}); }

void Level1A3::Z_17_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(17);
    if (!waitFor(s, F_DRAWER_OPEN, "a3")) return;
    puzzle::arm(E, s, Z17_ORDER_ARR, Z17_COUNT, "Z17_ORDER_CLICK", tap(&Level1A3::Z17_ORDER_CLICK));
}

void Level1A3::Z17_ORDER_CLICK(const MouseEvent& e) {
    const puzzle::Press p =
        puzzle::press(E, scene(17), tapped(e), Z17_ORDER_ARR, Z17_COUNT, hit(F_POSTER), "Z17_ORDER_CLICK");
    if (p != puzzle::Press::Solved) return;
    setHit(F_DRAWER_OPEN);
    playSceneAfter(17, 300, "a2", false);
}

void Level1A3::Z_17_CLIP_SUB_FUN_2() { lock(); }

void Level1A3::Z_17_CLIP_SUB_FUN_3() { rest(17, "a3", {17}); }

// ============================================================================ zoom 18
// A shelf with item 18 on it.

void Level1A3::Z_18_CLIP_FUN_1() { closedLookTaken(18, 18); }

void Level1A3::Z_18_CLIP_FUN_2() { openScene(18, {&Level1A3::Z_18_CLIP_SUB_FUN_1}); }

void Level1A3::Z_18_CLIP_FUN_3() { doneLook(18); }

void Level1A3::Z_18_CLIP_SUB_FUN_1() { rest(18, "a1", {18}); }

// ============================================================================ zoom 19
// A projector waiting for item 1; once it holds it, it shows the code of zoom 11's dial.

void Level1A3::Z_19_CLIP_FUN_1() { closedLook(19, F_LOCK_CLUE); }

void Level1A3::Z_19_CLIP_FUN_2() {
    openScene(19, {&Level1A3::Z_19_CLIP_SUB_FUN_1, &Level1A3::Z_19_CLIP_SUB_FUN_2, &Level1A3::Z_19_CLIP_SUB_FUN_3});
}

void Level1A3::Z_19_CLIP_FUN_3() { doneLook(19); }

// waits for item 1 on hitMc
void Level1A3::Z_19_CLIP_SUB_FUN_1() { waitFor(scene(19), F_LOCK_CLUE, "a3"); }

void Level1A3::Z_19_CLIP_SUB_FUN_2() { lock(); }

void Level1A3::Z_19_CLIP_SUB_FUN_3() { rest(19, "a3"); }

// ============================================================================ zoom 20
// A safe. Its dial panel (Click_mc) opens a close-up of four wheels; set to the code that
// zoom 8 shows, the door swings open on both pieces of item 13.

void Level1A3::Z_20_CLIP_FUN_1() { closedLook(20, F_SAFE_OPEN); }

void Level1A3::Z_20_CLIP_FUN_2() {
    openScene(20, {&Level1A3::Z_20_CLIP_SUB_FUN_1, &Level1A3::Z_20_CLIP_SUB_FUN_2, &Level1A3::Z_20_CLIP_SUB_FUN_3,
                   &Level1A3::Z_20_CLIP_SUB_FUN_4});
}

void Level1A3::Z_20_CLIP_FUN_3() {
    ClipPtr m = hotspot(20);
    goTo(m, "a3");
    hideTaken(m, 13, 1);
    hideTaken(m, 13, 2);
}

void Level1A3::Z_20_CLIP_SUB_FUN_1() {
    waitForTap(20, "a1", F_SAFE_OPEN, "a4", "Z_20_CLIP_CLICK", [this] { Z_20_CLIP_CLICK({}); }, "Click_mc");
}

void Level1A3::Z_20_CLIP_CLICK(const MouseEvent&) { tapOpensCloseUp(20, "Z_20_CLIP_CLICK", "a2", "Click_mc"); }

void Level1A3::Z_20_CLIP_SUB_FUN_2() {
    showDial(20, "a2", Z20_DIAL, F_SAFE_OPEN, "a4", "CLICK_FUNCTION20", tap(&Level1A3::CLICK_FUNCTION20));
}

// The right code counts only once zoom 8 has told it. The door swings open with input on:
// the unlock follows the lock of "a3".
void Level1A3::CLICK_FUNCTION20(const MouseEvent& e) {
    turnDial(20, e, Z20_DIAL, F_SAFE_CODE, "CLICK_FUNCTION20", 100);
}

void Level1A3::Z_20_CLIP_SUB_FUN_3() { closeUpSolved(F_SAFE_OPEN); }

void Level1A3::Z_20_CLIP_SUB_FUN_4() {
    rest(20, "a4");
    offerPieces(20, 13, {1, 2});
}

// ============================================================================ zoom 21
// A cupboard that opens with a tap on item 20.

void Level1A3::Z_21_CLIP_FUN_1() { closedLook(21, F_CUPBOARD_A3_OPEN); }

void Level1A3::Z_21_CLIP_FUN_2() {
    openScene(21, {&Level1A3::Z_21_CLIP_SUB_FUN_1, &Level1A3::Z_21_CLIP_SUB_FUN_2, &Level1A3::Z_21_CLIP_SUB_FUN_3});
}

void Level1A3::Z_21_CLIP_FUN_3() { doneLook(21, {20}); }

void Level1A3::Z_21_CLIP_SUB_FUN_1() {
    waitForTap(21, "a1", F_CUPBOARD_A3_OPEN, "a3", "Z_21_CLIP_CLICK", [this] { Z_21_CLIP_CLICK({}); });
}

void Level1A3::Z_21_CLIP_CLICK(const MouseEvent&) { tapPlays(21, F_CUPBOARD_A3_OPEN, "Z_21_CLIP_CLICK"); }

void Level1A3::Z_21_CLIP_SUB_FUN_2() { lock(); }

void Level1A3::Z_21_CLIP_SUB_FUN_3() { rest(21, "a3", {20}); }

// ============================================================================ zoom 22
// A chest under four covers, one tap each; the last one uncovers item 16.

void Level1A3::Z_22_CLIP_FUN_1() {
    // The looks "a4" .. "a6" (three, two, one cover opened) have no handler of their own.
    const char* look = hit(F_COVER_4) ? "a3" : hit(F_COVER_3) ? "a4" : hit(F_COVER_2) ? "a5" : hit(F_COVER_1) ? "a6" : "a1";
    goTo(hotspot(22), look);
}

void Level1A3::Z_22_CLIP_FUN_2() {
    openScene(22, {&Level1A3::Z_22_CLIP_SUB_FUN_1, &Level1A3::Z_22_CLIP_SUB_FUN_2, &Level1A3::Z_22_CLIP_SUB_FUN_3,
                   &Level1A3::Z_22_CLIP_SUB_FUN_4, &Level1A3::Z_22_CLIP_SUB_FUN_5, &Level1A3::Z_22_CLIP_SUB_FUN_6,
                   &Level1A3::Z_22_CLIP_SUB_FUN_7, &Level1A3::Z_22_CLIP_SUB_FUN_8, &Level1A3::Z_22_CLIP_SUB_FUN_9});
}

void Level1A3::Z_22_CLIP_FUN_3() { doneLook(22, {16}); }

// Each cover rests at its label until its tap; a cover already opened goes on to the next.
void Level1A3::Z_22_CLIP_SUB_FUN_1() {
    waitForTap(22, "a1", F_COVER_1, "a3", "Z_22_CLIP_CLICK", [this] { Z_22_CLIP_CLICK({}); });
}

void Level1A3::Z_22_CLIP_CLICK(const MouseEvent&) { tapPlays(22, F_COVER_1, "Z_22_CLIP_CLICK", "a2"); }

void Level1A3::Z_22_CLIP_SUB_FUN_2() { lock(); }

void Level1A3::Z_22_CLIP_SUB_FUN_3() {
    unlock();
    waitForTap(22, "a3", F_COVER_2, "a5", "Z_22_CLIP_CLICK1", [this] { Z_22_CLIP_CLICK1({}); });
}

void Level1A3::Z_22_CLIP_CLICK1(const MouseEvent&) { tapPlays(22, F_COVER_2, "Z_22_CLIP_CLICK1", "a4"); }

void Level1A3::Z_22_CLIP_SUB_FUN_4() { lock(); }

void Level1A3::Z_22_CLIP_SUB_FUN_5() {
    unlock();
    waitForTap(22, "a5", F_COVER_3, "a7", "Z_22_CLIP_CLICK2", [this] { Z_22_CLIP_CLICK2({}); });
}

void Level1A3::Z_22_CLIP_CLICK2(const MouseEvent&) { tapPlays(22, F_COVER_3, "Z_22_CLIP_CLICK2", "a6"); }

void Level1A3::Z_22_CLIP_SUB_FUN_6() { lock(); }

void Level1A3::Z_22_CLIP_SUB_FUN_7() {
    unlock();
    waitForTap(22, "a7", F_COVER_4, "a9", "Z_22_CLIP_CLICK3", [this] { Z_22_CLIP_CLICK3({}); });
}

void Level1A3::Z_22_CLIP_CLICK3(const MouseEvent&) { tapPlays(22, F_COVER_4, "Z_22_CLIP_CLICK3", "a8"); }

void Level1A3::Z_22_CLIP_SUB_FUN_8() { lock(); }

void Level1A3::Z_22_CLIP_SUB_FUN_9() { rest(22, "a9", {16}); }

// ============================================================================ zoom 23
// A wall panel; behind its cover (clickmc) eight numbered buttons, pressed 1 to 8.

void Level1A3::Z_23_CLIP_FUN_1() { closedLook(23, F_PANEL_SOLVED); }

void Level1A3::Z_23_CLIP_FUN_2() {
    openScene(23, {&Level1A3::Z_23_CLIP_SUB_FUN_1, &Level1A3::Z_23_CLIP_SUB_FUN_2, &Level1A3::Z_23_CLIP_SUB_FUN_3,
                   &Level1A3::Z_23_CLIP_SUB_FUN_4});
}

void Level1A3::Z_23_CLIP_FUN_3() { doneLook(23, {19}); }

void Level1A3::Z_23_CLIP_SUB_FUN_1() {
    waitForTap(23, "a1", F_PANEL_SOLVED, "a4", "Z_23_CLIP_M9_CLICK", [this] { Z_23_CLIP_M9_CLICK({}); });
}

void Level1A3::Z_23_CLIP_M9_CLICK(const MouseEvent&) { tapOpensCloseUp(23, "Z_23_CLIP_M9_CLICK"); }

void Level1A3::Z_23_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(23);
    if (!waitFor(s, F_PANEL_SOLVED, "a4", "a2")) return;
    puzzle::arm(E, s, Z23_ORDER_ARR, Z23_COUNT, "Z23_ORDER_CLICK", tap(&Level1A3::Z23_ORDER_CLICK));
}

void Level1A3::Z23_ORDER_CLICK(const MouseEvent& e) {
    if (puzzle::press(E, scene(23), tapped(e), Z23_ORDER_ARR, Z23_COUNT, true, "Z23_ORDER_CLICK") !=
        puzzle::Press::Solved)
        return;
    setHit(F_PANEL_SOLVED);
    playSceneAfter(23, 300, "a3", false);
}

void Level1A3::Z_23_CLIP_SUB_FUN_3() {
    lock();
    closeCloseUp();
}

void Level1A3::Z_23_CLIP_SUB_FUN_4() { rest(23, "a4", {19}); }
