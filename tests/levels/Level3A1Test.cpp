// Level 3, room view a1: the art its scripts rely on, the looks that a saved game's flags give
// the room's hotspots, and the rules a player cannot read off the screen (zoom 2's switches
// wait for the clue of zoom 3, the two uses of items 19 and 12, the switches' close-up
// dealt afresh).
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

// The Level 3 game, with what a test of room view a1 needs on top: a run saved and resumed in
// room view a1, its hotspots and scenes, drags as a finger makes them.
class A1 : public l3::Game {
public:
    // Sets zoom 2's switches c1 .. c6 to the frames given, one tap at a time.
    void setSwitches(const std::vector<int>& frames) {
        for (int i = 1; i <= 6; ++i) {
            ClipPtr c = scene(2)->child(num("c", i));
            for (int guard = 0; guard < 3 && c->currentFrame() != frames[static_cast<std::size_t>(i - 1)]; ++guard)
                tapAt(c, c->name());
        }
    }
    std::vector<int> switches() {
        std::vector<int> v;
        for (int i = 1; i <= 6; ++i) v.push_back(scene(2)->child(num("c", i))->currentFrame());
        return v;
    }
};

const std::vector<int> kPattern{2, 1, 2, 1, 2, 1};

// An inventory item back at its design position, off the stage.
bool outOfView(const ClipPtr& md) {
    const pf::Rect b = md->boundsOnStage();
    return !md->shownOnStage() || b.x + b.w <= 0 || b.x >= 800 || b.y + b.h <= 0 || b.y >= 600;
}

// ============================================================================ the art

const pf::Symbol& sym(const std::string& name) { return l3::gameArt()->get(name); }


TEST(Level3A1Art, HotspotsLooksAndScenesHaveEveryLabelAndChildTheScriptsName) {
    const std::vector<ArtNeed> cases = {
        {"L3_m1_2", {"a1", "a2"}, {{"a2", {"obj1_0"}}}},
        {"L3_m1_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj1_0"}}}},
        {"L3_m2_2", {"a1", "a2"}, {{"a2", {"obj2_0"}}}},
        {"L3_m2_1",
         {"a1", "a2", "a3", "a4"},
         {{"a1", {"clickmc"}}, {"a2", {"c1", "c2", "c3", "c4", "c5", "c6"}}, {"a4", {"obj2_0"}}}},
        {"L3_m3_2", {"a1", "a2"}, {{"a2", {"obj3_0"}}}},
        {"L3_m3_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj3_0"}}}},
        {"L3_m4_2", {"a1", "a2"}, {}},
        {"L3_m4_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L3_m5_2", {"a1", "a2"}, {{"a2", {"obj4_0"}}}},
        {"L3_m5_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj4_0"}}}},
        {"L3_m6_2", {"a1", "a2"}, {}},
        {"L3_m6_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
    };
    expectArtNeeds(cases);
    // Each hotspot: "a1" the closed hotspot with its look, "a2" the open one with its scene.
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(num("L3_m", n));
        const pf::Symbol& s = sym(num("L3_m", n));
        ASSERT_EQ(s.frameOfLabel("a1"), 1);
        ASSERT_EQ(s.frameOfLabel("a2"), 2);
        auto at1 = childrenAt(s, "a1");
        auto at2 = childrenAt(s, "a2");
        EXPECT_NE(std::find(at1.begin(), at1.end(), num("m", n) + "_2"), at1.end());
        EXPECT_NE(std::find(at2.begin(), at2.end(), num("m", n) + "_1"), at2.end());
    }
}

// ============================================================================ closed looks

// A resumed run shows each closed look as the flags and the taken items say.
TEST(Level3A1Looks, EachClosedLookFollowsItsFlagAndHidesATakenPrize) {
    struct Case {
        int zoom, flag, prize;  // prize 0: the look shows a clue, no item
    };
    const std::vector<Case> cases{{1, 1, 1}, {2, 4, 2}, {3, 5, 3}, {4, 8, 0}, {5, 6, 4}, {6, 10, 0}};
    {
        A1 g;
        g.resumeIn(1);
        for (const Case& c : cases) EXPECT_EQ(g.look(c.zoom)->currentLabel(), "a1") << "zoom " << c.zoom;
    }
    {
        A1 g;
        g.resumeIn(1, {1, 4, 5, 8, 6, 10});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.zoom);
            EXPECT_EQ(g.look(c.zoom)->currentLabel(), "a2");
            if (c.prize) {
                EXPECT_TRUE(g.look(c.zoom)->child(num("obj", c.prize) + "_0")->visible);
            }
        }
    }
    {
        A1 g;
        g.resumeIn(1, {1, 4, 5, 6}, {}, {1, 2, 3, 4});
        for (int z : {1, 2, 3, 5}) {
            SCOPED_TRACE(z);
            EXPECT_EQ(g.look(z)->currentLabel(), "a2");
        }
        EXPECT_FALSE(g.look(1)->child("obj1_0")->visible);
        EXPECT_FALSE(g.look(2)->child("obj2_0")->visible);
        EXPECT_FALSE(g.look(3)->child("obj3_0")->visible);
        EXPECT_FALSE(g.look(5)->child("obj4_0")->visible);
    }
}

// ============================================================================ zoom 2: the switches

// Before item 19 has been used in zoom 3 the right pattern solves nothing; with it, the tap
// that makes all six match opens the drawer 300 ms later, input locked until it rests.
TEST(Level3A1Switches, ThePatternCountsOnlyOnceTheSocketHasShownIt) {
    A1 g;
    g.resumeIn(1);
    g.open(2);
    ClipPtr s = g.scene(2);
    ASSERT_EQ(s->currentLabel(), "a1");
    g.tapAt(s->child("clickmc"), "the door");
    ASSERT_EQ(s->currentLabel(), "a2");
    EXPECT_EQ(g.level().DOWN_CLIP, s);
    EXPECT_TRUE(g.level().DOWN_PRESS);
    // a switch flips between its two frames
    ClipPtr c1 = s->child("c1");
    g.tapAt(c1, "c1");
    EXPECT_EQ(c1->currentFrame(), 2);
    g.tapAt(c1, "c1");
    EXPECT_EQ(c1->currentFrame(), 1);
    g.setSwitches(kPattern);
    EXPECT_EQ(g.switches(), kPattern);
    g.wait(1000);
    EXPECT_EQ(s->currentLabel(), "a2");
    EXPECT_FALSE(g.locked());
    EXPECT_EQ(g.flag(4), 0);

    // the clue known, Down brings the door back; the close-up starts again with every
    // switch down
    g.flag(5) = 1;
    g.down();
    EXPECT_EQ(g.level().GME_TOPCOUNT, 2) << "Down leaves the close-up, not the zoom";
    EXPECT_EQ(s->currentLabel(), "a1");
    EXPECT_FALSE(g.level().DOWN_PRESS);
    g.tapAt(s->child("clickmc"), "the door");
    ASSERT_EQ(s->currentLabel(), "a2");
    EXPECT_EQ(g.switches(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    g.setSwitches(kPattern);
    EXPECT_TRUE(g.locked());
    EXPECT_FALSE(s->child("c1")->buttonMode) << "the switches are disarmed";
    g.wait(250);
    EXPECT_EQ(s->currentLabel(), "a2") << "300 ms before the drawer opens";
    g.wait(100);
    EXPECT_EQ(g.flag(4), 1);
    EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
    EXPECT_FALSE(g.level().DOWN_PRESS);
    g.waitFor(s, "a4");
    EXPECT_FALSE(g.locked());
    g.tapAt(s->child("obj2_0"), "the gear");
    g.wait(2000);
    EXPECT_TRUE(g.holds(2));
    // the zoom is done once item 2 is taken
    g.down();
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
    EXPECT_EQ(g.look(2)->currentLabel(), "a2");
    EXPECT_FALSE(g.look(2)->child("obj2_0")->visible);
    EXPECT_EQ(g.level().COMPLETE_ARR[2], 1);
}

// ============================================================================ the two-target items

// Item 19 serves in zooms 3 and 5, in either order: after the first use it shows again in the
// strip, after the second it leaves it; reopening either zoom later does not bring it back.
TEST(Level3A1TwoTargets, Item19LeavesTheStripAfterItsSecondUseInEitherOrder) {
    struct Order {
        int first, second;
    };
    for (Order o : {Order{3, 5}, Order{5, 3}}) {
        SCOPED_TRACE("zoom " + std::to_string(o.first) + " first");
        A1 g;
        g.resumeIn(1, {}, {19});
        g.open(o.first);
        g.drag(19, g.scene(o.first)->child("hitMc"));
        EXPECT_TRUE(g.locked());
        EXPECT_FALSE(g.level().ITEM_CLIP(19)->visible) << "hidden while the scene plays";
        g.waitFor(g.scene(o.first), "a3");
        EXPECT_FALSE(g.locked());
        EXPECT_TRUE(g.holds(19));
        EXPECT_TRUE(g.level().ITEM_CLIP(19)->visible) << "back for its other use";
        g.down();

        g.open(o.second);
        g.drag(19, g.scene(o.second)->child("hitMc"));
        g.waitFor(g.scene(o.second), "a3");
        EXPECT_FALSE(g.locked());
        EXPECT_FALSE(g.holds(19));
        EXPECT_EQ(g.flag(o.second == 3 ? 9 : 7), 1) << "the zoom that took it out marks it";
        EXPECT_EQ(g.flag(o.second == 3 ? 7 : 9), 0);
        g.down();

        // reopened, the first zoom finds both uses made and leaves the strip alone
        g.open(o.first);
        EXPECT_EQ(g.scene(o.first)->currentLabel(), "a3");
        EXPECT_FALSE(g.holds(19));
        EXPECT_TRUE(outOfView(g.level().ITEM_CLIP(19)));
        g.down();
        g.open(o.second);
        EXPECT_FALSE(g.holds(19));
        EXPECT_TRUE(outOfView(g.level().ITEM_CLIP(19)));
    }
}

// Item 12: used in zoom 1 first it shows again and zoom 1 refuses it a second time; used
// there after zoom 16 (flag 2), zoom 1 takes it out of the strip.
TEST(Level3A1TwoTargets, Item12InZoom1) {
    {
        A1 g;
        g.resumeIn(1, {}, {12});
        g.open(1);
        g.drag(12, g.scene(1)->child("hitMc"));
        g.waitFor(g.scene(1), "a3");
        EXPECT_TRUE(g.holds(12));
        EXPECT_TRUE(g.level().ITEM_CLIP(12)->visible);
        EXPECT_EQ(g.flag(3), 0);
        // at rest the scene has no keyhole any more; a second drop goes back to the strip
        g.drag(12, g.scene(1));
        g.wait(1000);
        EXPECT_TRUE(g.holds(12));
        EXPECT_FALSE(g.locked());
        EXPECT_EQ(g.scene(1)->currentLabel(), "a3");
    }
    {
        A1 g;
        g.resumeIn(1, {2}, {12});
        g.open(1);
        g.drag(12, g.scene(1)->child("hitMc"));
        g.waitFor(g.scene(1), "a3");
        EXPECT_FALSE(g.holds(12));
        EXPECT_EQ(g.flag(3), 1);
        EXPECT_FALSE(g.locked());
        g.tapAt(g.scene(1)->child("obj1_0"), "the lever");
        g.wait(2000);
        EXPECT_TRUE(g.holds(1));
    }
}

// Zooms 3, 4 and 6 stay open to look at their clue until the puzzle it feeds is solved.
TEST(Level3A1Clues, ClueZoomsReopenUntilTheirPuzzleIsSolved) {
    A1 g;
    g.resumeIn(1, {5, 6, 8, 10}, {}, {3, 4});
    for (int z : {3, 4, 6}) {
        SCOPED_TRACE(z);
        EXPECT_EQ(g.level().COMPLETE_ARR[static_cast<std::size_t>(z)], 0);
        g.open(z);
        EXPECT_EQ(g.scene(z)->currentLabel(), "a3");
        EXPECT_FALSE(g.locked());
        g.down();
    }
    EXPECT_EQ(g.level().COMPLETE_ARR[5], 1) << "item 4 taken: zoom 5 is done";
    // the puzzles solved, the clues have served
    g.flag(4) = g.flag(11) = g.flag(12) = 1;
    g.showRoom(1);
    for (int z : {3, 4, 6}) EXPECT_EQ(g.level().COMPLETE_ARR[static_cast<std::size_t>(z)], 1) << z;
}

}  // namespace
