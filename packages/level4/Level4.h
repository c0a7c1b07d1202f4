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
#include "LevelEngine.h"
#include "RoomKit.h"
#include "Level4A1.h"
#include "Level4A2.h"
#include "Level4A3.h"
#include "Level4A4.h"

// How every item of this level looks, wherever it is drawn: in the strip (md<N>), as the drag
// ghost's frame N and as each pick-up obj<N>_<k> lying in a room, scene, closed look or window
// entry. A pick-up is a box of the item's colour with its word on it. Slot 0 is unused.
struct Level4ItemLook {
    const char* word;
    const char* color;
};

inline constexpr std::array<Level4ItemLook, 22> L4_ITEM_LOOK{{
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

// The hit flags of this level (HIT_ID_ARR[F]) that its scripts name, by what each one records.
enum Flag : int {
    F_DRAWER_OPEN = 25,   // zoom 19 opened
    F_CARD_IN = 32,       // the card (item 19) in the reader: the switches' pattern shows
};

}  // namespace level4

class Level4 : public LevelEngine {
public:
    Level4(LevelHost& root, const pf::ClipPtr& stage) : LevelEngine(root, stage, DATA()) {}

    // The level's starting tables: the values at creation and after every reset.
    static LevelData DATA();

    // ------------------------------------------------------------------ room views
    // Each room view: stop, GME_FRAME, arrows (a2's Up arrow once flag 24 is set), the
    // restored zoom or the armed hotspots, the binders, the room's pick-up, the buttons.
    void CLIP_1_FUN() override;
    void CLIP_2_FUN() override;
    void CLIP_3_FUN() override;
    void CLIP_4_FUN() override;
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
    // The room-view sequence shared by the four room views.
    void roomView(int n);
    void tapEntryClick(int k, const char* clickKey);
};
