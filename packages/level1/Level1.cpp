// Level 1: its starting tables and its room-view hooks; the room views are Level1A1 .. Level1A4.
#include "Level1.h"

#include "LevelRows.h"

namespace {

using namespace level1;
using namespace rows;

// Two pieces, both slots in one zoom at one label.
DropRule pieces(int hit1, int hit2, int zoomNo, int finalHit) {
    return PieceDrop{{0, hit1, hit2}, {"", "s", "s"}, {0, zoomNo, zoomNo}, {"", "a1", "a1"}, finalHit};
}

DropRule group(int hit, int zoomNo, int finalHit, std::vector<int> members) {
    return GroupDrop{{0, hit}, {0, zoomNo}, {"", "a1"}, {0, finalHit}, std::move(members)};
}

constexpr int ITEMS = 36;
constexpr int HIT_FLAGS = 76;
constexpr int ZOOMS = 32;

// What sets this level's copy of the engine apart.
LevelVariant variant() {
    LevelVariant v;
    v.level = 1;
    v.storeName = "Zorvi1";
    v.upArrowMoves = false;  // its Up arrow leads nowhere
    return v;
}

}  // namespace

LevelData Level1::DATA() {
    LevelData d = start(variant(), ITEMS, HIT_FLAGS, ZOOMS);

    // Arrows: Right, Left, Up and a fourth column, per stage frame 2..5. Room view a1 starts
    // without any arrow; its Right arrow opens with zoom 6's swap puzzle.
    d.GME_BTNARR = {{}, {}, {0, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}};
    d.GME_LBLARR = {{},
                    {},
                    {"", "a2", "0", "0", "0"},
                    {"", "a3", "a1", "0", "0"},
                    {"", "a4", "a2", "0", "0"},
                    {"", "0", "a3", "0", "0"}};

    // Items 12, 13 and 15 come in two pieces; every hotspot opens from the start.
    for (int n : {12, 13, 15}) d.OBJECTTAKE_ARR[static_cast<std::size_t>(n)] = {0, 0, 0};

    // Where each item is used. Items 5, 7, 20 and 31 are looked at in the window, never dragged.
    auto& r = d.OBJECT_PROC_ARR;
    r[1] = zoom(F_LOCK_CLUE, 19, "a1");
    r[2] = zoom(F_PLIERS_IN, 7, "a1");
    r[3] = zoom(F_WIRE_IN, 7, "a3");
    r[4] = window(F_ENTRY1_ITEM, 1, "a1");
    r[6] = zoom(F_HANDLE_IN, 6, "a1");
    r[8] = window(F_SWITCH_CLUE, 4, "a1");
    r[9] = zoom(F_MACHINE_2, 30, "a3");
    r[10] = zoom(F_SAFE_CODE, 8, "a5");
    r[11] = window(F_ENTRY3_ITEM, 3, "a1");
    r[12] = pieces(F_FRAME_1, F_FRAME_2, 31, F_FRAME_DONE);
    r[13] = pieces(F_SLOT_1, F_SLOT_2, 12, F_SLOTS_DONE);
    r[14] = zoom(F_DOOR_WHEEL, 25, "a1");
    r[15] = pieces(F_TRAY_1, F_TRAY_2, 28, F_TRAY_DONE);
    r[16] = group(F_STAND_16, 29, F_STAND_DONE, {F_STAND_36, F_STAND_16});
    r[17] = group(F_SHELF_17, 15, F_SHELF_DONE, {F_SHELF_17, F_SHELF_23, F_SHELF_22});
    r[18] = group(F_SOCKET_18, 13, F_SOCKETS_DONE, {F_SOCKET_18, F_SOCKET_24});
    r[19] = window(F_ENTRY3_ITEM_2, 3, "a7");
    r[21] = zoom(F_BATTERY_IN, 8, "a3");
    r[22] = group(F_SHELF_22, 15, F_SHELF_DONE, {F_SHELF_17, F_SHELF_23, F_SHELF_22});
    r[23] = group(F_SHELF_23, 15, F_SHELF_DONE, {F_SHELF_17, F_SHELF_23, F_SHELF_22});
    r[24] = group(F_SOCKET_24, 13, F_SOCKETS_DONE, {F_SOCKET_18, F_SOCKET_24});
    r[25] = zoom(F_BULB_IN, 9, "a1");
    r[26] = zoom(F_CRANK_IN, 2, "a1");
    r[27] = zoom(F_COIN_IN, 3, "a1");
    r[28] = zoom(F_READER, 32, "a1");
    r[29] = zoom(F_BADGE_IN, 1, "a1");
    r[30] = zoom(F_OIL_IN, 9, "a3");
    r[32] = room(F_CUPBOARD_KEY, 33, "a1", 3);
    r[33] = zoom(F_MACHINE_1, 30, "a1");
    r[34] = zoom(F_DISK_IN, 8, "a1");
    r[35] = zoom(F_BOX, 26, "a1");
    r[36] = group(F_STAND_36, 29, F_STAND_DONE, {F_STAND_36, F_STAND_16});

    // The inspection window: entry K is opened by item GME_IN_WIN_ARR[K] and uses it up once
    // its pick-up is taken (entry 4 never: zoom 4's dial takes item 7 away).
    d.GME_IN_WIN_ARR = {0, 20, 5, 31, 7};
    d.GME_IN_WIN_OBJ_ARR = {{}, {{0}, {"35"}}, {{0}, {"34"}}, {{0}, {"29"}}, {{1}, {"0"}}};

    // When each zoom counts as finished (its hotspot no longer opens).
    d.ZOOM_COND_ARR = {
        {},
        {item(1)},                        // 1
        {item(4)},                        // 2
        {item(5)},                        // 3
        {item(6)},                        // 4
        {item(7), flag(F_RING_6_SOLVED)}, // 5: its clue stays until zoom 6's swap puzzle is solved
        {flag(F_RING_DOOR_OPEN)},         // 6
        {item(8)},                        // 7
        {flag(F_SAFE_OPEN)},              // 8: until zoom 20's dial is solved
        {item(10)},                       // 9
        {item(9)},                        // 10
        {item(32)},                       // 11
        {item(12, 1), item(12, 2)},       // 12
        {item(11)},                       // 13
        {flag(F_DOOR_CODE)},              // 14: until zoom 25's order puzzle is solved
        {item(14)},                       // 15
        {item(15, 1), item(15, 2)},       // 16
        {item(17)},                       // 17
        {item(18)},                       // 18
        {flag(F_LOCK_OPEN)},              // 19: until zoom 11's dial is solved
        {item(13, 1), item(13, 2)},       // 20
        {item(20)},                       // 21
        {item(16)},                       // 22
        {item(19)},                       // 23
        {flag(F_DRAWER_OPEN)},            // 24: until zoom 17's order puzzle is solved
        {flag(F_DOOR_OPEN)},              // 25: the exit has opened
        {item(25)},                       // 26
        {item(26)},                       // 27
        {item(28)},                       // 28
        {item(27)},                       // 29
        {item(21)},                       // 30
        {item(22), item(23)},             // 31
        {item(24)},                       // 32
    };

    // Room views: hotspot range and the items lying in the room.
    d.ROOMS = {{}, roomView(1, 10, {2, 3}), roomView(11, 16, {31}), roomView(17, 23, {30, 33}), roomView(24, 32, {})};

    // The ending: a finished run resumed shows the open door for 300 ms before its final page.
    d.ENDING.finalPageMs = 300;
    return d;
}

// ============================================================================ room views

void Level1::ROOM_UNLOCK_FUN(int n) {
    if (n != 1) return;
    // Room view a1: the way on opens with zoom 6's swap puzzle, once.
    if (HIT_ID_ARR[level1::F_RING_6_SOLVED] == 1 && HIT_ID_ARR[level1::F_WAY_A2_OPEN] == 0) {
        HIT_ID_ARR[level1::F_WAY_A2_OPEN] = 1;
        GME_BTNARR[2][1] = 1;
        BTN_VISIBLE_FUN();
    }
}

void Level1::ROOM_EXTRA_FUN(int n) {
    if (n != 2) return;
    // Room view a2: what zoom 14's tap set off shows in the room.
    if (auto room = ROOM_CLIP(2)) room->child("fall")->gotoAndStop(HIT_ID_ARR[level1::F_DOOR_CLUE] == 1 ? "a1" : "a2");
}

void Level1::ZOOM_SHOTS_FUN_1() {
    a1.Z_1_FUN();
    a1.Z_2_FUN();
    a1.Z_3_FUN();
    a1.Z_4_FUN();
    a1.Z_5_FUN();
    a1.Z_6_FUN();
    a1.Z_7_FUN();
    a1.Z_8_FUN();
    a1.Z_9_FUN();
    a1.Z_10_FUN();
}

void Level1::ZOOM_SHOTS_FUN_2() {
    a2.Z_11_FUN();
    a2.Z_12_FUN();
    a2.Z_13_FUN();
    a2.Z_14_FUN();
    a2.Z_15_FUN();
    a2.Z_16_FUN();
    a2.Z_33_FUN();
}

void Level1::ZOOM_SHOTS_FUN_3() {
    a3.Z_17_FUN();
    a3.Z_18_FUN();
    a3.Z_19_FUN();
    a3.Z_20_FUN();
    a3.Z_21_FUN();
    a3.Z_22_FUN();
    a3.Z_23_FUN();
}

void Level1::ZOOM_SHOTS_FUN_4() {
    a4.Z_24_FUN();
    a4.Z_25_FUN();
    a4.Z_26_FUN();
    a4.Z_27_FUN();
    a4.Z_28_FUN();
    a4.Z_29_FUN();
    a4.Z_30_FUN();
    a4.Z_31_FUN();
    a4.Z_32_FUN();
}
