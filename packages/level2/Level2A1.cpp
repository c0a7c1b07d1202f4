// Level 2, room view a1: the close-ups of the hotspots m1 .. m8 and the statue m33.
#include "Level2A1.h"

#include <string>
#include <vector>

#include "Level2.h"

using namespace level2;
using pf::ClipPtr;
using pf::MouseEvent;


Level2A1::Level2A1(Level2& level) : RoomScripts(level, level.Z_CLIP, 1), L(level) {}

// ============================================================================ zoom 1: the ticket box

void Level2A1::Z_1_FUN() {
    bindHotspot(1, {&Level2A1::Z_1_CLIP_FUN_1, &Level2A1::Z_1_CLIP_FUN_2, &Level2A1::Z_1_CLIP_FUN_3});
}

void Level2A1::Z_1_CLIP_FUN_1() {
    // "a4": the badge in its reader, the coin slot lit
    closedLook(1, {{F_COIN_IN, "a3"}, {F_BADGE_IN, "a4"}});
}

void Level2A1::Z_1_CLIP_FUN_3() { doneLook(1, {1}); }

void Level2A1::Z_1_CLIP_FUN_2() {
    openScene(1, {&Level2A1::Z_1_CLIP_SUB_FUN_1, &Level2A1::Z_1_CLIP_SUB_FUN_2, &Level2A1::Z_1_CLIP_SUB_FUN_3,
                  &Level2A1::Z_1_CLIP_SUB_FUN_4, &Level2A1::Z_1_CLIP_SUB_FUN_5});
}

void Level2A1::Z_1_CLIP_SUB_FUN_1() { waitFor(scene(1), F_BADGE_IN, "a3"); }  // waits for the badge, item 15

void Level2A1::Z_1_CLIP_SUB_FUN_2() { lock(); }

void Level2A1::Z_1_CLIP_SUB_FUN_3() {
    unlock();
    waitFor(scene(1), F_COIN_IN, "a5", "a3");  // waits for the coin, item 20
}

void Level2A1::Z_1_CLIP_SUB_FUN_4() { lock(); }

void Level2A1::Z_1_CLIP_SUB_FUN_5() { rest(1, "a5", {1}); }

// ============================================================================ zoom 2: the chest

void Level2A1::Z_2_FUN() {
    bindHotspot(2, {&Level2A1::Z_2_CLIP_FUN_1, &Level2A1::Z_2_CLIP_FUN_2, &Level2A1::Z_2_CLIP_FUN_3});
}

void Level2A1::Z_2_CLIP_FUN_1() { closedLook(2, F_ZOOM2_TAPPED); }

void Level2A1::Z_2_CLIP_FUN_3() { doneLook(2, {3}); }

void Level2A1::Z_2_CLIP_FUN_2() {
    openScene(2, {&Level2A1::Z_2_CLIP_SUB_FUN_1, &Level2A1::Z_2_CLIP_SUB_FUN_2, &Level2A1::Z_2_CLIP_SUB_FUN_3});
}

void Level2A1::Z_2_CLIP_SUB_FUN_1() {
    waitForTap(2, "a1", F_ZOOM2_TAPPED, "a3", "Z_2_CLIP_CLICK", [this] { Z_2_CLIP_CLICK({}); });
}

void Level2A1::Z_2_CLIP_CLICK(const MouseEvent&) { tapPlays(2, F_ZOOM2_TAPPED, "Z_2_CLIP_CLICK"); }

void Level2A1::Z_2_CLIP_SUB_FUN_2() { lock(); }

void Level2A1::Z_2_CLIP_SUB_FUN_3() { rest(2, "a3", {3}); }

// ============================================================================ zoom 3: the magnet panel

void Level2A1::Z_3_FUN() {
    bindHotspot(3, {&Level2A1::Z_3_CLIP_FUN_1, &Level2A1::Z_3_CLIP_FUN_2, &Level2A1::Z_3_CLIP_FUN_3});
}

void Level2A1::Z_3_CLIP_FUN_1() { closedLook(3, F_MAGNET_IN_3); }

void Level2A1::Z_3_CLIP_FUN_3() { doneLook(3); }

void Level2A1::Z_3_CLIP_FUN_2() {
    openScene(3, {&Level2A1::Z_3_CLIP_SUB_FUN_1, &Level2A1::Z_3_CLIP_SUB_FUN_2, &Level2A1::Z_3_CLIP_SUB_FUN_3});
}

void Level2A1::Z_3_CLIP_SUB_FUN_1() { waitFor(scene(3), F_MAGNET_IN_3, "a3"); }  // waits for the magnet, item 6

void Level2A1::Z_3_CLIP_SUB_FUN_2() { lock(); }

void Level2A1::Z_3_CLIP_SUB_FUN_3() {
    unlock();
    goTo(scene(3), "a3");
    // The magnet serves here and at zoom 15: it leaves the strip after its second use, and
    // after its first it comes back into view for the other one.
    if (hit(F_MAGNET_IN_15) && hit(F_MAGNET_IN_3) && !hit(F_MAGNET_GONE_3)) {
        setHit(F_MAGNET_GONE_3);
        L.OBJECT_SPLICE_FUN(6);
    } else if (ClipPtr magnet = L.ITEM_CLIP(6)) {
        magnet->visible = true;
    }
}

// ============================================================================ zoom 4: the radio set

void Level2A1::Z_4_FUN() {
    bindHotspot(4, {&Level2A1::Z_4_CLIP_FUN_1, &Level2A1::Z_4_CLIP_FUN_2, &Level2A1::Z_4_CLIP_FUN_3});
}

void Level2A1::Z_4_CLIP_FUN_1() {
    // "a4": the crank in place, the wire still missing
    closedLook(4, {{F_WIRE_IN, "a3"}, {F_CRANK_IN, "a4"}});
}

void Level2A1::Z_4_CLIP_FUN_3() { doneLook(4); }

void Level2A1::Z_4_CLIP_FUN_2() {
    openScene(4, {&Level2A1::Z_4_CLIP_SUB_FUN_1, &Level2A1::Z_4_CLIP_SUB_FUN_2, &Level2A1::Z_4_CLIP_SUB_FUN_3,
                  &Level2A1::Z_4_CLIP_SUB_FUN_4, &Level2A1::Z_4_CLIP_SUB_FUN_5});
}

void Level2A1::Z_4_CLIP_SUB_FUN_1() { waitFor(scene(4), F_CRANK_IN, "a3"); }  // waits for the crank, item 3

void Level2A1::Z_4_CLIP_SUB_FUN_2() { lock(); }

void Level2A1::Z_4_CLIP_SUB_FUN_3() {
    unlock();
    waitFor(scene(4), F_WIRE_IN, "a5", "a3");  // waits for the wire, item 19
}

void Level2A1::Z_4_CLIP_SUB_FUN_4() { lock(); }

void Level2A1::Z_4_CLIP_SUB_FUN_5() {
    unlock();
    goTo(scene(4), "a5");  // the dial shows the code of zoom 10's lock
}

// ============================================================================ zoom 5: the winch

void Level2A1::Z_5_FUN() {
    bindHotspot(5, {&Level2A1::Z_5_CLIP_FUN_1, &Level2A1::Z_5_CLIP_FUN_2, &Level2A1::Z_5_CLIP_FUN_3,
                    &Level2A1::Z_5_CLIP_FUN_4});
}

void Level2A1::Z_5_CLIP_FUN_1() {
    closedLook(5, {{F_OIL_IN, "a3"}, {F_ROPE_IN, "a4"}});
}

void Level2A1::Z_5_CLIP_FUN_3() { doneLook(5, {5}); }

void Level2A1::Z_5_CLIP_FUN_4() { doneLook(5, {4}, "a4"); }

void Level2A1::Z_5_CLIP_FUN_2() {
    openScene(5, {&Level2A1::Z_5_CLIP_SUB_FUN_1, &Level2A1::Z_5_CLIP_SUB_FUN_2, &Level2A1::Z_5_CLIP_SUB_FUN_3,
                  &Level2A1::Z_5_CLIP_SUB_FUN_4, &Level2A1::Z_5_CLIP_SUB_FUN_5, &Level2A1::Z_5_CLIP_SUB_FUN_6});
}

void Level2A1::Z_5_CLIP_SUB_FUN_1() { waitFor(scene(5), F_ROPE_IN, "a3"); }  // waits for the rope, item 27

void Level2A1::Z_5_CLIP_SUB_FUN_2() { lock(); }

void Level2A1::Z_5_CLIP_SUB_FUN_3() {
    unlock();
    if (taken(4)) {
        goTo(scene(5), "a4");
        return;
    }
    // Taking the gear leaves the scene here: the oil cap shows the next time the zoom opens.
    goTo(scene(5), "a3");
    offer(5, 4);
}

void Level2A1::Z_5_CLIP_SUB_FUN_4() {
    unlock();
    waitFor(scene(5), F_OIL_IN, "a6", "a4");  // waits for the oil, item 21
}

void Level2A1::Z_5_CLIP_SUB_FUN_5() { lock(); }

void Level2A1::Z_5_CLIP_SUB_FUN_6() { rest(5, "a6", {5}); }

// ============================================================================ zoom 6: the safe

void Level2A1::Z_6_FUN() {
    bindHotspot(6, {&Level2A1::Z_6_CLIP_FUN_1, &Level2A1::Z_6_CLIP_FUN_2, &Level2A1::Z_6_CLIP_FUN_3});
}

void Level2A1::Z_6_CLIP_FUN_1() { closedLook(6, F_DIAL6_SOLVED); }

void Level2A1::Z_6_CLIP_FUN_3() { doneLook(6, {6}); }

void Level2A1::Z_6_CLIP_FUN_2() {
    openScene(6, {&Level2A1::Z_6_CLIP_SUB_FUN_1, &Level2A1::Z_6_CLIP_SUB_FUN_2, &Level2A1::Z_6_CLIP_SUB_FUN_3,
                  &Level2A1::Z_6_CLIP_SUB_FUN_4});
}

void Level2A1::Z_6_CLIP_SUB_FUN_1() {
    waitForTap(6, "a1", F_DIAL6_SOLVED, "a4", "Z_6_CLIP_CLICK", [this] { Z_6_CLIP_CLICK({}); }, "Click_mc");
}

void Level2A1::Z_6_CLIP_CLICK(const MouseEvent&) {
    // the lamps' close-up: Down now brings the safe's door back instead of closing the zoom
    tapOpensCloseUp(6, "Z_6_CLIP_CLICK", "a2", "Click_mc");
}

void Level2A1::Z_6_CLIP_SUB_FUN_2() {
    showDial(6, "a2", FINAL_ARR1, F_DIAL6_SOLVED, "a4", "CLICK_FUNCTION12", tap(&Level2A1::CLICK_FUNCTION12));
}

void Level2A1::Z_6_CLIP_SUB_FUN_3() {
    lock();
    setHit(F_DIAL6_SOLVED);
    L.OBJECT_SPLICE_FUN(28);  // the photo has done its work
    closeCloseUp();
}

void Level2A1::Z_6_CLIP_SUB_FUN_4() { rest(6, "a4", {6}); }

// The right pattern only counts once the photo has shown it.
void Level2A1::CLICK_FUNCTION12(const MouseEvent& e) {
    turnDial(6, e, FINAL_ARR1, F_ENTRY5_SEEN, "CLICK_FUNCTION12", Z6_OPEN_DELAY_MS);
}

// ============================================================================ zoom 7: the locker

void Level2A1::Z_7_FUN() {
    bindHotspot(7, {&Level2A1::Z_7_CLIP_FUN_1, &Level2A1::Z_7_CLIP_FUN_2, &Level2A1::Z_7_CLIP_FUN_3});
}

void Level2A1::Z_7_CLIP_FUN_1() { closedLook(7, F_HOOK_IN); }

void Level2A1::Z_7_CLIP_FUN_3() { doneLook(7, {7, 8, 9}); }

void Level2A1::Z_7_CLIP_FUN_2() {
    openScene(7, {&Level2A1::Z_7_CLIP_SUB_FUN_1, &Level2A1::Z_7_CLIP_SUB_FUN_2, &Level2A1::Z_7_CLIP_SUB_FUN_3});
}

void Level2A1::Z_7_CLIP_SUB_FUN_1() { waitFor(scene(7), F_HOOK_IN, "a3"); }  // waits for the hook, item 26

void Level2A1::Z_7_CLIP_SUB_FUN_2() { lock(); }

void Level2A1::Z_7_CLIP_SUB_FUN_3() { rest(7, "a3", {7, 8, 9}); }

// ============================================================================ zoom 8: the drawer

void Level2A1::Z_8_FUN() {
    bindHotspot(8, {&Level2A1::Z_8_CLIP_FUN_1, &Level2A1::Z_8_CLIP_FUN_2, &Level2A1::Z_8_CLIP_FUN_3});
}

void Level2A1::Z_8_CLIP_FUN_1() { closedLook(8, F_ZOOM8_TAPPED); }

void Level2A1::Z_8_CLIP_FUN_3() { doneLook(8, {35}); }

void Level2A1::Z_8_CLIP_FUN_2() {
    openScene(8, {&Level2A1::Z_8_CLIP_SUB_FUN_1, &Level2A1::Z_8_CLIP_SUB_FUN_2, &Level2A1::Z_8_CLIP_SUB_FUN_3});
}

void Level2A1::Z_8_CLIP_SUB_FUN_1() {
    waitForTap(8, "a1", F_ZOOM8_TAPPED, "a3", "Z_8_CLIP_CLICK", [this] { Z_8_CLIP_CLICK({}); });
}

void Level2A1::Z_8_CLIP_CLICK(const MouseEvent&) { tapPlays(8, F_ZOOM8_TAPPED, "Z_8_CLIP_CLICK"); }

void Level2A1::Z_8_CLIP_SUB_FUN_2() { lock(); }

void Level2A1::Z_8_CLIP_SUB_FUN_3() { rest(8, "a3", {35}); }

// ============================================================================ room prop m33: the statue

void Level2A1::Z_33_FUN() {
    // m33 has no scene and never opens: its own labels are its states
    bindHotspot(33, {&Level2A1::Z_33_CLIP_FUN_1, &Level2A1::Z_33_CLIP_FUN_2, &Level2A1::Z_33_CLIP_FUN_3});
}

void Level2A1::Z_33_CLIP_FUN_1() { closedLook(33, F_PLUG_IN); }  // waits for the plug, item 16

void Level2A1::Z_33_CLIP_FUN_2() {
    lock();
    L.OBJECT_SPLICE_FUN(17);  // the scroll is used up together with the plug
}

void Level2A1::Z_33_CLIP_FUN_3() {
    unlock();
    ClipPtr m = hotspot(33);
    goTo(m, "a3");
    if (m) L.SINGLE_OBJECT_PROC_FUN(m, {36});
}
