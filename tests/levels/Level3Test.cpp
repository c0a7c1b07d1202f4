// Level 3: its tables, its room views, its art and its three inspection-window entries.
#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Level3Harness.h"

namespace {

using l3::Game;

// ============================================================================ the tables

const LevelData& data() {
    // The tables are built on the first call and the same const object is returned ever after, so
    // references and pointers into it, such as those rule() hands out, stay valid for the whole
    // test run.
    static const LevelData d = Level3::DATA();
    return d;
}

// Points into data()'s table at the item's drop rule, or gives null when the item's rule is of
// another kind than T. Callers therefore assert the pointer before they read through it. An item
// number beyond the table throws from at().
template <typename T>
const T* rule(int item) {
    return std::get_if<T>(&data().OBJECT_PROC_ARR.at(static_cast<std::size_t>(item)));
}

// The tables count from 1 and keep slot 0 as filler, so 29 items make 30 entries and 28 zooms make
// 29. A table that grows by one item or zoom needs these sizes changed with it.
TEST(Level3Data, SizesStoreVariantAndStartingValues) {
    const LevelData& d = data();
    EXPECT_EQ(d.variant.level, 3);
    EXPECT_EQ(d.variant.storeName, "Zorvik312");
    EXPECT_FALSE(d.variant.zoomCheckStoresTable) << "the saved condition table is only saved and loaded";
    EXPECT_FALSE(d.variant.resetRestoresDropRules);
    EXPECT_EQ(d.GME_TOTAL, 29);
    ASSERT_EQ(d.OBJECTTAKE_ARR.size(), 30u);
    EXPECT_TRUE(d.OBJECTTAKE_ARR[0].empty());
    for (int n = 1; n <= 29; ++n)
        EXPECT_EQ(d.OBJECTTAKE_ARR[static_cast<std::size_t>(n)], (std::vector<int>{0, 0})) << "item " << n << " is single";
    // 52 zeros: flags 1 to 51 are in use and index 0 is not. No flag is set when a run begins.
    EXPECT_EQ(d.HIT_ID_ARR, std::vector<int>(52, 0));
    std::vector<int> complete(29, 0);
    // The 1 that marks a finished zoom also serves as the starting lock, since either way the
    // hotspot does not open. Unlocking means writing 0 here, as the room view tests below do.
    complete[18] = complete[26] = 1;
    EXPECT_EQ(d.COMPLETE_ARR, complete) << "28 zoom numbers; zooms 18 and 26 start locked";
    EXPECT_EQ(d.ZOOM_COND_ARR.size(), 29u);
    EXPECT_EQ(d.OBJECT_PROC_ARR.size(), 30u);
}

// The lists inside a rule run in parallel and have a filler at index 0. Item 5, for example, has
// hit {0, 14}, zoom {0, 11} and label {"", "a3"}: it is used in zoom 11 while that stands at "a3",
// and sets flag 14.
TEST(Level3Data, DropRulesOfEachKind) {
    // zoom drop rules with one target: item -> hit flag, zoom, label
    const std::vector<std::tuple<int, int, int, std::string>> zoomRows{
        {1, 25, 17, "a1"}, {2, 17, 8, "a1"},   {3, 8, 4, "a1"},    {5, 14, 11, "a3"},  {6, 13, 11, "a1"},
        {7, 21, 14, "a1"}, {9, 43, 23, "a1"},  {10, 10, 6, "a1"},  {13, 45, 23, "a5"}, {14, 42, 26, "a1"},
        {16, 15, 10, "a1"}, {17, 27, 19, "a1"}, {18, 19, 13, "a1"}, {20, 22, 14, "a3"}, {21, 38, 25, "a1"},
        {23, 44, 23, "a3"}, {24, 18, 12, "a1"}, {25, 31, 15, "a4"}, {28, 36, 24, "a1"}};
    for (const auto& [item, hit, zoom, label] : zoomRows) {
        const ZoomDrop* r = rule<ZoomDrop>(item);
        ASSERT_TRUE(r) << "item " << item << " has a zoom drop rule";
        EXPECT_EQ(r->hit, (IntList{0, hit})) << "item " << item;
        EXPECT_EQ(r->zoom, (IntList{0, zoom})) << "item " << item;
        EXPECT_EQ(r->label, (LabelList{"", label})) << "item " << item;
    }

    // the two-target items, in their order
    const ZoomDrop* key = rule<ZoomDrop>(12);
    ASSERT_TRUE(key);
    // Index k of the three lists belongs together: item 12 sets flag 1 in zoom 1 and flag 2 in
    // zoom 16. Reordering only one of the lists would pair a flag with the wrong zoom.
    EXPECT_EQ(key->hit, (IntList{0, 1, 2}));
    EXPECT_EQ(key->zoom, (IntList{0, 1, 16}));
    EXPECT_EQ(key->label, (LabelList{"", "a1", "a1"}));
    const ZoomDrop* magnet = rule<ZoomDrop>(19);
    ASSERT_TRUE(magnet);
    EXPECT_EQ(magnet->hit, (IntList{0, 5, 6}));
    EXPECT_EQ(magnet->zoom, (IntList{0, 3, 5}));
    EXPECT_EQ(magnet->label, (LabelList{"", "a1", "a1"}));

    // Item 11 is the one item used on a prop of the room itself, so its rule names a prop and a
    // stage frame where the others name a zoom.
    const RoomDrop* room = rule<RoomDrop>(11);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->hit, (IntList{0, 32}));
    EXPECT_EQ(room->prop, (IntList{0, 21}));
    EXPECT_EQ(room->label, (LabelList{"", "a1"}));
    EXPECT_EQ(room->frame, (IntList{0, 4})) << "the prop m21 stands in room view a3";

    // Each row is item, hit flag and window entry. The flags run against the entries: entry 1 has
    // flag 49, entry 2 flag 50 and entry 3 flag 51.
    const std::vector<std::tuple<int, int, int>> windowRows{{4, 51, 3}, {26, 50, 2}, {27, 49, 1}};
    for (const auto& [item, hit, entry] : windowRows) {
        const WindowDrop* r = rule<WindowDrop>(item);
        ASSERT_TRUE(r) << "item " << item;
        EXPECT_EQ(r->hit, (IntList{0, hit})) << "item " << item;
        EXPECT_EQ(r->entry, (IntList{0, entry})) << "item " << item;
        EXPECT_EQ(r->label, (LabelList{"", "a1"})) << "item " << item;
    }

    // Items 8, 15 and 22 are the inspection items, which are pressed to open the window and not
    // dropped on anything. Item 29 is offered by no clip of the level.
    for (int n : {8, 15, 22, 29})
        EXPECT_TRUE(std::holds_alternative<NoDrop>(data().OBJECT_PROC_ARR[static_cast<std::size_t>(n)])) << "item " << n;
    // 19 zoom rows, 2 items with two targets, 1 room item, 3 window items and 4 without a rule add
    // up to 29. An item added to the level without a row in this test breaks the sum.
    EXPECT_EQ(zoomRows.size() + 2 + 1 + windowRows.size() + 4, 29u) << "every item has its row";
}

// No two uses set one flag, and no use sets a flag that a script sets itself.
TEST(Level3Data, EveryUseHasItsOwnFlag) {
    const LevelData& d = data();
    std::map<int, int> setBy;  // hit flag -> the item whose use sets it
    for (int n = 1; n <= 29; ++n) {
        const DropRule& r = d.OBJECT_PROC_ARR[static_cast<std::size_t>(n)];
        std::vector<int> flags;
        // The copy starts at index 1 to leave out the filler 0, which all the rules share and
        // which would otherwise count as a flag set twice. Only zoom rules can have more than one
        // target here, so the other two kinds read index 1 alone.
        if (auto z = std::get_if<ZoomDrop>(&r)) flags.assign(z->hit.begin() + 1, z->hit.end());
        if (auto z = std::get_if<RoomDrop>(&r)) flags = {z->hit[1]};
        if (auto z = std::get_if<WindowDrop>(&r)) flags = {z->hit[1]};
        for (int f : flags) {
            // emplace leaves an existing entry as it is and reports false, so a flag used twice
            // fails here and setBy[f] still names the item that had it first.
            EXPECT_TRUE(setBy.emplace(f, n).second) << "flag " << f << " is set by items " << setBy[f] << " and " << n;
            EXPECT_TRUE(f >= 1 && f <= 51) << "item " << n;
        }
    }
    // The 27 flags set by uses and the 24 listed below, set by scenes, together fill 1 to 51 with
    // no gap. A further flag therefore needs a longer HIT_ID_ARR.
    EXPECT_EQ(setBy.size(), 27u);  // 23 items of one use, two of two uses
    // the flags that scenes set themselves (solved puzzles, end handlers, props, the door)
    for (int f : {3, 4, 7, 9, 11, 12, 16, 20, 23, 24, 26, 28, 29, 30, 33, 34, 35, 37, 39, 40, 41, 46, 47, 48})
        EXPECT_EQ(setBy.count(f), 0u) << "flag " << f;

    // The index is the window entry and the value the inspection item that opens it: item 22 opens
    // entry 1, item 8 entry 2 and item 15 entry 3. What each entry gives follows below, items 23,
    // 24 and 25 in that order.
    EXPECT_EQ(d.GME_IN_WIN_ARR, (std::vector<int>{0, 22, 8, 15}));
    const std::vector<std::string> gives{"23", "24", "25"};
    ASSERT_EQ(d.GME_IN_WIN_OBJ_ARR.size(), 4u);
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(d.GME_IN_WIN_OBJ_ARR[k].kinds, std::vector<int>{0}) << "entry " << k;
        EXPECT_EQ(d.GME_IN_WIN_OBJ_ARR[k].refs, std::vector<std::string>{gives[k - 1]}) << "entry " << k;
    }
}

// Writes a row of conditions as text, so that a whole table can be compared and a failure reads
// plainly. A Take condition on item 3, index 1, followed by one on flag 4 gives "item3.1 flag4";
// an empty row gives an empty string.
std::string describe(const ZoomCondRow& row) {
    std::string s;
    for (const ZoomCond& c : row) {
        if (!s.empty()) s += " ";
        s += c.source == ZoomCond::Take ? "item" + std::to_string(c.a) + "." + std::to_string(c.b)
                                        : "flag" + std::to_string(c.a);
    }
    return s;
}

// The index is the zoom number, and a zoom is finished when all the conditions of its row hold.
// Zoom 8 waits for flag 35, which zoom 22's safe sets, so the clue it shows can be read until the
// code has been used. Rows 21, 27 and 28 are empty because those are props.
TEST(Level3Data, CompletionRows) {
    const std::vector<std::string> expected{
        "",         "item1.1",  "item2.1",  "item3.1 flag4", "flag11",   "item4.1",  "flag12",
        "item7.1",  "flag35",   "item8.1",  "flag15",        "item10.1", "item12.1", "flag19",
        "item13.1", "item14.1", "item16.1", "item17.1",      "flag34",   "flag28",   "item28.1",
        "",         "item18.1", "item21.1", "flag36",        "flag38",   "flag42",   "",
        ""};
    ASSERT_EQ(data().ZOOM_COND_ARR.size(), expected.size());
    for (std::size_t z = 1; z < expected.size(); ++z)
        EXPECT_EQ(describe(data().ZOOM_COND_ARR[z]), expected[z]) << "zoom " << z;
}

// The arrow and label tables are indexed by stage frame, and room view aN stands at frame N + 1;
// hence rows 0 and 1 are empty and row 4 belongs to a3. Within a row, index 1 is the Right arrow
// and index 2 the Left one.
TEST(Level3Data, ArrowsLabelsAndRooms) {
    const LevelData& d = data();
    ASSERT_EQ(d.GME_BTNARR.size(), 6u);
    EXPECT_TRUE(d.GME_BTNARR[0].empty() && d.GME_BTNARR[1].empty());
    EXPECT_EQ(d.GME_BTNARR[2], (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(d.GME_BTNARR[3], (std::vector<int>{0, 1, 1, 0, 0}));
    EXPECT_EQ(d.GME_BTNARR[4], (std::vector<int>{0, 0, 1, 0, 0})) << "a3's Right arrow waits for zoom 19's door";
    EXPECT_EQ(d.GME_BTNARR[5], (std::vector<int>{0, 0, 1, 0, 0}));
    ASSERT_EQ(d.GME_LBLARR.size(), 6u);
    EXPECT_EQ(d.GME_LBLARR[2], (LabelList{"", "a2", "0", "0", "0"}));
    EXPECT_EQ(d.GME_LBLARR[3], (LabelList{"", "a3", "a1", "0", "0"}));
    // The way from a3 to a4 is in the label table from the start, though the arrow is off. Setting
    // GME_BTNARR[4][1] is then enough to open it.
    EXPECT_EQ(d.GME_LBLARR[4], (LabelList{"", "a4", "a2", "0", "0"}));
    EXPECT_EQ(d.GME_LBLARR[5], (LabelList{"", "0", "a3", "0", "0"}));
    // Unlike the arrow tables, ROOMS is indexed by the room view's own number. Each row holds the
    // first and last hotspot to arm and the items lying in the room; the ranges end at 20 and 26
    // so that the props 21, 27 and 28 stay outside.
    ASSERT_EQ(d.ROOMS.size(), 5u);
    const std::vector<std::tuple<int, int, std::vector<int>>> rooms{
        {1, 6, {5, 22}}, {7, 12, {6, 9, 26, 27}}, {13, 20, {15}}, {22, 26, {19, 20}}};
    for (std::size_t n = 1; n <= 4; ++n) {
        const auto& [first, last, items] = rooms[n - 1];
        EXPECT_EQ(d.ROOMS[n].first, first) << "room view a" << n;
        EXPECT_EQ(d.ROOMS[n].last, last) << "room view a" << n;
        EXPECT_EQ(d.ROOMS[n].items, items) << "room view a" << n;
        EXPECT_TRUE(d.ROOMS[n].pieceItems.empty()) << "room view a" << n;
        EXPECT_FALSE(d.ROOMS[n].itemsAfterShots) << "room view a" << n;
    }
}

// insert() reports false for a value already in the set, which is how a repeated word or colour
// shows up. The loop skips entry 0, the filler, and the final count of 29 words also fixes the
// length of the table.
TEST(Level3Data, EveryItemHasItsOwnWordAndColour) {
    std::set<std::string> words, colours;
    for (std::size_t n = 1; n < L3_ITEM_LOOK.size(); ++n) {
        const std::string w = L3_ITEM_LOOK[n].word, c = L3_ITEM_LOOK[n].color;
        EXPECT_FALSE(w.empty()) << "item " << n;
        EXPECT_LE(w.size(), 8u) << "item " << n << ": the word fits on a pick-up";
        EXPECT_EQ(c.size(), 7u) << "item " << n;
        EXPECT_TRUE(words.insert(w).second) << "word " << w << " twice";
        EXPECT_TRUE(colours.insert(c).second) << "colour " << c << " twice";
    }
    EXPECT_EQ(words.size(), 29u);
}

// A new run puts back every table the last run changed: the locks of zooms 18 and 26 and
// a3's Right arrow too.
TEST(Level3Data, ResetPutsBackTheLocksAndTheArrow) {
    // The run is first made dirty with values that differ from the starting ones, such as lock 18
    // going from 1 to 0 and zoom 4 from 0 to 1. A value equal to its start would pass even if the
    // reset left that table alone.
    Game g;
    g.startRun();
    Level3& l = g.level();
    l.HIT_ID_ARR[33] = 1;
    l.COMPLETE_ARR[18] = 0;
    l.COMPLETE_ARR[26] = 0;
    l.COMPLETE_ARR[4] = 1;
    l.GME_BTNARR[4][1] = 1;
    l.OBJECTTAKE_ARR[14][1] = 1;
    l.GME_ARRAY = {14};
    l.GME_FRAME = 4;
    l.GAME_RESET_FUN();
    EXPECT_EQ(l.HIT_ID_ARR, data().HIT_ID_ARR);
    EXPECT_EQ(l.GME_BTNARR, data().GME_BTNARR);
    EXPECT_EQ(l.COMPLETE_ARR, data().COMPLETE_ARR);
    EXPECT_EQ(l.OBJECTTAKE_ARR, data().OBJECTTAKE_ARR);
    EXPECT_EQ(l.GME_IN_WIN_ARR, data().GME_IN_WIN_ARR);
    EXPECT_TRUE(l.GME_ARRAY.empty());
    EXPECT_EQ(l.GME_TOTAL, 29);
    // Frame 2 is room view a1, where a run begins.
    EXPECT_EQ(l.GME_FRAME, 2);
    ASSERT_EQ(l.ZOOM_COMPLETE_ARR.size(), 29u);
    // Each row is one longer than the zoom's list of conditions because of the filler at index 0:
    // zoom 3 with its two conditions gets {0, 0, 0}, and a prop with none gets {0}.
    for (std::size_t z = 1; z <= 28; ++z)
        EXPECT_EQ(l.ZOOM_COMPLETE_ARR[z], std::vector<int>(data().ZOOM_COND_ARR[z].size() + 1, 0)) << "zoom " << z;
}

// ============================================================================ the art



// Item 29 lies nowhere: no clip of the level offers it.
TEST(Level3Art, NothingOffersItem29) {
    const pf::Art& art = *l3::gameArt();
    for (const auto& [name, symbol] : art.symbols) {
        // rfind with start position 0 can match only at the beginning of the name, so this tests
        // for the prefix "L3_". Symbols outside the level are passed over.
        if (name.rfind("L3_", 0) != 0 && name != "MainGameMc3") continue;
        EXPECT_FALSE(placed(*symbol, "obj29_0")) << name;
    }
}

// ============================================================================ the room views

TEST(Level3Rooms, ArrowsWalkTheRowAndA3LeadsOnOnlyOnceItsRightArrowIsOn) {
    Game g;
    g.startRun();
    struct Step {
        const char* tap;
        const char* room;
        bool right, left;
    };
    EXPECT_TRUE(g.clip("RightBtn")->visible);
    EXPECT_FALSE(g.clip("LeftBtn")->visible);
    EXPECT_FALSE(g.clip("UpBtn")->visible);
    // The road goes to a3 twice, so that the missing Right arrow is also checked after a return
    // and not just on the first visit.
    const std::vector<Step> road{{"RightBtn", "a2", true, true},
                                 {"RightBtn", "a3", false, true},
                                 {"LeftBtn", "a2", true, true},
                                 {"RightBtn", "a3", false, true}};
    for (const Step& s : road) {
        g.tap(s.tap);
        ASSERT_EQ(g.stageLabel(), s.room) << "after " << s.tap;
        EXPECT_EQ(g.clip("RightBtn")->visible, s.right) << "room view " << s.room;
        EXPECT_EQ(g.clip("LeftBtn")->visible, s.left) << "room view " << s.room;
        EXPECT_FALSE(g.clip("UpBtn")->visible) << "room view " << s.room;
        EXPECT_FALSE(g.clip("DownBtn")->visible) << "room view " << s.room;
        // GME_FRAME selects the row of the arrow and label tables, so it has to follow the stage
        // after each step: 3 in a2, 4 in a3.
        EXPECT_EQ(g.level().GME_FRAME, g.stageClip()->currentFrame());
    }

    // as zoom 19's door does once it has opened
    g.level().GME_BTNARR[4][1] = 1;
    // Writing the table does not change the arrows already on screen; this call applies the
    // current room view's row to them.
    g.level().BTN_VISIBLE_FUN();
    g.tap("RightBtn");
    ASSERT_EQ(g.stageLabel(), "a4");
    EXPECT_FALSE(g.clip("RightBtn")->visible);
    EXPECT_TRUE(g.clip("LeftBtn")->visible);
    EXPECT_FALSE(g.clip("UpBtn")->visible);
    g.tap("LeftBtn");
    EXPECT_EQ(g.stageLabel(), "a3");
    EXPECT_TRUE(g.clip("RightBtn")->visible) << "the way on stays open";
}

// The test never calls SAVE_FUN itself. The changed arrow table has to be in the stored run simply
// because the player left through the home dialog.
TEST(Level3Rooms, ResumedRunKeepsA3sRightArrow) {
    Game g;
    g.startRun();
    g.tap("RightBtn");
    g.tap("RightBtn");
    ASSERT_EQ(g.stageLabel(), "a3");
    g.level().GME_BTNARR[4][1] = 1;
    g.level().BTN_VISIBLE_FUN();
    g.tap("HOME_BTN");
    g.tap("HomeMc/hmeYesBtn");
    g.enterLevel();
    g.tap("LOADBTN");
    ASSERT_EQ(g.stageLabel(), "a3") << "the run resumes in the room view it was left in";
    EXPECT_TRUE(g.clip("RightBtn")->visible);
    EXPECT_TRUE(g.clip("LeftBtn")->visible);
    EXPECT_EQ(g.level().GME_BTNARR[4][1], 1);
}

// Walks right through all four room views taking everything, then back left. The second pass
// matters because a room view is set up anew on entry and must then hide what the tables say is
// taken.
TEST(Level3Rooms, RoomPickUpsAreOfferedInTheirRoomViewsAndStayTaken) {
    Game g;
    g.startRun();
    Level3& l = g.level();
    // Set before a3 is entered, so the arrow is already on when that room view appears and
    // BTN_VISIBLE_FUN need not be called.
    l.GME_BTNARR[4][1] = 1;
    const std::vector<std::pair<int, std::vector<int>>> rooms{{1, {5, 22}}, {2, {6, 9, 26, 27}}, {3, {15}}, {4, {19, 20}}};
    for (const auto& [n, items] : rooms) {
        if (n > 1) g.tap("RightBtn");
        ASSERT_EQ(g.stageLabel(), "a" + std::to_string(n));
        for (int item : items) {
            const std::string obj = "Clip" + std::to_string(n) + "/obj" + std::to_string(item) + "_0";
            g.tap(obj);
            g.wait(700);
            EXPECT_FALSE(g.clip(obj)->visible) << obj;
            EXPECT_TRUE(g.holds(item)) << "item " << item;
        }
    }
    // The newest item goes to the front, so the list is the order of the pick-ups reversed: 5 was
    // taken first and stands last.
    EXPECT_EQ(l.GME_ARRAY, (std::vector<int>{20, 19, 15, 27, 26, 9, 6, 22, 5}));
    // every later visit shows them gone
    for (int n = 3; n >= 1; --n) {
        g.tap("LeftBtn");
        for (int item : rooms[static_cast<std::size_t>(n - 1)].second)
            EXPECT_FALSE(g.room(n)->child("obj" + std::to_string(item) + "_0")->visible) << "item " << item;
    }
}

// The hotspot ranges: each room view arms exactly its own hotspots, the locked zooms 18 and
// 26 and the props 21, 27 and 28 not.
TEST(Level3Rooms, EachRoomViewArmsItsHotspotsButTheLockedOnesAndTheProps) {
    Game g;
    g.startRun();
    Level3& l = g.level();
    // These lists hold every hotspot that stands in the room view, props included, so they reach
    // further than the ranges in ROOMS: a3's range ends at 20 but m21 is listed here.
    const std::vector<std::vector<int>> lists{{1, 2, 3, 4, 5, 6},
                                              {7, 8, 9, 10, 11, 12},
                                              {13, 14, 15, 16, 17, 18, 19, 20, 21},
                                              {22, 23, 24, 25, 26, 27, 28}};
    for (int n = 1; n <= 4; ++n) {
        g.showRoom(n);
        ASSERT_EQ(g.stageLabel(), "a" + std::to_string(n));
        for (int z : lists[static_cast<std::size_t>(n - 1)]) {
            // Two different reasons keep a hotspot shut: 18 and 26 lie within their ranges but
            // start with a 1 in COMPLETE_ARR, while 21, 27 and 28 are outside the ranges and never
            // get armed.
            const bool opens = z != 18 && z != 26 && z != 21 && z != 27 && z != 28;
            EXPECT_EQ(g.room(n)->child("m" + std::to_string(z))->buttonMode, opens) << "m" << z;
        }
    }
    // Unlocked as the props m21 and m27 do, each opens at once when its room view is armed
    // again.
    for (const auto& [n, z] : std::vector<std::pair<int, int>>{{3, 18}, {4, 26}}) {
        g.showRoom(n);
        l.COMPLETE_ARR[static_cast<std::size_t>(z)] = 0;
        // Clearing the lock has no effect on the hotspot by itself; the range must be gone over
        // again, here 13 to 20 for a3 and 22 to 26 for a4. Otherwise the zoom would open only
        // after the player had left the room view and come back.
        l.ZOOM_CALL_FUN(g.room(n), l.START.ROOMS[static_cast<std::size_t>(n)].first,
                        l.START.ROOMS[static_cast<std::size_t>(n)].last);
        const std::string m = "Clip" + std::to_string(n) + "/m" + std::to_string(z);
        EXPECT_TRUE(g.clip(m)->buttonMode) << m;
        g.tap(m);
        EXPECT_EQ(l.GME_TOPCOUNT, z) << m << " opens";
        EXPECT_TRUE(g.clip("DownBtn")->visible);
        l.DOWN_SET_FUN();
        EXPECT_EQ(l.GME_TOPCOUNT, 0);
        EXPECT_TRUE(g.clip(m)->buttonMode) << m << " stays open on the next visit";
    }
}

// Every zoom stops opening once its row holds; the props are never touched.
TEST(Level3Rooms, EveryZoomFinishesOnItsOwnConditions) {
    // Meets the conditions of all the zooms in the tables directly, without playing any of them,
    // and then enters each room view, which is when the conditions are read.
    Game g;
    g.startRun();
    Level3& l = g.level();
    for (std::size_t z = 1; z <= 28; ++z)
        for (const ZoomCond& c : data().ZOOM_COND_ARR[z]) {
            if (c.source == ZoomCond::Take)
                l.OBJECTTAKE_ARR[static_cast<std::size_t>(c.a)][1] = 1;
            else
                l.HIT_ID_ARR[static_cast<std::size_t>(c.a)] = 1;
        }
    // Without this the check below would prove nothing for zooms 18 and 26, whose starting 1 looks
    // the same as a finished zoom.
    l.COMPLETE_ARR[18] = l.COMPLETE_ARR[26] = 0;  // unlocked, as the props do
    l.GME_BTNARR[4][1] = 1;
    const std::vector<std::pair<int, int>> ranges{{1, 6}, {7, 12}, {13, 20}, {22, 26}};
    for (int n = 1; n <= 4; ++n) {
        g.showRoom(n);
        ASSERT_EQ(g.stageLabel(), "a" + std::to_string(n));
        const auto& [first, last] = ranges[static_cast<std::size_t>(n - 1)];
        for (int z = first; z <= last; ++z) {
            EXPECT_EQ(l.COMPLETE_ARR[static_cast<std::size_t>(z)], 1) << "zoom " << z;
            EXPECT_FALSE(g.room(n)->child("m" + std::to_string(z))->buttonMode) << "zoom " << z;
        }
    }
    // A prop's row is empty, so a check that all its conditions hold would succeed at once. The
    // entries stay 0 because the ranges leave these numbers out.
    for (int z : {21, 27, 28}) EXPECT_EQ(l.COMPLETE_ARR[static_cast<std::size_t>(z)], 0) << "prop " << z;
}

// Zoom 3 needs both its item taken and zoom 2's toggles solved: its clue stays until then.
TEST(Level3Rooms, Zoom3StaysOpenUntilZoom2IsSolved) {
    Game g;
    g.startRun();
    Level3& l = g.level();
    // Half of zoom 3's row "item3.1 flag4": with the item taken and flag 4 still 0, the zoom has
    // to stay open.
    l.OBJECTTAKE_ARR[3][1] = 1;
    g.showRoom(1);
    EXPECT_EQ(l.COMPLETE_ARR[3], 0);
    EXPECT_TRUE(g.room(1)->child("m3")->buttonMode);
    l.HIT_ID_ARR[4] = 1;
    // The conditions are read when the room view is shown, so it is shown again after the flag has
    // changed.
    g.showRoom(1);
    EXPECT_EQ(l.COMPLETE_ARR[3], 1);
    EXPECT_FALSE(g.room(1)->child("m3")->buttonMode);
}

// Item 11 goes onto m21 only in room view a3 with no zoom open.
TEST(Level3Rooms, Item11TakesOnM21OnlyInA3WithNoZoomOpen) {
    Game g;
    g.startRun();
    Level3& l = g.level();
    g.give({11});
    // m21 stands ninth in a3: its box is (490, 235) .. (620, 365)
    const std::string overM21 = "press md11\nmove 555 300\nrelease 555 300\nexpect md11 visible\n";
    g.tap("RightBtn");
    ASSERT_EQ(g.stageLabel(), "a2");
    // The drop goes to bare coordinates, the middle of m21's box, because a2 has no m21 to aim at.
    // The item must come back to the strip, and flag 32 must stay 0.
    RUN_L3(g, overM21);
    EXPECT_EQ(l.HIT_ID_ARR[32], 0) << "another room view";

    g.tap("RightBtn");
    ASSERT_EQ(g.stageLabel(), "a3");
    g.tap("Clip3/m13");
    ASSERT_EQ(l.GME_TOPCOUNT, 13);
    // The same drop, now with m21 really standing at that spot. Only the open zoom 13 keeps the
    // rule from applying.
    RUN_L3(g, overM21);
    EXPECT_EQ(l.HIT_ID_ARR[32], 0) << "a zoom open";
    l.DOWN_SET_FUN();
    ASSERT_EQ(l.GME_TOPCOUNT, 0);

    RUN_L3(g, "drag md11 Clip3/m21/hitMc\n");
    EXPECT_EQ(l.HIT_ID_ARR[32], 1);
    EXPECT_FALSE(g.holds(11)) << "used up";
}

// A run saved with a zoom open resumes with that zoom open and only the Down arrow; closing
// it arms the room view's hotspots again.
TEST(Level3Rooms, ResumeWithAZoomOpenShowsItOpen) {
    Game g;
    g.startRun();
    g.tap("RightBtn");
    g.tap("Clip2/m8");
    ASSERT_EQ(g.level().GME_TOPCOUNT, 8);
    g.tap("HOME_BTN");
    g.tap("HomeMc/hmeYesBtn");
    g.enterLevel();
    g.tap("LOADBTN");
    // Fetched after the run has been loaded, so the checks do not depend on the level object from
    // before the player left.
    Level3& l = g.level();
    ASSERT_EQ(g.stageLabel(), "a2");
    EXPECT_EQ(l.GME_TOPCOUNT, 8);
    EXPECT_EQ(g.room(2)->child("m8")->currentLabel(), "a2");
    EXPECT_TRUE(g.clip("DownBtn")->visible);
    EXPECT_FALSE(g.clip("RightBtn")->visible);
    EXPECT_FALSE(g.clip("LeftBtn")->visible);
    g.tap("DownBtn");
    EXPECT_EQ(l.GME_TOPCOUNT, 0);
    EXPECT_TRUE(g.clip("RightBtn")->visible);
    EXPECT_TRUE(g.clip("LeftBtn")->visible);
    // Zoom 8 is armed again like its neighbours: looking at it does not finish it, as flag 35 is
    // still 0.
    for (int z = 7; z <= 12; ++z) EXPECT_TRUE(g.room(2)->child("m" + std::to_string(z))->buttonMode) << "m" << z;
}

// ============================================================================ the inspection window

// Each entry takes its own item only while it shows; the item plays it through "a2" with
// input locked to "a3", which offers the entry's item; closed before it is taken, the entry
// opens at "a3" again; taking it uses the inspection item up.
TEST(Level3Window, EachEntryTakesItsItemOnlyWhileItShows) {
    struct Case {
        int entry, looked, item, gives, flag, other;  // other: the inspection item of another entry
    };
    // Reading the first case: item 22 opens entry 1, which takes item 27, sets flag 49 and then
    // gives item 23; item 8 belongs to entry 2 and serves as the wrong one. Each case starts a new
    // game, so nothing used up or left open in one entry reaches the next.
    for (const Case& c : std::vector<Case>{{1, 22, 27, 23, 49, 8}, {2, 8, 26, 24, 50, 15}, {3, 15, 4, 25, 51, 22}}) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        Game g;
        g.startRun();
        g.give({c.other, c.looked, c.item});
        const std::string in = "in_" + std::to_string(c.entry);
        const std::string md = "md" + std::to_string(c.item);
        const std::string looked = "md" + std::to_string(c.looked);
        const std::string otherMd = "md" + std::to_string(c.other);
        const std::string obj = in + "/obj" + std::to_string(c.gives) + "_0";
        const std::string label = "a" + std::to_string(c.entry);
        // The script tries the item in three situations: with the window closed, over another
        // entry, and over its own. After each of the first two it must be visible in the strip
        // again, which makes the third drop possible at all. The last part closes and reopens the
        // window between the use and the pick-up.
        RUN_L3(g, "# the window closed\ndrag " + md + " Clip1\nexpect " + md +
                      " visible\n"
                      "# another entry shows\npress " + otherMd + "\nrelease " + otherMd + "\ndrag " + md +
                      " IN_WIN_PAN\nexpect " + md + " visible\ntap CloseBtn\n"
                      "# its own entry\npress " + looked + "\nrelease " + looked + "\nexpect IN_WIN_PAN label " +
                      label + "\nexpect " + in + " label a1\ndrag " + md + " " + in +
                      "/hitMc\nexpect locked\nexpect " + in + " label a2\nwait until " + in +
                      " label a3\nexpect unlocked\nexpect " + obj +
                      " visible\n"
                      "# closed before the item is taken, it opens where it was left\ntap CloseBtn\npress " +
                      looked + "\nrelease " + looked + "\nexpect " + in + " label a3\nexpect unlocked\nexpect " + obj +
                      " visible\n"
                      "tap " + obj + "\nwait 700\nexpect IN_WIN_PAN label " + label + "\ntap CloseBtn\n");
        Level3& l = g.level();
        EXPECT_EQ(l.HIT_ID_ARR[static_cast<std::size_t>(c.flag)], 1);
        EXPECT_FALSE(g.holds(c.item)) << "the item is used up";
        EXPECT_FALSE(g.holds(c.looked)) << "the inspection item is used up once its content is taken";
        EXPECT_TRUE(g.holds(c.gives));
        // The other inspection item was opened and closed but its content not taken, so it must
        // still be held.
        EXPECT_TRUE(g.holds(c.other));
    }
}

// An inspection item pressed while another entry shows does nothing and starts no drag.
TEST(Level3Window, AnotherInspectionItemPressedWhileAnEntryShowsDoesNothing) {
    Game g;
    g.startRun();
    g.give({22, 15});
    // The last press has no release on purpose: the checks that follow look at the state while the
    // finger is still down.
    RUN_L3(g, "press md22\nrelease md22\nexpect IN_WIN_PAN label a1\npress md15\n");
    EXPECT_FALSE(g.level().PAN_PRESSED) << "no ghost follows the finger";
    EXPECT_FALSE(g.level().dragOpen());
    // The movement and release complete the gesture begun above. Entry 1 must still show,
    // untouched at "a1", and item 15 must not have left the strip.
    RUN_L3(g, "move 400 300\nrelease 400 300\nexpect IN_WIN_PAN label a1\nexpect in_1 label a1\nexpect md15 visible\n");
    EXPECT_TRUE(g.holds(15));
}

}  // namespace
