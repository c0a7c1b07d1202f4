#pragma once
// Level 2: the second level's content on the level engine, for the stage clip MainGameMc2.
//
// This class holds the level's starting tables (DATA), the room-view hooks, the seven
// inspection-window entries and the clip references of its hotspots and props. The zoom
// scenes of each room view live in their own classes (Level2A1 .. Level2A4), members of the
// level, which reach the level's tables and engine calls through their reference to it.

#include <array>
#include <vector>

#include "Clip.h"
#include "LevelArtNeeds.h"
#include "LevelEngine.h"
#include "LevelRows.h"
#include "RoomKit.h"
#include "Level2A1.h"
#include "Level2A2.h"
#include "Level2A3.h"
#include "Level2A4.h"

// How every item of this level looks, wherever it is drawn: in the strip (md<N>), as the drag
// ghost's frame N and as each pick-up obj<N>_0 lying in a room, scene or window entry. A
// pick-up is a box of the item's colour with its word on it. Slot 0 is unused.
inline constexpr std::array<ItemLook, 39> L2_ITEM_LOOK{{
    {"", ""},
    {"FUSE", "#e0533d"},      // 1
    {"CASE", "#8c6239"},      // 2  looked at in entry 2
    {"CRANK", "#9aa5b1"},     // 3
    {"GEAR", "#c79a3b"},      // 4
    {"BULB", "#fff36b"},      // 5
    {"MAGNET", "#d2334c"},    // 6
    {"TOKEN", "#f2a93b"},     // 7
    {"WEDGE", "#a0522d"},     // 8
    {"PIN", "#d9d9d9"},       // 9
    {"KEY", "#e6c229"},       // 10
    {"HANDLE", "#5c4033"},    // 11
    {"BATTERY", "#3cb371"},   // 12
    {"TIN", "#b0c4de"},       // 13 looked at in entry 7
    {"SPRING", "#7fffd4"},    // 14
    {"BADGE", "#4169e1"},     // 15
    {"PLUG", "#2f4f4f"},      // 16
    {"SCROLL", "#f5deb3"},    // 17 looked at in entry 3
    {"DRIVER", "#ff7f50"},    // 18
    {"WIRE", "#ff8c00"},      // 19
    {"COIN", "#daa520"},      // 20
    {"OIL", "#556b2f"},       // 21
    {"CORK", "#deb887"},      // 22
    {"LEVER", "#708090"},     // 23
    {"CARD", "#87ceeb"},      // 24
    {"GOLDKEY", "#ffd700"},   // 25 opens the way out
    {"HOOK", "#8b8b83"},      // 26
    {"ROPE", "#c2a878"},      // 27
    {"PHOTO", "#dda0dd"},     // 28 looked at in entry 5
    {"CRATE", "#b5651d"},     // 29 looked at in entry 4
    {"DISK", "#9370db"},      // 30
    {"CHIP", "#20b2aa"},      // 31
    {"CRYSTAL", "#e0ffff"},   // 32
    {"PLATE", "#bc8f8f"},     // 33
    {"VALVE", "#cd5c5c"},     // 34
    {"TAPE", "#adff2f"},      // 35
    {"STONE", "#a9a9a9"},     // 36
    {"POUCH", "#ba55d3"},     // 37 looked at in entry 1
    {"JAR", "#66cdaa"},       // 38 looked at in entry 6
}};

namespace level2 {

// The hit flags of this level (HIT_ID_ARR[F]), by what each one records.
enum Flag : int {
    F_BADGE_IN = 1,          // the badge (item 15) in zoom 1
    F_COIN_IN = 2,           // the coin (item 20) in zoom 1
    F_ZOOM2_TAPPED = 3,      // zoom 2 tapped open: it offers the crank
    F_CRANK_IN = 4,          // the crank (item 3) in zoom 4
    F_WIRE_IN = 5,           // the wire (item 19) in zoom 4: zoom 10's code counts
    F_HOOK_IN = 6,           // the hook (item 26) in zoom 7
    F_ZOOM8_TAPPED = 7,      // zoom 8 tapped open: it offers the tape
    F_DIAL6_SOLVED = 8,      // zoom 6's dial solved
    F_DIAL10_SOLVED = 9,     // zoom 10's dial solved
    F_DIAL10_CLOSING = 10,   // zoom 10 solved and shown: it closes itself, once
    F_PLATE_IN = 11,         // the plate (item 33) in zoom 14
    F_LEVER_IN = 12,         // the lever (item 23) in zoom 13
    F_FUSE_IN = 13,          // the fuse (item 1) in zoom 12: zoom 20's code counts
    F_TAPE_IN = 14,          // the tape (item 35) in zoom 21
    F_BULB_IN = 15,          // the bulb (item 5) in zoom 19
    F_CORK_IN = 16,          // the cork (item 22) in zoom 19
    F_GEAR_IN = 17,          // the gear (item 4) in zoom 22
    F_DIAL16_SOLVED = 18,    // zoom 16's dial solved
    F_DIAL20_SOLVED = 19,    // zoom 20's dial solved
    F_ORDER17_SOLVED = 20,   // zoom 17's buttons pressed in their order
    F_CARD_IN = 21,          // the card (item 24) in zoom 23
    F_BATTERY_IN = 22,       // the battery (item 12) in zoom 24
    F_SPRING_IN = 23,        // the spring (item 14) in zoom 25
    F_HANDLE_IN = 24,        // the handle (item 11) in zoom 26
    F_KEY_IN_LOCK = 25,      // item 25 turned in the door's lock
    F_BOOK_OPEN = 26,        // zoom 28's book opened: zoom 9's quiz can be answered
    F_STONE_IN = 27,         // the stone (item 36) in zoom 9
    F_QUIZ_SOLVED = 28,      // zoom 9's quiz answered
    F_VALVE_IN = 29,         // the valve (item 34) on the prop m34
    F_MAGNET_IN_15 = 30,     // the magnet (item 6) in zoom 15
    F_MAGNET_IN_3 = 31,      // the magnet (item 6) in zoom 3
    F_MAGNET_GONE_3 = 32,    // zoom 3 took the magnet out of the strip
    F_MAGNET_GONE_15 = 33,   // zoom 15 took the magnet out of the strip
    F_ROPE_IN = 34,          // the rope (item 27) in zoom 5
    F_OIL_IN = 35,           // the oil (item 21) in zoom 5
    F_DISK_IN = 36,          // the disk (item 30) in zoom 11
    F_CRYSTAL_IN = 37,       // the crystal (item 32) in zoom 11
    F_CHIP_IN = 38,          // the chip (item 31) in zoom 11: zoom 16's code counts
    F_KEY_IN = 39,           // the key (item 10) in window entry 2
    F_ENTRY3_TAPPED = 40,    // window entry 3 tapped: the plug (item 16) fits m33
    F_DRIVER_IN = 41,        // the driver (item 18) in window entry 4
    F_ENTRY5_SEEN = 42,      // window entry 5 shown: zoom 6's code counts
    F_PLUG_IN = 43,          // the plug (item 16) on the prop m33
    F_ENTRY1_TAPPED = 44,    // window entry 1 tapped
    F_TOKEN_IN = 45,         // the token (item 7) in window entry 1
    F_ENTRY6_TAPPED = 46,    // window entry 6 tapped
    F_WEDGE_IN = 47,         // the wedge (item 8) in window entry 6
    F_ENTRY7_TAPPED = 48,    // window entry 7 tapped
    F_PIN_IN = 49,           // the pin (item 9) in window entry 7
    F_DOOR_CLOSED = 50,      // the door's zoom has closed itself (or is about to): the door opens
    F_LEVEL_DONE = 51,       // the door stood open: the level is complete
    F_WAY_UP_OPEN = 52,      // room view a2's Up arrow opened for good
};

}  // namespace level2

class Level2 : public LevelEngine {
public:
    Level2(LevelHost& root, const pf::ClipPtr& stage) : LevelEngine(root, stage, DATA()) {}

    // The level's starting tables: the values at creation and after every reset.
    static LevelData DATA();
    // The clips that this level's room views and window drive, with the names they look up
    // in them (Level2ArtNeeds.cpp).
    static const ScriptArt& SCRIPT_ART();

    // ------------------------------------------------------------------ room views
    // Room view a2 shows its Up arrow once zoom 10's dial has opened the way (flag 10), once
    // for good (flag 52 marks it done).
    void ROOM_UNLOCK_FUN(int n) override;
    void ZOOM_SHOTS_FUN_1() override;  // a1.Z_1_FUN .. a1.Z_8_FUN, a1.Z_33_FUN
    void ZOOM_SHOTS_FUN_2() override;  // a2.Z_9_FUN .. a2.Z_15_FUN, a2.Z_34_FUN
    void ZOOM_SHOTS_FUN_3() override;  // a3.Z_16_FUN .. a3.Z_22_FUN
    void ZOOM_SHOTS_FUN_4() override;  // a4.Z_23_FUN .. a4.Z_28_FUN

    // ------------------------------------------------------------------ inspection window
    // The window's labels "a1" .. "a7": IN_WIN_1_FUN .. IN_WIN_7_FUN.
    void IN_WIN_FUN(int k) override;
    void IN_WIN_1_FUN();
    void IN_WIN_2_FUN();
    void IN_WIN_3_FUN();
    void IN_WIN_4_FUN();
    void IN_WIN_5_FUN();
    void IN_WIN_6_FUN();
    void IN_WIN_7_FUN();
    // Entry 1 (item 37): a tap, then item 7; offers item 30.
    void IN_WIN_1_FUN_1();
    void IN_WIN_1_FUN_2();
    void IN_WIN_1_FUN_3();
    void IN_WIN_1_FUN_4();
    void IN_WIN_1_FUN_5();
    void Z_in_1_CLIP_CLICK();
    // Entry 2 (item 2): item 10; offers item 33.
    void IN_WIN_2_FUN_1();
    void IN_WIN_2_FUN_2();
    void IN_WIN_2_FUN_3();
    // Entry 3 (item 17): a tap, the way for item 16 at m33.
    void IN_WIN_3_FUN_1();
    void IN_WIN_3_FUN_2();
    void IN_WIN_3_FUN_3();
    void Z_in_3_CLIP_CLICK();
    // Entry 4 (item 29): item 18; offers item 34.
    void IN_WIN_4_FUN_1();
    void IN_WIN_4_FUN_2();
    void IN_WIN_4_FUN_3();
    // Entry 5 (item 28): the clue of zoom 6's dial.
    void IN_WIN_5_FUN_1();
    // Entry 6 (item 38): a tap, then item 8; offers item 31.
    void IN_WIN_6_FUN_1();
    void IN_WIN_6_FUN_2();
    void IN_WIN_6_FUN_3();
    void IN_WIN_6_FUN_4();
    void IN_WIN_6_FUN_5();
    void Z_in_6_CLIP_CLICK();
    // Entry 7 (item 13): a tap, then item 9; offers item 32.
    void IN_WIN_7_FUN_1();
    void IN_WIN_7_FUN_2();
    void IN_WIN_7_FUN_3();
    void IN_WIN_7_FUN_4();
    void IN_WIN_7_FUN_5();
    void Z_in_7_CLIP_CLICK();

    // ------------------------------------------------------------------ references
    // Z_CLIP[N] is Z_<N>_CLIP: the clip m<N> of its room view's Clip<n>, set by Z_<N>_FUN
    // (zooms 1 .. 28 and the room props 33, 34).
    std::vector<pf::ClipPtr> Z_CLIP = std::vector<pf::ClipPtr>(35);
    // The shared states of the window entries in_<k>.
    RoomKit entries{*this, Z_CLIP, 0};

    // ------------------------------------------------------------------ the room views' scenes
    Level2A1 a1{*this};
    Level2A2 a2{*this};
    Level2A3 a3{*this};
    Level2A4 a4{*this};
};
