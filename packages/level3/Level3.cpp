// Level 3: its starting tables and its room-view hooks; the room views are Level3A1 .. Level3A4.
#include "Level3.h"

#include "LevelRows.h"

#include <string>
#include <utility>

namespace {

using namespace level3;
using namespace rows;

constexpr int ITEMS = 29;
constexpr int HIT_FLAGS = 51;
constexpr int ZOOMS = 28;

// What sets this level's copy of the engine apart.
LevelVariant variant() {
    LevelVariant v;
    v.level = 3;
    v.storeName = "Zorvik312";
    v.zoomCheckStoresTable = false;
    v.knowsWindowGroup = true;
    v.knowsTwoPlace = true;
    return v;
}

}  // namespace

LevelData Level3::DATA() {
    LevelData d = start(variant(), ITEMS, HIT_FLAGS, ZOOMS);

    // Arrows: Right, Left, Up and a fourth column, per stage frame 2..5. The four room views
    // stand in a row. a3's Right arrow starts off: zoom 19's door switches it on. No room
    // view has an Up arrow.
    d.GME_BTNARR = {{}, {}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}};
    d.GME_LBLARR = {{},
                    {},
                    {"", "a2", "0", "0", "0"},
                    {"", "a3", "a1", "0", "0"},
                    {"", "a4", "a2", "0", "0"},
                    {"", "0", "a3", "0", "0"}};

    // Zooms 18 and 26 start locked: the props m21 and m27 open them.
    d.COMPLETE_ARR[18] = 1;
    d.COMPLETE_ARR[26] = 1;

    // Where each item is used. Items 8, 15 and 22 are looked at in the window, never dragged;
    // item 29 never comes into the strip.
    auto& r = d.OBJECT_PROC_ARR;
    r[1] = zoom(F_LEVER_IN, 17, "a1");
    r[2] = zoom(F_CODE_SHOWN, 8, "a1");
    r[3] = zoom(F_LENS_IN, 4, "a1");
    r[4] = window(F_CANDLE_IN, 3, "a1");
    r[5] = zoom(F_BULB_IN, 11, "a3");
    r[6] = zoom(F_FUSE_IN, 11, "a1");
    r[7] = zoom(F_DISC_IN, 14, "a1");
    r[9] = zoom(F_TOKEN_IN, 23, "a1");
    r[10] = zoom(F_BATTERY_IN, 6, "a1");
    r[11] = room(F_HANDLE_ON_M21, 21, "a1", 4);  // the prop m21 of room view a3
    r[12] = twoZooms(F_KEY_IN_M1, 1, F_KEY_IN_M16, 16);
    r[13] = zoom(F_CHIP_IN, 23, "a5");
    r[14] = zoom(F_GOLDKEY_IN, 26, "a1");  // the way out
    r[16] = zoom(F_CRANK_IN, 10, "a1");
    r[17] = zoom(F_WHEEL_IN, 19, "a1");
    r[18] = zoom(F_PLUG_IN, 13, "a1");
    r[19] = twoZooms(F_MAGNET_IN_M3, 3, F_MAGNET_IN_M5, 5);
    r[20] = zoom(F_SPRING_IN, 14, "a3");
    r[21] = zoom(F_CRYSTAL_IN, 25, "a1");
    r[23] = zoom(F_COIN_IN, 23, "a3");
    r[24] = zoom(F_CARD_IN, 12, "a1");
    r[25] = zoom(F_OIL_IN, 15, "a4");
    r[26] = window(F_PIN_IN, 2, "a1");
    r[27] = window(F_KNIFE_IN, 1, "a1");
    r[28] = zoom(F_GEM_IN, 24, "a1");

    // The inspection window: entry K is opened by item GME_IN_WIN_ARR[K] and uses it up once
    // its pick-up is taken.
    d.GME_IN_WIN_ARR = {0, 22, 8, 15};
    d.GME_IN_WIN_OBJ_ARR = {{}, takes(23), takes(24), takes(25)};

    // When each zoom counts as finished (its hotspot no longer opens). A clue stays to be
    // looked at until the puzzle it feeds is solved. The props 21, 27 and 28 never finish.
    d.ZOOM_COND_ARR = {
        {},
        {item(1)},                         // 1
        {item(2)},                         // 2
        {item(3), flag(F_TOGGLES_SOLVED)}, // 3: until zoom 2's toggles are solved too
        {flag(F_DIAL7_SOLVED)},            // 4: until zoom 7's dial is solved
        {item(4)},                         // 5
        {flag(F_BUTTONS_SOLVED)},          // 6: until zoom 9's buttons are solved
        {item(7)},                         // 7
        {flag(F_DIAL_SOLVED)},             // 8: until zoom 22's dial is solved
        {item(8)},                         // 9
        {flag(F_CRANK_IN)},                // 10
        {item(10)},                        // 11
        {item(12)},                        // 12
        {flag(F_PLUG_IN)},                 // 13
        {item(13)},                        // 14
        {item(14)},                        // 15
        {item(16)},                        // 16
        {item(17)},                        // 17
        {flag(F_TILES_SOLVED)},            // 18: until zoom 20's swap puzzle is solved
        {flag(F_M19_CLOSED)},              // 19
        {item(28)},                        // 20
        {},                                // 21: the prop m21
        {item(18)},                        // 22
        {item(21)},                        // 23
        {flag(F_GEM_IN)},                  // 24
        {flag(F_CRYSTAL_IN)},              // 25
        {flag(F_GOLDKEY_IN)},              // 26
        {},                                // 27: the prop m27
        {},                                // 28: the prop m28, the way out
    };

    // Room views: hotspot range and the items lying in the room.
    d.ROOMS = {{},
               roomView(1, 6, {5, 22}),
               roomView(7, 12, {6, 9, 26, 27}),
               roomView(13, 20, {15}),
               roomView(22, 26, {19, 20})};

    // The ending: no way back once the escape is under way.
    d.ENDING.arrowsHidden = {"RightBtn", "LeftBtn"};
    return d;
}

// ============================================================================ room views

void Level3::ZOOM_SHOTS_FUN_1() {
    a1.Z_1_FUN();
    a1.Z_2_FUN();
    a1.Z_3_FUN();
    a1.Z_4_FUN();
    a1.Z_5_FUN();
    a1.Z_6_FUN();
}

void Level3::ZOOM_SHOTS_FUN_2() {
    a2.Z_7_FUN();
    a2.Z_8_FUN();
    a2.Z_9_FUN();
    a2.Z_10_FUN();
    a2.Z_11_FUN();
    a2.Z_12_FUN();
}

void Level3::ZOOM_SHOTS_FUN_3() {
    a3.Z_13_FUN();
    a3.Z_14_FUN();
    a3.Z_15_FUN();
    a3.Z_16_FUN();
    a3.Z_17_FUN();
    a3.Z_18_FUN();
    a3.Z_19_FUN();
    a3.Z_20_FUN();
    a3.Z_21_FUN();
}

void Level3::ZOOM_SHOTS_FUN_4() {
    a4.Z_22_FUN();
    a4.Z_23_FUN();
    a4.Z_24_FUN();
    a4.Z_25_FUN();
    a4.Z_26_FUN();
    a4.Z_27_FUN();
    a4.Z_28_FUN();
}
