#pragma once
// Level 1: the first level's content on the level engine, for the stage clip MainGameMc1.
//
// This class holds the level's starting tables (DATA), the room-view hooks, the four
// inspection-window entries and the clip references of its hotspots. The zoom scenes of each
// room view live in their own classes (Level1A1 .. Level1A4), members of the level, which
// reach the level's tables and engine calls through their reference to it.

#include <vector>

#include "Clip.h"
#include "LevelArtNeeds.h"
#include "LevelEngine.h"
#include "RoomKit.h"

namespace level1 {

// The hit flags of this level (HIT_ID_ARR[F]), by what each one records.
enum Flag : int {
    F_BADGE_IN = 1,            // the badge (item 29) in zoom 1
    F_BUTTONS_SOLVED = 2,      // zoom 1's three buttons pressed in their order
    F_CRANK_IN = 3,            // the crank (item 26) in zoom 2
    F_COIN_IN = 4,             // the coin (item 27) in zoom 3
    F_PLIERS_IN = 5,           // the pliers (item 2) in zoom 7
    F_WIRE_IN = 6,             // the wire (item 3) in zoom 7
    F_CUPBOARD_A1_OPEN = 7,    // zoom 10's cupboard opened
    F_BULB_IN = 8,             // the bulb (item 25) in zoom 9
    F_OIL_IN = 9,              // the oil (item 30) in zoom 9
    F_CLOCK_TAP_1 = 10,        // zoom 9's two taps
    F_CLOCK_TAP_2 = 11,
    F_PAINTING_SEEN = 12,      // zoom 5's painting seen: zoom 6's ring counts
    F_DOOR_CLUE = 13,          // zoom 14's board tapped: it shows the exit door's button order
    F_CHEST_OPEN = 14,         // zoom 16's chest opened
    F_LOCK_OPEN = 15,          // zoom 11's number lock solved
    F_COVER_1 = 16,            // the covers of zoom 22's chest opened, one tap each
    F_COVER_2 = 17,
    F_COVER_3 = 18,
    F_COVER_4 = 19,
    F_DRAWER_OPEN = 20,        // zoom 17's buttons pressed in their order
    F_CUPBOARD_A3_OPEN = 21,   // zoom 21's cupboard opened
    F_PANEL_SOLVED = 22,       // zoom 23's eight buttons pressed in their order
    F_LOCK_CLUE = 23,          // item 1 in zoom 19's projector: it shows zoom 11's code
    F_SAFE_OPEN = 24,          // zoom 20's dial solved
    F_MACHINE_1 = 25,          // item 33 in zoom 30
    F_MACHINE_2 = 26,          // item 9 in zoom 30
    F_POSTER = 27,             // zoom 24's poster seen: zoom 17's order can be entered
    F_BOX = 28,                // item 35 in zoom 26
    F_READER = 29,             // item 28 in zoom 32
    F_CABINET = 30,            // zoom 27 opened
    F_ENTRY1_ITEM = 31,        // item 4 in window entry 1
    F_DOOR_CODE = 32,          // zoom 25's order entered
    F_DOOR_WHEEL = 33,         // item 14 in zoom 25
    F_DOOR_READY = 35,         // zoom 25 closed itself: the door may open
    F_DOOR_OPEN = 36,          // the door has opened
    F_CUPBOARD_KEY = 37,       // the key (item 32) turned in the cupboard m33
    F_CUPBOARD_OPEN = 38,      // the cupboard m33 opened
    F_SWITCHES_SOLVED = 39,    // zoom 4's ten switches set
    F_HANDLE_IN = 40,          // the handle (item 6) in zoom 6
    F_RING_6_SOLVED = 41,      // zoom 6's ring of tiles solved
    F_RING_ZOOM_CLOSING = 42,  // zoom 6 solved and shown: it closes itself, once
    F_RING_DOOR_OPEN = 43,     // the ring door of zoom 6 has opened
    F_SOCKET_18 = 44,          // item 18 in zoom 13's socket
    F_SOCKET_24 = 45,          // item 24 in zoom 13's socket
    F_SOCKETS_DONE = 46,       // both sockets of zoom 13 filled
    F_RING_SOLVED = 47,        // zoom 13's ring of tiles solved
    F_SHELF_17 = 48,           // items 17, 23 and 22 on zoom 15's shelf
    F_SHELF_23 = 49,
    F_SHELF_22 = 50,
    F_SHELF_DONE = 51,
    F_SLOT_1 = 52,             // the halves of item 13 in zoom 12's slots
    F_SLOT_2 = 53,
    F_SLOTS_DONE = 54,
    F_FRAME_1 = 55,            // the pieces of item 12 in zoom 31
    F_FRAME_2 = 56,
    F_FRAME_DONE = 57,
    F_STAND_36 = 58,           // item 36 on zoom 29's stand
    F_STAND_16 = 59,           // item 16 on zoom 29's stand
    F_STAND_DONE = 60,
    F_ENTRY2_TAPPED = 61,      // window entry 2 tapped
    F_ENTRY3_ITEM = 62,        // item 11 in window entry 3
    F_ENTRY3_TAP_1 = 63,       // window entry 3's two taps
    F_ENTRY3_TAP_2 = 64,
    F_ENTRY3_ITEM_2 = 65,      // item 19 in window entry 3
    F_SWITCH_CLUE = 66,        // item 8 in window entry 4: the book shows zoom 4's pattern
    F_TRAY_1 = 67,             // the pieces of item 15 in zoom 28's tray
    F_TRAY_2 = 68,
    F_TRAY_DONE = 69,
    F_TRACK_DONE = 70,         // zoom 28's tokens at the ends of their tracks
    F_DISK_IN = 71,            // the disk (item 34) in zoom 8
    F_BATTERY_IN = 72,         // the battery (item 21) in zoom 8
    F_SAFE_CODE = 73,          // zoom 8 shows zoom 20's code
    F_WAY_A2_OPEN = 74,        // room view a1's Right arrow opened for good
    F_TRAY_OPEN = 76,          // zoom 28's drawer shown open
};

}  // namespace level1
#include "Level1A1.h"
#include "Level1A2.h"
#include "Level1A3.h"
#include "Level1A4.h"

class Level1 : public LevelEngine {
public:
    Level1(LevelHost& root, const pf::ClipPtr& stage) : LevelEngine(root, stage, DATA()) {}

    // The level's starting tables: the values at creation and after every reset.
    static LevelData DATA();
    // The clips that this level's room views and window drive, with the names they look up
    // in them (Level1ArtNeeds.cpp).
    static const ScriptArt& SCRIPT_ART();

    // ------------------------------------------------------------------ room views
    // Room view a1 shows its Right arrow once zoom 6's swap puzzle is solved (flag 41), once
    // for good (flag 74 marks it done).
    void ROOM_UNLOCK_FUN(int n) override;
    // Room view a2: `fall` shows "a1" once zoom 14's tap is made (flag 13), "a2" before.
    void ROOM_EXTRA_FUN(int n) override;
    void ZOOM_SHOTS_FUN_1() override;  // a1.Z_1_FUN .. a1.Z_10_FUN
    void ZOOM_SHOTS_FUN_2() override;  // a2.Z_11_FUN .. a2.Z_16_FUN, a2.Z_33_FUN
    void ZOOM_SHOTS_FUN_3() override;  // a3.Z_17_FUN .. a3.Z_23_FUN
    void ZOOM_SHOTS_FUN_4() override;  // a4.Z_24_FUN .. a4.Z_32_FUN

    // ------------------------------------------------------------------ inspection window
    // The window's labels "a1" .. "a4": IN_WIN_1_FUN .. IN_WIN_4_FUN.
    void IN_WIN_FUN(int k) override;
    void IN_WIN_1_FUN();
    void IN_WIN_2_FUN();
    void IN_WIN_3_FUN();
    void IN_WIN_4_FUN();
    // Entry 1 (item 20): waits for item 4, then offers item 35.
    void IN_WIN_1_FUN_1();
    void IN_WIN_1_FUN_2();
    void IN_WIN_1_FUN_3();
    // Entry 2 (item 5): a tap, then offers item 34.
    void IN_WIN_2_FUN_1();
    void IN_WIN_2_FUN_2();
    void IN_WIN_2_FUN_3();
    void Z_IN_2_CLIP_CLICK();
    // Entry 3 (item 31): item 11, two taps, item 19, then offers item 29.
    void IN_WIN_3_FUN_1();
    void IN_WIN_3_FUN_2();
    void IN_WIN_3_FUN_3();
    void IN_WIN_3_FUN_4();
    void IN_WIN_3_FUN_5();
    void IN_WIN_3_FUN_6();
    void IN_WIN_3_FUN_7();
    void IN_WIN_3_FUN_8();
    void IN_WIN_3_FUN_9();
    void Z_in_3_CLIP_CLICK();
    void Z_in_3_CLIP_CLICK1();
    // Entry 4 (item 7): waits for item 8, then shows the clue of zoom 4's dial.
    void IN_WIN_4_FUN_1();
    void IN_WIN_4_FUN_2();
    void IN_WIN_4_FUN_3();

    // ------------------------------------------------------------------ references
    // Z_CLIP[N] is Z_<N>_CLIP: the clip m<N> of its room view's Clip<n>, set by Z_<N>_FUN.
    std::vector<pf::ClipPtr> Z_CLIP = std::vector<pf::ClipPtr>(34);
    // The shared states of the window entries in_<k>.
    RoomKit entries{*this, Z_CLIP, 0};

    // ------------------------------------------------------------------ the room views' scenes
    Level1A1 a1{*this};
    Level1A2 a2{*this};
    Level1A3 a3{*this};
    Level1A4 a4{*this};
};
