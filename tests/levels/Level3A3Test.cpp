// Level 3, room view a3: the art its scripts rely on, and the rules a player cannot read off
// the screen: zoom 15 waits for zoom 13, zoom 19 closes itself and its door opens the way on,
// zoom 18 stays locked until item 11 is on m21, zoom 20's tiles count only after zoom 18's
// picture and swap only within a row, and the two uses of item 12.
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

class A3 : public l3::Game {
public:
    // zoom 20's tiles
    ClipPtr tile(int i) { return scene(20)->child(num("m", i)); }
    std::vector<int> faces() {
        std::vector<int> v;
        for (int i = 1; i <= 20; ++i) v.push_back(tile(i)->currentFrame());
        return v;
    }
    void swap(int a, int b) {
        tapAt(tile(a), num("tile ", a));
        tapAt(tile(b), num("tile ", b));
        wait(600);
    }
};

const std::vector<int> kDealt{2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 2, 1, 1, 2, 2, 2};
const std::vector<int> kGoal{1, 2, 2, 1, 2, 2, 2, 1, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2, 2, 2};
// The fewest swaps from the dealt tiles to the goal.
const std::vector<std::pair<int, int>> kSolution{{3, 2}, {2, 1}, {6, 5}, {5, 4}, {9, 8},
                                                 {12, 11}, {11, 10}, {16, 15}, {15, 14}};

// ============================================================================ the art

const pf::Symbol& sym(const std::string& name) { return l3::gameArt()->get(name); }


std::vector<std::string> tileNames() {
    std::vector<std::string> v;
    for (int i = 1; i <= 20; ++i) v.push_back(num("m", i));
    return v;
}

TEST(Level3A3Art, HotspotsLooksScenesAndPropsHaveEveryLabelAndChildTheScriptsName) {
    const std::vector<ArtNeed> cases = {
        {"L3_m13_2", {"a1", "a2"}, {}},
        {"L3_m13_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L3_m14_2", {"a1", "a2", "a3"}, {{"a3", {"obj13_0"}}}},
        {"L3_m14_1", {"a1", "a2", "a3", "a4", "a5"}, {{"a1", {"hitMc"}}, {"a3", {"hitMc"}}, {"a5", {"obj13_0"}}}},
        {"L3_m15_2", {"a1", "a2"}, {{"a2", {"obj14_0"}}}},
        {"L3_m15_1", {"a1", "a2", "a3", "a4", "a5", "a6"}, {{"a4", {"hitMc"}}, {"a6", {"obj14_0"}}}},
        {"L3_m16_2", {"a1", "a2"}, {{"a2", {"obj16_0"}}}},
        {"L3_m16_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj16_0"}}}},
        {"L3_m17_2", {"a1", "a2"}, {{"a2", {"obj17_0"}}}},
        {"L3_m17_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj17_0"}}}},
        {"L3_m18_1", {"a1", "a2"}, {{"a1", {"clickmc"}}}},
        {"L3_m19_2", {"a1", "a2"}, {{"a2", {"door"}}}},
        {"L3_m19_door", {"a1", "a2", "a3"}, {}},
        {"L3_m19_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L3_m20_2", {"a1", "a2"}, {{"a2", {"obj28_0"}}}},
        {"L3_m20_1", {"a1", "a2", "a3", "a4"}, {{"a1", {"clickmc"}}, {"a2", tileNames()}, {"a4", {"obj28_0"}}}},
        {"L3_m21", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
    };
    expectArtNeeds(cases);
    for (int n = 13; n <= 20; ++n) {
        SCOPED_TRACE(num("L3_m", n));
        const pf::Symbol& s = sym(num("L3_m", n));
        ASSERT_EQ(s.frameOfLabel("a1"), 1);
        ASSERT_EQ(s.frameOfLabel("a2"), 2);
        auto at1 = childrenAt(s, "a1");
        auto at2 = childrenAt(s, "a2");
        if (n != 18) {  // zoom 18 has no closed look
            EXPECT_NE(std::find(at1.begin(), at1.end(), num("m", n) + "_2"), at1.end());
        }
        EXPECT_NE(std::find(at2.begin(), at2.end(), num("m", n) + "_1"), at2.end());
    }
}

// The animations of room view a3's scenes, its door and its prop last 8 to 24 frames (the
// room's hotspots and scenes are checked with the other room views' in Level3Test).
TEST(Level3A3Art, AnimationsLastLongEnoughToBeSeen) {
    for (const char* name : {"L3_m13_1", "L3_m14_1", "L3_m15_1", "L3_m16_1", "L3_m17_1", "L3_m19_1", "L3_m20_1",
                             "L3_m19_door", "L3_m21"}) {
        SCOPED_TRACE(name);
        const pf::Symbol& s = sym(name);
        expectAnimationsBetweenLabelsLast(s);
    }
}

// ============================================================================ zooms 13 and 15

// Zoom 15 stays idle, taking nothing, until zoom 13 has closed itself; the first opening
// afterwards runs the clockwork once under the input lock, later ones show it waiting.
TEST(Level3A3Clockwork, Zoom15WaitsForZoom13ThenRunsOnce) {
    A3 g;
    g.resumeIn(3, {}, {18, 25});
    g.open(15);
    EXPECT_EQ(g.scene(15)->currentLabel(), "a1");
    g.drag(25, g.scene(15));
    g.wait(500);
    EXPECT_TRUE(g.holds(25)) << "refused while idle";
    EXPECT_EQ(g.flag(31), 0);
    g.down();

    g.open(13);
    g.drag(18, g.scene(13)->child("hitMc"));
    EXPECT_EQ(g.flag(19), 1);
    EXPECT_TRUE(g.locked());
    g.waitFor(g.scene(13), "a3");
    EXPECT_EQ(g.level().GME_TOPCOUNT, 13);
    g.wait(90);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 13) << "the zoom closes 100 ms after its rest";
    g.wait(20);
    ASSERT_EQ(g.level().GME_TOPCOUNT, 0) << "closed by itself";
    EXPECT_EQ(g.flag(20), 1);
    EXPECT_FALSE(g.locked());
    EXPECT_EQ(g.look(13)->currentLabel(), "a2");
    EXPECT_EQ(g.level().COMPLETE_ARR[13], 1);

    g.open(15);
    EXPECT_EQ(g.flag(23), 1);
    EXPECT_TRUE(g.scene(15)->isPlaying()) << "the clockwork runs";
    EXPECT_TRUE(g.locked());
    g.waitFor(g.scene(15), "a4");
    EXPECT_FALSE(g.locked());
    g.down();
    g.open(15);
    EXPECT_EQ(g.scene(15)->currentLabel(), "a4") << "runs only once";
    EXPECT_FALSE(g.scene(15)->isPlaying());
    g.drag(25, g.scene(15)->child("hitMc"));
    EXPECT_EQ(g.flag(31), 1);
    g.waitFor(g.scene(15), "a6");
    EXPECT_FALSE(g.locked());
    EXPECT_TRUE(g.scene(15)->child("obj14_0")->buttonMode);
    g.down();
    EXPECT_EQ(g.look(15)->currentLabel(), "a2");
    EXPECT_TRUE(g.look(15)->child("obj14_0")->visible);
}

// Zoom 14 takes item 7 first and item 20 second; its closed look follows each stage.
TEST(Level3A3Machine, TakesItsTwoItemsInTurn) {
    A3 g;
    g.resumeIn(3, {}, {7, 20});
    g.open(14);
    g.drag(20, g.scene(14)->child("hitMc"));
    g.wait(500);
    EXPECT_TRUE(g.holds(20)) << "the spring goes second";
    g.drag(7, g.scene(14)->child("hitMc"));
    g.waitFor(g.scene(14), "a3");
    EXPECT_FALSE(g.locked());
    g.down();
    EXPECT_EQ(g.look(14)->currentLabel(), "a2");
    g.open(14);
    EXPECT_EQ(g.scene(14)->currentLabel(), "a3");
    g.drag(20, g.scene(14)->child("hitMc"));
    g.waitFor(g.scene(14), "a5");
    g.tapAt(g.scene(14)->child("obj13_0"), "the chip");
    g.wait(2000);
    EXPECT_TRUE(g.holds(13));
    g.down();
    EXPECT_EQ(g.look(14)->currentLabel(), "a3");
    EXPECT_FALSE(g.look(14)->child("obj13_0")->visible);
    EXPECT_EQ(g.level().COMPLETE_ARR[14], 1);
}

// ============================================================================ zoom 16: item 12's second place

TEST(Level3A3Lock, Item12LeavesTheStripOnlyAfterBothUses) {
    for (bool zoom1Done : {false, true}) {
        SCOPED_TRACE(zoom1Done ? "after zoom 1" : "first");
        A3 g;
        if (zoom1Done)
            g.resumeIn(3, {1}, {12});
        else
            g.resumeIn(3, {}, {12});
        g.open(16);
        g.drag(12, g.scene(16)->child("hitMc"));
        g.waitFor(g.scene(16), "a3");
        EXPECT_FALSE(g.locked());
        EXPECT_EQ(g.holds(12), !zoom1Done);
        EXPECT_EQ(g.flag(24), zoom1Done ? 1 : 0);
        if (!zoom1Done) {
            EXPECT_TRUE(g.level().ITEM_CLIP(12)->visible) << "back for zoom 1";
        }
        EXPECT_TRUE(g.scene(16)->child("obj16_0")->buttonMode);
    }
}

// ============================================================================ m21 and zoom 18

// Zoom 18 opens only once item 11 is on m21; each opening needs its tap, which sets the clue
// for good.
TEST(Level3A3Picture, LockedUntilM21TakesItem11ThenATapShowsTheClue) {
    A3 g;
    g.resumeIn(3, {}, {11});
    g.tapAt(g.hotspot(18), "m18");
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0) << "locked";
    g.drag(11, g.hotspot(21)->child("hitMc"));
    EXPECT_EQ(g.flag(32), 1);
    EXPECT_TRUE(g.locked());
    g.waitFor(g.hotspot(21), "a3");
    EXPECT_FALSE(g.locked());
    EXPECT_EQ(g.flag(33), 1);
    EXPECT_EQ(g.level().COMPLETE_ARR[18], 0);
    EXPECT_TRUE(g.hotspot(18)->buttonMode) << "armed at once";
    g.open(18);
    EXPECT_EQ(g.scene(18)->currentLabel(), "a1");
    g.tapAt(g.scene(18)->child("clickmc"), "the cloth");
    EXPECT_EQ(g.scene(18)->currentLabel(), "a2");
    EXPECT_EQ(g.flag(26), 1);
    g.down();
    g.open(18);
    EXPECT_EQ(g.scene(18)->currentLabel(), "a1") << "covered again on every opening";
    g.down();
    g.showRoom(3);
    EXPECT_EQ(g.hotspot(21)->currentLabel(), "a3");
    EXPECT_TRUE(g.hotspot(18)->buttonMode);
}

// ============================================================================ zoom 19 and the door

// Item 17 on the mount: the zoom closes itself 100 ms after its rest, the door in its closed
// look opens, and only then does input answer again, with a3's Right arrow shown for good;
// also when item 11 already lies on m21, whose look is set up again as the zoom closes.
TEST(Level3A3Door, TheMountClosesItselfAndTheDoorOpensTheWayOn) {
    for (bool handleOnM21 : {false, true}) {
        SCOPED_TRACE(handleOnM21 ? "item 11 on m21 first" : "m21 still empty");
        A3 g;
        if (handleOnM21)
            g.resumeIn(3, {32, 33}, {17});
        else
            g.resumeIn(3, {}, {17});
        EXPECT_FALSE(g.clip("RightBtn")->visible);
        g.open(19);
        g.drag(17, g.scene(19)->child("hitMc"));
        ASSERT_EQ(g.flag(27), 1);
        bool unlocked = false;
        for (int i = 0; i < 500 && g.flag(30) == 0; ++i) {
            if (!g.locked()) unlocked = true;
            g.wait(10);
        }
        EXPECT_FALSE(unlocked) << "input stays locked until the door stands open";
        EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
        EXPECT_EQ(g.flag(28), 1);
        EXPECT_EQ(g.flag(29), 1);
        EXPECT_EQ(g.flag(30), 1);
        EXPECT_FALSE(g.locked());
        EXPECT_EQ(g.look(19)->currentLabel(), "a2");
        EXPECT_EQ(g.look(19)->child("door")->currentLabel(), "a3");
        EXPECT_TRUE(g.clip("RightBtn")->visible);
        EXPECT_EQ(g.level().GME_BTNARR[4][1], 1);
        EXPECT_FALSE(g.hotspot(19)->buttonMode) << "done";

        // saved and resumed, the door stands open and the way stays open
        g.level().SAVE_FUN();
        g.resume();
        ASSERT_EQ(g.stageLabel(), "a3");
        EXPECT_EQ(g.look(19)->child("door")->currentLabel(), "a3");
        EXPECT_FALSE(g.look(19)->child("door")->isPlaying());
        EXPECT_TRUE(g.clip("RightBtn")->visible);
        g.tap("RightBtn");
        EXPECT_EQ(g.stageLabel(), "a4");
    }
}

// ============================================================================ zoom 20: the tiles

// A tile swaps only with its row neighbours; any other second tap lets the first go after
// 100 ms. Without zoom 18's clue the goal solves nothing; with it, the ninth swap solves it.
TEST(Level3A3Tiles, NeighboursSwapAndTheGoalCountsOnlyAfterTheClue) {
    A3 g;
    g.resumeIn(3);
    g.open(20);
    g.tapAt(g.scene(20)->child("clickmc"), "the front");
    ASSERT_EQ(g.scene(20)->currentLabel(), "a2");
    EXPECT_EQ(g.level().DOWN_CLIP, g.scene(20));
    EXPECT_EQ(g.faces(), kDealt);

    // another row, and the tile itself: nothing swaps
    for (auto [a, b] : {std::pair{3, 4}, std::pair{11, 11}, std::pair{1, 3}}) {
        SCOPED_TRACE(std::to_string(a) + " then " + std::to_string(b));
        g.tapAt(g.tile(a), "first");
        EXPECT_TRUE(g.tile(a)->glow);
        g.tapAt(g.tile(b), "second");
        EXPECT_TRUE(g.locked());
        g.wait(110);
        EXPECT_FALSE(g.locked());
        EXPECT_FALSE(g.tile(a)->glow);
        EXPECT_EQ(g.faces(), kDealt);
    }
    // a neighbour, whichever is tapped first
    g.swap(12, 11);
    EXPECT_EQ(g.tile(11)->currentFrame(), 1);
    EXPECT_EQ(g.tile(12)->currentFrame(), 2);
    EXPECT_FALSE(g.tile(11)->glow);
    g.swap(10, 11);
    EXPECT_EQ(g.tile(10)->currentFrame(), 1);
    EXPECT_EQ(g.tile(11)->dx, g.tile(11)->x) << "home again after the slide";

    // the goal laid out without the clue: not solved
    for (auto [a, b] : kSolution)
        if (a < 10 || a > 12) g.swap(a, b);
    EXPECT_EQ(g.faces(), kGoal);
    EXPECT_EQ(g.flag(34), 0);
    EXPECT_EQ(g.scene(20)->currentLabel(), "a2");

    // Down leaves the close-up; the next visit deals afresh
    g.down();
    EXPECT_EQ(g.scene(20)->currentLabel(), "a1");
    EXPECT_EQ(g.level().GME_TOPCOUNT, 20);
    g.flag(26) = 1;
    g.tapAt(g.scene(20)->child("clickmc"), "the front");
    EXPECT_EQ(g.faces(), kDealt);
    for (std::size_t k = 0; k < kSolution.size(); ++k) {
        EXPECT_EQ(g.flag(34), 0) << "solved after " << k << " swaps";
        g.swap(kSolution[k].first, kSolution[k].second);
    }
    EXPECT_EQ(g.flag(34), 1);
    EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
    EXPECT_FALSE(g.level().DOWN_PRESS);
    g.waitFor(g.scene(20), "a4");
    EXPECT_FALSE(g.locked());
    g.tapAt(g.scene(20)->child("obj28_0"), "the gem");
    g.wait(2000);
    EXPECT_TRUE(g.holds(28));
    g.down();
    EXPECT_EQ(g.look(20)->currentLabel(), "a2");
    EXPECT_FALSE(g.look(20)->child("obj28_0")->visible);
    EXPECT_EQ(g.level().COMPLETE_ARR[20], 1);
}

}  // namespace
