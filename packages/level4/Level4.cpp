// Level 4: its starting tables and its room-view hooks; the room views are Level4A1 .. Level4A4.
#include "Level4.h"

#include "LevelRows.h"

#include <string>
#include <utility>

namespace {

using namespace level4;
using namespace rows;

constexpr int ITEMS = 21;
constexpr int HIT_FLAGS = 37;
constexpr int ZOOMS = 23;  // the room props 24 and 25 have no entry

// What sets this level's copy of the engine apart.
LevelVariant variant() {
    LevelVariant v;
    v.level = 4;
    v.storeName = "zorvik4";
    v.zoomCheckStoresTable = false;
    v.saveLoadPressed = true;
    v.knowsHitArea = true;
    v.subClipTakes6Is2 = true;
    v.knowsTwoPlace = true;
    v.knowsZoomOrRoom = true;
    return v;
}

}  // namespace

LevelData Level4::DATA() {
    LevelData d = start(variant(), ITEMS, HIT_FLAGS, ZOOMS);

    // Arrows: Right, Left, Up and Down, per stage frame 2..5. Room views a1, a2 and a3 stand
    // in a row; a4 lies above a2, behind the Up arrow that zoom 12's closed look opens, and
    // leads back to a2 only.
    d.GME_BTNARR = {{}, {}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}};
    d.GME_LBLARR = {{},
                    {},
                    {"", "a2", "0", "0", "0"},
                    {"", "a3", "a1", "a4", "0"},
                    {"", "0", "a2", "0", "0"},
                    {"", "0", "a2", "0", "0"}};

    // One pick-up flag per item; the tile (item 15) lies about in three pieces.
    d.OBJECTTAKE_ARR[15] = {0, 0, 0, 0};

    // Zooms 10 and 17 stay shut until their room props m24 and m25 have been used.
    d.COMPLETE_ARR[10] = 1;
    d.COMPLETE_ARR[17] = 1;

    // Where each item is used. Items 4, 7, 8, 10, 13 and 20 are looked at in the window,
    // never dragged.
    auto& r = d.OBJECT_PROC_ARR;
    r[1] = zoom(F_CHISEL_IN, 6, "a1");
    r[2] = twoZooms(F_HAMMER_IN_3, 3, F_HAMMER_IN_13, 13);
    r[3] = room(F_DISC_ON_M24, 24, "a1", 3);
    r[5] = zoom(F_LENS_IN, 4, "a1");
    r[6] = zoom(F_WHEEL_IN, 2, "a1");
    r[9] = zoom(F_FUSE_IN, 7, "a1");
    r[11] = window(F_KEY_IN_ENTRY4, 4, "a1");
    r[12] = room(F_GEM_IN, 25, "a1", 4);
    r[14] = zoom(F_ROD_IN, 12, "a1");
    // The three pieces fill zoom 5's slots s1, s2, s3 in turn, whichever piece comes first.
    r[15] = PieceDrop{{0, 7, 8, 9}, {"", "s", "s", "s"}, {0, 5, 5, 5}, {"", "a2", "a2", "a2"}, 6};
    r[16] = zoom(F_BULB_IN, 11, "a1");
    r[17] = zoom(F_GEAR_IN, 7, "a2");
    r[18] = window(F_COIN_IN_ENTRY5, 5, "a1");
    r[19] = zoom(F_CARD_IN, 22, "a1");
    r[21] = zoom(F_KEY_IN, 18, "a1");  // the way out

    // The inspection window: entry K is opened by item GME_IN_WIN_ARR[K] and uses it up once
    // its pick-up is taken. Entries 2 and 6 offer nothing: zoom 14's order puzzle takes item
    // 7 away, zoom 23's dial item 20.
    d.GME_IN_WIN_ARR = {0, 4, 7, 8, 13, 10, 20};
    d.GME_IN_WIN_OBJ_ARR = {{}, takes(5), takesNothing(), takes(11), takes(12), takes(19), takesNothing()};

    // When each zoom counts as finished (its hotspot no longer opens).
    d.ZOOM_COND_ARR = {
        {},
        {item(1)},                 // 1
        {item(7)},                 // 2
        {item(15, 3)},             // 3
        {flag(F_DIAL9_SOLVED)},    // 4: its clue stays until zoom 9's dial is solved
        {item(3)},                 // 5
        {item(17)},                // 6
        {item(10)},                // 7
        {item(2)},                 // 8
        {item(6)},                 // 9
        {flag(F_CELLS_DONE)},      // 10: its clue stays until zoom 15's order puzzle is solved
        {flag(F_DIAL20_SOLVED)},   // 11: until zoom 20's dial is solved
        {flag(F_ROD_IN)},          // 12
        {item(15, 1)},             // 13
        {item(8)},                 // 14
        {item(4)},                 // 15
        {item(15, 2)},             // 16
        {item(14)},                // 17
        {flag(F_KEY_IN)},          // 18
        {item(16)},                // 19
        {item(9)},                 // 20
        {item(20)},                // 21
        {flag(F_SWITCHES_SOLVED)}, // 22: until zoom 21's switches are solved
        {item(21)},                // 23
    };

    // Room views: hotspot range and the items lying in the room (armed after the binders).
    d.ROOMS = {{},
               rows::roomView(1, 7, {}, false),
               rows::roomView(8, 12, {13}, true),
               rows::roomView(13, 18, {}, false),
               rows::roomView(19, 23, {18}, true)};

    // The ending: no way back once the gate swings open.
    d.ENDING.arrowsHidden = {"LeftBtn"};
    return d;
}

// ============================================================================ room views

void Level4::ROOM_UNLOCK_FUN(int n) {
    if (n != 2) return;
    // Room view a2: the way up shows once zoom 12's closed look has opened it.
    if (HIT_ID_ARR[level4::F_WAY_UP_OPEN] == 1 && GME_BTNARR[3][3] == 0) {
        GME_BTNARR[3][3] = 1;
        BTN_VISIBLE_FUN();
    }
}

void Level4::ZOOM_SHOTS_FUN_1() {
    a1.Z_1_FUN();
    a1.Z_2_FUN();
    a1.Z_3_FUN();
    a1.Z_4_FUN();
    a1.Z_5_FUN();
    a1.Z_6_FUN();
    a1.Z_7_FUN();
}

void Level4::ZOOM_SHOTS_FUN_2() {
    a2.Z_8_FUN();
    a2.Z_9_FUN();
    a2.Z_10_FUN();
    a2.Z_12_FUN();
    a2.Z_11_FUN();
    a2.Z_24_FUN();
}

void Level4::ZOOM_SHOTS_FUN_3() {
    a3.Z_13_FUN();
    a3.Z_14_FUN();
    a3.Z_15_FUN();
    a3.Z_16_FUN();
    a3.Z_17_FUN();
    a3.Z_18_FUN();
    a3.Z_25_FUN();
}

void Level4::ZOOM_SHOTS_FUN_4() {
    a4.Z_19_FUN();
    a4.Z_20_FUN();
    a4.Z_21_FUN();
    a4.Z_22_FUN();
    a4.Z_23_FUN();
}
