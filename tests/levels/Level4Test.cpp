// Level 4: its tables, its room views, its art and its six inspection-window entries.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Level4Harness.h"

namespace {

using l4::Game;

// ============================================================================ the tables

const LevelData& data() {
    // Built once, on the first call, and shared by the tests as their expected values. It is a
    // const copy, so a test that changes the tables of a running level leaves it as it was.
    static const LevelData d = Level4::DATA();
    return d;
}

// Gives a pointer to the item's rule when that rule is of kind T and null when it is of another
// kind, so callers assert the pointer before reading through it. An item number past the end of
// the table throws from at().
template <typename T>
const T* rule(const std::vector<DropRule>& rules, int item) {
    return std::get_if<T>(&rules.at(static_cast<std::size_t>(item)));
}
template <typename T>
const T* rule(int item) {
    return rule<T>(data().OBJECT_PROC_ARR, item);
}

TEST(Level4Data, SizesStoreVariantAndStartingValues) {
    const LevelData& d = data();
    EXPECT_EQ(d.variant.level, 4);
    EXPECT_EQ(d.variant.storeName, "zorvik4");
    EXPECT_TRUE(d.variant.saveLoadPressed);
    EXPECT_TRUE(d.variant.upArrowMoves) << "a4 is reached by the Up arrow of a2";
    EXPECT_EQ(d.GME_TOTAL, 21);
    // Entry 0 is a filler so that an item's number is also its index: 21 items need 22 rows. The
    // size is asserted, not just expected, because the loop below indexes up to 21.
    ASSERT_EQ(d.OBJECTTAKE_ARR.size(), 22u);
    EXPECT_TRUE(d.OBJECTTAKE_ARR[0].empty());
    for (int n = 1; n <= 21; ++n) {
        // Item 15 comes in three pieces, marked as taken at indexes 1 to 3 of its row. Pieces 1, 2
        // and 3 are what finish zooms 13, 16 and 3, as the completion rows further down show.
        const std::vector<int> row = n == 15 ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{0, 0};
        EXPECT_EQ(d.OBJECTTAKE_ARR[static_cast<std::size_t>(n)], row) << "item " << n;
    }
    EXPECT_EQ(d.HIT_ID_ARR, std::vector<int>(38, 0));
    std::vector<int> complete(24, 0);
    // A 1 keeps a zoom shut, whether it is still locked or already finished. A fresh run has it
    // only for the two zooms that a room prop opens.
    complete[10] = complete[17] = 1;
    EXPECT_EQ(d.COMPLETE_ARR, complete) << "23 zooms, 10 and 17 locked; the room props have no entry";
    EXPECT_EQ(d.ZOOM_COND_ARR.size(), 24u);
    EXPECT_EQ(d.OBJECT_PROC_ARR.size(), 22u);
}

TEST(Level4Data, DropRulesOfEachKind) {
    // zoom drop rules with one target: item -> hit flag, zoom, label
    const std::vector<std::tuple<int, int, int, std::string>> zoomRows{
        {1, 28, 6, "a1"},   {5, 14, 4, "a1"},   {6, 17, 2, "a1"},   {9, 29, 7, "a1"},  {14, 23, 12, "a1"},
        {16, 26, 11, "a1"}, {17, 30, 7, "a2"},  {19, 32, 22, "a1"}, {21, 36, 18, "a1"}};
    // The lists inside a rule also start with a filler, so a single target stands at index 1: item
    // 1 has hit {0, 28} and zoom {0, 6}, meaning that its use in zoom 6 sets flag 28.
    for (const auto& [item, hit, zoom, label] : zoomRows) {
        const ZoomDrop* r = rule<ZoomDrop>(item);
        ASSERT_TRUE(r) << "item " << item << " has a zoom drop rule";
        EXPECT_EQ(r->hit, (IntList{0, hit})) << "item " << item;
        EXPECT_EQ(r->zoom, (IntList{0, zoom})) << "item " << item;
        EXPECT_EQ(r->label, (LabelList{"", label})) << "item " << item;
    }
    // The three lists run in parallel: index 1 pairs flag 2 with zoom 3, index 2 pairs flag 3 with
    // zoom 13. Reordering one list alone would set the wrong flag for a zoom.
    const ZoomDrop* two = rule<ZoomDrop>(2);
    ASSERT_TRUE(two) << "item 2 goes into zooms 3 and 13";
    EXPECT_EQ(two->hit, (IntList{0, 2, 3}));
    EXPECT_EQ(two->zoom, (IntList{0, 3, 13}));
    EXPECT_EQ(two->label, (LabelList{"", "a1", "a1"}));

    const std::vector<std::tuple<int, int, int, int>> roomRows{{3, 10, 24, 3}, {12, 22, 25, 4}};
    for (const auto& [item, hit, prop, frame] : roomRows) {
        const RoomDrop* r = rule<RoomDrop>(item);
        ASSERT_TRUE(r) << "item " << item;
        EXPECT_EQ(r->hit, (IntList{0, hit})) << "item " << item;
        EXPECT_EQ(r->prop, (IntList{0, prop})) << "item " << item;
        EXPECT_EQ(r->label, (LabelList{"", "a1"})) << "item " << item;
        EXPECT_EQ(r->frame, (IntList{0, frame})) << "item " << item;
    }

    // The three slots lie in the same zoom and take pieces while it shows label a2. Each slot has
    // a flag of its own, 7 to 9, and flag 6 is kept apart from them as the final one.
    const PieceDrop* pieces = rule<PieceDrop>(15);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pieces->slotHit, (IntList{0, 7, 8, 9}));
    EXPECT_EQ(pieces->prefix, (LabelList{"", "s", "s", "s"}));
    EXPECT_EQ(pieces->zoom, (IntList{0, 5, 5, 5}));
    EXPECT_EQ(pieces->label, (LabelList{"", "a2", "a2", "a2"}));
    EXPECT_EQ(pieces->finalHit, 6);

    const std::vector<std::tuple<int, int, int>> windowRows{{11, 21, 4}, {18, 31, 5}};
    for (const auto& [item, hit, entry] : windowRows) {
        const WindowDrop* r = rule<WindowDrop>(item);
        ASSERT_TRUE(r) << "item " << item;
        EXPECT_EQ(r->hit, (IntList{0, hit})) << "item " << item;
        EXPECT_EQ(r->entry, (IntList{0, entry})) << "item " << item;
        EXPECT_EQ(r->label, (LabelList{"", "a1"})) << "item " << item;
    }
    // The sum is 9 zoom rows, item 2, 2 room rows, item 15, 2 window rows and the 6 inspection
    // items, which makes 21. A new item has to enter one of these groups or the count fails.
    EXPECT_EQ(zoomRows.size() + 1 + roomRows.size() + 1 + windowRows.size() + 6, 21u)
        << "every item has its rule, but for the six that are looked at";
}

// The inspection items are exactly the items without a rule, and no two uses set one flag.
TEST(Level4Data, InspectionItemsAreNeverDraggedAndEveryUseHasItsOwnFlag) {
    const LevelData& d = data();
    EXPECT_EQ(d.GME_IN_WIN_ARR, (std::vector<int>{0, 4, 7, 8, 13, 10, 20}));
    // The leading 0 of the list is skipped; otherwise 0 would be counted among the looked-at
    // items.
    const std::set<int> looked{d.GME_IN_WIN_ARR.begin() + 1, d.GME_IN_WIN_ARR.end()};
    std::map<int, int> setBy;  // hit flag -> the item whose use sets it
    for (int n = 1; n <= 21; ++n) {
        const DropRule& r = d.OBJECT_PROC_ARR[static_cast<std::size_t>(n)];
        EXPECT_EQ(std::holds_alternative<NoDrop>(r), looked.count(n) == 1) << "item " << n;
        // At most one of the four branches below fills this list, since a rule holds one kind at a
        // time. For an inspection item it stays empty and the inner loop does nothing.
        std::vector<int> flags;
        if (auto z = std::get_if<ZoomDrop>(&r)) flags.assign(z->hit.begin() + 1, z->hit.end());
        if (auto z = std::get_if<RoomDrop>(&r)) flags = {z->hit[1]};
        if (auto z = std::get_if<WindowDrop>(&r)) flags = {z->hit[1]};
        if (auto z = std::get_if<PieceDrop>(&r)) flags = {z->slotHit[1], z->slotHit[2], z->slotHit[3], z->finalHit};
        for (int f : flags) {
            // When the flag is already in the map, emplace leaves the first entry in place and
            // returns false, so the message names the earlier item as well as the current one.
            EXPECT_TRUE(setBy.emplace(f, n).second) << "flag " << f << " is set by items " << setBy[f] << " and " << n;
            EXPECT_TRUE(f >= 1 && f <= 37) << "item " << n;
        }
    }
    EXPECT_EQ(setBy.size(), 19u);  // 13 items of one use, item 2 with two, item 15 with four

    struct Entry {
        int kind;
        std::string ref;
    };
    // Entries 1, 3, 4 and 5 have kind 0 and name the item found inside: 5, 11, 12 and 19, the same
    // ones the window tests below pick up. Entries 2 and 6 only give a clue and have kind 1 with
    // "0".
    const std::vector<Entry> entries{{0, "5"}, {1, "0"}, {0, "11"}, {0, "12"}, {0, "19"}, {1, "0"}};
    ASSERT_EQ(d.GME_IN_WIN_OBJ_ARR.size(), 7u);
    for (std::size_t k = 1; k <= 6; ++k) {
        EXPECT_EQ(d.GME_IN_WIN_OBJ_ARR[k].kinds, std::vector<int>{entries[k - 1].kind}) << "entry " << k;
        EXPECT_EQ(d.GME_IN_WIN_OBJ_ARR[k].refs, std::vector<std::string>{entries[k - 1].ref}) << "entry " << k;
    }
}

// Writes a row as text so that a whole row is compared at once: a Take condition on item 15, piece
// 3 becomes "item15.3", any other source becomes "flag16" and the like. Conditions are joined by
// spaces, so an extra one in a row shows up as a mismatch too.
std::string describe(const ZoomCondRow& row) {
    std::string s;
    for (const ZoomCond& c : row) {
        if (!s.empty()) s += " ";
        s += c.source == ZoomCond::Take ? "item" + std::to_string(c.a) + "." + std::to_string(c.b)
                                        : "flag" + std::to_string(c.a);
    }
    return s;
}

TEST(Level4Data, CompletionRows) {
    // The position in this list is the zoom's number, with an empty filler at 0. Zoom 10, for
    // example, is finished by flag 12 and zoom 17 by taking item 14, which the room view tests
    // rely on.
    const std::vector<std::string> expected{
        "",         "item1.1",  "item7.1",  "item15.3", "flag16",   "item3.1",  "item17.1", "item10.1",
        "item2.1",  "item6.1",  "flag12",   "flag27",   "flag23",   "item15.1", "item8.1",  "item4.1",
        "item15.2", "item14.1", "flag36",   "item16.1", "item9.1",  "item20.1", "flag33",   "item21.1"};
    ASSERT_EQ(data().ZOOM_COND_ARR.size(), expected.size());
    for (std::size_t z = 1; z < expected.size(); ++z)
        EXPECT_EQ(describe(data().ZOOM_COND_ARR[z]), expected[z]) << "zoom " << z;
}

TEST(Level4Data, ArrowsLabelsAndRooms) {
    const LevelData& d = data();
    ASSERT_EQ(d.GME_BTNARR.size(), 6u);
    EXPECT_TRUE(d.GME_BTNARR[0].empty() && d.GME_BTNARR[1].empty());
    EXPECT_EQ(d.GME_BTNARR[2], (std::vector<int>{0, 1, 0, 0, 0}));
    // The row is the frame of the room view, with a1 on frame 2, so row 3 is a2. Columns 1, 2 and
    // 3 are the Right, Left and Up arrows. The label table already holds "a4" for a2's Up arrow,
    // so switching this one cell to 1 is enough to open the way.
    EXPECT_EQ(d.GME_BTNARR[3], (std::vector<int>{0, 1, 1, 0, 0})) << "a2's Up arrow starts off";
    EXPECT_EQ(d.GME_BTNARR[4], (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(d.GME_BTNARR[5], (std::vector<int>{0, 0, 1, 0, 0}));
    ASSERT_EQ(d.GME_LBLARR.size(), 6u);
    EXPECT_EQ(d.GME_LBLARR[2], (LabelList{"", "a2", "0", "0", "0"}));
    EXPECT_EQ(d.GME_LBLARR[3], (LabelList{"", "a3", "a1", "a4", "0"}));
    EXPECT_EQ(d.GME_LBLARR[4], (LabelList{"", "0", "a2", "0", "0"}));
    EXPECT_EQ(d.GME_LBLARR[5], (LabelList{"", "0", "a2", "0", "0"})) << "a4 leads back to a2";
    ASSERT_EQ(d.ROOMS.size(), 5u);
    // The ranges cover only the zooms. Props m24 and m25 stand in a2 and a3 but are left out,
    // because they have no scene to open.
    const std::vector<std::tuple<int, int, std::vector<int>>> rooms{
        {1, 7, {}}, {8, 12, {13}}, {13, 18, {}}, {19, 23, {18}}};
    for (std::size_t n = 1; n <= 4; ++n) {
        const auto& [first, last, items] = rooms[n - 1];
        EXPECT_EQ(d.ROOMS[n].first, first) << "room view a" << n;
        EXPECT_EQ(d.ROOMS[n].last, last) << "room view a" << n;
        EXPECT_EQ(d.ROOMS[n].items, items) << "room view a" << n;
        // Room views without loose items pass whatever their itemsAfterShots says; the order
        // matters only for a2 and a4, which hold items 13 and 18.
        EXPECT_TRUE(items.empty() || d.ROOMS[n].itemsAfterShots) << "room view a" << n << ": after its binders";
    }
}

TEST(Level4Data, EveryItemHasItsOwnWordAndColour) {
    std::set<std::string> words, colours;
    for (std::size_t n = 1; n < L4_ITEM_LOOK.size(); ++n) {
        const std::string w = L4_ITEM_LOOK[n].word, c = L4_ITEM_LOOK[n].color;
        EXPECT_FALSE(w.empty()) << "item " << n;
        EXPECT_LE(w.size(), 8u) << "item " << n << ": the word fits on a pick-up";
        EXPECT_EQ(c.size(), 7u) << "item " << n;
        EXPECT_TRUE(words.insert(w).second) << "word " << w << " twice";
        EXPECT_TRUE(colours.insert(c).second) << "colour " << c << " twice";
    }
    // The loop takes its bound from the table itself, so this count is what catches a missing or
    // surplus item.
    EXPECT_EQ(words.size(), 21u);
}

// A new run puts back every table the last run changed.
TEST(Level4Data, ResetRestoresEveryTable) {
    Game g;
    g.startRun();
    Level4& l = g.level();
    l.HIT_ID_ARR[24] = 1;
    l.GME_BTNARR[3][3] = 1;
    l.COMPLETE_ARR[10] = 0;
    // Zoom 10 goes from locked to open and zoom 4 from open to finished, so a reset that only
    // cleared the table, or only set the locks again, would fail the comparison.
    l.COMPLETE_ARR[4] = 1;
    l.OBJECTTAKE_ARR[15][2] = 1;
    l.GME_ARRAY = {15};
    l.GAME_RESET_FUN();
    EXPECT_EQ(l.HIT_ID_ARR, data().HIT_ID_ARR);
    EXPECT_EQ(l.GME_BTNARR, data().GME_BTNARR);
    EXPECT_EQ(l.COMPLETE_ARR, data().COMPLETE_ARR) << "zooms 10 and 17 are locked again";
    EXPECT_EQ(l.OBJECTTAKE_ARR, data().OBJECTTAKE_ARR);
    EXPECT_TRUE(l.GME_ARRAY.empty());
    EXPECT_EQ(l.GME_TOTAL, 21);
    // Frame 2 is room view a1, where a run begins.
    EXPECT_EQ(l.GME_FRAME, 2);
}

// ============================================================================ the art


// Every hotspot has its labels, its scene and its closed look, the turntable (m24) and the
// gate (m25) their own labels (the rest of the stage clip is checked with the other levels' in
// LevelArtTest).
TEST(Level4Art, HotspotsHoldTheirScenesAndClosedLooks) {
    const pf::Symbol& stage = l4::gameArt()->get("MainGameMc4");
    for (int z = 1; z <= 25; ++z) {
        const pf::Placement* room = placed(stage, "Clip" + std::to_string(Game::roomOf(z)));
        ASSERT_TRUE(room) << "m" << z;
        const pf::Placement* m = placed(*room->symbol, "m" + std::to_string(z));
        ASSERT_TRUE(m) << "m" << z;
        // The props have resting states beyond the two labels of a zoom hotspot: m24 comes to rest
        // on a3 and m25 on a4 once their item is in place.
        const int labels = z == 24 ? 3 : z == 25 ? 4 : 2;
        for (int j = 1; j <= labels; ++j)
            EXPECT_TRUE(m->symbol->frameOfLabel("a" + std::to_string(j))) << "m" << z << " a" << j;
        if (z <= 23) {
            EXPECT_TRUE(placed(*m->symbol, "m" + std::to_string(z) + "_1")) << "m" << z << " has its scene";
        }
        // Zoom 10 is exempt from the closed look, and the props from both checks.
        if (z <= 23 && z != 10) {
            EXPECT_TRUE(placed(*m->symbol, "m" + std::to_string(z) + "_2")) << "m" << z << " has its closed look";
        }
    }
}

// ============================================================================ the room views

TEST(Level4Rooms, ArrowsOfAFreshRun) {
    Game g;
    g.startRun();
    struct Step {
        const char* tap;
        const char* room;
        bool right, left, up;
    };
    EXPECT_TRUE(g.clip("RightBtn")->visible);
    EXPECT_FALSE(g.clip("LeftBtn")->visible);
    EXPECT_FALSE(g.clip("UpBtn")->visible);
    EXPECT_FALSE(g.clip("DownBtn")->visible);
    // The walk goes a1, a2, a3 and back, so a1 and a2 are each entered at least once from the
    // right and a2 from both sides. Up stays hidden in a2 throughout, since nothing in this run
    // sets flag 24.
    const std::vector<Step> road{{"RightBtn", "a2", true, true, false},
                                 {"RightBtn", "a3", false, true, false},
                                 {"LeftBtn", "a2", true, true, false},
                                 {"LeftBtn", "a1", true, false, false}};
    for (const Step& s : road) {
        g.tap(s.tap);
        ASSERT_EQ(g.stageLabel(), s.room) << "after " << s.tap;
        EXPECT_EQ(g.clip("RightBtn")->visible, s.right) << "room view " << s.room;
        EXPECT_EQ(g.clip("LeftBtn")->visible, s.left) << "room view " << s.room;
        EXPECT_EQ(g.clip("UpBtn")->visible, s.up) << "room view " << s.room;
        EXPECT_FALSE(g.clip("DownBtn")->visible) << "room view " << s.room;
        // The level's own frame number must follow the stage, because it is the row used in the
        // arrow tables: a3, for example, is frame 4.
        EXPECT_EQ(g.level().GME_FRAME, g.stageClip()->currentFrame());
    }
}

// Flag 24 is set by zoom 12's closed look while a2 shows: the arrow comes with a2's next
// showing, leads to a4, and stays after a resume.
TEST(Level4Rooms, UpArrowOfA2ShowsOnceFlag24IsSetAndLeadsToA4) {
    Game g;
    g.startRun();
    Level4& l = g.level();
    l.HIT_ID_ARR[24] = 1;
    // Showing a1 with the flag already set must leave the arrow table alone; the cell is written
    // when a2 itself is shown, as the next step checks.
    g.showRoom(1);  // in a1 nothing changes
    EXPECT_EQ(l.GME_BTNARR[3][3], 0);

    g.tap("RightBtn");
    ASSERT_EQ(g.stageLabel(), "a2");
    EXPECT_TRUE(g.clip("UpBtn")->visible);
    EXPECT_EQ(l.GME_BTNARR[3][3], 1);

    g.tap("UpBtn");
    ASSERT_EQ(g.stageLabel(), "a4");
    EXPECT_FALSE(g.clip("RightBtn")->visible);
    EXPECT_TRUE(g.clip("LeftBtn")->visible);
    EXPECT_FALSE(g.clip("UpBtn")->visible);
    g.tap("LeftBtn");
    EXPECT_EQ(g.stageLabel(), "a2") << "a4's Left arrow leads to a2";

    g.saveAndResume();
    ASSERT_EQ(g.stageLabel(), "a2");
    EXPECT_TRUE(g.clip("UpBtn")->visible);
    // The level is asked for again after the resume instead of going through l, which was bound
    // before it.
    EXPECT_EQ(g.level().GME_BTNARR[3][3], 1);
}

TEST(Level4Rooms, ZoomsTenAndSeventeenStayShutUntilTheirPropsOpenThem) {
    Game g;
    g.startRun();
    Level4& l = g.level();
    for (int z : {10, 17}) {
        g.showRoom(Game::roomOf(z));
        pf::ClipPtr m = g.room(Game::roomOf(z))->child("m" + std::to_string(z));
        EXPECT_FALSE(m->buttonMode) << "zoom " << z << " is locked";
        g.tapAt(m, "m" + std::to_string(z));
        EXPECT_EQ(l.GME_TOPCOUNT, 0) << "zoom " << z;
        l.COMPLETE_ARR[static_cast<std::size_t>(z)] = 0;  // as the prop's rest handler does
        // openZoom() changes rooms only when another one shows, so the room has to be shown again
        // explicitly here for its setup to read the changed entry and arm the hotspot.
        g.showRoom(Game::roomOf(z));
        g.openZoom(z);
        g.tap("DownBtn");
        EXPECT_EQ(l.GME_TOPCOUNT, 0);
    }
    // Once finished, they no longer open.
    l.HIT_ID_ARR[12] = 1;
    l.OBJECTTAKE_ARR[14][1] = 1;
    // Both entries are cleared although the zooms' completion conditions are now met. The 1 found
    // after showRoom() can therefore come only from the room view working out the conditions
    // afresh, not from the starting lock.
    l.COMPLETE_ARR[10] = l.COMPLETE_ARR[17] = 0;
    for (int z : {10, 17}) {
        g.showRoom(Game::roomOf(z));
        EXPECT_EQ(l.COMPLETE_ARR[static_cast<std::size_t>(z)], 1) << "zoom " << z;
        EXPECT_FALSE(g.room(Game::roomOf(z))->child("m" + std::to_string(z))->buttonMode) << "zoom " << z;
    }
}

TEST(Level4Rooms, RoomPickUpsAreOfferedAndStayTakenOnLaterVisits) {
    Game g;
    g.startRun();
    Level4& l = g.level();
    // Set before a2 is first shown, so that its Up arrow is already there when the test needs to
    // go on to a4.
    l.HIT_ID_ARR[24] = 1;
    g.tap("RightBtn");
    ASSERT_EQ(g.stageLabel(), "a2");
    g.tap("Clip2/obj13_0");
    g.wait(700);
    EXPECT_TRUE(g.holds(13));
    g.tap("UpBtn");
    ASSERT_EQ(g.stageLabel(), "a4");
    g.tap("Clip4/obj18_0");
    g.wait(700);
    EXPECT_TRUE(g.holds(18));
    // The latest pick-up stands first: item 13 was taken in a2 before item 18 in a4.
    EXPECT_EQ(l.GME_ARRAY, (std::vector<int>{18, 13}));
    g.tap("LeftBtn");
    EXPECT_FALSE(g.clip("Clip2/obj13_0")->visible);
    g.tap("UpBtn");
    EXPECT_FALSE(g.clip("Clip4/obj18_0")->visible);
}

// A run saved with a zoom open resumes with that zoom open and only the Down arrow; closing
// it arms the room view's hotspots again.
TEST(Level4Rooms, ResumeWithAZoomOpenShowsItAndDownClosesIt) {
    Game g;
    g.startRun();
    g.openZoom(1);
    g.saveAndResume();
    Level4& l = g.level();
    ASSERT_EQ(g.stageLabel(), "a1");
    // GME_TOPCOUNT holds the number of the open zoom, not a count of zooms, and is 0 when none is
    // open.
    EXPECT_EQ(l.GME_TOPCOUNT, 1);
    EXPECT_EQ(g.room(1)->child("m1")->currentLabel(), "a2");
    for (const char* arrow : {"RightBtn", "LeftBtn", "UpBtn"}) EXPECT_FALSE(g.clip(arrow)->visible) << arrow;
    EXPECT_TRUE(g.clip("DownBtn")->visible);
    g.tap("DownBtn");
    EXPECT_EQ(l.GME_TOPCOUNT, 0);
    EXPECT_EQ(g.room(1)->child("m1")->currentLabel(), "a1");
    EXPECT_TRUE(g.clip("RightBtn")->visible);
    // The seven hotspots of a1 can be checked alike because none of them starts locked and nothing
    // has been finished in this run.
    for (int z = 1; z <= 7; ++z) EXPECT_TRUE(g.room(1)->child("m" + std::to_string(z))->buttonMode) << "zoom " << z;
}

// Item 3 goes onto the prop m24 only in room view a2 with no zoom open; elsewhere it goes back.
TEST(Level4Rooms, RoomDropOfItem3TakesOnlyInA2WithNoZoomOpen) {
    Game g;
    g.startRun();
    g.give({3});
    Level4& l = g.level();
    // The drop goes to a bare stage position, since m24 cannot be named as a target from a1. Being
    // visible again afterwards means the item went back to the strip.
    RUN_L4(g, "drag md3 90 300\nexpect md3 visible\n");  // in a1, where m24 would stand in a2
    g.showRoom(2);
    g.openZoom(8);
    RUN_L4(g, "drag md3 90 300\nexpect md3 visible\n");  // the zoom covers the room
    EXPECT_EQ(l.HIT_ID_ARR[10], 0);
    g.tap("DownBtn");
    // The same drop now succeeds because the zoom is closed. Input stays locked while the prop
    // moves and is released once it rests on a3.
    RUN_L4(g, "drag md3 Clip2/m24/hitMc\nexpect locked\nwait until Clip2/m24 label a3\nexpect unlocked\n");
    EXPECT_EQ(l.HIT_ID_ARR[10], 1);
    EXPECT_FALSE(g.holds(3));
    // The room is not shown again before these checks, so the prop itself must both clear the lock
    // and arm the hotspot.
    EXPECT_EQ(l.COMPLETE_ARR[10], 0) << "zoom 10 opens at once";
    EXPECT_TRUE(g.room(2)->child("m10")->buttonMode);
}

// ============================================================================ the inspection window

// Entries 1 and 3: a tap opens them, and taking what lies inside uses the inspection item up
// while the entry stays shown.
TEST(Level4Window, TapEntriesOfferTheirItemAndUseTheInspectedItemUp) {
    struct Case {
        int entry, looked, gives, tapFlag;
    };
    // The first row reads: looking at item 4 shows entry 1, a tap there sets flag 13, and item 5
    // can then be taken.
    for (const Case& c : std::vector<Case>{{1, 4, 5, 13}, {3, 8, 11, 20}}) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        Game g;
        g.startRun();
        g.give({c.looked});
        const std::string in = "in_" + std::to_string(c.entry);
        const std::string md = "md" + std::to_string(c.looked);
        const std::string obj = in + "/obj" + std::to_string(c.gives) + "_0";
        // The window is closed and opened again between the tap and the pick-up, which shows that
        // the opened state a2 is kept and not just left on screen. The final label check makes
        // sure that using up the inspected item does not shut the window.
        RUN_L4(g, "press " + md + "\nrelease " + md + "\nexpect IN_WIN_PAN label a" + std::to_string(c.entry) +
                      "\nexpect " + in + " label a1\ntap " + in + "/clickmc\nexpect " + in +
                      " label a2\nexpect unlocked\n"
                      "tap CloseBtn\npress " + md + "\nrelease " + md + "\nexpect " + in + " label a2\n"
                      "expect " + obj + " visible\ntap " + obj + "\nwait 700\nexpect IN_WIN_PAN label a" +
                      std::to_string(c.entry) + "\n");
        Level4& l = g.level();
        EXPECT_EQ(l.HIT_ID_ARR[static_cast<std::size_t>(c.tapFlag)], 1);
        EXPECT_TRUE(g.holds(c.gives));
        EXPECT_FALSE(g.holds(c.looked)) << "the inspected item is used up once its content is taken";
    }
}

// Entries 4 and 5: the item dropped in opens them; another entry, or the closed window, does
// not take it. A zoom open underneath does not matter.
TEST(Level4Window, DropEntriesTakeTheirItemOnlyInTheirOwnEntry) {
    struct Case {
        int entry, looked, item, gives, dropFlag, other;  // other: an inspection item of another entry
    };
    // The other items, 7 and 20, belong to the clue entries 2 and 6, so looking at them uses
    // nothing up and they must still be held at the end.
    for (const Case& c : std::vector<Case>{{4, 13, 11, 12, 21, 7}, {5, 10, 18, 19, 31, 20}}) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        Game g;
        g.startRun();
        g.openZoom(1);
        g.give({c.other, c.looked, c.item});
        const std::string md = "md" + std::to_string(c.item);
        const std::string in = "in_" + std::to_string(c.entry);
        const std::string otherMd = "md" + std::to_string(c.other);
        // The item is tried three times in order: on the zoom's scene with the window closed, on
        // the window while another entry shows, and on its own entry. Only the last may take it,
        // so the first two expect it back in the strip.
        RUN_L4(g, "drag " + md + " m1_1\nexpect " + md + " visible\n"
                      "press " + otherMd + "\nrelease " + otherMd + "\ndrag " + md +
                      " IN_WIN_PAN\nexpect " + md + " visible\ntap CloseBtn\n"
                      "press md" + std::to_string(c.looked) + "\nrelease md" + std::to_string(c.looked) +
                      "\nexpect " + in + " label a1\n"
                      "drag " + md + " " + in + "/hitMc\nexpect locked\nwait until " + in +
                      " label a3\nexpect unlocked\n"
                      "tap " + in + "/obj" + std::to_string(c.gives) + "_0\nwait 700\n");
        Level4& l = g.level();
        EXPECT_EQ(l.HIT_ID_ARR[static_cast<std::size_t>(c.dropFlag)], 1);
        EXPECT_FALSE(g.holds(c.item));
        EXPECT_FALSE(g.holds(c.looked));
        EXPECT_TRUE(g.holds(c.gives));
        EXPECT_TRUE(g.holds(c.other));
        EXPECT_EQ(l.GME_TOPCOUNT, 1) << "the zoom stays open under the window";
    }
}

// Entry 2 sets its clue the moment it shows; entry 6 only after its tap. Both keep their item.
TEST(Level4Window, ClueEntriesSetTheirFlagsAndKeepTheirItems) {
    Game g;
    g.startRun();
    g.give({7, 20});
    Level4& l = g.level();
    // Showing the entry is enough here, without a tap. Flag 18 is the clue that the buttons of
    // zoom 14 need before their series counts.
    RUN_L4(g, "press md7\nrelease md7\nexpect IN_WIN_PAN label a2\nexpect in_2 label a1\n");
    EXPECT_EQ(l.HIT_ID_ARR[18], 1);
    RUN_L4(g, "tap CloseBtn\npress md20\nrelease md20\nexpect IN_WIN_PAN label a6\nexpect in_6 label a1\n");
    EXPECT_EQ(l.HIT_ID_ARR[34], 0) << "the folded map shows nothing yet";
    // The second opening must come up on a2 directly, so the map stays unfolded. Flag 34 is the
    // clue for the lock of zoom 23.
    RUN_L4(g, "tap in_6/clickmc\nexpect in_6 label a2\ntap CloseBtn\npress md20\nrelease md20\nexpect in_6 label a2\n");
    EXPECT_EQ(l.HIT_ID_ARR[34], 1);
    EXPECT_TRUE(g.holds(7));
    EXPECT_TRUE(g.holds(20));
}

// A shown entry takes its state from the flags: with its item in, it offers its pick-up at once.
TEST(Level4Window, EntriesShowTheStateTheirFlagsGive) {
    Game g;
    g.startRun();
    g.give({10});
    // The flag is set by hand and item 18 is never dropped, so the entry has only the flag to go
    // by. It must start on a3 with input free, instead of playing the opening that a real drop
    // goes through.
    g.level().HIT_ID_ARR[31] = 1;
    RUN_L4(g, "press md10\nrelease md10\nexpect in_5 label a3\nexpect in_5/obj19_0 visible\nexpect unlocked\n");
    EXPECT_TRUE(g.clip("IN_WIN_PAN/in_5/obj19_0")->buttonMode);
}

}  // namespace
