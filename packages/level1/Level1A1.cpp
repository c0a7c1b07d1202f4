// Level 1, room view a1: the close-ups of the hotspots m1 .. m10.
#include "Level1A1.h"

#include <string>

#include "Level1.h"
#include "LevelScripts.h"

using namespace level1;
using pf::ClipPtr;
using pf::MouseEvent;

using scripts::tapped;

// Runs each hotspot as a chain of frame handlers: bindHotspot() takes the hotspot's handlers in
// the order of its frames a1, a2, a3, and openScene() does the same for the close-up behind it.
// Where an item is awaited, an odd scene frame waits, the even frame after it locks input while
// the move plays, and the next odd frame goes on. Progress is kept in F_ flags rather than in the
// clips, so a reopened zoom is sent forward from a1 by the flags already set. A handler's place in
// its list decides its frame, so the lists must not be reordered.
Level1A1::Level1A1(Level1& level)
    : RoomScripts(level, level.Z_CLIP, 1), L(level), Z_6_CLIP_swap(level, Z6_RING, "Z_6_CLIP_fun1") {}

// ============================================================================ zoom 1

void Level1A1::Z_1_FUN() {
    bindHotspot(1, {&Level1A1::Z_1_CLIP_FUN_1, &Level1A1::Z_1_CLIP_FUN_2, &Level1A1::Z_1_CLIP_FUN_3});
}

// Both flags are set once the box is finished, so the later stage is listed first: with badge and
// buttons done the look is "a3", with the badge alone it is "a4".
void Level1A1::Z_1_CLIP_FUN_1() {
    // "a4": the badge in place, the buttons still to press
    closedLook(1, {{F_BUTTONS_SOLVED, "a3"}, {F_BADGE_IN, "a4"}});
}

void Level1A1::Z_1_CLIP_FUN_3() { doneLook(1, {1}); }

void Level1A1::Z_1_CLIP_FUN_2() {
    // Five handlers for frames a1 to a5: wait for the badge, lock, wait for the buttons, lock,
    // hand over item 1.
    openScene(1, {&Level1A1::Z_1_CLIP_SUB_FUN_1, &Level1A1::Z_1_CLIP_SUB_FUN_2, &Level1A1::Z_1_CLIP_SUB_FUN_3,
                  &Level1A1::Z_1_CLIP_SUB_FUN_4, &Level1A1::Z_1_CLIP_SUB_FUN_5});
}

void Level1A1::Z_1_CLIP_SUB_FUN_1() { waitFor(scene(1), F_BADGE_IN, "a3"); }  // waits for the badge, item 29

void Level1A1::Z_1_CLIP_SUB_FUN_2() { lock(); }

// Reached either from the badge's move or by a jump from a1 on a later visit. The unlock has to
// come first, because a2 took the input away and the buttons need it.
void Level1A1::Z_1_CLIP_SUB_FUN_3() {
    unlock();
    ClipPtr s = scene(1);
    // The third argument is the frame to go to once the flag is set, the fourth the frame to hold
    // until then. The buttons are armed only while the puzzle is open; a solved box goes on to a5
    // with nothing armed.
    if (waitFor(s, F_BUTTONS_SOLVED, "a5", "a3"))
        puzzle::arm(E, s, Z1_ORDER_ARR, Z1_COUNT, "Z1_ORDER_CLICK", tap(&Level1A1::Z1_ORDER_CLICK));
}

void Level1A1::Z_1_CLIP_SUB_FUN_4() { lock(); }

void Level1A1::Z_1_CLIP_SUB_FUN_5() { rest(1, "a5", {1}); }

// a button lights for a moment; every press counts, and a wrong attempt starts over
void Level1A1::Z1_ORDER_CLICK(const MouseEvent& e) {
    // Any result but Solved ends here, so a half-finished attempt changes no flag. Z1_ORDER_ARR
    // expects 1, 2, 3: after 1 and 2, only button 3 gets past this line.
    if (puzzle::press(E, scene(1), tapped(e), Z1_ORDER_ARR, Z1_COUNT, true, "Z1_ORDER_CLICK") != puzzle::Press::Solved)
        return;
    // The flag is set before the delayed move, so a player who closes the zoom during the 300 wait
    // still finds the box solved.
    setHit(F_BUTTONS_SOLVED);
    playSceneAfter(1, 300, "a4", false);
}

// ============================================================================ zoom 2

void Level1A1::Z_2_FUN() {
    bindHotspot(2, {&Level1A1::Z_2_CLIP_FUN_1, &Level1A1::Z_2_CLIP_FUN_2, &Level1A1::Z_2_CLIP_FUN_3});
}

void Level1A1::Z_2_CLIP_FUN_1() { closedLook(2, F_CRANK_IN); }

void Level1A1::Z_2_CLIP_FUN_3() { doneLook(2, {4}); }

void Level1A1::Z_2_CLIP_FUN_2() {
    // The shortest item chain: a1 waits for the crank, a2 locks, a3 is the end frame that offers
    // item 4. Zoom 3 has the same shape with the coin and item 5.
    openScene(2, {&Level1A1::Z_2_CLIP_SUB_FUN_1, &Level1A1::Z_2_CLIP_SUB_FUN_2, &Level1A1::Z_2_CLIP_SUB_FUN_3});
}

void Level1A1::Z_2_CLIP_SUB_FUN_1() { waitFor(scene(2), F_CRANK_IN, "a3"); }  // waits for item 26

void Level1A1::Z_2_CLIP_SUB_FUN_2() { lock(); }

void Level1A1::Z_2_CLIP_SUB_FUN_3() { rest(2, "a3", {4}); }

// ============================================================================ zoom 3

void Level1A1::Z_3_FUN() {
    bindHotspot(3, {&Level1A1::Z_3_CLIP_FUN_1, &Level1A1::Z_3_CLIP_FUN_2, &Level1A1::Z_3_CLIP_FUN_3});
}

void Level1A1::Z_3_CLIP_FUN_1() { closedLook(3, F_COIN_IN); }

void Level1A1::Z_3_CLIP_FUN_3() { doneLook(3, {5}); }

void Level1A1::Z_3_CLIP_FUN_2() {
    openScene(3, {&Level1A1::Z_3_CLIP_SUB_FUN_1, &Level1A1::Z_3_CLIP_SUB_FUN_2, &Level1A1::Z_3_CLIP_SUB_FUN_3});
}

// With F_COIN_IN already set the scene passes over a2, so the opening is not played again on a
// later visit.
void Level1A1::Z_3_CLIP_SUB_FUN_1() { waitFor(scene(3), F_COIN_IN, "a3"); }  // waits for item 27

void Level1A1::Z_3_CLIP_SUB_FUN_2() { lock(); }

void Level1A1::Z_3_CLIP_SUB_FUN_3() { rest(3, "a3", {5}); }

// ============================================================================ zoom 4

void Level1A1::Z_4_FUN() {
    bindHotspot(4, {&Level1A1::Z_4_CLIP_FUN_1, &Level1A1::Z_4_CLIP_FUN_2, &Level1A1::Z_4_CLIP_FUN_3});
}

void Level1A1::Z_4_CLIP_FUN_1() { closedLook(4, F_SWITCHES_SOLVED); }

void Level1A1::Z_4_CLIP_FUN_3() { doneLook(4, {6}); }

void Level1A1::Z_4_CLIP_FUN_2() {
    openScene(4, {&Level1A1::Z_4_CLIP_SUB_FUN_1, &Level1A1::Z_4_CLIP_SUB_FUN_2, &Level1A1::Z_4_CLIP_SUB_FUN_3,
                  &Level1A1::Z_4_CLIP_SUB_FUN_4});
}

// The tap handler does not read its event, so the callback can pass an empty one. A cabinet
// already solved goes straight to a4, past the switches.
void Level1A1::Z_4_CLIP_SUB_FUN_1() {
    waitForTap(4, "a1", F_SWITCHES_SOLVED, "a4", "Z_4_CLIP_CLICK", [this] { Z_4_CLIP_CLICK({}); });
}

void Level1A1::Z_4_CLIP_CLICK(const MouseEvent& e) {
    // the panel's close-up: Down now brings the cabinet back instead of closing the zoom
    tapOpensCloseUp(4, "Z_4_CLIP_CLICK");
}

// The same table goes to showDial() here and to turnDial() in CLICK_FUNCTION04, and the handler
// name must match there too. The code starts at index 1: switches 1, 2, 4, 6 and 8 must show frame
// 2, and 3, 5, 7, 9 and 10 frame 1.
void Level1A1::Z_4_CLIP_SUB_FUN_2() {
    showDial(4, "a2", Z4_SWITCHES, F_SWITCHES_SOLVED, "a4", "CLICK_FUNCTION04", tap(&Level1A1::CLICK_FUNCTION04));
}

void Level1A1::Z_4_CLIP_SUB_FUN_3() { closeUpSolved(F_SWITCHES_SOLVED); }

void Level1A1::Z_4_CLIP_SUB_FUN_4() { rest(4, "a4", {6}); }

// Right only counts once the book has shown the pattern under the lamp.
void Level1A1::CLICK_FUNCTION04(const MouseEvent& e) {
    // The result is true only for the turn that solves the panel, and item 7 is taken out then.
    // Removing the book any earlier could leave the player without the pattern, as F_SWITCH_CLUE
    // has to be set before the right setting counts.
    if (turnDial(4, e, Z4_SWITCHES, F_SWITCH_CLUE, "CLICK_FUNCTION04", 100))
        L.OBJECT_SPLICE_FUN(7);  // the book has done its work
}

// ============================================================================ zoom 5

void Level1A1::Z_5_FUN() {
    bindHotspot(5, {&Level1A1::Z_5_CLIP_FUN_1, &Level1A1::Z_5_CLIP_FUN_2, &Level1A1::Z_5_CLIP_FUN_3});
}

// The look depends on whether item 7 has been taken, not on a flag: this zoom has no puzzle that
// could set one.
void Level1A1::Z_5_CLIP_FUN_1() { closedLookTaken(5, 7); }

void Level1A1::Z_5_CLIP_FUN_3() { doneLook(5); }

void Level1A1::Z_5_CLIP_FUN_2() { openScene(5, {&Level1A1::Z_5_CLIP_SUB_FUN_1}); }

// A single frame does all the work, so this runs at each opening. Setting the flag again changes
// nothing, and it is what lets Z_6_CLIP_checkFun accept the ring.
void Level1A1::Z_5_CLIP_SUB_FUN_1() {
    unlock();
    goTo(scene(5), "a1");
    setHit(F_PAINTING_SEEN);  // the painting has been seen
    offer(5, 7);
}

// ============================================================================ zoom 6

void Level1A1::Z_6_FUN() {
    bindHotspot(6, {&Level1A1::Z_6_CLIP_FUN_1, &Level1A1::Z_6_CLIP_FUN_2, &Level1A1::Z_6_CLIP_FUN_3,
                    &Level1A1::Z_6_CLIP_FUN_4});
}

void Level1A1::Z_6_CLIP_FUN_1() {
    ClipPtr m = hotspot(6);
    // True here means the ring is still unsolved. If the handle is already in, objhit is hidden;
    // if the ring is solved, the hotspot has gone to a4 and objhit is left alone.
    if (waitFor(m, F_RING_6_SOLVED, "a4") && hit(F_HANDLE_IN)) show(m, "objhit", false);  // the handle is in
}

void Level1A1::Z_6_CLIP_FUN_3() {
    ClipPtr m = hotspot(6);
    goTo(m, "a3");
    // Plays the opening once: the first flag says the zoom has closed after the solution, the
    // second that the door has not opened yet. Z_6_CLIP_FUN_4 sets the second, so later passes
    // just stand at a3.
    if (hit(F_RING_ZOOM_CLOSING) && !hit(F_RING_DOOR_OPEN)) {
        // the door's opening, played to its end
        lock();
        play(m, "a3");
    }
}

// Ends the opening and gives back the input locked at a3. A solved door met again at a1 is also
// sent to this frame, so the door counts as open even if its opening was never watched to the end.
void Level1A1::Z_6_CLIP_FUN_4() {
    unlock();
    setHit(F_RING_DOOR_OPEN);
    goTo(hotspot(6), "a4");
}

void Level1A1::Z_6_CLIP_FUN_2() {
    openScene(6, {&Level1A1::Z_6_CLIP_SUB_FUN_1, &Level1A1::Z_6_CLIP_SUB_FUN_2, &Level1A1::Z_6_CLIP_SUB_FUN_3,
                  &Level1A1::Z_6_CLIP_SUB_FUN_4, &Level1A1::Z_6_CLIP_SUB_FUN_5});
}

void Level1A1::Z_6_CLIP_SUB_FUN_1() { waitFor(scene(6), F_HANDLE_IN, "a3"); }  // waits for the handle, item 6

void Level1A1::Z_6_CLIP_SUB_FUN_2() { lock(); }

void Level1A1::Z_6_CLIP_SUB_FUN_3() {
    unlock();
    // The tiles are dealt each time an unsolved ring reaches a3, so a half-done arrangement is
    // lost when the zoom is left.
    if (waitFor(scene(6), F_RING_6_SOLVED, "a5", "a3")) Z_6_CLIP_MoveFun1();
}

void Level1A1::Z_6_CLIP_SUB_FUN_4() { lock(); }

void Level1A1::Z_6_CLIP_SUB_FUN_5() {
    rest(6, "a5");
    // Once, the zoom closes by itself; closed with Down meanwhile, the cabinet needs no
    // zoom-out, and a zoom the player has opened since then is left open.
    closeOnceDone(6, F_RING_ZOOM_CLOSING, 300);
}

// Tile n starts with picture n and may swap only with its two neighbours. Swapping tiles 1 and 6
// leaves picture 6 on tile 1 and picture 1 on tile 6; the goal wants 5 and 3 there, so several
// swaps are needed.
void Level1A1::Z_6_CLIP_MoveFun1() { Z_6_CLIP_swap.deal(scene(6), tap(&Level1A1::Z_6_CLIP_fun1)); }

// a tap that lets the pick go checks the ring too
void Level1A1::Z_6_CLIP_fun1(const MouseEvent& e) {
    Z_6_CLIP_swap.tap(tapped(e), call(&Level1A1::Z_6_CLIP_checkFun), true);
}

// the ring counts only once the painting has been seen
void Level1A1::Z_6_CLIP_checkFun() {
    ClipPtr s = scene(6);
    // A ring put right before the painting was seen is ignored without a sign. Seeing the painting
    // means leaving this zoom, and the tiles are then dealt anew, so the ring has to be arranged
    // again.
    if (!hit(F_PAINTING_SEEN) || !Z_6_CLIP_swap.solved(s)) return;
    // Flag first, so that leaving during the move keeps the solution; then the tiles are disarmed,
    // so that no tap can disturb the ring while a4 plays.
    setHit(F_RING_6_SOLVED);
    Z_6_CLIP_swap.disarm(s);
    play(s, "a4");
}

// ============================================================================ zoom 7

void Level1A1::Z_7_FUN() {
    bindHotspot(7, {&Level1A1::Z_7_CLIP_FUN_1, &Level1A1::Z_7_CLIP_FUN_2, &Level1A1::Z_7_CLIP_FUN_3});
}

void Level1A1::Z_7_CLIP_FUN_1() {
    // "a4": one lock open
    closedLook(7, {{F_WIRE_IN, "a3"}, {F_PLIERS_IN, "a4"}});
}

void Level1A1::Z_7_CLIP_FUN_3() { doneLook(7, {8}); }

void Level1A1::Z_7_CLIP_FUN_2() {
    openScene(7, {&Level1A1::Z_7_CLIP_SUB_FUN_1, &Level1A1::Z_7_CLIP_SUB_FUN_2, &Level1A1::Z_7_CLIP_SUB_FUN_3,
                  &Level1A1::Z_7_CLIP_SUB_FUN_4, &Level1A1::Z_7_CLIP_SUB_FUN_5});
}

// The pliers come before the wire. With both in, a reopened safe goes from a1 to a3, where
// F_WIRE_IN sends it on to a5.
void Level1A1::Z_7_CLIP_SUB_FUN_1() { waitFor(scene(7), F_PLIERS_IN, "a3"); }  // waits for item 2

void Level1A1::Z_7_CLIP_SUB_FUN_2() { lock(); }

void Level1A1::Z_7_CLIP_SUB_FUN_3() {
    unlock();
    waitFor(scene(7), F_WIRE_IN, "a5", "a3");  // waits for item 3
}

void Level1A1::Z_7_CLIP_SUB_FUN_4() { lock(); }

void Level1A1::Z_7_CLIP_SUB_FUN_5() { rest(7, "a5", {8}); }

// ============================================================================ zoom 8

void Level1A1::Z_8_FUN() {
    bindHotspot(8, {&Level1A1::Z_8_CLIP_FUN_1, &Level1A1::Z_8_CLIP_FUN_2, &Level1A1::Z_8_CLIP_FUN_3});
}

// Listed from the last stage to the first, since earlier flags stay set. With disk and battery in
// but no crystal, F_SAFE_CODE fails and F_BATTERY_IN gives "a4", although F_DISK_IN is set as
// well.
void Level1A1::Z_8_CLIP_FUN_1() {
    // "a3": the screen shows the code
    // "a4": two sockets filled
    // "a5": one socket filled
    closedLook(8, {{F_SAFE_CODE, "a3"}, {F_BATTERY_IN, "a4"}, {F_DISK_IN, "a5"}});
}

void Level1A1::Z_8_CLIP_FUN_3() { doneLook(8); }

void Level1A1::Z_8_CLIP_FUN_2() {
    openScene(8, {&Level1A1::Z_8_CLIP_SUB_FUN_1, &Level1A1::Z_8_CLIP_SUB_FUN_2, &Level1A1::Z_8_CLIP_SUB_FUN_3,
                  &Level1A1::Z_8_CLIP_SUB_FUN_4, &Level1A1::Z_8_CLIP_SUB_FUN_5, &Level1A1::Z_8_CLIP_SUB_FUN_6,
                  &Level1A1::Z_8_CLIP_SUB_FUN_7});
}

void Level1A1::Z_8_CLIP_SUB_FUN_1() { waitFor(scene(8), F_DISK_IN, "a3"); }  // waits for item 34

void Level1A1::Z_8_CLIP_SUB_FUN_2() { lock(); }

// Each socket is asked for only after the one before it, in the order disk, battery, crystal. The
// crystal comes from zoom 9, so this machine cannot be finished before the clock case.
void Level1A1::Z_8_CLIP_SUB_FUN_3() {
    unlock();
    waitFor(scene(8), F_BATTERY_IN, "a5", "a3");  // waits for item 21
}

void Level1A1::Z_8_CLIP_SUB_FUN_4() { lock(); }

void Level1A1::Z_8_CLIP_SUB_FUN_5() {
    unlock();
    waitFor(scene(8), F_SAFE_CODE, "a7", "a5");  // waits for item 10
}

void Level1A1::Z_8_CLIP_SUB_FUN_6() { lock(); }

void Level1A1::Z_8_CLIP_SUB_FUN_7() { rest(8, "a7"); }

// ============================================================================ zoom 9

void Level1A1::Z_9_FUN() {
    bindHotspot(9, {&Level1A1::Z_9_CLIP_FUN_1, &Level1A1::Z_9_CLIP_FUN_2, &Level1A1::Z_9_CLIP_FUN_3});
}

// The oil and the first tap have no closed look of their own: from the bulb until the second tap
// the case shows "a4".
void Level1A1::Z_9_CLIP_FUN_1() {
    // "a4": work begun on the case
    closedLook(9, {{F_CLOCK_TAP_2, "a3"}, {F_BULB_IN, "a4"}});
}

void Level1A1::Z_9_CLIP_FUN_3() { doneLook(9, {10}); }

void Level1A1::Z_9_CLIP_FUN_2() {
    openScene(9, {&Level1A1::Z_9_CLIP_SUB_FUN_1, &Level1A1::Z_9_CLIP_SUB_FUN_2, &Level1A1::Z_9_CLIP_SUB_FUN_3,
                  &Level1A1::Z_9_CLIP_SUB_FUN_4, &Level1A1::Z_9_CLIP_SUB_FUN_5, &Level1A1::Z_9_CLIP_SUB_FUN_6,
                  &Level1A1::Z_9_CLIP_SUB_FUN_7, &Level1A1::Z_9_CLIP_SUB_FUN_8, &Level1A1::Z_9_CLIP_SUB_FUN_9});
}

void Level1A1::Z_9_CLIP_SUB_FUN_1() { waitFor(scene(9), F_BULB_IN, "a3"); }  // waits for item 25

void Level1A1::Z_9_CLIP_SUB_FUN_2() { lock(); }

void Level1A1::Z_9_CLIP_SUB_FUN_3() {
    unlock();
    waitFor(scene(9), F_OIL_IN, "a5", "a3");  // waits for item 30
}

void Level1A1::Z_9_CLIP_SUB_FUN_4() { lock(); }

// Each tap has its own flag, so a case left after the first tap resumes at a7 and asks only for
// the second.
void Level1A1::Z_9_CLIP_SUB_FUN_5() {
    unlock();
    waitForTap(9, "a5", F_CLOCK_TAP_1, "a7", "Z_9_CLIP_CLICK1", [this] { Z_9_CLIP_CLICK1({}); });
}

void Level1A1::Z_9_CLIP_CLICK1(const MouseEvent&) { tapPlays(9, F_CLOCK_TAP_1, "Z_9_CLIP_CLICK1", "a6"); }

void Level1A1::Z_9_CLIP_SUB_FUN_6() { lock(); }

void Level1A1::Z_9_CLIP_SUB_FUN_7() {
    unlock();
    waitForTap(9, "a7", F_CLOCK_TAP_2, "a9", "Z_9_CLIP_CLICK2", [this] { Z_9_CLIP_CLICK2({}); });
}

// The handler name must be the one given to waitForTap() at a7, and "a8" is the move that leads to
// the end frame a9.
void Level1A1::Z_9_CLIP_CLICK2(const MouseEvent&) { tapPlays(9, F_CLOCK_TAP_2, "Z_9_CLIP_CLICK2", "a8"); }

void Level1A1::Z_9_CLIP_SUB_FUN_8() { lock(); }

void Level1A1::Z_9_CLIP_SUB_FUN_9() { rest(9, "a9", {10}); }

// ============================================================================ zoom 10

void Level1A1::Z_10_FUN() {
    bindHotspot(10, {&Level1A1::Z_10_CLIP_FUN_1, &Level1A1::Z_10_CLIP_FUN_2, &Level1A1::Z_10_CLIP_FUN_3});
}

void Level1A1::Z_10_CLIP_FUN_1() { closedLook(10, F_CUPBOARD_A1_OPEN); }

void Level1A1::Z_10_CLIP_FUN_3() { doneLook(10, {9}); }

void Level1A1::Z_10_CLIP_FUN_2() {
    openScene(10, {&Level1A1::Z_10_CLIP_SUB_FUN_1, &Level1A1::Z_10_CLIP_SUB_FUN_2, &Level1A1::Z_10_CLIP_SUB_FUN_3});
}

// Needs no item: an unopened cupboard waits at a1 for the tap, and an opened one goes to a3, where
// item 9 is offered.
void Level1A1::Z_10_CLIP_SUB_FUN_1() {
    waitForTap(10, "a1", F_CUPBOARD_A1_OPEN, "a3", "Z_10_CLIP_CLICK", [this] { Z_10_CLIP_CLICK({}); });
}

void Level1A1::Z_10_CLIP_CLICK(const MouseEvent&) { tapPlays(10, F_CUPBOARD_A1_OPEN, "Z_10_CLIP_CLICK"); }

void Level1A1::Z_10_CLIP_SUB_FUN_2() { lock(); }

void Level1A1::Z_10_CLIP_SUB_FUN_3() { rest(10, "a3", {9}); }
