#pragma once
// Level 4: the fourth level's content on the level engine, for the stage clip MainGameMc4.
//
// This class holds the level's starting tables (DATA), the room-view hooks, the six
// inspection-window entries and the clip references of its hotspots and props. The zoom
// scenes of each room view live in their own classes (Level4A1 .. Level4A4), members of the
// level, which reach the level's tables and engine calls through their reference to it.

#include <array>
#include <vector>

#include "Clip.h"
#include "LevelArtNeeds.h"
#include "LevelEngine.h"
#include "LevelRows.h"
#include "RoomKit.h"
#include "Level4A1.h"
#include "Level4A2.h"
#include "Level4A3.h"
#include "Level4A4.h"

// How every item of this level looks, wherever it is drawn: in the strip (md<N>), as the drag
// ghost's frame N and as each pick-up obj<N>_<k> lying in a room, scene, closed look or window
// entry. A pick-up is a box of the item's colour with its word on it. Slot 0 is unused.
inline constexpr std::array<ItemLook, 22> L4_ITEM_LOOK{{
    {"", ""},
    {"CHISEL", "#e0533d"},   // 1  zoom 1, into zoom 6
    {"HAMMER", "#8c6239"},   // 2  zoom 8, into zooms 3 and 13
    {"DISC", "#4169e1"},     // 3  zoom 5, onto the prop m24
    {"BOOK", "#b22222"},     // 4  zoom 15, looked at in entry 1
    {"LENS", "#87ceeb"},     // 5  entry 1, into zoom 4
    {"WHEEL", "#708090"},    // 6  zoom 9, into zoom 2
    {"NOTE", "#fff8dc"},     // 7  zoom 2, looked at in entry 2
    {"BOX", "#deb887"},      // 8  zoom 14, looked at in entry 3
    {"FUSE", "#ff8c00"},     // 9  zoom 20, into zoom 7
    {"PURSE", "#ba55d3"},    // 10 zoom 7, looked at in entry 5
    {"KEY", "#e6c229"},      // 11 entry 3, into entry 4
    {"GEM", "#3cb371"},      // 12 entry 4, onto the prop m25
    {"CHEST", "#a0522d"},    // 13 room view a2, looked at in entry 4
    {"ROD", "#9aa5b1"},      // 14 zoom 17, into zoom 12
    {"TILE", "#20b2aa"},     // 15 three pieces: zooms 13, 16 and 3, into zoom 5
    {"BULB", "#fff36b"},     // 16 zoom 19, into zoom 11
    {"GEAR", "#c79a3b"},     // 17 zoom 6, into zoom 7
    {"COIN", "#daa520"},     // 18 room view a4, into entry 5
    {"CARD", "#ff7f50"},     // 19 entry 5, into zoom 22
    {"MAP", "#9370db"},      // 20 zoom 21, looked at in entry 6
    {"GOLDKEY", "#ffd700"},  // 21 zoom 23, into zoom 18: the way out
}};

namespace level4 {

// The hit flags of this level (HIT_ID_ARR[F]), by what each one records.
enum Flag : int {
    F_ZOOM8_TAPPED = 1,      // zoom 8 tapped open: it offers the hammer
    F_HAMMER_IN_3 = 2,       // the hammer (item 2) in zoom 3
    F_HAMMER_IN_13 = 3,      // the hammer (item 2) in zoom 13
    F_HAMMER_GONE_3 = 4,     // zoom 3 took the hammer out of the strip
    F_HAMMER_GONE_13 = 5,    // zoom 13 took the hammer out of the strip
    F_TILE_DONE = 6,         // the three pieces of the tile (item 15) in zoom 5
    F_TILE_SLOT_1 = 7,       // each piece of the tile in its slot of zoom 5
    F_TILE_SLOT_2 = 8,
    F_TILE_SLOT_3 = 9,
    F_DISC_ON_M24 = 10,      // the disc (item 3) on the prop m24
    F_CELLS_CLUE = 11,       // zoom 10 shows the cells' order
    F_CELLS_DONE = 12,       // zoom 15's cells pressed in their order
    F_ENTRY1_TAPPED = 13,    // window entry 1 tapped open: it offers the lens
    F_LENS_IN = 14,          // the lens (item 5) in zoom 4
    F_DIAL9_CLUE = 15,       // zoom 4 shows the code of zoom 9's wheels
    F_DIAL9_SOLVED = 16,     // zoom 9's wheels set
    F_WHEEL_IN = 17,         // the wheel (item 6) in zoom 2
    F_NOTE_SEEN = 18,        // the note (item 7) read in the window: the buttons' order
    F_BUTTONS_DONE = 19,     // zoom 14's buttons pressed in their order
    F_ENTRY3_TAPPED = 20,    // window entry 3 tapped open: it offers the key
    F_KEY_IN_ENTRY4 = 21,    // the key (item 11) in window entry 4
    F_GEM_IN = 22,           // the gem (item 12) in the pedestal m25
    F_ROD_IN = 23,           // the rod (item 14) in zoom 12
    F_WAY_UP_OPEN = 24,      // zoom 12's closed look has opened: a2's Up arrow is on
    F_DRAWER_OPEN = 25,      // zoom 19 opened
    F_BULB_IN = 26,          // the bulb (item 16) in zoom 11: zoom 20's code is lit
    F_DIAL20_SOLVED = 27,    // zoom 20's wheels set
    F_CHISEL_IN = 28,        // the chisel (item 1) in zoom 6
    F_FUSE_IN = 29,          // the fuse (item 9) in zoom 7
    F_GEAR_IN = 30,          // the gear (item 17) in zoom 7
    F_COIN_IN_ENTRY5 = 31,   // the coin (item 18) in window entry 5
    F_CARD_IN = 32,          // the card (item 19) in the reader: the switches' pattern shows
    F_SWITCHES_SOLVED = 33,  // zoom 21's switches set
    F_ENTRY6_TAPPED = 34,    // window entry 6 tapped: zoom 23's code shows
    F_DIAL23_SOLVED = 35,    // zoom 23's wheels set
    F_KEY_IN = 36,           // the golden key (item 21) turned in the gate's lock
    F_ESCAPED = 37,          // the gate has opened: the level is complete
};

// The items that the room views' scripts name.
enum Item : int {
    I_HAMMER = 2,
    I_BOOK = 4,
    I_NOTE = 7,
    I_BOX = 8,
    I_ROD = 14,
    I_TILE = 15,  // three pieces
    I_BULB = 16,
};

}  // namespace level4

class Level4 : public LevelEngine {
public:
    Level4(LevelHost& root, const pf::ClipPtr& stage) : LevelEngine(root, stage, DATA()) {}

    // The level's starting tables: the values at creation and after every reset.
    static LevelData DATA();
    // The clips that this level's room views and window drive, with the names they look up
    // in them (Level4ArtNeeds.cpp).
    static const ScriptArt& SCRIPT_ART();

    // ------------------------------------------------------------------ room views
    // Room view a2 shows its Up arrow once zoom 12's closed look has opened the way (flag 24).
    // The room's pick-ups are armed after its binders (ROOMS).
    void ROOM_UNLOCK_FUN(int n) override;
    void ZOOM_SHOTS_FUN_1() override;  // a1.Z_1_FUN .. a1.Z_7_FUN
    void ZOOM_SHOTS_FUN_2() override;  // a2.Z_8_FUN, Z_9_FUN, Z_10_FUN, Z_12_FUN, Z_11_FUN, Z_24_FUN
    void ZOOM_SHOTS_FUN_3() override;  // a3.Z_13_FUN .. a3.Z_18_FUN, a3.Z_25_FUN
    void ZOOM_SHOTS_FUN_4() override;  // a4.Z_19_FUN .. a4.Z_23_FUN

    // ------------------------------------------------------------------ inspection window
    // The window's labels "a1" .. "a6": IN_WIN_1_FUN .. IN_WIN_6_FUN.
    void IN_WIN_FUN(int k) override;
    void IN_WIN_1_FUN();
    void IN_WIN_2_FUN();
    void IN_WIN_3_FUN();
    void IN_WIN_4_FUN();
    void IN_WIN_5_FUN();
    void IN_WIN_6_FUN();
    // Entry 1 (item 4): a tap opens it (flag 13); offers item 5.
    void IN_WIN_1_FUN_1();
    void IN_WIN_1_FUN_2();
    void Z_IN_WIN_CLIP_CLICK_1();
    // Entry 2 (item 7): showing it is the clue of zoom 14 (flag 18).
    void IN_WIN_2_FUN_1();
    // Entry 3 (item 8): a tap opens it (flag 20); offers item 11.
    void IN_WIN_3_FUN_1();
    void IN_WIN_3_FUN_2();
    void Z_IN_WIN_CLIP_CLICK_3();
    // Entry 4 (item 13): item 11 goes in (flag 21); offers item 12.
    void IN_WIN_4_FUN_1();
    void IN_WIN_4_FUN_2();
    void IN_WIN_4_FUN_3();
    // Entry 5 (item 10): item 18 goes in (flag 31); offers item 19.
    void IN_WIN_5_FUN_1();
    void IN_WIN_5_FUN_2();
    void IN_WIN_5_FUN_3();
    // Entry 6 (item 20): a tap shows the clue of zoom 23 (flag 34).
    void IN_WIN_6_FUN_1();
    void IN_WIN_6_FUN_2();
    void Z_IN_WIN_CLIP_CLICK_6();

    // ------------------------------------------------------------------ references
    // Z_CLIP[N] is Z_<N>_CLIP: the clip m<N> of its room view's Clip<n>, set by Z_<N>_FUN
    // (zooms 1 .. 23 and the room props 24, 25).
    std::vector<pf::ClipPtr> Z_CLIP = std::vector<pf::ClipPtr>(29);
    // The shared states of the window entries in_<k>.
    RoomKit entries{*this, Z_CLIP, 0};

    // ------------------------------------------------------------------ the room views' scenes
    Level4A1 a1{*this};
    Level4A2 a2{*this};
    Level4A3 a3{*this};
    Level4A4 a4{*this};

private:
    void tapEntryClick(int k, const char* clickKey);
};
