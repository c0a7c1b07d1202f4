// Level 1: its tables, its room views' extras, its art and its four inspection-window entries.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Art.h"
#include "Level1.h"
#include "Level1Harness.h"

namespace {

using l1::Game;
using l1::gameArt;

// ============================================================================ the tables

const LevelData& data() {
    // Built once and shared by the table tests. It is const, so no test can change what the next
    // one reads.
    static const LevelData d = Level1::DATA();
    return d;
}

template <typename T>
const T* rule(int item) {
    // get_if gives null when the item's rule is of another kind, which is why callers assert the
    // pointer before reading through it. The item number is not range checked.
    return std::get_if<T>(&data().OBJECT_PROC_ARR[static_cast<std::size_t>(item)]);
}

TEST(Level1Data, SizesStoreAndStartingValues) {
    const LevelData& d = data();
    EXPECT_EQ(d.variant.level, 1);
    EXPECT_EQ(d.variant.storeName, "Zorvi1");
    EXPECT_FALSE(d.variant.upArrowMoves);
    EXPECT_TRUE(d.variant.zoomCheckStoresTable);
    EXPECT_EQ(d.GME_TOTAL, 36);
    ASSERT_EQ(d.OBJECTTAKE_ARR.size(), 37u);
    for (int n = 1; n <= 36; ++n) {
        // Index 0 of a row is unused, so an ordinary item has two entries and a two-piece item
        // three. Items 12, 13 and 15 are the same ones that have a PieceDrop rule below.
        const bool twoPieces = n == 12 || n == 13 || n == 15;
        const std::vector<int> want = twoPieces ? std::vector<int>{0, 0, 0} : std::vector<int>{0, 0};
        EXPECT_EQ(d.OBJECTTAKE_ARR[static_cast<std::size_t>(n)], want) << "item " << n;
    }
    // 77 entries give flags 1 to 76 with index 0 unused, the range that the flag test below
    // accepts.
    EXPECT_EQ(d.HIT_ID_ARR, std::vector<int>(77, 0));
    EXPECT_EQ(d.COMPLETE_ARR, std::vector<int>(33, 0)) << "32 zooms, all open; the room prop has no entry";
    EXPECT_EQ(d.ZOOM_COND_ARR.size(), 33u);
    EXPECT_EQ(d.OBJECT_PROC_ARR.size(), 37u);
}

TEST(Level1Data, DropRulesOfEachKind) {
    // zoom drop rules: item -> hit flag, zoom, label
    const std::vector<std::tuple<int, int, int, std::string>> zoomRows{
        {1, 23, 19, "a1"}, {2, 5, 7, "a1"},    {3, 6, 7, "a3"},   {6, 40, 6, "a1"},   {9, 26, 30, "a3"},
        {10, 73, 8, "a5"}, {14, 33, 25, "a1"}, {21, 72, 8, "a3"}, {25, 8, 9, "a1"},   {26, 3, 2, "a1"},
        {27, 4, 3, "a1"},  {28, 29, 32, "a1"}, {29, 1, 1, "a1"},  {30, 9, 9, "a3"},   {33, 25, 30, "a1"},
        {34, 71, 8, "a1"}, {35, 28, 26, "a1"}};
    // The lists inside a rule are counted from 1 with a placeholder in front. The row for item 1
    // therefore expects hit {0, 23}, zoom {0, 19} and label {"", "a1"}.
    for (const auto& [item, hit, zoom, label] : zoomRows) {
        const ZoomDrop* r = rule<ZoomDrop>(item);
        ASSERT_TRUE(r) << "item " << item << " has a zoom drop rule";
        EXPECT_EQ(r->hit, (IntList{0, hit})) << "item " << item;
        EXPECT_EQ(r->zoom, (IntList{0, zoom})) << "item " << item;
        EXPECT_EQ(r->label, (LabelList{"", label})) << "item " << item;
    }

    const RoomDrop* room = rule<RoomDrop>(32);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->hit, (IntList{0, 37}));
    EXPECT_EQ(room->prop, (IntList{0, 33}));
    EXPECT_EQ(room->label, (LabelList{"", "a1"}));
    EXPECT_EQ(room->frame, (IntList{0, 3}));

    // Columns: item, hit flag of each of its two pieces, zoom, final flag. Item 12 uses flags 55
    // and 56, both in zoom 31, with 57 as the final one.
    const std::vector<std::tuple<int, int, int, int, int>> pieceRows{
        {12, 55, 56, 31, 57}, {13, 52, 53, 12, 54}, {15, 67, 68, 28, 69}};
    for (const auto& [item, h1, h2, zoom, fin] : pieceRows) {
        const PieceDrop* r = rule<PieceDrop>(item);
        ASSERT_TRUE(r) << "item " << item;
        EXPECT_EQ(r->slotHit, (IntList{0, h1, h2})) << "item " << item;
        EXPECT_EQ(r->prefix, (LabelList{"", "s", "s"})) << "item " << item;
        EXPECT_EQ(r->zoom, (IntList{0, zoom, zoom})) << "item " << item;
        EXPECT_EQ(r->label, (LabelList{"", "a1", "a1"})) << "item " << item;
        EXPECT_EQ(r->finalHit, fin) << "item " << item;
    }

    // Columns: item, own hit flag, zoom, final flag, flags of the whole group. Items 17, 22 and 23
    // set 48, 50 and 49 in turn, yet name the same group {48, 49, 50} and the same final flag 51,
    // so a change to one row has to be made in all rows of that group.
    const std::vector<std::tuple<int, int, int, int, std::vector<int>>> groupRows{
        {16, 59, 29, 60, {58, 59}},     {17, 48, 15, 51, {48, 49, 50}}, {18, 44, 13, 46, {44, 45}},
        {22, 50, 15, 51, {48, 49, 50}}, {23, 49, 15, 51, {48, 49, 50}}, {24, 45, 13, 46, {44, 45}},
        {36, 58, 29, 60, {58, 59}}};
    for (const auto& [item, hit, zoom, fin, members] : groupRows) {
        const GroupDrop* r = rule<GroupDrop>(item);
        ASSERT_TRUE(r) << "item " << item;
        EXPECT_EQ(r->hit, (IntList{0, hit})) << "item " << item;
        EXPECT_EQ(r->zoom, (IntList{0, zoom})) << "item " << item;
        EXPECT_EQ(r->label, (LabelList{"", "a1"})) << "item " << item;
        EXPECT_EQ(r->finalHit, (IntList{0, fin})) << "item " << item;
        EXPECT_EQ(r->group, members) << "item " << item;
    }

    const std::vector<std::tuple<int, int, int, std::string>> windowRows{
        {4, 31, 1, "a1"}, {8, 66, 4, "a1"}, {11, 62, 3, "a1"}, {19, 65, 3, "a7"}};
    for (const auto& [item, hit, entry, label] : windowRows) {
        const WindowDrop* r = rule<WindowDrop>(item);
        ASSERT_TRUE(r) << "item " << item;
        EXPECT_EQ(r->hit, (IntList{0, hit})) << "item " << item;
        EXPECT_EQ(r->entry, (IntList{0, entry})) << "item " << item;
        EXPECT_EQ(r->label, (LabelList{"", label})) << "item " << item;
    }

    // 17 zoom, 1 room, 3 piece, 7 group and 4 window rows make 32. The remaining 4 of the 36 items
    // are the inspection items, so an item missing from the tables above shows up here.
    const std::size_t rows = zoomRows.size() + 1 + pieceRows.size() + groupRows.size() + windowRows.size();
    EXPECT_EQ(rows + 4, 36u) << "every item has its rule, but for the four that are looked at";
}

// The inspection items are exactly the items without a rule, and no two uses set one flag.
TEST(Level1Data, InspectionItemsAreNeverDraggedAndEveryUseHasItsOwnFlag) {
    const LevelData& d = data();
    EXPECT_EQ(d.GME_IN_WIN_ARR, (std::vector<int>{0, 20, 5, 31, 7}));
    // begin() + 1 drops the placeholder, leaving 5, 7, 20 and 31. Without that, 0 would count as
    // an item.
    const std::set<int> looked{d.GME_IN_WIN_ARR.begin() + 1, d.GME_IN_WIN_ARR.end()};
    std::map<int, int> setBy;  // hit flag -> the item whose use sets it
    for (int n = 1; n <= 36; ++n) {
        const DropRule& r = d.OBJECT_PROC_ARR[static_cast<std::size_t>(n)];
        // Comparing the two truth values checks both directions: an inspection item with a rule
        // fails, and so does another item without one.
        EXPECT_EQ(std::holds_alternative<NoDrop>(r), looked.count(n) == 1) << "item " << n;
        std::vector<int> flags;
        // A variant holds one alternative at a time, so at most one of these lines fills flags; an
        // inspection item leaves it empty. Final flags of pieces and groups are left out on
        // purpose of the check, since the items of a group share theirs.
        if (auto z = std::get_if<ZoomDrop>(&r)) flags = {z->hit[1]};
        if (auto z = std::get_if<RoomDrop>(&r)) flags = {z->hit[1]};
        if (auto z = std::get_if<WindowDrop>(&r)) flags = {z->hit[1]};
        if (auto z = std::get_if<GroupDrop>(&r)) flags = {z->hit[1]};
        if (auto z = std::get_if<PieceDrop>(&r)) flags = {z->slotHit[1], z->slotHit[2]};
        for (int f : flags) {
            // emplace does not replace an existing entry, so on a clash setBy[f] still names the
            // item that claimed the flag first.
            EXPECT_TRUE(setBy.emplace(f, n).second) << "flag " << f << " is set by items " << setBy[f] << " and " << n;
            EXPECT_TRUE(f >= 1 && f <= 76) << "item " << n;
        }
    }
    EXPECT_EQ(setBy.size(), 35u);  // 29 single uses and three items of two pieces
    const std::vector<InWinObj>& objs = d.GME_IN_WIN_OBJ_ARR;
    ASSERT_EQ(objs.size(), 5u);
    EXPECT_EQ(objs[1].kinds, std::vector<int>{0});
    EXPECT_EQ(objs[1].refs, std::vector<std::string>{"35"});
    EXPECT_EQ(objs[2].refs, std::vector<std::string>{"34"});
    EXPECT_EQ(objs[3].refs, std::vector<std::string>{"29"});
    EXPECT_EQ(objs[4].kinds, std::vector<int>{1}) << "entry 4 is never used up by a pick-up";
}

// Turns a row into text so that a mismatch reads easily. A Take condition shows item and piece,
// the other source shows its flag: the row of zoom 5 becomes "item7.1 flag41". An empty row gives
// an empty string.
std::string describe(const ZoomCondRow& row) {
    std::string s;
    for (const ZoomCond& c : row) {
        if (!s.empty()) s += " ";
        s += c.source == ZoomCond::Take ? "item" + std::to_string(c.a) + "." + std::to_string(c.b)
                                        : "flag" + std::to_string(c.a);
    }
    return s;
}

// The conditions are compared as text, so their order within a row counts too. Entry z of expected
// belongs to zoom z, and the empty first entry only keeps the numbering.
TEST(Level1Data, CompletionRows) {
    const std::vector<std::string> expected{
        "",
        "item1.1", "item4.1", "item5.1", "item6.1", "item7.1 flag41", "flag43", "item8.1", "flag24", "item10.1",
        "item9.1", "item32.1", "item12.1 item12.2", "item11.1", "flag32", "item14.1", "item15.1 item15.2",
        "item17.1", "item18.1", "flag15", "item13.1 item13.2", "item20.1", "item16.1", "item19.1", "flag20",
        "flag36", "item25.1", "item26.1", "item28.1", "item27.1", "item21.1", "item22.1 item23.1", "item24.1"};
    ASSERT_EQ(data().ZOOM_COND_ARR.size(), expected.size());
    for (std::size_t z = 1; z < expected.size(); ++z)
        EXPECT_EQ(describe(data().ZOOM_COND_ARR[z]), expected[z]) << "zoom " << z;
}

TEST(Level1Data, ArrowsLabelsAndRooms) {
    const LevelData& d = data();
    // Rows are the room view number plus one: row 2 is a1 and row 5 is a4. Column 1 is the right
    // arrow and column 2 the left one, so a4's {0, 0, 1, 0, 0} allows only the way back, to the
    // label in GME_LBLARR[5][2].
    ASSERT_EQ(d.GME_BTNARR.size(), 6u);
    EXPECT_TRUE(d.GME_BTNARR[0].empty() && d.GME_BTNARR[1].empty());
    EXPECT_EQ(d.GME_BTNARR[2], (std::vector<int>{0, 0, 0, 0, 0})) << "a1 starts without any arrow";
    EXPECT_EQ(d.GME_BTNARR[3], (std::vector<int>{0, 1, 1, 0, 0}));
    EXPECT_EQ(d.GME_BTNARR[4], (std::vector<int>{0, 1, 1, 0, 0}));
    EXPECT_EQ(d.GME_BTNARR[5], (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(d.GME_LBLARR[2][1], "a2");
    EXPECT_EQ(d.GME_LBLARR[3][1], "a3");
    EXPECT_EQ(d.GME_LBLARR[3][2], "a1");
    EXPECT_EQ(d.GME_LBLARR[4][1], "a4");
    EXPECT_EQ(d.GME_LBLARR[4][2], "a2");
    EXPECT_EQ(d.GME_LBLARR[5][2], "a3");
    ASSERT_EQ(d.ROOMS.size(), 5u);
    // Each row holds first zoom, last zoom and the items lying in the room view itself. The zoom
    // ranges join without a gap from 1 to 32. ROOMS has a placeholder at 0 and this list has none,
    // hence n - 1 below.
    const std::vector<std::tuple<int, int, std::vector<int>>> rooms{
        {1, 10, {2, 3}}, {11, 16, {31}}, {17, 23, {30, 33}}, {24, 32, {}}};
    for (std::size_t n = 1; n <= 4; ++n) {
        const auto& [first, last, items] = rooms[n - 1];
        EXPECT_EQ(d.ROOMS[n].first, first) << "room view a" << n;
        EXPECT_EQ(d.ROOMS[n].last, last) << "room view a" << n;
        EXPECT_EQ(d.ROOMS[n].items, items) << "room view a" << n;
    }
}

// ============================================================================ the art

// Room view a2's props: the vase that falls and the cloth, along the floor, each changing on
// its labels (the rest of the stage clip is checked with the other levels' in LevelArtTest).
TEST(Level1Art, RoomViewA2sPropsLieAlongTheFloorAndChangeOnTheirLabels) {
    const pf::Art& art = *gameArt();
    const pf::Symbol& room = *placed(art.get("MainGameMc1"), "Clip2")->symbol;
    for (const char* name : {"fall", "tmc"}) {
        const pf::Placement* p = placed(room, name);
        ASSERT_TRUE(p) << name << " in Clip2";
        EXPECT_TRUE(p->y >= 395 && p->y <= 470) << name << " lies in the room's strip along the floor";
    }
    const pf::Symbol& fall = art.get("L1_fall");
    EXPECT_TRUE(fall.frameOfLabel("a1") && fall.frameOfLabel("a2"));
    const pf::Symbol& tmc = art.get("L1_tmc");
    // Label a1 sits on frame 2, so a clip resting on its first frame visibly changes when sent
    // there. On frame 1 the label would have no effect to see.
    EXPECT_EQ(tmc.frameOfLabel("a1"), 2) << "tmc changes when it goes to a1";
}

// What a symbol draws: its words and the colours it fills, its children's included. frame 0
// takes every frame, another number that frame only.
struct Drawn {
    std::vector<std::string> words;
    std::vector<pf::Color> fills;
};

// Adds the symbol's own shapes first and then its children's, so the last fill in out comes from
// the last child that has one. The frame filter applies to the top symbol only; children are taken
// with frame 0, that is, in all their frames.
void collect(const pf::Symbol& s, int frame, Drawn& out, int depth = 0) {
    for (const pf::Shape& sh : s.shapes) {
        // A shape shows from its first to its last frame, both included, and toEnd makes the last
        // one irrelevant. With from 3 and to 5, frame 4 is kept and frame 6 is skipped.
        if (frame && (sh.from > frame || (!sh.toEnd && sh.to < frame))) continue;
        if (!sh.text.empty()) out.words.push_back(sh.text);
        if (sh.fill) out.fills.push_back(*sh.fill);
    }
    // Bounds the recursion, so that deeply nested symbols, or one that contains itself, cannot run
    // it without end.
    if (depth > 8) return;
    for (const pf::Placement& p : s.children)
        if (p.symbol) collect(*p.symbol, 0, out, depth + 1);
}

std::string hex(const pf::Color& c) {
    // Eight bytes hold the hash sign, six digits and the closing null, which is enough for
    // channels from 0 to 255.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// A small copy may shorten the word to some of its letters in order: "RL" for RAIL.
bool wordOrShort(const std::string& shown, const std::string& word) {
    if (shown == word) return true;
    // A short form needs at least two letters and must start like the word; a lone letter would
    // match too many items.
    if (shown.size() < 2 || shown[0] != word[0]) return false;
    std::size_t at = 0;
    for (char c : shown) {
        // Each search starts just after the letter found before. For "RL" in "RAIL", R is found at
        // 0 and L at 3, so it passes; "RR" fails, as there is no second R from position 1 on.
        at = word.find(c, at);
        if (at == std::string::npos) return false;
        ++at;
    }
    return true;
}

// Each item has a word and a colour of its own, and every copy of it shows both: its symbol in
// the strip, its frame of the ghost, and each pick-up obj<N>_<k> lying in a room view, a scene
// or an inspection entry. Two items that share either look alike to a player.
TEST(Level1Art, EveryItemHasAWordAndAColourOfItsOwnOnEveryCopy) {
    const pf::Art& art = *gameArt();
    std::vector<std::string> word(37);
    std::vector<pf::Color> colour(37);
    std::map<std::string, int> byWord, byColour;
    for (int n = 1; n <= 36; ++n) {
        SCOPED_TRACE("item " + std::to_string(n));
        Drawn md, ghost;
        collect(art.get("L1_md" + std::to_string(n)), 1, md);
        // The ghost is one symbol with a frame for each item, so only frame n is read. Frame 0
        // would mix the words of all items.
        collect(art.get("L1_Ghost"), n, ghost);
        // This must be an ASSERT, because words[0] and the last fill are read just below and would
        // not exist if the lists were empty.
        ASSERT_EQ(md.words.size(), 1u) << "the strip shows one word";
        ASSERT_FALSE(md.fills.empty());
        word[n] = md.words[0];
        colour[n] = md.fills.back();  // above the tile that every strip item stands on
        EXPECT_EQ(ghost.words, std::vector<std::string>{word[n]}) << "the ghost's frame " << n;
        ASSERT_FALSE(ghost.fills.empty());
        EXPECT_EQ(hex(ghost.fills.back()), hex(colour[n])) << "the ghost's frame " << n;
        // When the word is already there, emplace returns the existing entry, so w->second in the
        // message is the other item. The colours work the same way, keyed by their hex text.
        auto [w, newWord] = byWord.emplace(word[n], n);
        EXPECT_TRUE(newWord) << word[n] << " is also item " << w->second;
        auto [c, newColour] = byColour.emplace(hex(colour[n]), n);
        EXPECT_TRUE(newColour) << hex(colour[n]) << " is also item " << c->second;
    }

    std::vector<int> copies(37, 0);
    for (const auto& [name, symbol] : art.symbols) {
        // rfind with position 0 matches only at the start of the name, so this keeps the symbols
        // that begin with L1_ and the stage clip.
        if (name.rfind("L1_", 0) != 0 && name != "MainGameMc1") continue;
        for (const pf::Placement& p : symbol->children) {
            int n = 0, k = 0;
            char rest = 0;
            // The third conversion is there to fail: "obj35_0" yields two values and is accepted,
            // while "obj35_0b" yields three and "obj35" one, and both are skipped.
            if (std::sscanf(p.name.c_str(), "obj%d_%d%c", &n, &k, &rest) != 2 || n < 1 || n > 36) continue;
            SCOPED_TRACE(name + "/" + p.name);
            ++copies[static_cast<std::size_t>(n)];
            Drawn d;
            collect(*p.symbol, 0, d);
            const std::string& want = word[static_cast<std::size_t>(n)];
            // One match among all words and fills is enough, because a pick-up may draw other
            // things beside its word and its colour.
            EXPECT_TRUE(std::any_of(d.words.begin(), d.words.end(), [&](const auto& s) { return wordOrShort(s, want); }))
                << "shows no " << want;
            EXPECT_TRUE(std::any_of(d.fills.begin(), d.fills.end(),
                                    [&](const pf::Color& f) { return f == colour[static_cast<std::size_t>(n)]; }))
                << "is not " << hex(colour[static_cast<std::size_t>(n)]);
        }
    }
    for (int n = 1; n <= 36; ++n) EXPECT_GT(copies[static_cast<std::size_t>(n)], 0) << "item " << n << " lies nowhere";
}

// ============================================================================ the room views

TEST(Level1Rooms, RightArrowOfA1OpensOnceZoom6IsSolvedAndStaysAfterResume) {
    Game g;
    g.startRun();
    Level1& l = g.level();
    for (const char* arrow : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn"})
        EXPECT_FALSE(g.clip(arrow)->visible) << arrow << " in a fresh room view a1";

    // The flag is set by hand in place of playing the puzzle. Setting it shows nothing by itself;
    // CLIP_PROCESS_FUN has to run for the arrow to appear.
    l.HIT_ID_ARR[41] = 1;  // zoom 6's swap puzzle solved
    l.CLIP_PROCESS_FUN();  // as when the zoom closes itself
    EXPECT_TRUE(g.clip("RightBtn")->visible);
    EXPECT_FALSE(g.clip("LeftBtn")->visible);
    // The call leaves its result in two places, flag 74 and a1's own arrow row. The flag is
    // checked again after the resume, where the arrow must show without another call from the
    // test.
    EXPECT_EQ(l.HIT_ID_ARR[74], 1);
    EXPECT_EQ(l.GME_BTNARR[2][1], 1);

    // Home saves; the next entry resumes with the arrow there at once.
    g.tap("HOME_BTN");
    g.tap("HomeMc/hmeYesBtn");
    // Leaving through Home ends the first level object's turn, so the level is fetched anew with
    // g.level() afterwards and the reference l is not used again.
    g.enterLevel();
    g.tap("LOADBTN");
    ASSERT_EQ(g.stageClip()->currentLabel(), "a1");
    EXPECT_TRUE(g.clip("RightBtn")->visible);
    EXPECT_EQ(g.level().HIT_ID_ARR[74], 1);
}

TEST(Level1Rooms, ArrowsWalkTheFourRoomViewsInARow) {
    Game g;
    g.startRun();
    // Needed before the walk: a fresh a1 has no right arrow, so the first tap would fail.
    g.level().HIT_ID_ARR[41] = 1;
    g.level().CLIP_PROCESS_FUN();
    struct Step {
        const char* tap;
        const char* room;
        bool right, left;
    };
    // Each step starts in the room view where the one before ended, so the order matters. The list
    // covers both directions and the two ends, where one arrow is hidden.
    const std::vector<Step> road{{"RightBtn", "a2", true, true},
                                 {"RightBtn", "a3", true, true},
                                 {"RightBtn", "a4", false, true},
                                 {"LeftBtn", "a3", true, true},
                                 {"LeftBtn", "a2", true, true},
                                 {"LeftBtn", "a1", true, false}};
    for (const Step& s : road) {
        g.tap(s.tap);
        ASSERT_EQ(g.stageClip()->currentLabel(), s.room) << "after " << s.tap;
        EXPECT_EQ(g.clip("RightBtn")->visible, s.right) << "room view " << s.room;
        EXPECT_EQ(g.clip("LeftBtn")->visible, s.left) << "room view " << s.room;
        EXPECT_FALSE(g.clip("UpBtn")->visible) << "room view " << s.room;
        // GME_FRAME has to follow the stage clip after each move, or the level's own idea of the
        // room view would differ from what is on screen.
        EXPECT_EQ(g.level().GME_FRAME, g.stageClip()->currentFrame());
    }
}

TEST(Level1Rooms, FallShowsZoom14sTap) {
    Game g;
    g.startRun();
    Level1& l = g.level();
    l.HIT_ID_ARR[41] = 1;
    l.CLIP_PROCESS_FUN();
    g.tap("RightBtn");
    ASSERT_EQ(g.stageClip()->currentLabel(), "a2");
    // While flag 13 is 0 the prop stands at a2; once the flag is 1, setting up the room view puts
    // it at a1. It must rest there and not play on, since the room is merely being shown again.
    EXPECT_EQ(g.clip("Clip2/fall")->currentLabel(), "a2");
    l.HIT_ID_ARR[13] = 1;
    l.CLIP_PROCESS_FUN();  // the room view is set up again, as after a zoom closes
    EXPECT_EQ(g.clip("Clip2/fall")->currentLabel(), "a1");
    EXPECT_FALSE(g.clip("Clip2/fall")->isPlaying());
}

TEST(Level1Rooms, RoomPickUpsAreOfferedInTheirRoomViews) {
    Game g;
    g.startRun();
    // Item 3 is picked up second and still comes first: a new item enters at the front and pushes
    // item 2 one slot to the right, from 184 to 263. GME_ARRAY has the same order.
    RUN_L1(g, R"(
tap Clip1/obj2_0
wait 700
expect Clip1/obj2_0 hidden
tap Clip1/obj3_0
wait 700
expect md3 at 184 492
expect md2 at 263 492
)");
    EXPECT_EQ(g.level().GME_ARRAY, (std::vector<int>{3, 2}));
}

// ============================================================================ the inspection window

TEST(Level1Window, Entry1TakesItem4AndGivesItem35) {
    Game g;
    g.startRun();
    // Item 20 opens entry 1 and item 4 is the one its rule accepts there. Item 19 has a rule for
    // entry 3 at label a7, so dropping it here must change nothing.
    g.give({20, 4, 19});
    RUN_L1(g, R"(
press md20
release md20
expect IN_WIN_PAN label a1
expect in_1 label a1
expect CloseBtn visible
# item 19 belongs elsewhere: it goes back to the strip
drag md19 in_1/hitMc
expect in_1 label a1
expect md19 visible
drag md4 in_1/hitMc
expect locked
wait until in_1 label a3
expect unlocked
expect in_1/obj35_0 visible
tap in_1/obj35_0
wait 700
expect CloseBtn visible
tap CloseBtn
expect IN_WIN_PAN label empty
)");
    // Two different removals are checked: item 4 goes with its drop, while item 20 goes only when
    // obj35_0, the pick-up named in entry 1's refs, is taken.
    Level1& l = g.level();
    EXPECT_EQ(l.HIT_ID_ARR[31], 1);
    EXPECT_FALSE(g.holds(4)) << "item 4 is used up";
    EXPECT_FALSE(g.holds(20)) << "the box is used up once its content is taken";
    EXPECT_TRUE(g.holds(35));
}

TEST(Level1Window, Entry2OpensOnATapAndUsesItem5Up) {
    Game g;
    g.startRun();
    g.give({5});
    // No drop is involved here: the tap on clickmc moves the entry from a1 to a3 and input stays
    // locked in between. Flag 61 belongs to no item's drop rule.
    RUN_L1(g, R"(
press md5
release md5
expect in_2 label a1
tap in_2/clickmc
expect locked
wait until in_2 label a3
expect unlocked
tap in_2/obj34_0
expect IN_WIN_PAN label a2
wait 700
)");
    EXPECT_EQ(g.level().HIT_ID_ARR[61], 1);
    EXPECT_FALSE(g.holds(5)) << "item 5 leaves the strip while entry 2 still shows";
    EXPECT_TRUE(g.holds(34));
    EXPECT_EQ(g.clip("IN_WIN_PAN")->currentLabel(), "a2");
}

TEST(Level1Window, Entry3AcceptsItsItemsOnlyInTurnAndResumesAtTheTapStillToMake) {
    Game g;
    g.startRun();
    g.give({31, 11, 19});
    // The labels advance by drop, tap, tap, drop: a1 to a3, a5, a7 and a9. Item 19 is tried first
    // at a1 and refused, because its rule names label a7; the same drop works once both taps are
    // made.
    RUN_L1(g, R"(
press md31
release md31
expect in_3 label a1
drag md19 in_3/hitMc
expect in_3 label a1
drag md11 in_3/hitMc
wait until in_3 label a3
expect unlocked
tap in_3/clickmc
wait until in_3 label a5
# closed between the two taps and opened again: the second tap is still to make
tap CloseBtn
press md31
release md31
expect in_3 label a5
tap in_3/clickmc
wait until in_3 label a7
drag md19 in_3/hitMc
wait until in_3 label a9
expect unlocked
tap in_3/obj29_0
wait 700
)");
    Level1& l = g.level();
    // 62 and 65 are the hit flags of items 11 and 19. 63 and 64 appear in no drop rule and go with
    // the two taps between those drops.
    for (int f : {62, 63, 64, 65}) EXPECT_EQ(l.HIT_ID_ARR[static_cast<std::size_t>(f)], 1) << "flag " << f;
    EXPECT_FALSE(g.holds(31));
    EXPECT_FALSE(g.holds(11));
    EXPECT_FALSE(g.holds(19));
    EXPECT_TRUE(g.holds(29));
}

TEST(Level1Window, Entry4ShowsTheClueAndKeepsItem7) {
    Game g;
    g.startRun();
    g.give({7, 8});
    // The drop of item 8 is remembered: after closing, pressing md7 opens the entry at a3 at once
    // and not at a1. Entry 4 has kind 1, so unlike the other three it does not use up its item.
    RUN_L1(g, R"(
press md7
release md7
expect in_4 label a1
drag md8 in_4/hitMc
wait until in_4 label a3
expect unlocked
tap CloseBtn
press md7
release md7
expect in_4 label a3
)");
    EXPECT_EQ(g.level().HIT_ID_ARR[66], 1);
    EXPECT_TRUE(g.holds(7)) << "item 7 stays until zoom 4's dial is solved";
    EXPECT_FALSE(g.holds(8));
}

// An entry shown again takes the state its flags give; one whose pick-up is still there
// offers it again.
TEST(Level1Window, EntriesShowTheStateTheirFlagsGive) {
    Game g;
    g.startRun();
    g.give({31});
    Level1& l = g.level();
    // All four steps are marked as done before the entry is ever opened, so it has to choose a9
    // from the flags alone, without playing the steps and without leaving input locked.
    for (int f : {62, 63, 64, 65}) l.HIT_ID_ARR[static_cast<std::size_t>(f)] = 1;
    RUN_L1(g, R"(
press md31
release md31
expect in_3 label a9
expect in_3/obj29_0 visible
expect unlocked
)");
    // Being visible is not enough; the pick-up must also react to a tap, or item 29 could no
    // longer be reached.
    EXPECT_TRUE(g.clip("IN_WIN_PAN/in_3/obj29_0")->buttonMode);
}

// ============================================================================ the ending

// A run saved after its final page showed (the application sent to the background there) is
// offered for resuming; resuming it shows room view a4 and, 300 ms later, the final page
// again, without the end-of-level overlay and with the score standing still.
TEST(Level1Ending, AFinishedRunResumedShowsItsFinalPageAgain) {
    // second borrows the store service inside first.fakes, so first has to outlive it. Declaring
    // first earlier ensures that, as locals are destroyed in reverse order.
    Game first;
    ASSERT_EQ(first.runFile(ESCAPE_TESTS_DIR "/scripts/level1/playthrough.script"), 0) << first.output;
    ASSERT_EQ(first.stageClip()->currentLabel(), "FinalPage");
    const std::string score = first.clip("total_txt")->text();
    first.fakes.app.toBackground();  // the root saves the finished run
    auto store = first.fakes.stores.open("Zorvi1");
    // Without saved data the resume below would have nothing to show, so the test stops here if
    // the store is empty.
    ASSERT_NE(store->size(), 0u);
    first.fakes.app.toForeground();

    Game second(&first.fakes.stores);  // the application started again
    second.enterLevel();
    // Frame 2 of LOADBTN is the state in which a run is offered for resuming.
    EXPECT_EQ(second.clip("LOADBTN")->currentFrame(), 2);
    second.tap("LOADBTN");
    EXPECT_EQ(second.stageClip()->currentLabel(), "a4");
    EXPECT_TRUE(second.stage.inputLocked());
    // 290 ms and then 20 ms more put the two checks on either side of the 300 ms mark: still a4
    // before it, FinalPage at 310. Input is locked until the change, so a tap cannot interfere
    // with the pending page.
    second.wait(290);
    EXPECT_EQ(second.stageClip()->currentLabel(), "a4");
    second.wait(20);
    ASSERT_EQ(second.stageClip()->currentLabel(), "FinalPage");
    EXPECT_FALSE(second.stage.inputLocked());
    EXPECT_EQ(second.clip("total_txt")->text(), score);
    // store was opened through the same service that second uses, so it shows the clearing done by
    // the second game.
    EXPECT_EQ(store->size(), 0u) << "the final page clears the store again";
    EXPECT_FALSE(second.game->GAME_STARTED);
    // Read after the final page shows, then compared after three more seconds; a score timer still
    // running would change it.
    const int before = second.level().Score;
    second.wait(3000);
    EXPECT_EQ(second.level().Score, before) << "the score stands still on the final page";
    EXPECT_EQ(second.level().TIMECNT, 480);
}

}  // namespace
