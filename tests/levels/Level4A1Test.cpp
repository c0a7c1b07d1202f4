// Level 4, room view a1: the art of its hotspots, the looks that a saved game's flags give
// them, and the rules that the screen does not show (the hammer's two places, the tile's
// slots only inside the close-up, the machine's order of fuse and gear).
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Level4Harness.h"

namespace {

struct Need {
    std::string symbol, label;
    std::vector<std::string> children;
};

// Every label and child the scripts of room view a1 name, where they use it.
const std::vector<Need> kNeeds{
    {"L4_m1", "a1", {"m1_2"}},       {"L4_m1", "a2", {"m1_1"}},       {"L4_m1_2", "a2", {}},
    {"L4_m1_1", "a1", {"obj1_0"}},
    {"L4_m2", "a1", {"m2_2"}},       {"L4_m2", "a2", {"m2_1"}},       {"L4_m2_2", "a2", {"obj7_0"}},
    {"L4_m2_1", "a1", {"hitMc"}},    {"L4_m2_1", "a3", {"obj7_0"}},
    {"L4_m3", "a1", {"m3_2"}},       {"L4_m3", "a2", {"m3_1"}},       {"L4_m3_2", "a2", {"obj15_3"}},
    {"L4_m3_1", "a1", {"hitMc"}},    {"L4_m3_1", "a3", {"obj15_3"}},
    {"L4_m4", "a1", {"m4_2"}},       {"L4_m4", "a2", {"m4_1"}},       {"L4_m4_2", "a2", {}},
    {"L4_m4_1", "a1", {"hitMc"}},    {"L4_m4_1", "a3", {"clickmc"}},  {"L4_m4_1", "a4", {}},
    {"L4_m5", "a1", {"m5_2"}},       {"L4_m5", "a2", {"m5_1"}},
    {"L4_m5_2", "a1", {"s1", "s2", "s3"}},                            {"L4_m5_2", "a2", {"obj3_0"}},
    {"L4_m5_1", "a1", {"clickmc", "s1", "s2", "s3"}},
    {"L4_m5_1", "a2", {"hitMc", "s1", "s2", "s3"}},                   {"L4_m5_1", "a4", {"obj3_0"}},
    {"L4_m6", "a1", {"m6_2"}},       {"L4_m6", "a2", {"m6_1"}},       {"L4_m6_2", "a2", {"obj17_0"}},
    {"L4_m6_1", "a1", {"hitMc"}},    {"L4_m6_1", "a3", {"obj17_0"}},
    {"L4_m7", "a1", {"m7_2"}},       {"L4_m7", "a2", {"m7_1"}},       {"L4_m7_2", "a2", {}},
    {"L4_m7_2", "a3", {"obj10_0"}},  {"L4_m7_1", "a1", {"hitMc"}},    {"L4_m7_1", "a2", {"hitMc"}},
    {"L4_m7_1", "a4", {"obj10_0"}},
};

// The scenes' labels in order, and the animations: from label to the resting label it plays on to.
const std::vector<std::pair<std::string, std::vector<std::string>>> kLabels{
    {"L4_m1_1", {"a1"}},        {"L4_m2_1", {"a1", "a2", "a3"}},       {"L4_m3_1", {"a1", "a2", "a3"}},
    {"L4_m4_1", {"a1", "a2", "a3", "a4"}}, {"L4_m5_1", {"a1", "a2", "a3", "a4"}},
    {"L4_m6_1", {"a1", "a2", "a3"}},       {"L4_m7_1", {"a1", "a2", "a3", "a4"}},
};
const std::vector<std::pair<std::string, std::pair<const char*, const char*>>> kAnimations{
    {"L4_m2_1", {"a2", "a3"}}, {"L4_m3_1", {"a2", "a3"}}, {"L4_m4_1", {"a2", "a3"}}, {"L4_m5_1", {"a3", "a4"}},
    {"L4_m6_1", {"a2", "a3"}}, {"L4_m7_1", {"a1", "a2"}}, {"L4_m7_1", {"a3", "a4"}},
};

// Where hotspot m<n> stands in Clip1: the i-th of m1 .. m7.
pf::Point hotspotAt(int n) { return {25.0 + ((n - 1) % 5) * 155, 75.0 + ((n - 1) / 5) * 160}; }

TEST(Level4A1Art, EveryClipHoldsWhatItsScriptsNameWhereAPlayerCanReachIt) {
    pf::Stage stage(l4::gameArt());
    for (const Need& need : kNeeds) {
        SCOPED_TRACE(need.symbol + " at " + need.label);
        pf::ClipPtr c = stage.createRoot(need.symbol);
        ASSERT_TRUE(c->frameOfLabel(need.label));
        c->gotoAndStop(need.label);
        for (const auto& name : need.children) ASSERT_TRUE(c->findChild(name)) << name;
    }
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("m" + std::to_string(n));
        // The hotspot placed as the room view places it: the scene covers the stage, its
        // working parts lie in the room area.
        pf::ClipPtr h = stage.createRoot("L4_m" + std::to_string(n));
        h->x = hotspotAt(n).x;
        h->y = hotspotAt(n).y;
        EXPECT_FALSE(h->isPlaying());
        const pf::Rect box = h->boundsOnStage();
        EXPECT_TRUE(box.x >= h->x && box.y >= h->y && box.x + box.w <= h->x + 130 && box.y + box.h <= h->y + 130);
        h->gotoAndStop("a2");
        pf::ClipPtr s = h->child("m" + std::to_string(n) + "_1");
        const pf::Rect b = s->boundsOnStage();
        EXPECT_TRUE(b.x <= 0 && b.y <= 0 && b.x + b.w >= 800 && b.y + b.h >= 600) << "the scene hides the room";
        for (int f = 1; f <= s->totalFrames(); ++f) {
            s->gotoAndStop(f);
            for (const auto& c : s->children()) {
                const pf::Rect r = c->boundsOnStage();
                EXPECT_TRUE(r.x > 10 && r.x + r.w < 790 && r.y >= 60 && r.y + r.h <= 460) << c->name() << " frame " << f;
            }
        }
    }
    for (const auto& [symbol, names] : kLabels) {
        const pf::Symbol& s = l4::gameArt()->get(symbol);
        int previous = 0;
        for (const auto& l : names) {
            auto f = s.frameOfLabel(l);
            ASSERT_TRUE(f) << symbol << " lacks " << l;
            EXPECT_GT(*f, previous) << symbol << " " << l;
            previous = *f;
        }
    }
    for (const auto& [symbol, anim] : kAnimations) {
        const pf::Symbol& s = l4::gameArt()->get(symbol);
        const int from = *s.frameOfLabel(anim.first), to = *s.frameOfLabel(anim.second);
        EXPECT_TRUE(to - from >= 8 && to - from <= 24) << symbol << " " << anim.first;
    }
}

// ------------------------------------------------------------------ the level, played

struct Progress {
    Progress(std::vector<int> f = {}, std::vector<std::pair<int, int>> t = {}, std::vector<int> h = {})
        : flags(std::move(f)), taken(std::move(t)), held(std::move(h)) {}
    std::vector<int> flags;                // hit flags set
    std::vector<std::pair<int, int>> taken;  // (item, piece) picked up
    std::vector<int> held;                 // items still in the strip, newest first
};

class L4RoomA1 : public ::testing::Test, public l4::Game {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(enterLevel()); }

    // A run saved in room view a1 with the given progress, resumed from the play page.
    void reload(const Progress& p = {}) {
        level().GAME_RESET_FUN();
        for (int f : p.flags) level().HIT_ID_ARR[static_cast<std::size_t>(f)] = 1;
        for (auto [item, piece] : p.taken)
            level().OBJECTTAKE_ARR[static_cast<std::size_t>(item)][static_cast<std::size_t>(piece)] = 1;
        level().GME_ARRAY = p.held;
        reloadIn(1);
    }
};

TEST_F(L4RoomA1, ClosedLooksAndScenesShowWhatTheFlagsRecord) {
    struct Case {
        Progress p;
        int zoom;
        const char* closed;  // the closed look m<N>_2
        const char* opened;  // the scene's state when the hotspot opens
    };
    const std::vector<Case> cases{
        {{}, 1, "a1", "a1"},
        {{}, 2, "a1", "a1"},
        {{{17}}, 2, "a2", "a3"},
        {{{2}}, 3, "a2", "a3"},
        {{{14}}, 4, "a2", "a3"},
        {{{14, 15}}, 4, "a2", "a4"},  // the code shows at once once it was seen
        {{{7, 8}}, 5, "a1", "a1"},
        {{{6, 7, 8, 9}}, 5, "a2", "a4"},
        {{{28}}, 6, "a2", "a3"},
        {{{29}}, 7, "a2", "a2"},
        {{{29, 30}}, 7, "a3", "a4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom) + ", closed " + c.closed);
        reload(c.p);
        EXPECT_EQ(hotspot(c.zoom)->currentLabel(), "a1");
        EXPECT_EQ(look(c.zoom)->currentLabel(), c.closed);
        open(c.zoom);
        EXPECT_EQ(scene(c.zoom)->currentLabel(), c.opened);
        EXPECT_FALSE(locked());
        down();
        EXPECT_EQ(level().GME_TOPCOUNT, 0);
        EXPECT_EQ(look(c.zoom)->currentLabel(), c.closed);
    }
    // the shelf emptied: its look changes, and it no longer opens
    reload({{}, {{1, 1}}, {1}});
    EXPECT_EQ(look(1)->currentLabel(), "a2");
    EXPECT_EQ(level().COMPLETE_ARR[1], 1);
    // what has been taken is gone from the used closed looks; what has not stays
    reload({{17, 2, 6, 28, 30, 29}, {{7, 1}, {15, 3}, {3, 1}, {17, 1}, {10, 1}}});
    for (auto [n, name] : std::vector<std::pair<int, const char*>>{
             {2, "obj7_0"}, {3, "obj15_3"}, {5, "obj3_0"}, {6, "obj17_0"}, {7, "obj10_0"}})
        EXPECT_FALSE(look(n)->child(name)->visible) << "m" << n;
    reload({{17, 2, 6, 28, 30, 29}});
    for (auto [n, name] : std::vector<std::pair<int, const char*>>{
             {2, "obj7_0"}, {3, "obj15_3"}, {5, "obj3_0"}, {6, "obj17_0"}, {7, "obj10_0"}})
        EXPECT_TRUE(look(n)->child(name)->visible) << "m" << n;
}

// Item 2 serves here and in zoom 13: after its first use it shows again, after its second it
// leaves the strip, whichever zoom comes second.
TEST_F(L4RoomA1, TheHammerComesBackAfterItsFirstUseAndLeavesAfterItsSecond) {
    reload({{}, {{2, 1}}, {2}});
    open(3);
    drop(2, "m3_1/hitMc");
    EXPECT_EQ(flag(2), 1);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(item(2)->visible) << "hidden while the crate breaks";
    waitFor(scene(3), "a3");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(holds(2));
    EXPECT_TRUE(item(2)->visible);
    EXPECT_EQ(flag(4), 0);
    ASSERT_TRUE(hasPart(3, "obj15_3"));
    EXPECT_TRUE(part(3, "obj15_3")->visible);

    // zoom 13 took it first: here it leaves the strip, once
    reload({{3}, {{2, 1}}, {2}});
    open(3);
    drop(2, "m3_1/hitMc");
    waitFor(scene(3), "a3");
    EXPECT_EQ(flag(4), 1);
    EXPECT_FALSE(holds(2));
    EXPECT_FALSE(locked());
    down();
    open(3);
    EXPECT_EQ(scene(3)->currentLabel(), "a3");
    EXPECT_FALSE(holds(2)) << "reopening brings nothing back";
    EXPECT_FALSE(locked());
}

// The tile's pieces go in only inside the close-up; each piece fills the next slot, and the
// slots filled stay shown in the closed look and the close-up.
TEST_F(L4RoomA1, TheTilePiecesFitOnlyInsideTheCloseUpAndTheThirdOpensTheFrame) {
    reload({{}, {{15, 1}, {15, 2}, {15, 3}}, {15}});
    open(5);
    drop(15, "m5_1/clickmc");
    EXPECT_EQ(flag(7), 0) << "not at the frame's first look";
    tapPart(5, "clickmc");
    ASSERT_EQ(scene(5)->currentLabel(), "a2");
    EXPECT_EQ(level().DOWN_CLIP, scene(5));
    for (int j = 1; j <= 3; ++j) ASSERT_TRUE(hasPart(5, "s" + std::to_string(j)));
    for (int j = 1; j <= 3; ++j) EXPECT_FALSE(part(5, "s" + std::to_string(j))->visible);
    drop(15, "m5_1/hitMc");
    drop(15, "m5_1/hitMc");
    EXPECT_EQ(flag(7), 1);
    EXPECT_EQ(flag(8), 1);
    EXPECT_EQ(flag(9), 0);
    EXPECT_FALSE(locked()) << "an incomplete set only fills a slot";
    ASSERT_TRUE(hasPart(5, "s2"));
    EXPECT_TRUE(part(5, "s2")->visible);
    // Down leaves the close-up, not the zoom; both pieces still show there and in the room
    down();
    EXPECT_EQ(level().GME_TOPCOUNT, 5);
    EXPECT_EQ(scene(5)->currentLabel(), "a1");
    for (const char* slot : {"s1", "s2", "s3"}) ASSERT_TRUE(hasPart(5, slot));
    EXPECT_TRUE(part(5, "s1")->visible && part(5, "s2")->visible && !part(5, "s3")->visible);
    down();
    EXPECT_EQ(level().GME_TOPCOUNT, 0);
    EXPECT_TRUE(look(5)->child("s1")->visible && look(5)->child("s2")->visible && !look(5)->child("s3")->visible);
    open(5);
    tapPart(5, "clickmc");
    for (const char* slot : {"s1", "s2", "s3"}) ASSERT_TRUE(hasPart(5, slot));
    EXPECT_TRUE(part(5, "s1")->visible && part(5, "s2")->visible && !part(5, "s3")->visible);

    drop(15, "m5_1/hitMc");
    EXPECT_EQ(flag(9), 1);
    EXPECT_EQ(flag(6), 1);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(holds(15));
    EXPECT_FALSE(level().DOWN_CLIP);
    EXPECT_FALSE(level().DOWN_PRESS);
    waitFor(scene(5), "a4");
    EXPECT_FALSE(locked());
    tapAt(part(5, "obj3_0"), "obj3_0");
    wait(700);
    EXPECT_TRUE(holds(3));
    down();
    EXPECT_EQ(level().GME_TOPCOUNT, 0);
    EXPECT_EQ(look(5)->currentLabel(), "a2");
    EXPECT_FALSE(look(5)->child("obj3_0")->visible);
}

// The machine takes the fuse first; the gear before it goes back to the strip.
TEST_F(L4RoomA1, TheMachineTakesTheFuseBeforeTheGear) {
    reload({{}, {{9, 1}, {17, 1}}, {9, 17}});
    open(7);
    drop(17, "m7_1/hitMc");
    EXPECT_EQ(flag(30), 0);
    EXPECT_TRUE(holds(17));
    EXPECT_TRUE(item(17)->visible);
    drop(9, "m7_1/hitMc");
    EXPECT_EQ(flag(29), 1);
    EXPECT_TRUE(locked());
    waitFor(scene(7), "a2");
    EXPECT_FALSE(locked());
    drop(17, "m7_1/hitMc");
    EXPECT_EQ(flag(30), 1);
    EXPECT_TRUE(locked());
    waitFor(scene(7), "a4");
    EXPECT_FALSE(locked());
    ASSERT_TRUE(hasPart(7, "obj10_0"));
    EXPECT_TRUE(part(7, "obj10_0")->visible);
    down();
    EXPECT_EQ(look(7)->currentLabel(), "a3");
}

// The viewer's code is the clue of zoom 9: it counts once the tap has shown it.
TEST_F(L4RoomA1, TheViewerShowsItsCodeAfterTheLensAndATap) {
    reload({{}, {{5, 1}}, {5}});
    open(4);
    drop(5, "m4_1/hitMc");
    EXPECT_EQ(flag(14), 1);
    waitFor(scene(4), "a3");
    EXPECT_FALSE(locked());
    EXPECT_EQ(flag(15), 0);
    down();
    open(4);
    ASSERT_EQ(scene(4)->currentLabel(), "a3") << "reopened before the tap, it waits for it";
    tapPart(4, "clickmc");
    EXPECT_EQ(scene(4)->currentLabel(), "a4");
    EXPECT_EQ(flag(15), 1);
    down();
    EXPECT_EQ(level().COMPLETE_ARR[4], 0) << "it opens until zoom 9's dial is solved";
    level().HIT_ID_ARR[16] = 1;
    showRoom(1);
    EXPECT_EQ(level().COMPLETE_ARR[4], 1);
}

}  // namespace
