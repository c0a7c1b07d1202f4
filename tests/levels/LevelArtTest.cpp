// The art that every level's scripts rely on, one table for the four levels: the stage clip
// with its room views, hotspots and pick-ups, the strip and the drag ghost, the inspection
// window and the scenes of its entries.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Level1Harness.h"
#include "Level2Harness.h"
#include "Level3Harness.h"
#include "Level4Harness.h"
#include "LevelArtNeeds.h"

namespace {

std::string num(const std::string& prefix, int n) { return prefix + std::to_string(n); }

// How an item looks in one level: its word and its colour ("#rrggbb").
struct Look {
    std::string word, color;
};

struct LevelLayout {
    int level;
    std::vector<std::vector<int>> hotspots;  // per room view, in the order of its grid
    std::vector<std::vector<int>> pickups;   // the items lying in each room view (obj<N>_0)
    int items;                               // md1 .. md<items>, and the ghost's frames
    int entries;                             // in_1 .. in_<entries> of the window
    std::function<Look(int)> look;           // null: the level checks its looks elsewhere
};

template <typename Table>
std::function<Look(int)> lookOf(const Table& t) {
    return [&t](int n) { return Look{t[static_cast<std::size_t>(n)].word, t[static_cast<std::size_t>(n)].color}; };
}

const std::vector<LevelLayout>& layouts() {
    static const std::vector<LevelLayout> all{
        {1,
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 16, 33}, {17, 18, 19, 20, 21, 22, 23},
          {24, 25, 26, 27, 28, 29, 30, 31, 32}},
         {{2, 3}, {31}, {30, 33}, {}},
         36,
         4,
         nullptr},
        {2,
         {{1, 2, 3, 4, 5, 6, 7, 8, 33}, {9, 10, 11, 12, 13, 14, 15, 34}, {16, 17, 18, 19, 20, 21, 22},
          {23, 24, 25, 26, 27, 28}},
         {{2}, {29}, {20}, {26, 27}},
         38,
         7,
         lookOf(L2_ITEM_LOOK)},
        {3,
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18, 19, 20, 21}, {22, 23, 24, 25, 26, 27, 28}},
         {{5, 22}, {6, 9, 26, 27}, {15}, {19, 20}},
         29,
         3,
         lookOf(L3_ITEM_LOOK)},
        {4,
         {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 24}, {13, 14, 15, 16, 17, 18, 25}, {19, 20, 21, 22, 23}},
         {{}, {13}, {}, {18}},
         21,
         6,
         lookOf(L4_ITEM_LOOK)},
    };
    return all;
}

void PrintTo(const LevelLayout& l, std::ostream* os) { *os << "level " << l.level; }

class LevelArt : public ::testing::TestWithParam<LevelLayout> {};

TEST_P(LevelArt, StageClipRoomViewsStripGhostAndWindow) {
    const LevelLayout& l = GetParam();
    const pf::Art& art = *levels_test::gameArt();
    const std::string prefix = num("L", l.level) + "_";
    const pf::Symbol& stage = art.get(num("MainGameMc", l.level));
    for (auto [label, frame] : std::vector<std::pair<std::string, int>>{
             {"PLAYPAGE", 1}, {"a1", 2}, {"a2", 3}, {"a3", 4}, {"a4", 5}, {"FinalPage", 6}})
        EXPECT_EQ(stage.frameOfLabel(label), frame) << label;
    for (const char* name : {"Play_level", "LOADBTN", "RightBtn", "LeftBtn", "UpBtn", "DownBtn", "CloseBtn",
                             "HOME_BTN", "HINT_BTN"})
        EXPECT_TRUE(placed(stage, name)) << name << " comes from the shared stage";

    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(num("Clip", n));
        const pf::Placement* room = placed(stage, num("Clip", n));
        ASSERT_TRUE(room);
        EXPECT_EQ(room->from, n + 1);
        EXPECT_EQ(room->to, n + 1);
        EXPECT_EQ(room->x, 0);
        EXPECT_EQ(room->y, 0);
        const auto& list = l.hotspots[static_cast<std::size_t>(n - 1)];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string name = num("m", list[i]);
            const pf::Placement* m = placed(*room->symbol, name);
            ASSERT_TRUE(m) << name;
            EXPECT_EQ(m->symbol->name, prefix + name) << name << " is its room's symbol";
            EXPECT_EQ(m->x, 25 + static_cast<double>(i % 5) * 155) << name;
            EXPECT_EQ(m->y, 75 + static_cast<double>(i / 5) * 160) << name;
            EXPECT_TRUE(m->symbol->frameOfLabel("a1") && m->symbol->frameOfLabel("a2")) << name;
        }
        for (int item : l.pickups[static_cast<std::size_t>(n - 1)]) {
            const pf::Placement* p = placed(*room->symbol, num("obj", item) + "_0");
            ASSERT_TRUE(p) << "obj" << item << "_0";
            EXPECT_TRUE(p->y >= 395 && p->y <= 470) << "item " << item << " lies along the floor";
            if (l.look) {
                EXPECT_EQ(fillOf(*p->symbol), l.look(item).color) << "item " << item;
                EXPECT_TRUE(drawsWord(*p->symbol, l.look(item).word)) << "item " << item;
            }
        }
    }

    EXPECT_EQ(art.get(prefix + "Ghost").frames, l.items);
    const pf::Symbol& strip = art.get(prefix + "Strip");
    for (int n = 1; n <= l.items; ++n) {
        const pf::Placement* md = placed(strip, num("md", n));
        ASSERT_TRUE(md) << "md" << n;
        EXPECT_TRUE(placed(*md->symbol, "stxt")) << "md" << n << " has its count text";
        if (l.look) {
            EXPECT_EQ(fillOf(*md->symbol), l.look(n).color) << "md" << n;
        }
    }
    EXPECT_TRUE(placed(art.get(prefix + "Panel"), "CONT_MC"));

    const pf::Symbol& window = art.get(prefix + "Window");
    for (int k = 1; k <= l.entries; ++k) {
        EXPECT_EQ(window.frameOfLabel(num("a", k)), k);
        const pf::Placement* in = placed(window, num("in_", k));
        ASSERT_TRUE(in) << "in_" << k;
        EXPECT_EQ(in->from, k);
        EXPECT_EQ(in->to, k);
    }
    EXPECT_EQ(window.frameOfLabel("empty"), l.entries + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelArt, ::testing::ValuesIn(layouts()),
                         [](const ::testing::TestParamInfo<LevelLayout>& p) { return num("Level", p.param.level); });

// One inspection-window entry: the animations among its labels (each starts right after the
// resting label before it, lasts 8 to 24 frames and comes to rest on the label after it). Its
// labels a1 .. a<k> and the children used on them are what the level declares it looks up:
// its own scripts' (SCRIPT_ART) and the engine's, read from its tables.
struct Entry {
    int level, entry;
    std::vector<int> animations;  // the labels that are animations
};

std::string entryName(const ::testing::TestParamInfo<Entry>& p) {
    return num("Level", p.param.level) + num("Entry", p.param.entry);
}

const std::vector<Entry>& entries() {
    static const std::vector<Entry> all{
        // level 1
        {1, 1, {2}}, {1, 2, {2}}, {1, 3, {2, 4, 6, 8}}, {1, 4, {2}},
        // level 2
        {2, 1, {2, 4}}, {2, 2, {2}}, {2, 3, {2}}, {2, 4, {2}}, {2, 5, {}}, {2, 6, {2, 4}}, {2, 7, {2, 4}},
        // level 3
        {3, 1, {2}}, {3, 2, {2}}, {3, 3, {2}},
        // level 4
        {4, 1, {}}, {4, 2, {}}, {4, 3, {}}, {4, 4, {2}}, {4, 5, {2}}, {4, 6, {}},
    };
    return all;
}

// What the level declares of its entry in_<entry>: its labels and, per child, the label it is
// used on ("" when on any).
struct EntryNames {
    int labels = 0;
    std::vector<std::pair<std::string, std::string>> children;
};

EntryNames declared(int level, int entry) {
    const LevelData data[] = {Level1::DATA(), Level2::DATA(), Level3::DATA(), Level4::DATA()};
    const ScriptArt* scripts[] = {&Level1::SCRIPT_ART(), &Level2::SCRIPT_ART(), &Level3::SCRIPT_ART(),
                                  &Level4::SCRIPT_ART()};
    const std::string clip = num("IN_WIN_PAN/in_", entry);
    EntryNames names;
    for (const ScriptClip& c : *scripts[level - 1])
        if (c.clip == clip) names.labels = c.labels;
    std::vector<pf::ArtNeed> needs = levelArtNeeds(data[level - 1], "");
    const auto own = scriptArtNeeds(*scripts[level - 1], "");
    needs.insert(needs.end(), own.begin(), own.end());
    const std::string prefix = "/" + clip + "/";
    for (const pf::ArtNeed& n : needs) {
        if (n.path.rfind(prefix, 0) != 0) continue;
        const std::pair<std::string, std::string> use{n.path.substr(prefix.size()), n.onLabel};
        if (std::find(names.children.begin(), names.children.end(), use) == names.children.end())
            names.children.push_back(use);
    }
    return names;
}

void PrintTo(const Entry& e, std::ostream* os) { *os << "level " << e.level << ", in_" << e.entry; }

class EntryArt : public ::testing::TestWithParam<Entry> {};

TEST_P(EntryArt, EntryScenesHaveTheirLabelsAndChildren) {
    const Entry& e = GetParam();
    const EntryNames names = declared(e.level, e.entry);
    ASSERT_GT(names.labels, 0) << "the level declares the labels of its entry";
    const pf::Symbol& window = levels_test::gameArt()->get(num("L", e.level) + "_Window");
    const pf::Placement* in = placed(window, num("in_", e.entry));
    ASSERT_TRUE(in && in->symbol);
    const pf::Symbol& s = *in->symbol;
    EXPECT_EQ(s.name, num("L", e.level) + num("_in_", e.entry));
    for (int j = 1; j <= names.labels; ++j) ASSERT_TRUE(s.frameOfLabel(num("a", j))) << "a" << j;
    for (int j : e.animations) {
        const int start = *s.frameOfLabel(num("a", j));
        EXPECT_EQ(start, *s.frameOfLabel(num("a", j - 1)) + 1) << "a" << j << " starts right after a" << j - 1;
        auto rest = s.frameOfLabel(num("a", j + 1));
        ASSERT_TRUE(rest) << "a" << j << " leads to a resting label";
        EXPECT_GE(*rest - start, 8) << "a" << j << " lasts long enough to be seen";
        EXPECT_LE(*rest - start, 24) << "a" << j;
        EXPECT_NE(std::find(s.stops.begin(), s.stops.end(), *rest), s.stops.end()) << "a" << j + 1 << " rests";
    }
    const auto& look = layouts()[static_cast<std::size_t>(e.level - 1)].look;
    for (const auto& [child, label] : names.children) {
        SCOPED_TRACE(child + " at " + label);
        if (label.empty()) {
            EXPECT_TRUE(placed(s, child));
        } else {
            ASSERT_TRUE(s.frameOfLabel(label));
            EXPECT_TRUE(placedOn(s, child, *s.frameOfLabel(label)));
        }
        // a pick-up in the entry wears its item's colour
        if (look && child.rfind("obj", 0) == 0 && placed(s, child)) {
            const int item = std::stoi(child.substr(3));
            EXPECT_EQ(fillOf(*placed(s, child)->symbol), look(item).color) << child;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EntryArt, ::testing::ValuesIn(entries()), entryName);


// A room view on a stage of its own (so that nothing stacked above it in the level takes the
// taps) places its hotspots in their row, resting. The closed looks of a hotspot take taps
// over its box: the hotspot itself, or a child of it as deep as the row allows. Opened, a
// hotspot shows a scene that hides the whole room and takes a tap anywhere in the room area,
// rests, keeps its buttons and drop areas inside the room area and plays animations of 8 to 24
// frames between its labels. Props (hotspots without a scene) are not opened.
struct RoomView {
    int level, room;
    std::vector<int> hotspots;       // in the order of the room's grid
    std::vector<int> props;          // of them, those without a scene
    std::vector<int> untapped;       // of them, those smaller than a hotspot's box
    std::vector<std::string> looks;  // the closed looks that take taps
    int tapDepth;  // 0: the hotspot itself takes the taps; 1: or its child; 2: or a grandchild
};

bool among(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

void PrintTo(const RoomView& r, std::ostream* os) { *os << "level " << r.level << ", room view a" << r.room; }

class RoomViewArt : public ::testing::TestWithParam<RoomView> {};

bool within(const pf::ClipPtr& top, const pf::ClipPtr& h, int depth) {
    const pf::Clip* c = top.get();
    for (int d = 0; c && d <= depth; ++d, c = c->parent())
        if (c == h.get()) return true;
    return false;
}

TEST_P(RoomViewArt, TheRoomPlacesEveryHotspotAndEachSceneCoversIt) {
    const RoomView& r = GetParam();
    pf::Stage stage(levels_test::gameArt());
    pf::ClipPtr level = stage.createRoot(num("MainGameMc", r.level));
    level->gotoAndStop(num("a", r.room));
    pf::Stage roomStage(levels_test::gameArt());
    pf::ClipPtr room = roomStage.createRoot(level->child(num("Clip", r.room))->symbol().name);
    for (std::size_t i = 0; i < r.hotspots.size(); ++i) {
        const int n = r.hotspots[i];
        SCOPED_TRACE(num("m", n));
        pf::ClipPtr h = room->child(num("m", n));
        EXPECT_EQ(h->symbol().name, num("L", r.level) + num("_m", n));
        EXPECT_EQ(h->x, 25.0 + static_cast<double>(i % 5) * 155);
        EXPECT_EQ(h->y, 75.0 + static_cast<double>(i / 5) * 160);
        EXPECT_FALSE(h->isPlaying());
        for (const std::string& look : r.looks) {
            if (among(r.untapped, n) || !h->frameOfLabel(look)) continue;
            h->gotoAndStop(look);
            for (const pf::Point& p : {pf::Point{5, 5}, pf::Point{65, 30}, pf::Point{65, 65}, pf::Point{125, 125}}) {
                pf::ClipPtr top = roomStage.hitTest(h->x + p.x, h->y + p.y);
                ASSERT_TRUE(top) << look;
                EXPECT_TRUE(within(top, h, r.tapDepth)) << look << ": " << top->path();
            }
        }
        h->gotoAndStop("a1");
        if (among(r.props, n)) continue;
        h->gotoAndStop("a2");
        pf::ClipPtr s = h->child(num("m", n) + "_1");
        const pf::Rect b = s->boundsOnStage();
        EXPECT_TRUE(b.x <= 0 && b.y <= 0 && b.x + b.w >= 800 && b.y + b.h >= 600) << "the scene hides the room";
        EXPECT_FALSE(s->isPlaying());
        pf::ClipPtr top = roomStage.hitTest(700, 440);
        ASSERT_TRUE(top);
        EXPECT_NE(top->path().find(num("m", n) + "_1"), std::string::npos) << top->path();
        for (const char* part : {"hitMc", "clickmc"})
            if (pf::ClipPtr p = s->findChild(part)) {
                const pf::Rect pr = p->boundsOnStage();
                EXPECT_TRUE(pr.y >= 60 && pr.y + pr.h <= 460) << part;
            }
        expectAnimationsBetweenLabelsLast(s->symbol());
        h->gotoAndStop("a1");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RoomViewArt,
    ::testing::Values(RoomView{1, 3, {17, 18, 19, 20, 21, 22, 23}, {}, {}, {"a1"}, 0},
                      RoomView{2, 1, {1, 2, 3, 4, 5, 6, 7, 8, 33}, {33}, {}, {"a1", "a3", "a4"}, 1},
                      RoomView{2, 3, {16, 17, 18, 19, 20, 21, 22}, {}, {}, {"a1"}, 0},
                      RoomView{3, 1, {1, 2, 3, 4, 5, 6}, {}, {}, {"a1", "a3", "a4"}, 2},
                      RoomView{3, 2, {7, 8, 9, 10, 11, 12}, {}, {}, {"a1", "a3", "a4"}, 2},
                      RoomView{3, 3, {13, 14, 15, 16, 17, 18, 19, 20, 21}, {21}, {21}, {"a1", "a3", "a4"}, 2},
                      RoomView{3, 4, {22, 23, 24, 25, 26, 27, 28}, {27, 28}, {27, 28}, {"a1", "a3", "a4"}, 2}),
    [](const ::testing::TestParamInfo<RoomView>& p) { return num("Level", p.param.level) + num("A", p.param.room); });

}  // namespace
