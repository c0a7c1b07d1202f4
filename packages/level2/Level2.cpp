// Level 2: its starting tables and its four room views.
#include "Level2.h"

#include "LevelRows.h"

#include <utility>

namespace {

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
    r[1] = zoom(13, 12, "a1");
    r[3] = zoom(4, 4, "a1");
    r[4] = zoom(17, 22, "a1");
    r[5] = zoom(15, 19, "a1");
    r[6] = ZoomDrop{{0, 30, 31}, {0, 15, 3}, {"", "a1", "a1"}};  // two places, in either order
    r[7] = window(45, 1, "a3");
    r[8] = window(47, 6, "a3");
    r[9] = window(49, 7, "a3");
    r[10] = window(39, 2, "a1");
    r[11] = zoom(24, 26, "a1");
    r[12] = zoom(22, 24, "a1");
    r[14] = zoom(23, 25, "a1");
    r[15] = zoom(1, 1, "a1");
    r[16] = gatedRoom(43, 33, "a1", 2, 40);  // m33 takes it once entry 3's tap is made
    r[18] = window(41, 4, "a1");
    r[19] = zoom(5, 4, "a3");
    r[20] = zoom(2, 1, "a3");
    r[21] = zoom(35, 5, "a4");
    r[22] = zoom(16, 19, "a3");
    r[23] = zoom(12, 13, "a1");
    r[24] = zoom(21, 23, "a1");
    r[25] = zoom(25, 27, "a1");  // the way out
    r[26] = zoom(6, 7, "a1");
    r[27] = zoom(34, 5, "a1");
    r[30] = zoom(36, 11, "a1");
    r[31] = zoom(38, 11, "a5");
    r[32] = zoom(37, 11, "a3");
    r[33] = zoom(11, 14, "a1");
    r[34] = room(29, 34, "a1", 3);
    r[35] = zoom(14, 21, "a1");
    r[36] = zoom(27, 9, "a2");

    // The inspection window: entry K is opened by item GME_IN_WIN_ARR[K] and uses it up once
    // its pick-up is taken. Entries 3 and 5 offer nothing: m33 takes item 17 away, zoom 6's
    // dial item 28.
    d.GME_IN_WIN_ARR = {0, 37, 2, 17, 29, 28, 38, 13};
    d.GME_IN_WIN_OBJ_ARR = {{}, takes(30), takes(33), takesNothing(), takes(34), takesNothing(), takes(31), takes(32)};

    // When each zoom counts as finished (its hotspot no longer opens).
    d.ZOOM_COND_ARR = {
        {},
        {item(1)},                     // 1
        {item(3)},                     // 2
        {flag(20)},                    // 3: its clue stays until zoom 17's order puzzle is solved
        {flag(9)},                     // 4: until zoom 10's dial is solved
        {item(5)},                     // 5
        {item(6)},                     // 6
        {item(7), item(8), item(9)},   // 7
        {item(35)},                    // 8
        {item(13), item(37), item(38)},// 9
        {flag(10)},                    // 10: once the open safe has closed itself (a zoom shut
                                       // before that reopens on the open safe and closes then)
        {flag(18)},                    // 11: until zoom 16's dial is solved
        {flag(19)},                    // 12: until zoom 20's dial is solved
        {item(11)},                    // 13
        {item(12)},                    // 14
        {flag(20)},                    // 15: until zoom 17's order puzzle is solved
        {item(14)},                    // 16
        {item(15)},                    // 17
        {item(16)},                    // 18
        {item(17)},                    // 19
        {item(18)},                    // 20
        {item(19)},                    // 21
        {item(21), item(22)},          // 22
        {item(23)},                    // 23
        {item(24)},                    // 24
        {item(28)},                    // 25
        {item(25)},                    // 26
        {},                            // 27: the way out never counts as finished
        {flag(28)},                    // 28: until zoom 9's quiz is solved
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
