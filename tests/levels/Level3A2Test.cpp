// Level 3, room view a2: the art its scripts rely on, the looks that a saved game's flags give
// the room's hotspots, and the rules a player cannot read off the screen (zoom 7's dial and
// zoom 9's order wait for their clues, zoom 9's attempts of six presses, zoom 10 closing by
// itself and leaving item 11 in the room, the order in which zoom 11 takes its two items).
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Driver.h"
#include "Level3Harness.h"

namespace {

using pf::ClipPtr;

std::string num(const char* prefix, int n) { return prefix + std::to_string(n); }

// ============================================================================ the fixture

// The Level 3 game, with what a test of room view a2 needs on top: a run saved and resumed in
// room view a2, its hotspots and scenes, drags as a finger makes them.
class A2 : public l3::Game {
public:
    // Turns zoom 7's wheels c1 .. c4 to the frames given, one tap at a time.
    void dial(const std::vector<int>& frames) {
        for (int i = 1; i <= 4; ++i) {
            ClipPtr c = scene(7)->child(num("c", i));
            for (int guard = 0; guard < 5 && c->currentFrame() != frames[static_cast<std::size_t>(i - 1)]; ++guard)
                tapAt(c, c->name());
        }
    }
    std::vector<int> wheels() {
        std::vector<int> v;
        for (int i = 1; i <= 4; ++i) v.push_back(scene(7)->child(num("c", i))->currentFrame());
        return v;
    }
    // One press of zoom 9's button i, and the 300 ms it shows.
    void press(int i) {
        tapAt(scene(9)->child(num("c", i)), num("c", i));
        wait(310);
    }
};

const std::vector<int> kCode{3, 4, 1, 2};
const std::vector<int> kOrder{1, 1, 2, 2, 3, 3};

// ============================================================================ the art



TEST(Level3A2Art, HotspotsLooksAndScenesHaveEveryLabelAndChildTheScriptsName) {
    const std::vector<ArtNeed> cases = {
        {"L3_m7_2", {"a1", "a2"}, {{"a2", {"obj7_0"}}}},
        {"L3_m7_1",
         {"a1", "a2", "a3", "a4"},
         {{"a1", {"clickmc"}}, {"a2", {"c1", "c2", "c3", "c4"}}, {"a4", {"obj7_0"}}}},
        {"L3_m8_2", {"a1", "a2"}, {}},
        {"L3_m8_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L3_m9_2", {"a1", "a2"}, {{"a2", {"obj8_0"}}}},
        {"L3_m9_1", {"a1", "a2", "a3", "a4"}, {{"a1", {"clickmc"}}, {"a2", {"c1", "c2", "c3"}}, {"a4", {"obj8_0"}}}},
        {"L3_m10_2", {"a1", "a2"}, {{"a2", {"obj11_0"}}}},
        {"L3_m10_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L3_m11_2", {"a1", "a2", "a3"}, {{"a3", {"obj10_0"}}}},
        {"L3_m11_1", {"a1", "a2", "a3", "a4", "a5"}, {{"a1", {"hitMc"}}, {"a3", {"hitMc"}}, {"a5", {"obj10_0"}}}},
        {"L3_m12_2", {"a1", "a2"}, {{"a2", {"obj12_0"}}}},
        {"L3_m12_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj12_0"}}}},
    };
    expectArtNeeds(cases);
    // the wheels turn through four frames, the switches' frames do not matter to the buttons
    pf::Stage stage(l3::gameArt());
    pf::ClipPtr s7 = stage.createRoot("L3_m7_1");
    s7->gotoAndStop("a2");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s7->child(num("c", i))->totalFrames(), 4);
}

// ============================================================================ closed looks

// A resumed run shows each closed look as the flags and the taken items say.
TEST(Level3A2Looks, EachClosedLookFollowsItsFlagsAndHidesATakenPrize) {
    struct Case {
        std::vector<int> flags, used;
        int zoom;
        const char* look;
        int prize;  // its copy in the look, 0 for none
        bool prizeShown;
    };
    const std::vector<Case> cases{
        {{}, {}, 7, "a1", 0, false},       {{11}, {}, 7, "a2", 7, true},      {{11}, {7}, 7, "a2", 7, false},
        {{}, {}, 8, "a1", 0, false},       {{17}, {}, 8, "a2", 0, false},     {{}, {}, 9, "a1", 0, false},
        {{12}, {}, 9, "a2", 8, true},      {{12}, {8}, 9, "a2", 8, false},    {{}, {}, 10, "a1", 0, false},
        {{15}, {}, 10, "a1", 0, false},    {{15, 16}, {}, 10, "a2", 11, true}, {{15, 16}, {11}, 10, "a2", 11, false},
        {{}, {}, 11, "a1", 0, false},      {{13}, {}, 11, "a2", 0, false},    {{13, 14}, {}, 11, "a3", 10, true},
        {{13, 14}, {10}, 11, "a3", 10, false}, {{}, {}, 12, "a1", 0, false}, {{18}, {}, 12, "a2", 12, true},
        {{18}, {12}, 12, "a2", 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom) + " look " + c.look);
        A2 g;
        g.enterLevel();
        for (int f : c.flags) g.flag(f) = 1;
        for (int n : c.used) g.level().OBJECTTAKE_ARR.at(static_cast<std::size_t>(n))[1] = 1;
        g.tap("Play_level");
        for (int f : c.flags) g.flag(f) = 1;
        for (int n : c.used) g.level().OBJECTTAKE_ARR.at(static_cast<std::size_t>(n))[1] = 1;
        g.showRoom(2);
        ASSERT_EQ(g.stageLabel(), "a2");
        EXPECT_EQ(g.look(c.zoom)->currentLabel(), c.look);
        if (c.prize) {
            EXPECT_EQ(g.look(c.zoom)->child(num("obj", c.prize) + "_0")->visible, c.prizeShown);
        }
    }
}

// ============================================================================ zoom 7: the dial

// Before item 3 has been used in zoom 4 the code opens nothing; with it, the turn that makes
// all four wheels match opens the box 300 ms later, input locked until it rests.
TEST(Level3A2Dial, TheCodeCountsOnlyOnceTheFrameHasShownIt) {
    A2 g;
    g.resumeIn(2);
    g.open(7);
    ClipPtr s = g.scene(7);
    ASSERT_EQ(s->currentLabel(), "a1");
    g.tapAt(s->child("clickmc"), "the front");
    ASSERT_EQ(s->currentLabel(), "a2");
    EXPECT_EQ(g.level().DOWN_CLIP, s);
    // a wheel turns through 1 2 3 4 and back to 1
    ClipPtr c1 = s->child("c1");
    std::vector<int> seen;
    for (int k = 0; k < 4; ++k) {
        g.tapAt(c1, "c1");
        seen.push_back(c1->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 1}));
    g.dial(kCode);
    EXPECT_EQ(g.wheels(), kCode);
    g.wait(1000);
    EXPECT_EQ(s->currentLabel(), "a2");
    EXPECT_FALSE(g.locked());
    EXPECT_EQ(g.flag(11), 0);

    g.flag(8) = 1;
    g.down();
    EXPECT_EQ(g.level().GME_TOPCOUNT, 7) << "Down leaves the close-up, not the zoom";
    EXPECT_EQ(s->currentLabel(), "a1");
    g.tapAt(s->child("clickmc"), "the front");
    EXPECT_EQ(g.wheels(), (std::vector<int>{1, 1, 1, 1})) << "dealt afresh";
    g.dial(kCode);
    EXPECT_TRUE(g.locked());
    g.wait(250);
    EXPECT_EQ(s->currentLabel(), "a2");
    g.wait(100);
    EXPECT_EQ(g.flag(11), 1);
    EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
    EXPECT_FALSE(g.level().DOWN_PRESS);
    g.waitFor(s, "a4");
    EXPECT_FALSE(g.locked());
    g.tapAt(s->child("obj7_0"), "the disc");
    g.wait(2000);
    EXPECT_TRUE(g.holds(7));
    g.down();
    EXPECT_EQ(g.level().COMPLETE_ARR[7], 1);
    EXPECT_EQ(g.look(7)->currentLabel(), "a2");
    EXPECT_FALSE(g.look(7)->child("obj7_0")->visible);
}

// ============================================================================ zoom 9: the order

// Each press glows for 300 ms with input locked; six presses make an attempt, and a wrong one
// anywhere fails it; without the clue no attempt passes; with it 1 1 2 2 3 3 opens the tray.
TEST(Level3A2Order, SixPressesInTheLampsOrderOpenTheConsole) {
    A2 g;
    g.resumeIn(2);
    g.open(9);
    ClipPtr s = g.scene(9);
    g.tapAt(s->child("clickmc"), "the cover");
    ASSERT_EQ(s->currentLabel(), "a2");
    Level3A2& a2 = g.level().a2;

    // one press: glow and lock, both gone 300 ms later; the button keeps its frame
    ClipPtr c2 = s->child("c2");
    g.tapAt(c2, "c2");
    EXPECT_TRUE(c2->glow);
    EXPECT_TRUE(g.locked());
    EXPECT_EQ(c2->currentFrame(), 1);
    g.wait(290);
    EXPECT_TRUE(g.locked());
    g.wait(20);
    EXPECT_FALSE(g.locked());
    EXPECT_FALSE(c2->glow);
    EXPECT_EQ(a2.Z9_CLICK_COUNT, 1);

    // the rest of a wrong attempt; the seventh press begins a new one
    for (int i : {1, 2, 2, 3, 3}) g.press(i);
    EXPECT_EQ(a2.Z9_CLICK_COUNT, 0);
    EXPECT_EQ(s->currentLabel(), "a2");

    // without the clue the right order is just six presses
    for (int i : kOrder) g.press(i);
    g.wait(1000);
    EXPECT_EQ(s->currentLabel(), "a2");
    EXPECT_EQ(g.flag(12), 0);

    // the clue known: a wrong fourth press fails the attempt even if the rest is right
    g.flag(10) = 1;
    for (int i : {1, 1, 2, 1, 3, 3}) g.press(i);
    g.wait(1000);
    EXPECT_EQ(s->currentLabel(), "a2");
    EXPECT_EQ(a2.Z9_CLICK_COUNT, 0);

    // Down during an attempt: the next close-up starts a new one
    g.press(1);
    g.down();
    EXPECT_EQ(s->currentLabel(), "a1");
    g.tapAt(s->child("clickmc"), "the cover");
    EXPECT_EQ(a2.Z9_CLICK_COUNT, 0);

    for (int k = 0; k < 5; ++k) g.press(kOrder[static_cast<std::size_t>(k)]);
    g.tapAt(s->child("c3"), "c3");
    EXPECT_FALSE(s->child("c1")->buttonMode) << "the buttons are disarmed";
    g.wait(310);
    EXPECT_EQ(g.flag(12), 1);
    EXPECT_FALSE(g.level().DOWN_PRESS);
    g.waitFor(s, "a4");
    EXPECT_FALSE(g.locked());
    EXPECT_FALSE(s->child("obj8_0")->glow);
    g.tapAt(s->child("obj8_0"), "the box");
    g.wait(2000);
    EXPECT_TRUE(g.holds(8));
}

// ============================================================================ zoom 10: the hatch

// Item 16 opens the hatch; 100 ms after it rests the zoom closes by itself, the hatch no
// longer opens and its closed look offers item 11 in the room, also after a resume.
TEST(Level3A2Hatch, ClosesByItselfAndLeavesItem11InTheRoom) {
    A2 g;
    g.resumeIn(2, {}, {16});
    g.open(10);
    g.drag(16, g.scene(10)->child("hitMc"));
    EXPECT_EQ(g.flag(15), 1);
    EXPECT_TRUE(g.locked());
    g.waitFor(g.scene(10), "a3");
    EXPECT_EQ(g.level().GME_TOPCOUNT, 10);
    EXPECT_TRUE(g.locked());
    g.wait(120);
    EXPECT_EQ(g.flag(16), 1);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0) << "the zoom has closed";
    EXPECT_FALSE(g.locked());
    EXPECT_EQ(g.level().COMPLETE_ARR[10], 1);
    EXPECT_EQ(g.look(10)->currentLabel(), "a2");
    ClipPtr handle = g.look(10)->child("obj11_0");
    EXPECT_TRUE(handle->visible);

    // a tap on the closed hatch opens nothing; the saved run offers the handle again
    g.tapAt(g.hotspot(10), "m10");
    g.wait(500);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
    g.level().SAVE_FUN();
    g.game->dropLevel(3);
    g.game->GAME_MC->gotoAndStop("a4");
    g.enterLevel();
    g.tap("LOADBTN");
    ASSERT_EQ(g.stageLabel(), "a2");
    handle = g.look(10)->child("obj11_0");
    g.tapAt(handle, "the handle");
    g.wait(2000);
    EXPECT_TRUE(g.holds(11));
    g.showRoom(2);
    EXPECT_FALSE(g.look(10)->child("obj11_0")->visible);
}

// ============================================================================ zoom 11: two stages

// The fuse (item 6) goes in first: the bulb (item 5) is refused before it; reopened after the
// fuse, the scene waits for the bulb and then gives item 10.
TEST(Level3A2PowerBox, TakesTheFuseThenTheBulb) {
    A2 g;
    g.resumeIn(2, {}, {5, 6});
    g.open(11);
    ClipPtr s = g.scene(11);
    g.drag(5, s->child("hitMc"));
    g.wait(1000);
    EXPECT_EQ(s->currentLabel(), "a1");
    EXPECT_EQ(g.flag(14), 0);
    EXPECT_TRUE(g.holds(5));
    EXPECT_FALSE(g.locked());

    g.drag(6, s->child("hitMc"));
    EXPECT_EQ(g.flag(13), 1);
    g.waitFor(s, "a3");
    EXPECT_FALSE(g.locked());
    EXPECT_FALSE(g.holds(6));
    g.down();
    EXPECT_EQ(g.look(11)->currentLabel(), "a2");

    g.open(11);
    s = g.scene(11);
    EXPECT_EQ(s->currentLabel(), "a3") << "straight on to the bulb";
    g.drag(5, s->child("hitMc"));
    EXPECT_EQ(g.flag(14), 1);
    EXPECT_TRUE(g.locked());
    g.waitFor(s, "a5");
    EXPECT_FALSE(g.locked());
    g.tapAt(s->child("obj10_0"), "the battery");
    g.wait(2000);
    EXPECT_TRUE(g.holds(10));
    g.down();
    EXPECT_EQ(g.look(11)->currentLabel(), "a3");
    EXPECT_FALSE(g.look(11)->child("obj10_0")->visible);
    EXPECT_EQ(g.level().COMPLETE_ARR[11], 1);
}

}  // namespace
