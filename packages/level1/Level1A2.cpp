// Level 1, room view a2: the scripts of the hotspots m11 .. m16 and of the cupboard m33.
#include "Level1A2.h"

#include "Level1.h"
#include "LevelScripts.h"

using namespace level1;
using pf::ClipPtr;
using pf::MouseEvent;
using scripts::tapped;

// Drives the second room's hotspots through handlers listed in frame order, with F_ flags deciding
// where a reopened zoom resumes. The zooms differ in what they wait for: a dial, a single tap, or
// several items that fill slots in any order, followed in one case by a ring of tiles. Hotspots
// that give an item in two pieces hide and offer each piece separately. The cupboard m33 has no
// close-up, so its whole sequence runs on the hotspot clip itself. The shelf also changes the room
// outside its zoom by lighting a lamp, which has to be restored whenever the hotspots are bound.
Level1A2::Level1A2(Level1& level) : RoomScripts(level, level.Z_CLIP, 2), L(level), Z_13_CLIP_swap(level, Z13_RING, "Z_13_CLIP_fun1") {}

// ============================================================================ binders

void Level1A2::Z_11_FUN() {
    bindHotspot(11, {&Level1A2::Z_11_CLIP_FUN_1, &Level1A2::Z_11_CLIP_FUN_2, &Level1A2::Z_11_CLIP_FUN_3});
}

void Level1A2::Z_12_FUN() {
    bindHotspot(12, {&Level1A2::Z_12_CLIP_FUN_1, &Level1A2::Z_12_CLIP_FUN_2, &Level1A2::Z_12_CLIP_FUN_3});
}

void Level1A2::Z_13_FUN() {
    bindHotspot(13, {&Level1A2::Z_13_CLIP_FUN_1, &Level1A2::Z_13_CLIP_FUN_2, &Level1A2::Z_13_CLIP_FUN_3});
}

void Level1A2::Z_14_FUN() {
    bindHotspot(14, {&Level1A2::Z_14_CLIP_FUN_1, &Level1A2::Z_14_CLIP_FUN_2, &Level1A2::Z_14_CLIP_FUN_3});
}

// The lamp belongs to the room and not to the shelf's scene, so it is set here as well as at the
// end of the zoom; without this it would be unlit when the room is bound again.
void Level1A2::Z_15_FUN() {
    bindHotspot(15, {&Level1A2::Z_15_CLIP_FUN_1, &Level1A2::Z_15_CLIP_FUN_2, &Level1A2::Z_15_CLIP_FUN_3});
    // the lamp stays lit for good once the shelf is complete
    if (hit(F_SHELF_DONE)) TMC_FUN();
}

void Level1A2::Z_16_FUN() {
    bindHotspot(16, {&Level1A2::Z_16_CLIP_FUN_1, &Level1A2::Z_16_CLIP_FUN_2, &Level1A2::Z_16_CLIP_FUN_3});
}

void Level1A2::Z_33_FUN() {
    // The five handlers stand for the hotspot's own frames: locked, key turning, ready for a tap,
    // opening, open. There is no openScene() call for m33.
    bindHotspot(33, {&Level1A2::Z_33_CLIP_FUN_1, &Level1A2::Z_33_CLIP_FUN_2, &Level1A2::Z_33_CLIP_FUN_3,
                     &Level1A2::Z_33_CLIP_FUN_4, &Level1A2::Z_33_CLIP_FUN_5});
}

// ============================================================================ zoom 11: the number lock

void Level1A2::Z_11_CLIP_FUN_1() { closedLook(11, F_LOCK_OPEN); }

void Level1A2::Z_11_CLIP_FUN_2() {
    openScene(11, {&Level1A2::Z_11_CLIP_SUB_FUN_1, &Level1A2::Z_11_CLIP_SUB_FUN_2, &Level1A2::Z_11_CLIP_SUB_FUN_3,
                   &Level1A2::Z_11_CLIP_SUB_FUN_4});
}

void Level1A2::Z_11_CLIP_FUN_3() { doneLook(11, {32}); }

// While the lock is closed, a tap leads to the dial at a2. Once F_LOCK_OPEN is set the scene goes
// to a4, and the dial is not shown again.
void Level1A2::Z_11_CLIP_SUB_FUN_1() {
    waitForTap(11, "a1", F_LOCK_OPEN, "a4", "Z_11_CLIP_CLICK", [this] { Z_11_CLIP_CLICK({}); });
}

// the lock's close-up is open: Down brings the box back
void Level1A2::Z_11_CLIP_CLICK(const MouseEvent&) { tapOpensCloseUp(11, "Z_11_CLIP_CLICK"); }

void Level1A2::Z_11_CLIP_SUB_FUN_2() {
    showDial(11, "a2", FINAL_ARR1, F_LOCK_OPEN, "a4", "CLICK_FUNCTION12", tap(&Level1A2::CLICK_FUNCTION12));
}

// The wheel turns one step; past its last number it comes round to the first. The right
// numbers open the lock only once the clue has been found.
void Level1A2::CLICK_FUNCTION12(const MouseEvent& e) {
    // The result is not needed, because no item is used up when this lock opens; the cabinet of
    // zoom 4 does use it, to remove the book.
    turnDial(11, e, FINAL_ARR1, F_LOCK_CLUE, "CLICK_FUNCTION12", 100);
}

void Level1A2::Z_11_CLIP_SUB_FUN_3() { closeUpSolved(F_LOCK_OPEN); }

void Level1A2::Z_11_CLIP_SUB_FUN_4() { rest(11, "a4", {32}); }

// ============================================================================ zoom 12: the two slots

void Level1A2::Z_12_CLIP_FUN_1() {
    // The hotspot and its scene read the same two slot flags, so a half filled in the zoom also
    // shows in the closed look. F_SLOTS_DONE takes either of them to a3.
    waitForSlots(hotspot(12), F_SLOTS_DONE, "a3", {{"s1", F_SLOT_1}, {"s2", F_SLOT_2}});
}

void Level1A2::Z_12_CLIP_FUN_2() {
    openScene(12, {&Level1A2::Z_12_CLIP_SUB_FUN_1, &Level1A2::Z_12_CLIP_SUB_FUN_2, &Level1A2::Z_12_CLIP_SUB_FUN_3});
}

// Item 12 comes in two pieces that can be taken one at a time, so each is checked separately: with
// piece 1 taken and piece 2 left, only piece 1 disappears.
void Level1A2::Z_12_CLIP_FUN_3() {
    ClipPtr m = hotspot(12);
    goTo(m, "a3");
    hideTaken(m, 12, 1);
    hideTaken(m, 12, 2);
}

// waits for the two halves of item 13; each fills the next free slot
void Level1A2::Z_12_CLIP_SUB_FUN_1() {
    waitForSlots(scene(12), F_SLOTS_DONE, "a3", {{"s1", F_SLOT_1}, {"s2", F_SLOT_2}});
}

// The flag is set as the move starts, so a player who leaves before a3 does not have to fill the
// slots again.
void Level1A2::Z_12_CLIP_SUB_FUN_2() {
    lock();
    setHit(F_SLOTS_DONE);
}

void Level1A2::Z_12_CLIP_SUB_FUN_3() {
    rest(12, "a3");
    offerPieces(12, 12, {1, 2});
}

// ============================================================================ zoom 13: sockets, then the ring

void Level1A2::Z_13_CLIP_FUN_1() { closedLook(13, F_RING_SOLVED); }

void Level1A2::Z_13_CLIP_FUN_2() {
    openScene(13, {&Level1A2::Z_13_CLIP_SUB_FUN_1, &Level1A2::Z_13_CLIP_SUB_FUN_2, &Level1A2::Z_13_CLIP_SUB_FUN_3,
                   &Level1A2::Z_13_CLIP_SUB_FUN_4});
}

void Level1A2::Z_13_CLIP_FUN_3() { doneLook(13, {11}); }

// waits for items 18 and 24; each shows in its socket
void Level1A2::Z_13_CLIP_SUB_FUN_1() {
    waitForSlots(scene(13), F_SOCKETS_DONE, "a2", {{"s_18", F_SOCKET_18}, {"s_24", F_SOCKET_24}});
}

// Unlike a2 in the other item zooms, this frame is not a move but the place where the ring is
// played, so it unlocks input instead of locking it.
void Level1A2::Z_13_CLIP_SUB_FUN_2() {
    unlock();
    setHit(F_SOCKETS_DONE);
    // Checked before the deal: a solved ring must go to a4 with its tiles neither dealt nor armed
    // again.
    if (hit(F_RING_SOLVED)) {
        goTo(scene(13), "a4");
        return;
    }
    goTo(scene(13), "a2");
    Z_13_CLIP_MoveFun1();
}

// Z_13_CLIP_checkFun has already set the flag when it plays this frame, and setting it again
// changes nothing. The lock holds until the end frame a4.
void Level1A2::Z_13_CLIP_SUB_FUN_3() {
    setHit(F_RING_SOLVED);
    lock();
}

void Level1A2::Z_13_CLIP_SUB_FUN_4() { rest(13, "a4", {11}); }

void Level1A2::Z_13_CLIP_MoveFun1() { Z_13_CLIP_swap.deal(scene(13), tap(&Level1A2::Z_13_CLIP_fun1)); }

void Level1A2::Z_13_CLIP_fun1(const MouseEvent& e) { Z_13_CLIP_swap.tap(tapped(e), call(&Level1A2::Z_13_CLIP_checkFun)); }

// Checks the tiles and nothing else: no clue flag is asked for, unlike the ring of zoom 6, so a
// ring solved by trial counts.
void Level1A2::Z_13_CLIP_checkFun() {
    ClipPtr s = scene(13);
    if (!Z_13_CLIP_swap.solved(s)) return;
    // The tiles are disarmed before a3 plays; a tap during the move could otherwise swap them
    // after the ring has been accepted.
    Z_13_CLIP_swap.disarm(s);
    setHit(F_RING_SOLVED);
    play(s, "a3");
}

// ============================================================================ zoom 14: the board

void Level1A2::Z_14_CLIP_FUN_1() { closedLook(14, F_DOOR_CLUE); }

void Level1A2::Z_14_CLIP_FUN_2() {
    openScene(14, {&Level1A2::Z_14_CLIP_SUB_FUN_1, &Level1A2::Z_14_CLIP_SUB_FUN_2, &Level1A2::Z_14_CLIP_SUB_FUN_3});
}

void Level1A2::Z_14_CLIP_FUN_3() { doneLook(14); }

// The tap itself earns F_DOOR_CLUE, and no item is given. Once it is set, the board opens at a3
// with the clue in view.
void Level1A2::Z_14_CLIP_SUB_FUN_1() {
    waitForTap(14, "a1", F_DOOR_CLUE, "a3", "Z_14_CLIP_CLICK", [this] { Z_14_CLIP_CLICK({}); });
}

void Level1A2::Z_14_CLIP_CLICK(const MouseEvent&) { tapPlays(14, F_DOOR_CLUE, "Z_14_CLIP_CLICK"); }

void Level1A2::Z_14_CLIP_SUB_FUN_2() { lock(); }

void Level1A2::Z_14_CLIP_SUB_FUN_3() { rest(14, "a3"); }

// ============================================================================ zoom 15: the shelf

void Level1A2::Z_15_CLIP_FUN_1() {
    ClipPtr m = hotspot(15);
    // The frame is chosen first and the pieces shown on it afterwards. With items 17 and 22 placed
    // and 23 missing, s_17 and s_22 are shown and s_23 stays as the frame has it.
    closedLook(15, F_SHELF_DONE);
    // the closed shelf shows what has been put on it (and hides nothing)
    if (hit(F_SHELF_17)) show(m, "s_17", true);
    if (hit(F_SHELF_23)) show(m, "s_23", true);
    if (hit(F_SHELF_22)) show(m, "s_22", true);
}

void Level1A2::Z_15_CLIP_FUN_2() {
    openScene(15, {&Level1A2::Z_15_CLIP_SUB_FUN_1, &Level1A2::Z_15_CLIP_SUB_FUN_2, &Level1A2::Z_15_CLIP_SUB_FUN_3});
}

void Level1A2::Z_15_CLIP_FUN_3() { doneLook(15, {14}); }

// waits for items 17, 23 and 22; each shows in its socket
void Level1A2::Z_15_CLIP_SUB_FUN_1() {
    // The three items may come in any order, each with its own flag, so a partly filled shelf
    // keeps what it has between visits.
    waitForSlots(scene(15), F_SHELF_DONE, "a3", {{"s_17", F_SHELF_17}, {"s_23", F_SHELF_23}, {"s_22", F_SHELF_22}});
}

void Level1A2::Z_15_CLIP_SUB_FUN_2() { lock(); }

void Level1A2::Z_15_CLIP_SUB_FUN_3() {
    unlock();
    goTo(scene(15), "a3");
    // Lights the lamp at once, while the zoom is still open; Z_15_FUN takes care of later
    // bindings.
    TMC_FUN();
    offer(15, 14);
}

void Level1A2::TMC_FUN() {
    // Does nothing when there is no room clip, so it can be called from a binder as well as from
    // the zoom.
    if (ClipPtr r = room()) goTo(r->child("tmc"), "a1");
}

// ============================================================================ zoom 16: the chest

void Level1A2::Z_16_CLIP_FUN_1() { closedLook(16, F_CHEST_OPEN); }

void Level1A2::Z_16_CLIP_FUN_2() {
    openScene(16, {&Level1A2::Z_16_CLIP_SUB_FUN_1, &Level1A2::Z_16_CLIP_SUB_FUN_2, &Level1A2::Z_16_CLIP_SUB_FUN_3});
}

void Level1A2::Z_16_CLIP_FUN_3() {
    ClipPtr m = hotspot(16);
    goTo(m, "a3");
    hideTaken(m, 15, 1);
    hideTaken(m, 15, 2);
}

void Level1A2::Z_16_CLIP_SUB_FUN_1() {
    waitForTap(16, "a1", F_CHEST_OPEN, "a3", "Z_16_CLIP_CLICK", [this] { Z_16_CLIP_CLICK({}); });
}

void Level1A2::Z_16_CLIP_CLICK(const MouseEvent&) { tapPlays(16, F_CHEST_OPEN, "Z_16_CLIP_CLICK"); }

void Level1A2::Z_16_CLIP_SUB_FUN_2() { lock(); }

// The chest holds both pieces of item 15. They are offered only at this end frame, after the
// opening that a2 locks input for.
void Level1A2::Z_16_CLIP_SUB_FUN_3() {
    rest(16, "a3");
    offerPieces(16, 15, {1, 2});
}

// ============================================================================ room prop m33: the cupboard

// locked, it waits for the key (item 32) dropped on its keyhole
void Level1A2::Z_33_CLIP_FUN_1() { closedLook(33, F_CUPBOARD_KEY); }

void Level1A2::Z_33_CLIP_FUN_2() { lock(); }

void Level1A2::Z_33_CLIP_FUN_3() {
    ClipPtr m = hotspot(33);
    unlock();
    // A cupboard opened earlier comes through here again, since the key flag leads from a1 to a3.
    // It must go on to a5 without arming the tap, or it could be opened a second time.
    if (hit(F_CUPBOARD_OPEN)) {
        goTo(m, "a5");
        return;
    }
    goTo(m, "a3");
    armTap(m, "clickmc", "Z_33_CLIP_CLICK", [this] { Z_33_CLIP_CLICK({}); });
}

void Level1A2::Z_33_CLIP_CLICK(const MouseEvent&) {
    ClipPtr m = hotspot(33);
    // The flag comes first, so the opening counts even if the move is cut short. The tap is
    // disarmed under the same clip name and handler name it was armed with, so a second tap cannot
    // restart a4.
    setHit(F_CUPBOARD_OPEN);
    disarmTap(m, "clickmc", "Z_33_CLIP_CLICK");
    play(m, "a4");
}

void Level1A2::Z_33_CLIP_FUN_4() { lock(); }

void Level1A2::Z_33_CLIP_FUN_5() {
    ClipPtr m = hotspot(33);
    unlock();
    goTo(m, "a5");
    // Item 36 is offered on the hotspot itself, and only if the clip exists. This frame is reached
    // both after the opening and directly from a3 on later visits.
    if (m) L.SINGLE_OBJECT_PROC_FUN(m, {36});
}
