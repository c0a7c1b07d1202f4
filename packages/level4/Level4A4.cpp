// Level 4, room view a4: the drawer m19, the locks m20, m21, m23 and the card reader m22.
#include "Level4A4.h"

#include <string>
#include <vector>

#include "Level4.h"
#include "LevelScripts.h"

using namespace level4;
using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;

Level4A4::Level4A4(Level4& level) : RoomScripts(level, level.Z_CLIP, 4), L(level) {}

// ============================================================================ binders

void Level4A4::Z_19_FUN() { bindHotspot(19, {&Level4A4::Z_19_CLIP_FUN_1, &Level4A4::Z_19_CLIP_FUN_2}); }
void Level4A4::Z_20_FUN() { bindHotspot(20, {&Level4A4::Z_20_CLIP_FUN_1, &Level4A4::Z_20_CLIP_FUN_2}); }
void Level4A4::Z_21_FUN() { bindHotspot(21, {&Level4A4::Z_21_CLIP_FUN_1, &Level4A4::Z_21_CLIP_FUN_2}); }
void Level4A4::Z_22_FUN() { bindHotspot(22, {&Level4A4::Z_22_CLIP_FUN_1, &Level4A4::Z_22_CLIP_FUN_2}); }
void Level4A4::Z_23_FUN() { bindHotspot(23, {&Level4A4::Z_23_CLIP_FUN_1, &Level4A4::Z_23_CLIP_FUN_2}); }

// ============================================================================ zoom 19
// A drawer opened with a tap; the bulb (item 16) lies in it.

void Level4A4::Z_19_CLIP_FUN_1() { closedLookAt(19, hit(F_DRAWER_OPEN) ? "a2" : "a1"); }

void Level4A4::Z_19_CLIP_FUN_2() {
    openScene(19, {&Level4A4::Z_19_CLIP_SUB_FUN_1, &Level4A4::Z_19_CLIP_SUB_FUN_2, &Level4A4::Z_19_CLIP_SUB_FUN_3});
}

void Level4A4::Z_19_CLIP_SUB_FUN_1() {
    waitForTap(19, "a1", F_DRAWER_OPEN, "a3", "Z_19_CLIP_CLICK", [this] { Z_19_CLIP_CLICK({}); });
}

void Level4A4::Z_19_CLIP_CLICK(const MouseEvent&) {
    tapPlays(19, 0, "Z_19_CLIP_CLICK");
}

void Level4A4::Z_19_CLIP_SUB_FUN_2() {
    setHit(F_DRAWER_OPEN);
    lock();
}

void Level4A4::Z_19_CLIP_SUB_FUN_3() {
    rest(19, "a3", {I_BULB});
}

// ============================================================================ zooms 20, 21, 23
// The lock's cover (clickmc) opens a close-up of its wheels or switches; each tap turns one
// on by one, round from the last position to the first. The right setting opens it only once
// the clue has been seen; before that the elements just turn. There is no tap limit.

// Zoom 20: four wheels, 1 to 10 each; the code 8, 5, 4, 7 shows in zoom 11. Gives item 9.
void Level4A4::Z_20_CLIP_FUN_1() { closedLookAt(20, hit(F_DIAL20_SOLVED) ? "a2" : "a1", 9); }

void Level4A4::Z_20_CLIP_FUN_2() {
    openScene(20, {&Level4A4::Z_20_CLIP_SUB_FUN_1, &Level4A4::Z_20_CLIP_SUB_FUN_2, &Level4A4::Z_20_CLIP_SUB_FUN_3,
                   &Level4A4::Z_20_CLIP_SUB_FUN_4});
}

void Level4A4::Z_20_CLIP_SUB_FUN_1() {
    waitForTap(20, "a1", F_DIAL20_SOLVED, "a4", "Z_20_CLIP_CLICK", [this] { Z_20_CLIP_CLICK({}); });
}
void Level4A4::Z_20_CLIP_CLICK(const MouseEvent&) { tapOpensCloseUp(20, "Z_20_CLIP_CLICK"); }
void Level4A4::Z_20_CLIP_SUB_FUN_2() {
    showDial(20, "a2", Z20_DIAL, F_DIAL20_SOLVED, "a4", "NUM_CHANGE_FUN_20", tap(&Level4A4::NUM_CHANGE_FUN_20));
}
void Level4A4::NUM_CHANGE_FUN_20(const MouseEvent& e) { turnDial(20, e, Z20_DIAL, F_BULB_IN, "NUM_CHANGE_FUN_20", SOLVED_MS); }
void Level4A4::Z_20_CLIP_SUB_FUN_3() { closeUpSolved(F_DIAL20_SOLVED); }
void Level4A4::Z_20_CLIP_SUB_FUN_4() { rest(20, "a4", {9}); }

// Zoom 21: eight switches, each 1 (up) or 2 (down); the pattern shows in zoom 22. Gives
// item 20.
void Level4A4::Z_21_CLIP_FUN_1() { closedLookAt(21, hit(F_SWITCHES_SOLVED) ? "a2" : "a1", 20); }

void Level4A4::Z_21_CLIP_FUN_2() {
    openScene(21, {&Level4A4::Z_21_CLIP_SUB_FUN_1, &Level4A4::Z_21_CLIP_SUB_FUN_2, &Level4A4::Z_21_CLIP_SUB_FUN_3,
                   &Level4A4::Z_21_CLIP_SUB_FUN_4});
}

void Level4A4::Z_21_CLIP_SUB_FUN_1() {
    waitForTap(21, "a1", F_SWITCHES_SOLVED, "a4", "Z_21_CLIP_CLICK", [this] { Z_21_CLIP_CLICK({}); });
}
void Level4A4::Z_21_CLIP_CLICK(const MouseEvent&) { tapOpensCloseUp(21, "Z_21_CLIP_CLICK"); }
void Level4A4::Z_21_CLIP_SUB_FUN_2() {
    showDial(21, "a2", Z21_DIAL, F_SWITCHES_SOLVED, "a4", "NUM_CHANGE_FUN_21", tap(&Level4A4::NUM_CHANGE_FUN_21));
}
void Level4A4::NUM_CHANGE_FUN_21(const MouseEvent& e) { turnDial(21, e, Z21_DIAL, F_CARD_IN, "NUM_CHANGE_FUN_21", SOLVED_MS); }
void Level4A4::Z_21_CLIP_SUB_FUN_3() { closeUpSolved(F_SWITCHES_SOLVED); }
void Level4A4::Z_21_CLIP_SUB_FUN_4() { rest(21, "a4", {20}); }

// Zoom 23: three wheels, 1 to 5 each; the code 5, 3, 2 is on the map (item 20), which the
// opened lock uses up. Gives item 21, the golden key.
void Level4A4::Z_23_CLIP_FUN_1() { closedLookAt(23, hit(F_DIAL23_SOLVED) ? "a2" : "a1", 21); }

void Level4A4::Z_23_CLIP_FUN_2() {
    openScene(23, {&Level4A4::Z_23_CLIP_SUB_FUN_1, &Level4A4::Z_23_CLIP_SUB_FUN_2, &Level4A4::Z_23_CLIP_SUB_FUN_3,
                   &Level4A4::Z_23_CLIP_SUB_FUN_4});
}

void Level4A4::Z_23_CLIP_SUB_FUN_1() {
    waitForTap(23, "a1", F_DIAL23_SOLVED, "a4", "Z_23_CLIP_CLICK", [this] { Z_23_CLIP_CLICK({}); });
}
void Level4A4::Z_23_CLIP_CLICK(const MouseEvent&) { tapOpensCloseUp(23, "Z_23_CLIP_CLICK"); }
void Level4A4::Z_23_CLIP_SUB_FUN_2() {
    showDial(23, "a2", Z23_DIAL, F_DIAL23_SOLVED, "a4", "NUM_CHANGE_FUN_23", tap(&Level4A4::NUM_CHANGE_FUN_23));
}
void Level4A4::NUM_CHANGE_FUN_23(const MouseEvent& e) {
    if (turnDial(23, e, Z23_DIAL, F_ENTRY6_TAPPED, "NUM_CHANGE_FUN_23", SOLVED_MS)) L.OBJECT_SPLICE_FUN(20);  // the map is used up
}
void Level4A4::Z_23_CLIP_SUB_FUN_3() { closeUpSolved(F_DIAL23_SOLVED); }
void Level4A4::Z_23_CLIP_SUB_FUN_4() { rest(23, "a4", {21}); }

// ============================================================================ zoom 22
// A card reader that takes the card (item 19); with the card in, its screen shows the
// pattern of zoom 21's switches, on every opening until they are set.

void Level4A4::Z_22_CLIP_FUN_1() { closedLookAt(22, hit(F_CARD_IN) ? "a2" : "a1"); }

void Level4A4::Z_22_CLIP_FUN_2() {
    openScene(22, {&Level4A4::Z_22_CLIP_SUB_FUN_1, &Level4A4::Z_22_CLIP_SUB_FUN_2, &Level4A4::Z_22_CLIP_SUB_FUN_3});
}

void Level4A4::Z_22_CLIP_SUB_FUN_1() {
    waitFor(scene(22), F_CARD_IN, "a3");
}

void Level4A4::Z_22_CLIP_SUB_FUN_2() {
    setHit(F_CARD_IN);
    lock();
}

void Level4A4::Z_22_CLIP_SUB_FUN_3() {
    unlock();
    if (ClipPtr s = scene(22)) s->gotoAndStop("a3");
}
