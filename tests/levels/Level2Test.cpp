// Level 2: its tables, its room views, its art and its seven inspection-window entries.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Level2Harness.h"

namespace {

using l2::Game;

// ============================================================================ the tables

const LevelData& data() {
    // Built on the first call and shared by every test in this file. It is const, so a test that
    // needs to change a table does so on the level of its own game, never here.
    static const LevelData d = Level2::DATA();
    return d;
}

// Gives a pointer to the item's rule when the row holds kind T, and null when it holds another
// kind, so callers check it before they read through it. An item number beyond the table throws
// from at(). The pointer aims into the table itself: replacing the row by another kind leaves it
// stale.
template <typename T>
const T* rule(const std::vector<DropRule>& rules, int item) {
    return std::get_if<T>(&rules.at(static_cast<std::size_t>(item)));
}
// The same lookup in the starting tables; since data() lives until the program ends, these
// pointers stay good.
template <typename T>
const T* rule(int item) {
    return rule<T>(data().OBJECT_PROC_ARR, item);
}

// Tables are indexed by the item, zoom or flag number itself, so each is one longer than its
// highest number: 38 items give 39 rows, 28 zooms give 29, and flags 1 to 52 give 53.
TEST(Level2Data, SizesStoreVariantAndStartingValues) {
    const LevelData& d = data();
    EXPECT_EQ(d.variant.level, 2);
    EXPECT_EQ(d.variant.storeName, "zorvik2");
    EXPECT_TRUE(d.variant.upArrowMoves) << "a4 is reached by the Up arrow of a2";
    EXPECT_TRUE(d.variant.knowsGatedRoom);
    EXPECT_TRUE(d.variant.resetRestoresDropRules);
    EXPECT_EQ(d.GME_TOTAL, 38);
    ASSERT_EQ(d.OBJECTTAKE_ARR.size(), 39u);
    // Index 0 stands for no item, which is why the loops over items start at 1.
    EXPECT_TRUE(d.OBJECTTAKE_ARR[0].empty());
    for (int n = 1; n <= 38; ++n)
        EXPECT_EQ(d.OBJECTTAKE_ARR[static_cast<std::size_t>(n)], (std::vector<int>{0, 0})) << "item " << n << " is single";
    EXPECT_EQ(d.HIT_ID_ARR, std::vector<int>(53, 0));
    EXPECT_EQ(d.COMPLETE_ARR, std::vector<int>(29, 0)) << "28 zooms, all open; the room props have no entry";
    EXPECT_EQ(d.ZOOM_COND_ARR.size(), 29u);
    EXPECT_EQ(d.OBJECT_PROC_ARR.size(), 39u);
}

// The lists inside a rule run in parallel from index 1, with a filler at index 0. The row {11, 24,
// 26, "a1"} therefore reads: item 11 sets flag 24 when dropped on zoom 26 while that scene is at
// "a1", and is stored as hit {0, 24}, zoom {0, 26}, label {"", "a1"}.
TEST(Level2Data, DropRulesOfEachKind) {
    // zoom drop rules with one target: item -> hit flag, zoom, label
    const std::vector<std::tuple<int, int, int, std::string>> zoomRows{
        {1, 13, 12, "a1"},  {3, 4, 4, "a1"},    {4, 17, 22, "a1"},  {5, 15, 19, "a1"},  {11, 24, 26, "a1"},
        {12, 22, 24, "a1"}, {14, 23, 25, "a1"}, {15, 1, 1, "a1"},   {19, 5, 4, "a3"},   {20, 2, 1, "a3"},
        {21, 35, 5, "a4"},  {22, 16, 19, "a3"}, {23, 12, 13, "a1"}, {24, 21, 23, "a1"}, {25, 25, 27, "a1"},
        {26, 6, 7, "a1"},   {27, 34, 5, "a1"},  {30, 36, 11, "a1"}, {31, 38, 11, "a5"}, {32, 37, 11, "a3"},
        {33, 11, 14, "a1"}, {35, 14, 21, "a1"}, {36, 27, 9, "a2"}};
    for (const auto& [item, hit, zoom, label] : zoomRows) {
        const ZoomDrop* r = rule<ZoomDrop>(item);
        // Has to be an ASSERT: the lines below read through r, which is null if the item holds
        // another kind of rule.
        ASSERT_TRUE(r) << "item " << item << " has a zoom drop rule";
        EXPECT_EQ(r->hit, (IntList{0, hit})) << "item " << item;
        EXPECT_EQ(r->zoom, (IntList{0, zoom})) << "item " << item;
        EXPECT_EQ(r->label, (LabelList{"", label})) << "item " << item;
    }

    // item 6 has two targets, zoom 15 first
    const ZoomDrop* two = rule<ZoomDrop>(6);
    ASSERT_TRUE(two);
    // Reading down the columns pairs them: index 1 is flag 30 on zoom 15, index 2 is flag 31 on
    // zoom 3. Reordering one list alone would make a drop on one zoom set the other's flag.
    EXPECT_EQ(two->hit, (IntList{0, 30, 31}));
    EXPECT_EQ(two->zoom, (IntList{0, 15, 3}));
    EXPECT_EQ(two->label, (LabelList{"", "a1", "a1"}));

    // A room drop lands on a prop of the room view instead of a zoom's scene, so it also names the
    // stage frame it works in. Room view aN is frame N + 1, which makes frame 3 room view a2.
    const RoomDrop* room = rule<RoomDrop>(34);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->hit, (IntList{0, 29}));
    EXPECT_EQ(room->prop, (IntList{0, 34}));
    EXPECT_EQ(room->label, (LabelList{"", "a1"}));
    EXPECT_EQ(room->frame, (IntList{0, 3}));

    // Like a room drop, but with a flag that has to be set first: flag 40, which the tap on the
    // lid of inspection entry 3 sets. Frame 2 is room view a1.
    const GatedRoomDrop* gated = rule<GatedRoomDrop>(16);
    ASSERT_TRUE(gated);
    EXPECT_EQ(gated->hit, (IntList{0, 43}));
    EXPECT_EQ(gated->prop, (IntList{0, 33}));
    EXPECT_EQ(gated->label, (LabelList{"", "a1"}));
    EXPECT_EQ(gated->frame, (IntList{0, 2}));
    EXPECT_EQ(gated->need, (IntList{0, 40}));

    // The label tells which step of the entry takes the item. Entries 1, 6 and 7 want "a3",
    // reached only after a tap; entries 2 and 4 take theirs at "a1", as soon as they show.
    const std::vector<std::tuple<int, int, int, std::string>> windowRows{
        {7, 45, 1, "a3"}, {8, 47, 6, "a3"}, {9, 49, 7, "a3"}, {10, 39, 2, "a1"}, {18, 41, 4, "a1"}};
    for (const auto& [item, hit, entry, label] : windowRows) {
        const WindowDrop* r = rule<WindowDrop>(item);
        ASSERT_TRUE(r) << "item " << item;
        EXPECT_EQ(r->hit, (IntList{0, hit})) << "item " << item;
        EXPECT_EQ(r->entry, (IntList{0, entry})) << "item " << item;
        EXPECT_EQ(r->label, (LabelList{"", label})) << "item " << item;
    }

    // 23 zoom rows, one each for items 6, 34 and 16, and 5 window rows make 31; the 7 inspection
    // items bring it to 38. A new item needs a row above or a place among the inspection items, or
    // this sum fails.
    const std::size_t rows = zoomRows.size() + 1 + 1 + 1 + windowRows.size();
    EXPECT_EQ(rows + 7, 38u) << "every item has its rule, but for the seven that are looked at";
}

// The inspection items are exactly the items without a rule, and no two uses set one flag.
TEST(Level2Data, InspectionItemsAreNeverDraggedAndEveryUseHasItsOwnFlag) {
    const LevelData& d = data();
    EXPECT_EQ(d.GME_IN_WIN_ARR, (std::vector<int>{0, 37, 2, 17, 29, 28, 38, 13}));
    // Starts one past begin() to leave out the filler at index 0.
    const std::set<int> looked{d.GME_IN_WIN_ARR.begin() + 1, d.GME_IN_WIN_ARR.end()};
    std::map<int, int> setBy;  // hit flag -> the item whose use sets it
    for (int n = 1; n <= 38; ++n) {
        const DropRule& r = d.OBJECT_PROC_ARR[static_cast<std::size_t>(n)];
        // Comparing the two truths checks both directions at once: an inspection item that has a
        // rule fails, and so does an item with no rule that the window does not know.
        EXPECT_EQ(std::holds_alternative<NoDrop>(r), looked.count(n) == 1) << "item " << n;
        std::vector<int> flags;
        // The row holds one kind at a time, so at most one of these four branches fills the list.
        // Zoom drops are copied whole because item 6 has two targets; the other kinds have one, at
        // index 1.
        if (auto z = std::get_if<ZoomDrop>(&r)) flags.assign(z->hit.begin() + 1, z->hit.end());
        if (auto z = std::get_if<RoomDrop>(&r)) flags = {z->hit[1]};
        if (auto z = std::get_if<WindowDrop>(&r)) flags = {z->hit[1]};
        if (auto z = std::get_if<GatedRoomDrop>(&r)) flags = {z->hit[1]};
        for (int f : flags) {
            // emplace leaves an existing entry alone and reports false, so on a clash setBy[f]
            // still names the first item and the message can show both.
            EXPECT_TRUE(setBy.emplace(f, n).second) << "flag " << f << " is set by items " << setBy[f] << " and " << n;
            // Flags index HIT_ID_ARR, whose 53 places make 52 the highest that fits; 0 is the
            // filler.
            EXPECT_TRUE(f >= 1 && f <= 52) << "item " << n;
        }
    }
    EXPECT_EQ(setBy.size(), 32u);  // 30 items of one use and item 6 with two

    struct Entry {
        int kind;
        std::string ref;
    };
    // Kind 0 goes with an entry that gives an item, and ref is that item's number: entry 1 gives
    // 30, entry 2 gives 33. Entries 3 and 5 have kind 1 and give nothing, and their inspection
    // items stay in the strip after being looked at.
    const std::vector<Entry> entries{{0, "30"}, {0, "33"}, {1, "0"}, {0, "34"}, {1, "0"}, {0, "31"}, {0, "32"}};
    ASSERT_EQ(d.GME_IN_WIN_OBJ_ARR.size(), 8u);
    // The table counts entries from 1 and the expected list from 0, hence k - 1.
    for (std::size_t k = 1; k <= 7; ++k) {
        EXPECT_EQ(d.GME_IN_WIN_OBJ_ARR[k].kinds, std::vector<int>{entries[k - 1].kind}) << "entry " << k;
        EXPECT_EQ(d.GME_IN_WIN_OBJ_ARR[k].refs, std::vector<std::string>{entries[k - 1].ref}) << "entry " << k;
    }
}

// Turns a completion row into text so that a mismatch prints readably. A condition on a taken item
// with a = 13 and b = 1 becomes "item13.1", one on a flag becomes "flag20", and several are joined
// by spaces. A row without conditions gives an empty string.
std::string describe(const ZoomCondRow& row) {
    std::string s;
    for (const ZoomCond& c : row) {
        if (!s.empty()) s += " ";
        s += c.source == ZoomCond::Take ? "item" + std::to_string(c.a) + "." + std::to_string(c.b)
                                        : "flag" + std::to_string(c.a);
    }
    return s;
}

// A zoom is finished once its whole row holds: zoom 7 needs items 7, 8 and 9 taken. Zooms 3 and
// 15, the two targets of item 6, share flag 20. Row 27 is empty because the way out never counts
// as finished, so an empty row must not be read as already fulfilled.
TEST(Level2Data, CompletionRows) {
    const std::vector<std::string> expected{
        "",
        "item1.1",  "item3.1",  "flag20",  "flag9",    "item5.1",  "item6.1",  "item7.1 item8.1 item9.1",
        "item35.1", "item13.1 item37.1 item38.1",       "flag10",   "flag18",   "flag19",   "item11.1",
        "item12.1", "flag20",   "item14.1", "item15.1", "item16.1", "item17.1", "item18.1", "item19.1",
        "item21.1 item22.1",    "item23.1", "item24.1", "item28.1", "item25.1", "",         "flag28"};
    ASSERT_EQ(data().ZOOM_COND_ARR.size(), expected.size());
    for (std::size_t z = 1; z < expected.size(); ++z)
        EXPECT_EQ(describe(data().ZOOM_COND_ARR[z]), expected[z]) << "zoom " << z;
}

// Both arrow tables are indexed by stage frame, so room view aN is row N + 1. In a row, index 1 is
// the Right arrow, 2 the Left and 3 the Up. GME_BTNARR switches an arrow on; GME_LBLARR names the
// room view it leads to, with "0" for none.
TEST(Level2Data, ArrowsLabelsAndRooms) {
    const LevelData& d = data();
    ASSERT_EQ(d.GME_BTNARR.size(), 6u);
    EXPECT_TRUE(d.GME_BTNARR[0].empty() && d.GME_BTNARR[1].empty());
    EXPECT_EQ(d.GME_BTNARR[2], (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(d.GME_BTNARR[3], (std::vector<int>{0, 1, 1, 0, 0})) << "a2's Up arrow starts off";
    EXPECT_EQ(d.GME_BTNARR[4], (std::vector<int>{0, 0, 1, 0, 0})) << "a3 has no Right arrow";
    EXPECT_EQ(d.GME_BTNARR[5], (std::vector<int>{0, 0, 1, 0, 0}));
    ASSERT_EQ(d.GME_LBLARR.size(), 6u);
    EXPECT_EQ(d.GME_LBLARR[2], (LabelList{"", "a2", "0", "0", "0"}));
    EXPECT_EQ(d.GME_LBLARR[3], (LabelList{"", "a3", "a1", "a4", "0"}));
    // a3 names a4 as its Right target although that arrow's switch is 0. The label alone shows no
    // arrow; the switch decides.
    EXPECT_EQ(d.GME_LBLARR[4], (LabelList{"", "a4", "a2", "0", "0"}));
    EXPECT_EQ(d.GME_LBLARR[5], (LabelList{"", "0", "a2", "0", "0"})) << "a4 leads back to a2";
    ASSERT_EQ(d.ROOMS.size(), 5u);
    // Each row is the first zoom, the last zoom and the items lying in the room view itself. The
    // ranges follow on without gap or overlap, so each of the 28 zooms belongs to exactly one room
    // view.
    const std::vector<std::tuple<int, int, std::vector<int>>> rooms{
        {1, 8, {2}}, {9, 15, {29}}, {16, 22, {20}}, {23, 28, {26, 27}}};
    for (std::size_t n = 1; n <= 4; ++n) {
        const auto& [first, last, items] = rooms[n - 1];
        EXPECT_EQ(d.ROOMS[n].first, first) << "room view a" << n;
        EXPECT_EQ(d.ROOMS[n].last, last) << "room view a" << n;
        EXPECT_EQ(d.ROOMS[n].items, items) << "room view a" << n;
        EXPECT_TRUE(d.ROOMS[n].pieceItems.empty()) << "room view a" << n;
        EXPECT_FALSE(d.ROOMS[n].itemsAfterShots) << "room view a" << n;
    }
}

TEST(Level2Data, EveryItemHasItsOwnWordAndColour) {
    std::set<std::string> words, colours;
    for (std::size_t n = 1; n < L2_ITEM_LOOK.size(); ++n) {
        const std::string w = L2_ITEM_LOOK[n].word, c = L2_ITEM_LOOK[n].color;
        EXPECT_FALSE(w.empty()) << "item " << n;
        EXPECT_LE(w.size(), 8u) << "item " << n << ": the word fits on a pick-up";
        // Seven characters is the length of a "#" with six hex digits; only the length is checked
        // here.
        EXPECT_EQ(c.size(), 7u) << "item " << n;
        EXPECT_TRUE(words.insert(w).second) << "word " << w << " twice";
        EXPECT_TRUE(colours.insert(c).second) << "colour " << c << " twice";
    }
    // With no word repeated, 38 different words also prove that the look table has a row for every
    // item.
    EXPECT_EQ(words.size(), 38u);
}

// A new run puts back every table the last run changed, the drop rules too.
TEST(Level2Data, ResetRestoresEveryTableAndTheDropRules) {
    // Works on a game's own level, since the shared starting tables serve as the yardstick and
    // must not change.
    Game g;
    g.startRun();
    Level2& l = g.level();
    l.HIT_ID_ARR[10] = 1;
    l.HIT_ID_ARR[52] = 1;
    l.GME_BTNARR[3][3] = 1;
    l.COMPLETE_ARR[4] = 1;
    l.OBJECTTAKE_ARR[25][1] = 1;
    l.GME_ARRAY = {25};
    // Both rules are replaced by another kind, not just edited, so the reset has to put back whole
    // rows.
    l.OBJECT_PROC_ARR[25] = NoDrop{};
    l.OBJECT_PROC_ARR[16] = ZoomDrop{{0, 1}, {0, 1}, {"", "a1"}};
    l.GME_IN_WIN_ARR[3] = 0;
    l.GAME_RESET_FUN();
    EXPECT_EQ(l.HIT_ID_ARR, data().HIT_ID_ARR);
    EXPECT_EQ(l.GME_BTNARR, data().GME_BTNARR);
    EXPECT_EQ(l.COMPLETE_ARR, data().COMPLETE_ARR);
    EXPECT_EQ(l.OBJECTTAKE_ARR, data().OBJECTTAKE_ARR);
    EXPECT_TRUE(l.GME_ARRAY.empty());
    EXPECT_EQ(l.GME_IN_WIN_ARR, data().GME_IN_WIN_ARR);
    // Looked up after the reset and in the level's own table: before it, row 25 held no zoom drop
    // and the lookup would have given null.
    const ZoomDrop* exit = rule<ZoomDrop>(l.OBJECT_PROC_ARR, 25);
    ASSERT_TRUE(exit) << "the rule of the way out is back";
    EXPECT_EQ(exit->zoom, (IntList{0, 27}));
    const GatedRoomDrop* gated = rule<GatedRoomDrop>(l.OBJECT_PROC_ARR, 16);
    ASSERT_TRUE(gated) << "the gated rule of m33 is back";
    EXPECT_EQ(gated->need, (IntList{0, 40}));
    EXPECT_EQ(l.GME_TOTAL, 38);
    // Frame 2 is room view a1, where a new run begins.
    EXPECT_EQ(l.GME_FRAME, 2);
}

// ============================================================================ the art


// The photo of entry 5 shows the lamps of zoom 6's safe as its check wants them, row by row.
TEST(Level2Art, ThePhotoShowsTheSafesLampPattern) {
    const pf::Symbol& photo = *placed(l2::gameArt()->get("L2_Window"), "in_5")->symbol;
    std::vector<bool> lit;
    // Lamps are recognised by their size, 46 by 46 with a fill, and count as lit only in this
    // exact opaque yellow. The order in which the photo's shapes are listed has to be the order of
    // the lamps, because position is all that ties a shape to its lamp. Another filled shape of
    // that size would be counted as a lamp.
    for (const pf::Shape& sh : photo.shapes)
        if (sh.rect.w == 46 && sh.rect.h == 46 && sh.fill) lit.push_back(*sh.fill == pf::Color{0xff, 0xe1, 0x4a, 0xff});
    // Stops here on a wrong count, so that the loop below cannot index past the end of the code.
    ASSERT_EQ(lit.size(), static_cast<std::size_t>(Level2A1::FINAL_ARR1.wheels()));
    // The code counts from 1 and lit from 0: lit[0] is compared with code[1]. A value of 2 means
    // the lamp is on.
    for (std::size_t i = 0; i < lit.size(); ++i)
        EXPECT_EQ(lit[i], Level2A1::FINAL_ARR1.code[i + 1] == 2) << "lamp c" << i + 1;
}

// ============================================================================ the room views

TEST(Level2Rooms, ArrowsWalkA1ToA3AndA4OnlyOpensWithZoom10) {
    Game g;
    g.startRun();
    // One tap, the room view it should lead to, and which arrows should show there.
    struct Step {
        const char* tap;
        const char* room;
        bool right, left, up;
    };
    // Goes to a3 and back, so a2 is checked when entered from either side. The Up arrow stays
    // hidden all the way because flag 10 is not set in this run.
    const std::vector<Step> road{{"RightBtn", "a2", true, true, false},
                                 {"RightBtn", "a3", false, true, false},
                                 {"LeftBtn", "a2", true, true, false},
                                 {"LeftBtn", "a1", true, false, false}};
    EXPECT_TRUE(g.clip("RightBtn")->visible);
    EXPECT_FALSE(g.clip("LeftBtn")->visible);
    EXPECT_FALSE(g.clip("UpBtn")->visible);
    for (const Step& s : road) {
        g.tap(s.tap);
        ASSERT_EQ(g.stageLabel(), s.room) << "after " << s.tap;
        EXPECT_EQ(g.clip("RightBtn")->visible, s.right) << "room view " << s.room;
        EXPECT_EQ(g.clip("LeftBtn")->visible, s.left) << "room view " << s.room;
        EXPECT_EQ(g.clip("UpBtn")->visible, s.up) << "room view " << s.room;
        EXPECT_FALSE(g.clip("DownBtn")->visible) << "room view " << s.room;
        // GME_FRAME is the row number for the arrow tables, so it has to follow the stage on every
        // move.
        EXPECT_EQ(g.level().GME_FRAME, g.stageClip()->currentFrame());
    }
}

TEST(Level2Rooms, UpArrowOfA2OpensOnceAndLeadsToA4WhoseLeftArrowLeadsBack) {
    Game g;
    g.startRun();
    Level2& l = g.level();
    l.HIT_ID_ARR[10] = 1;  // zoom 10 has closed itself after its dial
    // Run by hand with flag 10 already set, to show that the check waits for a2. Were flag 52 used
    // up in a1, the arrow would never be switched on in a2.
    l.CLIP_PROCESS_FUN();  // in a1 nothing changes
    EXPECT_EQ(l.HIT_ID_ARR[52], 0);
    EXPECT_FALSE(g.clip("UpBtn")->visible);

    g.tap("RightBtn");
    ASSERT_EQ(g.stageLabel(), "a2");
    EXPECT_TRUE(g.clip("UpBtn")->visible) << "shown at once on entering a2";
    // Two things change together: GME_BTNARR[3][3], the switch of a2's Up arrow, goes on, and flag
    // 52 records that this has been done.
    EXPECT_EQ(l.HIT_ID_ARR[52], 1);
    EXPECT_EQ(l.GME_BTNARR[3][3], 1);

    // Once done, it is done: the flag 52 keeps the arrow's switch from being made again.
    l.GME_BTNARR[3][3] = 0;
    // Flag 10 is still set here, so only flag 52 holds the check back from switching the arrow on
    // again.
    l.CLIP_PROCESS_FUN();
    EXPECT_FALSE(g.clip("UpBtn")->visible);
    // Switched on again by hand, as the tap below needs the arrow.
    l.GME_BTNARR[3][3] = 1;
    l.CLIP_PROCESS_FUN();

    g.tap("UpBtn");
    ASSERT_EQ(g.stageLabel(), "a4");
    EXPECT_FALSE(g.clip("RightBtn")->visible);
    EXPECT_TRUE(g.clip("LeftBtn")->visible);
    EXPECT_FALSE(g.clip("UpBtn")->visible);
    g.tap("LeftBtn");
    EXPECT_EQ(g.stageLabel(), "a2") << "a4's Left arrow leads to a2, not a3";
}

TEST(Level2Rooms, ResumedRunKeepsTheUpArrow) {
    Game g;
    g.startRun();
    g.level().HIT_ID_ARR[10] = 1;
    g.tap("RightBtn");
    ASSERT_TRUE(g.clip("UpBtn")->visible);
    // Leaves the run through the home dialog; LOADBTN then picks it up from the store.
    g.tap("HOME_BTN");
    g.tap("HomeMc/hmeYesBtn");
    g.enterLevel();
    g.tap("LOADBTN");
    ASSERT_EQ(g.stageLabel(), "a2") << "the run resumes in the room view it was left in";
    EXPECT_TRUE(g.clip("UpBtn")->visible);
    // Flag and switch must both survive. With flag 52 set the check does not make the switch
    // again, so a run that kept only the flag would come back with the way to a4 closed.
    EXPECT_EQ(g.level().HIT_ID_ARR[52], 1);
    EXPECT_EQ(g.level().GME_BTNARR[3][3], 1);
}

TEST(Level2Rooms, RoomPickUpsAreOfferedInTheirRoomViews) {
    Game g;
    g.startRun();
    Level2& l = g.level();
    // Set up front so that passing through a2 switches on the Up arrow, needed later to reach a4.
    l.HIT_ID_ARR[10] = 1;
    struct Room {
        int n;
        const char* arrow;  // the arrow that leads there from the room before
        std::vector<int> items;
    };
    const std::vector<Room> rooms{{1, nullptr, {2}}, {2, "RightBtn", {29}}, {3, "RightBtn", {20}}};
    for (const Room& r : rooms) {
        // Room view a1 has no arrow, as the run already starts there.
        if (r.arrow) g.tap(r.arrow);
        ASSERT_EQ(g.stageLabel(), "a" + std::to_string(r.n));
        for (int item : r.items) {
            const std::string obj = "Clip" + std::to_string(r.n) + "/obj" + std::to_string(item) + "_0";
            g.tap(obj);
            // Gives the pick-up time to finish before the strip is looked at.
            g.wait(700);
            EXPECT_FALSE(g.clip(obj)->visible) << obj;
            EXPECT_TRUE(g.holds(item)) << "item " << item;
        }
    }
    // a4 cannot be reached from a3 directly: the road goes Left to a2 and then Up, which is why it
    // stands outside the loop.
    g.tap("LeftBtn");
    g.tap("UpBtn");
    ASSERT_EQ(g.stageLabel(), "a4");
    for (int item : {26, 27}) {
        g.tap("Clip4/obj" + std::to_string(item) + "_0");
        g.wait(700);
        EXPECT_TRUE(g.holds(item)) << "item " << item;
    }
    // The strip lists the newest item first. Taken in the order 2, 29, 20, 26, 27, they read
    // backwards here.
    EXPECT_EQ(l.GME_ARRAY, (std::vector<int>{27, 26, 20, 29, 2}));
}

// Every zoom but the way out stops opening once its row is done; the way out stays open.
TEST(Level2Rooms, EveryZoomButTheWayOutFinishes) {
    Game g;
    g.startRun();
    Level2& l = g.level();
    // Fulfils every condition at once, flags here and items below, rather than playing the level
    // through.
    for (std::size_t f = 1; f <= 52; ++f) l.HIT_ID_ARR[f] = 1;
    for (int f : {25, 50, 51}) l.HIT_ID_ARR[static_cast<std::size_t>(f)] = 0;  // the door is still shut
    for (std::size_t n = 1; n <= 38; ++n) l.OBJECTTAKE_ARR[n][1] = 1;
    // Room view and its last zoom; the first one follows from the room before, so a2 runs from 8 +
    // 1 = 9 to 15.
    const std::vector<std::pair<int, int>> rooms{{1, 8}, {2, 15}, {3, 22}, {4, 28}};
    int first = 1;
    for (const auto& [n, last] : rooms) {
        g.showRoom(n);
        ASSERT_EQ(g.stageLabel(), "a" + std::to_string(n));
        for (int z = first; z <= last; ++z) {
            const bool exit = z == 27;
            // Read only after the room view has been shown. Zoom 27 stays at 0 although all items
            // are taken, because its completion row is empty.
            EXPECT_EQ(l.COMPLETE_ARR[static_cast<std::size_t>(z)], exit ? 0 : 1) << "zoom " << z;
            // A finished zoom's hotspot takes no more taps, so buttonMode is the opposite of the
            // completion mark.
            EXPECT_EQ(g.room(n)->child("m" + std::to_string(z))->buttonMode, exit) << "zoom " << z;
        }
        first = last + 1;
    }
}

// ============================================================================ the inspection window

// Entries 1, 6 and 7: a tap on the lid, then the item at "a3", then the pick-up at "a5",
// which uses the inspection item up while the entry stays shown.
TEST(Level2Window, TapThenDropEntriesTakeTheirItemOnlyAfterTheTap) {
    // looked is the inspection item that opens the entry, item the one dropped into it, gives the
    // one it offers. In the first case item 37 opens entry 1, the tap sets flag 44, item 7 sets
    // flag 45 and item 30 comes out.
    struct Case {
        int entry, looked, item, gives, tapFlag, dropFlag;
    };
    for (const Case& c : std::vector<Case>{{1, 37, 7, 30, 44, 45}, {6, 38, 8, 31, 46, 47}, {7, 13, 9, 32, 48, 49}}) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        // A fresh game for each case, so that no flag or item of the entry before can help this
        // one.
        Game g;
        g.startRun();
        g.give({c.looked, c.item});
        const std::string in = "in_" + std::to_string(c.entry);
        const std::string md = "md" + std::to_string(c.item);
        const std::string obj = in + "/obj" + std::to_string(c.gives) + "_0";
        // Pressing and releasing an inspection item opens its entry. The first drag comes at "a1",
        // while the item's rule wants "a3", so it must change nothing; after the tap the same item
        // is accepted. Each step waits until input is unlocked, as a tap during the animation
        // would be refused.
        RUN_L2(g, "press md" + std::to_string(c.looked) + "\nrelease md" + std::to_string(c.looked) +
                      "\nexpect IN_WIN_PAN label a" + std::to_string(c.entry) + "\nexpect " + in +
                      " label a1\n"
                      "# the item before the tap: it goes back to the strip\n"
                      "drag " + md + " " + in + "/clickmc\nexpect " + in + " label a1\nexpect " + md +
                      " visible\n"
                      "tap " + in + "/clickmc\nexpect locked\nwait until " + in + " label a3\nexpect unlocked\n"
                      "drag " + md + " " + in + "/hitMc\nexpect locked\nwait until " + in +
                      " label a5\nexpect unlocked\n"
                      "expect " + obj + " visible\ntap " + obj + "\nwait 700\nexpect IN_WIN_PAN label a" +
                      std::to_string(c.entry) + "\ntap CloseBtn\nexpect IN_WIN_PAN label empty\n");
        Level2& l = g.level();
        EXPECT_EQ(l.HIT_ID_ARR[static_cast<std::size_t>(c.tapFlag)], 1);
        EXPECT_EQ(l.HIT_ID_ARR[static_cast<std::size_t>(c.dropFlag)], 1);
        EXPECT_FALSE(g.holds(c.item)) << "the item is used up";
        EXPECT_FALSE(g.holds(c.looked)) << "the inspection item is used up once its content is taken";
        EXPECT_TRUE(g.holds(c.gives));
    }
}

// Entries 2 and 4: the item at "a1", then the pick-up at "a3". Another entry does not take it.
TEST(Level2Window, DropEntriesTakeTheirItemOnlyInTheirOwnEntry) {
    struct Case {
        int entry, looked, item, gives, dropFlag, other;  // other: an inspection item of another entry
    };
    // The other item opens an entry that is also at "a1", the label the dropped item wants. Only
    // the entry number can turn the drop down: item 10 belongs to entry 2 and is tried on entry 4
    // first, item 18 the other way round.
    for (const Case& c : std::vector<Case>{{2, 2, 10, 33, 39, 29}, {4, 29, 18, 34, 41, 2}}) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        Game g;
        g.startRun();
        g.give({c.other, c.looked, c.item});
        const std::string md = "md" + std::to_string(c.item);
        const std::string in = "in_" + std::to_string(c.entry);
        const std::string otherMd = "md" + std::to_string(c.other);
        // The wrong entry has to be closed before the right one is opened, because an inspection
        // item pressed while another entry shows does nothing.
        RUN_L2(g, "press " + otherMd + "\nrelease " + otherMd + "\ndrag " + md +
                      " IN_WIN_PAN\nexpect " + md + " visible\ntap CloseBtn\n"
                      "press md" + std::to_string(c.looked) + "\nrelease md" + std::to_string(c.looked) +
                      "\nexpect " + in + " label a1\n"
                      "drag " + md + " " + in + "/hitMc\nexpect locked\nwait until " + in +
                      " label a3\nexpect unlocked\n"
                      "tap " + in + "/obj" + std::to_string(c.gives) + "_0\nwait 700\n");
        Level2& l = g.level();
        EXPECT_EQ(l.HIT_ID_ARR[static_cast<std::size_t>(c.dropFlag)], 1);
        EXPECT_FALSE(g.holds(c.item));
        EXPECT_FALSE(g.holds(c.looked));
        EXPECT_TRUE(g.holds(c.gives));
        // The turned-down drop must not have used up the inspection item of the other entry.
        EXPECT_TRUE(g.holds(c.other));
    }
}

// Entry 3: the tap opens the way for item 16 at m33; the scroll stays in the strip and shows
// its text whenever it is opened again.
TEST(Level2Window, Entry3TapIsRememberedAndKeepsItem17) {
    Game g;
    g.startRun();
    g.give({17});
    // Closing and reopening is the point: the second time the entry goes straight to "a3" with
    // input unlocked, with no second tap.
    RUN_L2(g, R"(
press md17
release md17
expect in_3 label a1
tap in_3/clickmc
expect locked
wait until in_3 label a3
expect unlocked
tap CloseBtn
press md17
release md17
expect in_3 label a3
expect unlocked
)");
    // This is the flag that the gated rule of item 16 asks for.
    EXPECT_EQ(g.level().HIT_ID_ARR[40], 1);
    EXPECT_TRUE(g.holds(17)) << "item 17 stays until item 16 is used on m33";
}

// Entry 5: showing it is enough for zoom 6's clue; the photo stays.
TEST(Level2Window, Entry5SetsTheClueFlagTheMomentItShows) {
    Game g;
    g.startRun();
    g.give({28});
    // Having the photo in the strip is not enough; the flag is still clear until the entry shows.
    EXPECT_EQ(g.level().HIT_ID_ARR[42], 0);
    RUN_L2(g, "press md28\nrelease md28\nexpect IN_WIN_PAN label a5\nexpect in_5 label a1\n");
    EXPECT_EQ(g.level().HIT_ID_ARR[42], 1);
    EXPECT_TRUE(g.holds(28));
}

// An inspection item pressed while another entry shows does nothing and starts no drag.
TEST(Level2Window, AnotherInspectionItemPressedWhileAnEntryShowsDoesNothing) {
    Game g;
    g.startRun();
    g.give({37, 2});
    // Items 37 and 2 open entries 1 and 2, so the second press asks for a different entry from the
    // one shown.
    RUN_L2(g, "press md37\nrelease md37\nexpect IN_WIN_PAN label a1\npress md2\n");
    // The script above ends on a press without a release, so that the state can be read while the
    // finger is still down.
    EXPECT_FALSE(g.level().PAN_PRESSED) << "no ghost follows the finger";
    EXPECT_FALSE(g.level().dragOpen());
    // Moving and letting go afterwards must not turn the ignored press into a drag or a change of
    // entry.
    RUN_L2(g, "move 400 300\nrelease 400 300\nexpect IN_WIN_PAN label a1\nexpect in_1 label a1\nexpect md2 visible\n");
    EXPECT_TRUE(g.holds(2));
}

// A shown entry takes its state from the flags: with its steps done it offers its pick-up.
TEST(Level2Window, EntriesShowTheStateTheirFlagsGive) {
    Game g;
    g.startRun();
    g.give({13});
    // Flags 48 and 49 are the tap and the drop of entry 7. Set before the entry is first shown,
    // they stand for a run in which both steps were done but item 32 was left inside.
    g.level().HIT_ID_ARR[48] = 1;
    g.level().HIT_ID_ARR[49] = 1;
    RUN_L2(g, R"(
press md13
release md13
expect in_7 label a5
expect in_7/obj32_0 visible
expect unlocked
)");
    // Being visible is not enough: the pick-up must also take taps, or the item could never be
    // had.
    EXPECT_TRUE(g.clip("IN_WIN_PAN/in_7/obj32_0")->buttonMode);
}

}  // namespace
