#pragma once
// Level 3: the third level's content on the level engine, for the stage clip MainGameMc3.
//
// This class holds the level's starting tables (DATA), the room-view hooks, the three
// inspection-window entries and the clip references of its hotspots and props. The zoom
// scenes of each room view live in their own classes (Level3A1 .. Level3A4), members of the
// level, which reach the level's tables and engine calls through their reference to it.

#include <array>
#include <vector>

#include "Clip.h"
#include "LevelArtNeeds.h"
#include "LevelEngine.h"
#include "LevelRows.h"
#include "RoomKit.h"
#include "Level3A1.h"
#include "Level3A2.h"
#include "Level3A3.h"
#include "Level3A4.h"

// How every item of this level looks, wherever it is drawn: in the strip (md<N>), as the drag
// ghost's frame N and as each pick-up obj<N>_0 lying in a room, scene, closed look or window
// entry. A pick-up is a box of the item's colour with its word on it. Slot 0 is unused.
inline constexpr std::array<ItemLook, 30> L3_ITEM_LOOK{{
    {"", ""},
    {"LEVER", "#e0533d"},    // 1  zoom 1, into zoom 17
    {"GEAR", "#c79a3b"},     // 2  zoom 2, into zoom 8
    {"LENS", "#87ceeb"},     // 3  zoom 3, into zoom 4
    {"CANDLE", "#fff8dc"},   // 4  zoom 5, into entry 3
    {"BULB", "#fff36b"},     // 5  room view a1, into zoom 11
    {"FUSE", "#ff8c00"},     // 6  room view a2, into zoom 11
    {"DISC", "#4169e1"},     // 7  zoom 7, into zoom 14
    {"BOX", "#deb887"},      // 8  zoom 9, looked at in entry 2
    {"TOKEN", "#f2a93b"},    // 9  room view a2, into zoom 23
    {"BATTERY", "#3cb371"},  // 10 zoom 11, into zoom 6
    {"HANDLE", "#5c4033"},   // 11 zoom 10's closed look, onto the prop m21
    {"KEY", "#e6c229"},      // 12 zoom 12, into zooms 1 and 16
    {"CHIP", "#20b2aa"},     // 13 zoom 14, into zoom 23
    {"GOLDKEY", "#ffd700"},  // 14 zoom 15, into zoom 26: the way out
    {"BOOK", "#b22222"},     // 15 room view a3, looked at in entry 3
    {"CRANK", "#9aa5b1"},    // 16 zoom 16, into zoom 10
    {"WHEEL", "#708090"},    // 17 zoom 17, into zoom 19
    {"PLUG", "#2f4f4f"},     // 18 zoom 22, into zoom 13
    {"MAGNET", "#d2334c"},   // 19 room view a4, into zooms 3 and 5
    {"SPRING", "#7fffd4"},   // 20 room view a4, into zoom 14
    {"CRYSTAL", "#e0ffff"},  // 21 zoom 23, into zoom 25
    {"POUCH", "#ba55d3"},    // 22 room view a1, looked at in entry 1
    {"COIN", "#daa520"},     // 23 entry 1, into zoom 23
    {"CARD", "#ff7f50"},     // 24 entry 2, into zoom 12
    {"OIL", "#556b2f"},      // 25 entry 3, into zoom 15
    {"PIN", "#d9d9d9"},      // 26 room view a2, into entry 2
    {"KNIFE", "#a9a9a9"},    // 27 room view a2, into entry 1
    {"GEM", "#9370db"},      // 28 zoom 20, into zoom 24
    {"STONE", "#bc8f8f"},    // 29 lies nowhere: never in the strip
}};

namespace level3 {

// The hit flags of this level (HIT_ID_ARR[F]), by what each one records.
enum Flag : int {
    F_KEY_IN_M1 = 1,         // the key (item 12) in zoom 1
    F_KEY_IN_M16 = 2,        // the key (item 12) in zoom 16
    F_KEY_GONE_M1 = 3,       // zoom 1 took the key out of the strip
    F_TOGGLES_SOLVED = 4,    // zoom 2's toggles set
    F_MAGNET_IN_M3 = 5,      // the magnet (item 19) in zoom 3: zoom 2's pattern counts
    F_MAGNET_IN_M5 = 6,      // the magnet (item 19) in zoom 5
    F_MAGNET_GONE_M5 = 7,    // zoom 5 took the magnet out of the strip
    F_LENS_IN = 8,           // the lens (item 3) in zoom 4: zoom 7's code counts
    F_MAGNET_GONE_M3 = 9,    // zoom 3 took the magnet out of the strip
    F_BATTERY_IN = 10,       // the battery (item 10) in zoom 6: zoom 9's order counts
    F_DIAL7_SOLVED = 11,     // zoom 7's dial solved
    F_BUTTONS_SOLVED = 12,   // zoom 9's buttons pressed in their order
    F_FUSE_IN = 13,          // the fuse (item 6) in zoom 11
    F_BULB_IN = 14,          // the bulb (item 5) in zoom 11
    F_CRANK_IN = 15,         // the crank (item 16) in zoom 10
    F_M10_CLOSED = 16,       // zoom 10 has closed itself: its closed look offers the handle
    F_CODE_SHOWN = 17,       // item 2 used in zoom 8: the dial's code counts
    F_CARD_IN = 18,          // the card (item 24) in zoom 12
    F_PLUG_IN = 19,          // the plug (item 18) in zoom 13's socket
    F_M13_CLOSED = 20,       // zoom 13 has closed itself: zoom 15 wakes
    F_DISC_IN = 21,          // the disc (item 7) in zoom 14
    F_SPRING_IN = 22,        // the spring (item 20) in zoom 14
    F_CLOCK_RAN = 23,        // zoom 15's clockwork has run once
    F_KEY_GONE_M16 = 24,     // zoom 16 took the key out of the strip
    F_LEVER_IN = 25,         // the lever (item 1) in zoom 17
    F_PICTURE_SEEN = 26,     // zoom 18's picture seen: zoom 20's goal counts
    F_WHEEL_IN = 27,         // the wheel (item 17) on zoom 19's mount
    F_M19_CLOSED = 28,       // zoom 19 has closed itself: the door opens
    F_DOOR_OPENING = 29,     // the door has started to open
    F_DOOR_OPEN = 30,        // the door stands open: a3's Right arrow is on
    F_OIL_IN = 31,           // the oil (item 25) in zoom 15
    F_HANDLE_ON_M21 = 32,    // the handle (item 11) on the prop m21
    F_M18_UNLOCKED = 33,     // m21 has unlocked zoom 18
    F_TILES_SOLVED = 34,     // zoom 20's tiles solved
    F_DIAL_SOLVED = 35,      // zoom 22's dial solved
    F_GEM_IN = 36,           // the gem (item 28) in zoom 24
    F_M24_CLOSED = 37,       // zoom 24 has closed itself
    F_CRYSTAL_IN = 38,       // the crystal (item 21) in zoom 25
    F_M25_CLOSED = 39,       // zoom 25 has closed itself
    F_BARS_MOVING = 40,      // m27 has started to play
    F_M26_UNLOCKED = 41,     // m27 has unlocked zoom 26
    F_GOLDKEY_IN = 42,       // the golden key (item 14) in zoom 26
    F_TOKEN_IN = 43,         // the token (item 9) in zoom 23
    F_COIN_IN = 44,          // the coin (item 23) in zoom 23
    F_CHIP_IN = 45,          // the chip (item 13) in zoom 23
                             // 46 is never set: the table keeps its place
    F_M26_CLOSED = 47,       // zoom 26 has closed itself: the escape follows
    F_ESCAPE = 48,           // the escape has started
    F_KNIFE_IN = 49,         // the knife (item 27) in window entry 1
    F_PIN_IN = 50,           // the pin (item 26) in window entry 2
    F_CANDLE_IN = 51,        // the candle (item 4) in window entry 3
};

}  // namespace level3

class Level3 : public LevelEngine {
public:
    Level3(LevelHost& root, const pf::ClipPtr& stage) : LevelEngine(root, stage, DATA()) {}

    // The level's starting tables: the values at creation and after every reset.
    static LevelData DATA();
    // The clips that this level's room views and window drive, with the names they look up
    // in them (Level3ArtNeeds.cpp).
    static const ScriptArt& SCRIPT_ART();

    // ------------------------------------------------------------------ room views
    // The room views follow the engine's sequence (CLIP_1_FUN .. CLIP_4_FUN): stop, GME_FRAME,
    // arrows, the restored zoom or the armed hotspots, the room's pick-ups, the binders, the
    // buttons. Nothing of their own opens a way: zoom 19's door switches a3's Right arrow on,
    // the props m21 and m27 unlock zooms 18 and 26.
    void ZOOM_SHOTS_FUN_1() override;  // a1.Z_1_FUN .. a1.Z_6_FUN
    void ZOOM_SHOTS_FUN_2() override;  // a2.Z_7_FUN .. a2.Z_12_FUN
    void ZOOM_SHOTS_FUN_3() override;  // a3.Z_13_FUN .. a3.Z_20_FUN, then a3.Z_21_FUN
    void ZOOM_SHOTS_FUN_4() override;  // a4.Z_22_FUN .. a4.Z_26_FUN, then a4.Z_27_FUN, a4.Z_28_FUN

    // ------------------------------------------------------------------ inspection window
    // The window's labels "a1" .. "a3": IN_WIN_1_FUN .. IN_WIN_3_FUN. Each entry takes one
    // item at its "a1", plays "a2" with input locked and offers one item at "a3".
    void IN_WIN_FUN(int k) override;
    void IN_WIN_1_FUN();
    void IN_WIN_2_FUN();
    void IN_WIN_3_FUN();
    // Entry 1 (item 22): takes item 27 (flag 49); offers item 23.
    void IN_WIN_1_FUN_1();
    void IN_WIN_1_FUN_2();
    void IN_WIN_1_FUN_3();
    // Entry 2 (item 8): takes item 26 (flag 50); offers item 24.
    void IN_WIN_2_FUN_1();
    void IN_WIN_2_FUN_2();
    void IN_WIN_2_FUN_3();
    // Entry 3 (item 15): takes item 4 (flag 51); offers item 25.
    void IN_WIN_3_FUN_1();
    void IN_WIN_3_FUN_2();
    void IN_WIN_3_FUN_3();

    // ------------------------------------------------------------------ references
    // Z_CLIP[N] is Z_<N>_CLIP: the clip m<N> of its room view's Clip<n> that Z_<N>_FUN bound
    // last (the hotspots 1 .. 20 and 22 .. 26, the room props 21, 27 and 28).
    std::vector<pf::ClipPtr> Z_CLIP = std::vector<pf::ClipPtr>(29);
    // The shared states of the window entries in_<k>.
    RoomKit entries{*this, Z_CLIP, 0};

    // ------------------------------------------------------------------ the room views' scenes
    Level3A1 a1{*this};
    Level3A2 a2{*this};
    Level3A3 a3{*this};
    Level3A4 a4{*this};
};
