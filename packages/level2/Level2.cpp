// Level 2: its starting tables and its room-view hooks; the room views are Level2A1 .. Level2A4.
#include "Level2.h"

#include "LevelRows.h"

#include <utility>

namespace {

using namespace level2;
using namespace rows;

DropRule gatedRoom(int hit, int prop, const char* label, int frame, int need) {
    return GatedRoomDrop{{0, hit}, {0, prop}, {"", label}, {0, frame}, {0, need}};
}

constexpr int ITEMS = 38;
constexpr int HIT_FLAGS = 52;
constexpr int ZOOMS = 28;

// What sets this level's copy of the engine apart.
LevelVariant variant() {
    LevelVariant v;
    v.level = 2;
    v.storeName = "zorvik2";
    v.resetRestoresDropRules = true;
    v.knowsGatedRoom = true;
    return v;
}

}  // namespace

LevelData Level2::DATA() {
    LevelData d = start(variant(), ITEMS, HIT_FLAGS, ZOOMS);

    // Arrows: Right, Left, Up and a fourth column, per stage frame 2..5. Room views a1, a2
    // and a3 stand in a row; a4 lies above a2, behind the Up arrow that zoom 10 opens, and
    // leads back to a2 only. a3's Right label is never shown: its arrow stays off.
    d.GME_BTNARR = {{}, {}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}};
    d.GME_LBLARR = {{},
                    {},
                    {"", "a2", "0", "0", "0"},
                    {"", "a3", "a1", "a4", "0"},
                    {"", "a4", "a2", "0", "0"},
                    {"", "0", "a2", "0", "0"}};

    // Where each item is used. Items 2, 13, 17, 28, 29, 37 and 38 are looked at in the
    // window, never dragged.
    auto& r = d.OBJECT_PROC_ARR;
    r[1] = zoom(F_FUSE_IN, 12, "a1");
    r[3] = zoom(F_CRANK_IN, 4, "a1");
    r[4] = zoom(F_GEAR_IN, 22, "a1");
    r[5] = zoom(F_BULB_IN, 19, "a1");
    r[6] = twoZooms(F_MAGNET_IN_15, 15, F_MAGNET_IN_3, 3);
    r[7] = window(F_TOKEN_IN, 1, "a3");
    r[8] = window(F_WEDGE_IN, 6, "a3");
    r[9] = window(F_PIN_IN, 7, "a3");
    r[10] = window(F_KEY_IN, 2, "a1");
    r[11] = zoom(F_HANDLE_IN, 26, "a1");
    r[12] = zoom(F_BATTERY_IN, 24, "a1");
    r[14] = zoom(F_SPRING_IN, 25, "a1");
    r[15] = zoom(F_BADGE_IN, 1, "a1");
    r[16] = gatedRoom(43, 33, "a1", 2, 40);  // m33 takes it once entry 3's tap is made
    r[18] = window(F_DRIVER_IN, 4, "a1");
    r[19] = zoom(F_WIRE_IN, 4, "a3");
    r[20] = zoom(F_COIN_IN, 1, "a3");
    r[21] = zoom(F_OIL_IN, 5, "a4");
    r[22] = zoom(F_CORK_IN, 19, "a3");
    r[23] = zoom(F_LEVER_IN, 13, "a1");
    r[24] = zoom(F_CARD_IN, 23, "a1");
    r[25] = zoom(F_KEY_IN_LOCK, 27, "a1");  // the way out
    r[26] = zoom(F_HOOK_IN, 7, "a1");
    r[27] = zoom(F_ROPE_IN, 5, "a1");
    r[30] = zoom(F_DISK_IN, 11, "a1");
    r[31] = zoom(F_CHIP_IN, 11, "a5");
    r[32] = zoom(F_CRYSTAL_IN, 11, "a3");
    r[33] = zoom(F_PLATE_IN, 14, "a1");
    r[34] = room(F_VALVE_IN, 34, "a1", 3);
    r[35] = zoom(F_TAPE_IN, 21, "a1");
    r[36] = zoom(F_STONE_IN, 9, "a2");

    // The inspection window: entry K is opened by item GME_IN_WIN_ARR[K] and uses it up once
    // its pick-up is taken. Entries 3 and 5 offer nothing: m33 takes item 17 away, zoom 6's
    // dial item 28.
    d.GME_IN_WIN_ARR = {0, 37, 2, 17, 29, 28, 38, 13};
    d.GME_IN_WIN_OBJ_ARR = {{}, takes(30), takes(33), takesNothing(), takes(34), takesNothing(), takes(31), takes(32)};

    // When each zoom counts as finished (its hotspot no longer opens).
    d.ZOOM_COND_ARR = {
        {},
        {item(1)},                      // 1
        {item(3)},                      // 2
        {flag(F_ORDER17_SOLVED)},       // 3: its clue stays until zoom 17's order puzzle is solved
        {flag(F_DIAL10_SOLVED)},        // 4: until zoom 10's dial is solved
        {item(5)},                      // 5
        {item(6)},                      // 6
        {item(7), item(8), item(9)},    // 7
        {item(35)},                     // 8
        {item(13), item(37), item(38)}, // 9
        {flag(F_DIAL10_CLOSING)},       // 10: once the open safe has closed itself (a zoom shut
                                       // before that reopens on the open safe and closes then)
        {flag(F_DIAL16_SOLVED)},        // 11: until zoom 16's dial is solved
        {flag(F_DIAL20_SOLVED)},        // 12: until zoom 20's dial is solved
        {item(11)},                     // 13
        {item(12)},                     // 14
        {flag(F_ORDER17_SOLVED)},       // 15: until zoom 17's order puzzle is solved
        {item(14)},                     // 16
        {item(15)},                     // 17
        {item(16)},                     // 18
        {item(17)},                     // 19
        {item(18)},                     // 20
        {item(19)},                     // 21
        {item(21), item(22)},           // 22
        {item(23)},                     // 23
        {item(24)},                     // 24
        {item(28)},                     // 25
        {item(25)},                     // 26
        {},                             // 27: the way out never counts as finished
        {flag(F_QUIZ_SOLVED)},          // 28: until zoom 9's quiz is solved
    };

    // Room views: hotspot range and the items lying in the room.
    d.ROOMS = {{}, roomView(1, 8, {2}), roomView(9, 15, {29}), roomView(16, 22, {20}), roomView(23, 28, {26, 27})};

    // The ending: a finished run resumed shows the open door for 300 ms before its final page.
    d.ENDING.finalPageMs = 300;
    return d;
}

// ============================================================================ room views

void Level2::ROOM_UNLOCK_FUN(int n) {
    if (n != 2) return;
    // Room view a2: the way up opens once zoom 10's dial has been solved and the zoom has
    // closed itself, once.
    if (HIT_ID_ARR[level2::F_DIAL10_CLOSING] == 1 && HIT_ID_ARR[level2::F_WAY_UP_OPEN] == 0) {
        HIT_ID_ARR[level2::F_WAY_UP_OPEN] = 1;
        GME_BTNARR[3][3] = 1;
        BTN_VISIBLE_FUN();
    }
}

void Level2::ZOOM_SHOTS_FUN_1() {
    a1.Z_1_FUN();
    a1.Z_2_FUN();
    a1.Z_3_FUN();
    a1.Z_4_FUN();
    a1.Z_5_FUN();
    a1.Z_6_FUN();
    a1.Z_7_FUN();
    a1.Z_8_FUN();
    a1.Z_33_FUN();
}

void Level2::ZOOM_SHOTS_FUN_2() {
    a2.Z_9_FUN();
    a2.Z_10_FUN();
    a2.Z_11_FUN();
    a2.Z_12_FUN();
    a2.Z_13_FUN();
    a2.Z_14_FUN();
    a2.Z_15_FUN();
    a2.Z_34_FUN();
}

void Level2::ZOOM_SHOTS_FUN_3() {
    a3.Z_16_FUN();
    a3.Z_17_FUN();
    a3.Z_18_FUN();
    a3.Z_19_FUN();
    a3.Z_20_FUN();
    a3.Z_21_FUN();
    a3.Z_22_FUN();
}

void Level2::ZOOM_SHOTS_FUN_4() {
    a4.Z_23_FUN();
    a4.Z_24_FUN();
    a4.Z_25_FUN();
    a4.Z_26_FUN();
    a4.Z_27_FUN();
    a4.Z_28_FUN();
}
