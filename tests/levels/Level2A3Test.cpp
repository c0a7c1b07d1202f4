// Level 2, room view a3: the art of its hotspots and the rules of its puzzles that the screen
// does not show (the dials' check and clue, the button series of zoom 17, the order of the
// two drops at zoom 19).
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Level2Harness.h"

namespace {

const std::vector<int> kHotspots{16, 17, 18, 19, 20, 21, 22};

// ------------------------------------------------------------------ the art alone

// Every child the scripts name, on the label where they use it, and the labels in order.
TEST(Level2A3Art, EverySceneHoldsWhatItsScriptsName) {
    struct Need {
        std::string symbol, label;
        std::vector<std::string> children;
    };
    const std::vector<Need> needs{
        {"L2_m16", "a3", {"obj14_0"}},        {"L2_m16_1", "a1", {"clickmc"}},
        {"L2_m16_1", "a2", {"c1", "c2", "c3"}}, {"L2_m16_1", "a4", {"obj14_0"}},
        {"L2_m17", "a3", {"obj15_0"}},        {"L2_m17_1", "a1", {"clickmc"}},
        {"L2_m17_1", "a2", {"c1", "c2"}},     {"L2_m17_1", "a4", {"obj15_0"}},
        {"L2_m18_1", "a1", {"obj16_0"}},      {"L2_m19", "a3", {"obj17_0"}},
        {"L2_m19_1", "a1", {"hitMc"}},        {"L2_m19_1", "a3", {"hitMc"}},
        {"L2_m19_1", "a5", {"obj17_0"}},      {"L2_m20", "a3", {"obj18_0"}},
        {"L2_m20_1", "a1", {"clickmc"}},      {"L2_m20_1", "a2", {"c1"}},
        {"L2_m20_1", "a4", {"obj18_0"}},      {"L2_m21", "a3", {"obj19_0"}},
        {"L2_m21_1", "a1", {"hitMc"}},        {"L2_m21_1", "a3", {"obj19_0"}},
        {"L2_m22", "a3", {"obj21_0", "obj22_0"}}, {"L2_m22_1", "a1", {"hitMc"}},
        {"L2_m22_1", "a3", {"obj21_0", "obj22_0"}},
    };
    pf::Stage stage(l2::gameArt());
    for (const Need& need : needs) {
        SCOPED_TRACE(need.symbol + " at " + need.label);
        pf::ClipPtr c = stage.createRoot(need.symbol);
        ASSERT_TRUE(c->frameOfLabel(need.label));
        c->gotoAndStop(need.label);
        for (const auto& name : need.children) {
            pf::ClipPtr child = c->findChild(name);
            ASSERT_TRUE(child) << name;
            // Drop targets and tap targets stand in the room area, above the strip.
            if (name == "hitMc" || name == "clickmc" || name[0] == 'c') {
                const pf::Rect b = child->boundsOnStage();
                EXPECT_GE(b.y, 60) << name;
                EXPECT_LE(b.y + b.h, 460) << name;
            }
        }
    }
    const std::vector<std::pair<std::string, std::vector<std::string>>> labels{
        {"L2_m16_1", {"a1", "a2", "a3", "a4"}}, {"L2_m17_1", {"a1", "a2", "a3", "a4"}},
        {"L2_m18_1", {"a1"}},                   {"L2_m19_1", {"a1", "a2", "a3", "a4", "a5"}},
        {"L2_m20_1", {"a1", "a2", "a3", "a4"}}, {"L2_m21_1", {"a1", "a2", "a3"}},
        {"L2_m22_1", {"a1", "a2", "a3"}},
    };
    for (int n : kHotspots) EXPECT_TRUE(l2::gameArt()->get("L2_m" + std::to_string(n)).frameOfLabel("a3"));
    for (const auto& [symbol, names] : labels) {
        const pf::Symbol& s = l2::gameArt()->get(symbol);
        int previous = 0;
        for (const auto& l : names) {
            auto f = s.frameOfLabel(l);
            ASSERT_TRUE(f) << symbol << " lacks " << l;
            EXPECT_GT(*f, previous) << symbol << " " << l;
            previous = *f;
        }
    }
    // The wheels reach the numbers of their codes.
    for (const auto& [symbol, wheels] : std::vector<std::pair<std::string, std::vector<int>>>{
             {"L2_m16_1", {5, 4, 2}}, {"L2_m20_1", {3}}}) {
        pf::ClipPtr s = stage.createRoot(symbol);
        s->gotoAndStop("a2");
        for (std::size_t i = 0; i < wheels.size(); ++i)
            EXPECT_GE(s->child("c" + std::to_string(i + 1))->totalFrames(), wheels[i]) << symbol;
    }
}

// ------------------------------------------------------------------ the level, played

class L2RoomA3 : public ::testing::Test, public l2::Game {
protected:
    // A run saved in room view a3, resumed from the play page: the other room views are
    // never set up here.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(enterLevel());
        ASSERT_NO_FATAL_FAILURE(reloadIn(3));
    }

    Level2A3& a3() { return level().a3; }

    // Drags the item from the strip onto the open scene's hitMc.
    void dropOn(int item, int zoom) { drop(item, "m" + std::to_string(zoom) + "_1/hitMc"); }
    // Turns the dial's wheels to the numbers given, one tap at a time.
    void setWheels(int n, const std::vector<int>& numbers) {
        for (std::size_t w = 0; w < numbers.size(); ++w) {
            const std::string name = "c" + std::to_string(w + 1);
            ASSERT_TRUE(hasPart(n, name));
            for (int guard = 0; guard < 20 && part(n, name)->currentFrame() != numbers[w]; ++guard) tapPart(n, name);
            ASSERT_EQ(part(n, name)->currentFrame(), numbers[w]) << name;
        }
    }
};

// ---- the dials of zooms 16 and 20

struct Dial {
    int zoom;
    std::vector<int> code;
    int clueFlag, solvedFlag, item;
};
const std::vector<Dial> kDials{{16, {5, 4, 2}, 38, 18, 14}, {20, {3}, 13, 19, 18}};

TEST_F(L2RoomA3, DialsTurnRoundAndTheirCodeDoesNothingBeforeTheClue) {
    for (const Dial& d : kDials) {
        SCOPED_TRACE("zoom " + std::to_string(d.zoom));
        open(d.zoom);
        tapPart(d.zoom, "clickmc");
        ASSERT_EQ(scene(d.zoom)->currentLabel(), "a2");
        EXPECT_EQ(level().DOWN_CLIP, scene(d.zoom)) << "Down now closes the close-up only";
        pf::ClipPtr c1 = part(d.zoom, "c1");
        ASSERT_TRUE(c1);
        const int last = c1->totalFrames();
        for (int i = 1; i < last; ++i) tapPart(d.zoom, "c1");
        EXPECT_EQ(c1->currentFrame(), last);
        tapPart(d.zoom, "c1");
        EXPECT_EQ(c1->currentFrame(), 1) << "past its last number the wheel starts again";

        setWheels(d.zoom, d.code);
        wait(500);
        EXPECT_EQ(flag(d.solvedFlag), 0) << "the code, dialled before the clue was shown";
        EXPECT_EQ(scene(d.zoom)->currentLabel(), "a2");
        EXPECT_FALSE(locked());

        // Down leaves the close-up; the next opening starts with every wheel on 1.
        down();
        EXPECT_EQ(level().GME_TOPCOUNT, d.zoom);
        EXPECT_EQ(scene(d.zoom)->currentLabel(), "a1");
        EXPECT_EQ(level().DOWN_CLIP, nullptr);
        tapPart(d.zoom, "clickmc");
        for (std::size_t w = 1; w <= d.code.size(); ++w) {
            ASSERT_TRUE(hasPart(d.zoom, "c" + std::to_string(w)));
            EXPECT_EQ(part(d.zoom, "c" + std::to_string(w))->currentFrame(), 1);
        }

        // Once the clue is set, the tap that leaves the dial on its code opens it.
        flag(d.clueFlag) = 1;
        std::vector<int> almost = d.code;
        almost.back() -= 1;
        setWheels(d.zoom, almost);
        EXPECT_FALSE(locked());
        tapPart(d.zoom, "c" + std::to_string(d.code.size()));
        EXPECT_TRUE(locked());
        wait(90);
        EXPECT_EQ(flag(d.solvedFlag), 0) << "the lock waits 100 ms";
        wait(20);
        EXPECT_EQ(flag(d.solvedFlag), 1);
        EXPECT_EQ(level().DOWN_CLIP, nullptr);
        EXPECT_FALSE(level().DOWN_PRESS);
        wait(1000);
        EXPECT_EQ(scene(d.zoom)->currentLabel(), "a4");
        EXPECT_FALSE(locked());
        ASSERT_TRUE(hasPart(d.zoom, "obj" + std::to_string(d.item) + "_0"));
        EXPECT_TRUE(part(d.zoom, "obj" + std::to_string(d.item) + "_0")->buttonMode) << "the item is offered";

        // Closed and opened again, it stands open; its item taken, it no longer opens.
        down();
        EXPECT_EQ(level().GME_TOPCOUNT, 0);
        EXPECT_EQ(hotspot(d.zoom)->currentLabel(), "a3");
        open(d.zoom);
        EXPECT_EQ(scene(d.zoom)->currentLabel(), "a4");
        tapPart(d.zoom, "obj" + std::to_string(d.item) + "_0");
        wait(1000);
        EXPECT_TRUE(holds(d.item));
        down();
        ASSERT_TRUE(hotspot(d.zoom)->findChild("obj" + std::to_string(d.item) + "_0"));
        EXPECT_FALSE(hotspot(d.zoom)->findChild("obj" + std::to_string(d.item) + "_0")->visible);
        EXPECT_EQ(level().COMPLETE_ARR[static_cast<std::size_t>(d.zoom)], 1);
        tapAt(hotspot(d.zoom), "m" + std::to_string(d.zoom));
        EXPECT_EQ(level().GME_TOPCOUNT, 0) << "a finished hotspot no longer opens";
    }
}

TEST_F(L2RoomA3, Zoom16ChecksEveryWheel) {
    flag(38) = 1;
    open(16);
    tapPart(16, "clickmc");
    // Each case: the wheels as they stand, then one tap on a wheel; wrong on one wheel (or in
    // the wrong order), nothing opens.
    struct Turn {
        std::vector<int> before;
        int wheel;
    };
    for (const Turn& t : std::vector<Turn>{{{3, 4, 2}, 1}, {{5, 2, 2}, 2}, {{5, 4, 2}, 3}, {{2, 4, 4}, 3}}) {
        for (std::size_t w = 0; w < 3; ++w) ASSERT_TRUE(hasPart(16, "c" + std::to_string(w + 1)));
        for (std::size_t w = 0; w < 3; ++w) part(16, "c" + std::to_string(w + 1))->gotoAndStop(t.before[w]);
        tapPart(16, "c" + std::to_string(t.wheel));
        wait(200);
        EXPECT_EQ(flag(18), 0) << "after " << t.before[0] << t.before[1] << t.before[2] << ", wheel " << t.wheel;
        EXPECT_FALSE(locked());
    }
    // The last wheel turned onto its number opens it.
    for (std::size_t w = 0; w < 3; ++w) ASSERT_TRUE(hasPart(16, "c" + std::to_string(w + 1)));
    for (std::size_t w = 0; w < 3; ++w) part(16, "c" + std::to_string(w + 1))->gotoAndStop(std::vector<int>{5, 3, 2}[w]);
    tapPart(16, "c2");
    wait(200);
    EXPECT_EQ(flag(18), 1);
}

// ---- zoom 17: two buttons, a series of eight presses

struct Series {
    const char* what;
    int clue30, clue31;
    std::vector<int> presses;
    bool opens;
};

TEST_F(L2RoomA3, Zoom17OpensOnlyForItsSeriesOnceBothCluesAreSeen) {
    const std::vector<int> right{1, 1, 1, 2, 2, 2, 2, 2};
    const std::vector<Series> cases{
        {"the series, both clues", 1, 1, right, true},
        {"the series, only the clue of zoom 15", 1, 0, right, false},
        {"the series, only the clue of zoom 3", 0, 1, right, false},
        {"the series, no clue", 0, 0, right, false},
        {"one press wrong at the end", 1, 1, {1, 1, 1, 2, 2, 2, 2, 1}, false},
        {"two and six", 1, 1, {1, 1, 2, 2, 2, 2, 2, 2}, false},
        {"the halves swapped", 1, 1, {2, 2, 2, 2, 2, 1, 1, 1}, false},
    };
    for (const Series& c : cases) {
        SCOPED_TRACE(c.what);
        flag(20) = 0;
        flag(30) = c.clue30;
        flag(31) = c.clue31;
        open(17);
        ASSERT_EQ(scene(17)->currentLabel(), "a1");
        tapPart(17, "clickmc");
        ASSERT_EQ(scene(17)->currentLabel(), "a2");
        EXPECT_EQ(level().DOWN_CLIP, scene(17));
        for (std::size_t k = 0; k < c.presses.size(); ++k) {
            const std::string name = "c" + std::to_string(c.presses[k]);
            tapPart(17, name);
            if (k + 1 < c.presses.size()) {
                // Each press holds the button down for 300 ms, with input off.
                ASSERT_TRUE(hasPart(17, name));
                EXPECT_EQ(part(17, name)->currentFrame(), 2);
                EXPECT_TRUE(locked());
                wait(290);
                EXPECT_TRUE(locked());
                wait(20);
                ASSERT_TRUE(hasPart(17, name));
                EXPECT_EQ(part(17, name)->currentFrame(), 1);
                EXPECT_FALSE(locked());
            }
        }
        EXPECT_EQ(flag(20), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_TRUE(locked());
            wait(290);
            EXPECT_EQ(scene(17)->currentLabel(), "a2") << "the doors wait 300 ms";
            wait(20);
            EXPECT_TRUE(locked()) << "the doors swing open with input off";
            EXPECT_EQ(level().DOWN_CLIP, nullptr);
            wait(1000);
            EXPECT_EQ(scene(17)->currentLabel(), "a4");
            EXPECT_FALSE(locked());
            ASSERT_TRUE(hasPart(17, "obj15_0"));
            EXPECT_TRUE(part(17, "obj15_0")->buttonMode) << "item 15 is offered";
            down();
        } else {
            // The series is judged after its eighth press: both buttons up, a new series.
            ASSERT_TRUE(hasPart(17, "c1"));
            EXPECT_EQ(part(17, "c1")->currentFrame(), 1);
            ASSERT_TRUE(hasPart(17, "c2"));
            EXPECT_EQ(part(17, "c2")->currentFrame(), 1);
            EXPECT_EQ(a3().Z17_COUNT.clicks, 0);
            EXPECT_EQ(a3().Z17_COUNT.matches, 0);
            wait(310);
            EXPECT_FALSE(locked());
            down();  // the close-up
            EXPECT_EQ(level().GME_TOPCOUNT, 17);
            down();  // the zoom
        }
        ASSERT_EQ(level().GME_TOPCOUNT, 0);
        EXPECT_EQ(hotspot(17)->currentLabel(), c.opens ? "a3" : "a1");
    }
}

TEST_F(L2RoomA3, Zoom17SeriesCutShortByDownIsForgotten) {
    flag(30) = 1;
    flag(31) = 1;
    open(17);
    tapPart(17, "clickmc");
    for (int b : {1, 1, 1}) {
        tapPart(17, "c" + std::to_string(b));
        wait(310);
    }
    EXPECT_EQ(a3().Z17_COUNT.clicks, 3);
    down();
    EXPECT_EQ(level().GME_TOPCOUNT, 17) << "the zoom stays open";
    EXPECT_EQ(scene(17)->currentLabel(), "a1");
    tapPart(17, "clickmc");
    EXPECT_EQ(a3().Z17_COUNT.clicks, 0);
    EXPECT_EQ(a3().Z17_COUNT.matches, 0);
    ASSERT_TRUE(hasPart(17, "c1"));
    EXPECT_EQ(part(17, "c1")->num, 1);
    ASSERT_TRUE(hasPart(17, "c2"));
    EXPECT_EQ(part(17, "c2")->num, 2);
    // The five presses that would have ended the old series are not enough in the new one.
    for (int k = 0; k < 5; ++k) {
        tapPart(17, "c2");
        wait(310);
    }
    EXPECT_EQ(flag(20), 0);
    EXPECT_EQ(a3().Z17_COUNT.clicks, 5);
}

// ---- zoom 19: item 5, then item 22

TEST_F(L2RoomA3, Zoom19TakesItem22OnlyAfterItem5) {
    give({5, 22});
    open(19);
    ASSERT_EQ(scene(19)->currentLabel(), "a1");
    dropOn(22, 19);
    EXPECT_EQ(flag(16), 0) << "the cork before the bulb";
    EXPECT_TRUE(holds(22));
    EXPECT_FALSE(locked());

    dropOn(5, 19);
    EXPECT_EQ(flag(15), 1);
    EXPECT_FALSE(holds(5));
    EXPECT_TRUE(locked());
    wait(1000);
    EXPECT_EQ(scene(19)->currentLabel(), "a3");
    EXPECT_FALSE(locked());
    // Closed after the first drop alone, the hotspot keeps its first look; reopened, the
    // scene waits for item 22.
    down();
    EXPECT_EQ(hotspot(19)->currentLabel(), "a1");
    open(19);
    EXPECT_EQ(scene(19)->currentLabel(), "a3");

    dropOn(22, 19);
    EXPECT_EQ(flag(16), 1);
    EXPECT_FALSE(holds(22));
    wait(1000);
    EXPECT_EQ(scene(19)->currentLabel(), "a5");
    EXPECT_FALSE(locked());
    ASSERT_TRUE(hasPart(19, "obj17_0"));
    EXPECT_TRUE(part(19, "obj17_0")->buttonMode);
    down();
    EXPECT_EQ(hotspot(19)->currentLabel(), "a3");
    ASSERT_TRUE(hotspot(19)->findChild("obj17_0"));
    EXPECT_TRUE(hotspot(19)->findChild("obj17_0")->visible) << "item 17 still lies there";
}

// ---- the closed looks, chosen afresh from the flags whenever the room view is set up

TEST_F(L2RoomA3, ClosedLooksFollowTheFlags) {
    struct Look {
        int zoom;
        std::vector<int> flags;  // hit flags set
        std::vector<int> items;  // items taken
        std::string look;
        std::vector<std::string> hidden;  // pictures hidden in the closed look
    };
    const std::vector<Look> looks{
        {16, {18}, {}, "a3", {}},        {16, {18}, {14}, "a3", {"obj14_0"}},
        {16, {38}, {}, "a1", {}},        {17, {20}, {15}, "a3", {"obj15_0"}},
        {17, {30, 31}, {}, "a1", {}},    {18, {}, {16}, "a3", {}},
        {19, {15}, {}, "a1", {}},        {19, {15, 16}, {17}, "a3", {"obj17_0"}},
        {20, {19}, {}, "a3", {}},        {20, {13}, {}, "a1", {}},
        {21, {14}, {19}, "a3", {"obj19_0"}}, {22, {17}, {21}, "a3", {"obj21_0"}},
        {22, {17}, {21, 22}, "a3", {"obj21_0", "obj22_0"}},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE("zoom " + std::to_string(l.zoom) + " " + l.look);
        level().GAME_RESET_FUN();
        for (int f : l.flags) flag(f) = 1;
        for (int n : l.items) level().OBJECTTAKE_ARR[static_cast<std::size_t>(n)][1] = 1;
        hotspot(l.zoom)->gotoAndStop("a3");
        hotspot(l.zoom)->gotoAndStop("a1");  // as a zoom closing or the room view set up again
        EXPECT_EQ(hotspot(l.zoom)->currentLabel(), l.look);
        for (const auto& name : l.hidden) EXPECT_FALSE(hotspot(l.zoom)->child(name)->visible) << name;
    }
}

// The drop targets of zooms 21 and 22 take their item from the strip and give what lies inside.
TEST_F(L2RoomA3, DropTargetsTakeTheirItemAndGiveTheirContents) {
    struct Target {
        int zoom, item, hitFlag;
        std::vector<int> gives;
    };
    for (const Target& t : std::vector<Target>{{21, 35, 14, {19}}, {22, 4, 17, {21, 22}}}) {
        SCOPED_TRACE("zoom " + std::to_string(t.zoom));
        give({t.item});
        open(t.zoom);
        dropOn(t.item, t.zoom);
        EXPECT_EQ(flag(t.hitFlag), 1);
        EXPECT_FALSE(holds(t.item));
        wait(1000);
        EXPECT_EQ(scene(t.zoom)->currentLabel(), "a3");
        EXPECT_FALSE(locked());
        for (int n : t.gives) {
            tapPart(t.zoom, "obj" + std::to_string(n) + "_0");
            wait(1000);
            EXPECT_TRUE(holds(n)) << n;
        }
        down();
        EXPECT_EQ(hotspot(t.zoom)->currentLabel(), "a3");
        EXPECT_EQ(level().COMPLETE_ARR[static_cast<std::size_t>(t.zoom)], 1);
    }
}

TEST_F(L2RoomA3, Zoom18OffersItsItemAtOnceAndClosesForGoodOnceTaken) {
    open(18);
    ASSERT_TRUE(hasPart(18, "obj16_0"));
    EXPECT_TRUE(part(18, "obj16_0")->buttonMode);
    tapPart(18, "obj16_0");
    wait(1000);
    EXPECT_TRUE(holds(16));
    down();
    EXPECT_EQ(hotspot(18)->currentLabel(), "a3");
    tapAt(hotspot(18), "m18");
    EXPECT_EQ(level().GME_TOPCOUNT, 0);
}

}  // namespace
