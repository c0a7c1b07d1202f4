// Level 1, room view a1: the rules a player cannot read off the screen (the order of zoom 1's
// buttons, the check of zoom 4's switches, the solved test of zoom 6's ring), the looks that the
// flags of a saved game give the room's hotspots and scenes, and the art the scripts rely on.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Art.h"
#include "Level1.h"
#include "Level1Harness.h"

namespace {

using pf::ClipPtr;

// What a saved game holds for this room view.
struct Progress {
    Progress(std::vector<int> f = {}, std::vector<int> t = {}, std::vector<int> h = {})
        : flags(std::move(f)), taken(std::move(t)), held(std::move(h)) {}
    std::vector<int> flags;  // hit flags set
    std::vector<int> taken;  // single items picked up
    std::vector<int> held;   // of them, the items still in the strip, newest first
};

// The game on a stage with recording fakes, level 1 entered from level select: its play page.
class Room1 : public ::testing::Test, public l1::Game {
public:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(enterLevel()); }
    Level1& L() { return level(); }

    // A run resumed in room view a1 with the given progress.
    void enterRoom1(const Progress& p = {}) {
        // from the play page, so that the room view is built afresh
        if (L().stageLabel() != "PLAYPAGE") L().GAME_LEVEL->gotoAndStop("PLAYPAGE");
        L().GAME_RESET_FUN();
        for (int f : p.flags) L().HIT_ID_ARR[static_cast<std::size_t>(f)] = 1;
        for (int item : p.taken) L().OBJECTTAKE_ARR[static_cast<std::size_t>(item)][1] = 1;
        L().GME_ARRAY = p.held;
        L().GME_FRAME = 2;
        L().GAME_LEVEL->gotoAndStop(L().GME_FRAME);
        ASSERT_EQ(L().stageLabel(), "a1");
        L().INIT_FUN();
        L().OBJ_ARRANGE_FUN();
    }
};

// ------------------------------------------------------------------ the art

TEST_F(Room1, EveryOpenedSceneCoversTheStageAndHoldsWhatItsStatesUse) {
    // label of the scene -> the children its handlers and the drops there use
    const std::vector<std::pair<int, std::vector<std::pair<const char*, std::vector<const char*>>>>> scenes{
        {1, {{"a1", {"hitMc"}}, {"a3", {"c1", "c2", "c3"}}, {"a5", {"obj1_0"}}}},
        {2, {{"a1", {"hitMc"}}, {"a3", {"obj4_0"}}}},
        {3, {{"a1", {"hitMc"}}, {"a3", {"obj5_0"}}}},
        {4, {{"a1", {"clickmc"}}, {"a2", {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10"}},
             {"a3", {}}, {"a4", {"obj6_0"}}}},
        {5, {{"a1", {"obj7_0"}}}},
        {6, {{"a1", {"hitMc"}}, {"a3", {"m1", "m2", "m3", "m4", "m5", "m6"}}, {"a5", {}}}},
        {7, {{"a1", {"hitMc"}}, {"a3", {"hitMc"}}, {"a5", {"obj8_0"}}}},
        {8, {{"a1", {"hitMc"}}, {"a3", {"hitMc"}}, {"a5", {"hitMc"}}, {"a7", {}}}},
        {9, {{"a1", {"hitMc"}}, {"a3", {"hitMc"}}, {"a5", {"clickmc"}}, {"a7", {"clickmc"}}, {"a9", {"obj10_0"}}}},
        {10, {{"a1", {"clickmc"}}, {"a3", {"obj9_0"}}}},
    };
    enterRoom1();
    for (const auto& [n, states] : scenes) {
        SCOPED_TRACE("zoom " + std::to_string(n));
        ClipPtr m = hotspot(n);
        EXPECT_TRUE(m->frameOfLabel("a1") && m->frameOfLabel("a2") && m->frameOfLabel("a3"));
        m->gotoAndStop("a2");  // the open look, without the handlers
        ClipPtr s = scene(n);
        const pf::Rect box = s->boundsOnStage();
        EXPECT_TRUE(box.x <= 0 && box.y <= 0 && box.x + box.w >= 800 && box.y + box.h >= 600)
            << "the open scene must hide the room view";
        for (const auto& [label, children] : states) {
            s->gotoAndStop(label);
            for (const char* name : children) {
                ClipPtr c = s->findChild(name);
                ASSERT_TRUE(c) << "m" << n << "_1 lacks " << name << " at " << label;
                if (std::string(name) == "hitMc") {
                    // the ghost is dragged in the box x 10..790, y 130..570
                    const pf::Rect r = c->boundsOnStage();
                    EXPECT_TRUE(r.x > 10 && r.x + r.w < 790 && r.y > 130 && r.y + r.h < 470) << label;
                }
            }
        }
        m->gotoAndStop(1);
    }
    // The closed looks name their copies of the items offered inside.
    for (auto [n, item] : std::vector<std::pair<int, int>>{{1, 1}, {2, 4}, {3, 5}, {4, 6}, {7, 8}, {9, 10}, {10, 9}}) {
        hotspot(n)->gotoAndStop("a3");
        EXPECT_TRUE(hotspot(n)->findChild("obj" + std::to_string(item) + "_0")) << "m" << n;
    }
    hotspot(6)->gotoAndStop("a1");
    EXPECT_TRUE(hotspot(6)->findChild("objhit"));
    EXPECT_TRUE(hotspot(6)->frameOfLabel("a4"));
}

// ------------------------------------------------------------------ looks from a saved game

TEST_F(Room1, HotspotsAndScenesShowWhatTheFlagsRecord) {
    struct Case {
        Progress p;
        int zoom;
        const char* closed;  // the hotspot's look in the room
        const char* opened;  // the scene's state when it is opened
    };
    const std::vector<Case> cases{
        {{}, 1, "a1", "a1"},
        {{{1}}, 1, "a4", "a3"},
        {{{1, 2}}, 1, "a3", "a5"},
        {{{3}}, 2, "a3", "a3"},
        {{{4}}, 3, "a3", "a3"},
        {{}, 4, "a1", "a1"},
        {{{39}}, 4, "a3", "a4"},
        {{{}, {7}}, 5, "a3", "a1"},
        {{{40}}, 6, "a1", "a3"},
        {{{5}}, 7, "a4", "a3"},
        {{{5, 6}}, 7, "a3", "a5"},
        {{{71}}, 8, "a5", "a3"},
        {{{71, 72}}, 8, "a4", "a5"},
        {{{71, 72, 73}}, 8, "a3", "a7"},
        {{{8}}, 9, "a4", "a3"},
        {{{8, 9}}, 9, "a4", "a5"},
        {{{8, 9, 10}}, 9, "a4", "a7"},
        {{{8, 9, 10, 11}}, 9, "a3", "a9"},
        {{{7}}, 10, "a3", "a3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom) + ", closed " + c.closed);
        enterRoom1(c.p);
        EXPECT_EQ(hotspot(c.zoom)->currentLabel(), c.closed);
        open(c.zoom);
        EXPECT_EQ(scene(c.zoom)->currentLabel(), c.opened);
        EXPECT_FALSE(locked());
        down();
        EXPECT_EQ(L().GME_TOPCOUNT, 0);
    }
    // an item taken is gone from the closed look and from the scene
    enterRoom1({{1, 2}, {1}});
    EXPECT_FALSE(hotspot(1)->child("obj1_0")->visible);
    // the handle in place: the empty socket of the ring door is gone
    enterRoom1({{40}});
    EXPECT_FALSE(hotspot(6)->child("objhit")->visible);
}

// A text that a clip shown on the stage draws on its frame.
bool drawn(const pf::Stage& stage, const std::string& text) {
    for (const ClipPtr& c : stage.displayList()) {
        if (!c->shownOnStage()) continue;
        for (const pf::Shape& s : c->symbol().shapes)
            if (s.text == text && c->currentFrame() >= s.from && c->currentFrame() <= s.to) return true;
    }
    return false;
}

// The painting's caption names the book on its shelf: it goes with the book, at once while the
// close-up stays open, and a run resumed with the book taken shows neither.
TEST_F(Room1, TheBookOnThePaintingsShelfTakesItsCaptionAlong) {
    const std::string caption = "a book on the shelf";
    enterRoom1();
    open(5);
    EXPECT_TRUE(drawn(stage, caption));
    tap(scene(5)->child("obj7_0"));
    wait(1000);
    EXPECT_TRUE(holds(7));
    EXPECT_FALSE(drawn(stage, caption)) << "the caption stays after the book is taken";
    down();
    enterRoom1({{}, {7}});
    open(5);
    EXPECT_FALSE(drawn(stage, caption));
}

// ------------------------------------------------------------------ zoom 1: the three buttons

TEST_F(Room1, ButtonsOpenOnlyInTheOrderOneTwoThree) {
    enterRoom1({{1}});  // the badge is in its slot
    open(1);
    ClipPtr box = scene(1);
    ASSERT_EQ(box->currentLabel(), "a3");
    // A press lights its button for 300 ms with input off; the third press of a wrong attempt
    // puts every button out at once.
    const auto press = [&](int i, bool lit = true) {
        ClipPtr c = box->child("c" + std::to_string(i));
        ASSERT_TRUE(tap(c));
        EXPECT_EQ(c->currentFrame(), lit ? 2 : 1) << "c" << i;
        EXPECT_TRUE(locked());
        wait(299);
        EXPECT_TRUE(locked());
        wait(2);
        EXPECT_FALSE(locked());
        EXPECT_EQ(c->currentFrame(), 1);
    };
    for (const std::array<int, 3>& wrong : {std::array{2, 1, 3}, std::array{1, 3, 2}, std::array{3, 2, 1},
                                            std::array{1, 1, 1}, std::array{1, 2, 2}}) {
        SCOPED_TRACE(std::to_string(wrong[0]) + std::to_string(wrong[1]) + std::to_string(wrong[2]));
        press(wrong[0]);
        press(wrong[1]);
        press(wrong[2], false);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(box->child("c" + std::to_string(i))->currentFrame(), 1);
        EXPECT_EQ(flag(2), 0);
        EXPECT_EQ(box->currentLabel(), "a3");
        EXPECT_EQ(L().a1.Z1_COUNT.clicks, 0) << "a wrong attempt starts over";
    }
    press(1);
    press(2);
    ASSERT_TRUE(tap(box->child("c3")));
    EXPECT_EQ(flag(2), 1);
    wait(301);  // the light goes out, then the compartment opens
    EXPECT_EQ(box->currentLabel(), "a4");
    EXPECT_TRUE(locked());
    wait(1000);
    EXPECT_EQ(box->currentLabel(), "a5");
    EXPECT_FALSE(locked());
    ClipPtr lens = box->child("obj1_0");
    ASSERT_TRUE(lens->visible);
    ASSERT_TRUE(tap(lens));
    wait(1000);
    EXPECT_EQ(L().OBJECTTAKE_ARR[1][1], 1);
    EXPECT_TRUE(holds(1));
}

// ------------------------------------------------------------------ zoom 4: the ten switches

TEST_F(Room1, SwitchesOpenTheCompartmentOnlyOnceTheBookShowedThePattern) {
    const std::array<int, 11> pattern{0, 2, 2, 1, 2, 1, 2, 1, 2, 1, 1};
    enterRoom1({{}, {7}, {7}});  // the book is held
    open(4);
    ClipPtr cabinet = scene(4);
    ASSERT_TRUE(tap(cabinet->child("clickmc")));
    ASSERT_EQ(cabinet->currentLabel(), "a2");
    EXPECT_EQ(L().DOWN_CLIP, cabinet);
    const auto sw = [&](int i) { return cabinet->child("c" + std::to_string(i)); };
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(sw(i)->currentFrame(), 1);
        if (pattern[static_cast<std::size_t>(i)] == 2) {
            ASSERT_TRUE(tap(sw(i)));
        }
    }
    // the pattern is right, but the lamp has not shown it yet: nothing happens
    wait(500);
    EXPECT_EQ(cabinet->currentLabel(), "a2");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(holds(7));

    // Down leaves the close-up and puts every switch back off when it opens again
    down();
    EXPECT_EQ(L().GME_TOPCOUNT, 4);
    EXPECT_EQ(cabinet->currentLabel(), "a1");
    EXPECT_FALSE(L().DOWN_CLIP);
    ASSERT_TRUE(tap(cabinet->child("clickmc")));
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(sw(i)->currentFrame(), 1) << "c" << i;
    for (int i = 1; i <= 10; ++i)
        if (pattern[static_cast<std::size_t>(i)] == 2) {
            ASSERT_TRUE(tap(sw(i)));
        }

    flag(66) = 1;  // the lamp has shown the pattern in the book
    ASSERT_TRUE(tap(sw(3)));  // on: wrong
    EXPECT_EQ(sw(3)->currentFrame(), 2);
    EXPECT_FALSE(locked());
    ASSERT_TRUE(tap(sw(3)));  // off again: right, and now it counts
    EXPECT_TRUE(locked());
    EXPECT_FALSE(holds(7)) << "the book leaves the strip";
    wait(101);
    EXPECT_EQ(flag(39), 1);
    EXPECT_FALSE(L().DOWN_CLIP);
    EXPECT_FALSE(L().DOWN_PRESS);
    EXPECT_FALSE(locked()) << "the compartment opens with input on";
    wait(1000);
    EXPECT_EQ(cabinet->currentLabel(), "a4");
    EXPECT_TRUE(cabinet->child("obj6_0")->visible);
    down();  // no close-up any more: the zoom closes
    EXPECT_EQ(L().GME_TOPCOUNT, 0);
    EXPECT_EQ(hotspot(4)->currentLabel(), "a3");
}

// ------------------------------------------------------------------ zoom 6: the ring of tiles

class Ring : public Room1 {
public:
    ClipPtr ring;
    ClipPtr tile(int i) { return ring->child("m" + std::to_string(i)); }
    int picture(int i) { return tile(i)->currentFrame(); }

    void openRing(const Progress& p) {
        enterRoom1(p);
        open(6);
        ring = scene(6);
        ASSERT_EQ(ring->currentLabel(), "a3");
    }
    // Taps two tiles and lets whatever they start run out.
    void pair(int a, int b) {
        ASSERT_TRUE(tap(tile(a)));
        ASSERT_TRUE(tap(tile(b)));
        wait(450);
    }
    // Swaps neighbours along the ring until every place shows its picture of the painting.
    void arrange() {
        const std::array<int, 7> fin{0, 5, 6, 1, 2, 4, 3};
        for (int i = 1; i <= 6; ++i) {
            int j = i;
            while (picture(j) != fin[static_cast<std::size_t>(i)]) ++j;
            for (; j > i; --j) pair(j - 1, j);
        }
    }
};

TEST_F(Ring, NeighboursSwapTheirPicturesAndOthersLetThePickGo) {
    openRing({{40}});
    const std::array<int, 7> start{0, 1, 2, 3, 4, 5, 6};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(picture(i), start[static_cast<std::size_t>(i)]);
    const pf::Point home1{tile(1)->x, tile(1)->y};

    // not neighbours on the ring: the pick is let go after 50 ms, nothing moves
    for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 3}, {1, 4}, {2, 5}, {4, 4}}) {
        SCOPED_TRACE(std::to_string(a) + " then " + std::to_string(b));
        ASSERT_TRUE(tap(tile(a)));
        EXPECT_TRUE(tile(a)->glow);
        ASSERT_TRUE(tap(tile(b)));
        EXPECT_TRUE(locked());
        wait(51);
        EXPECT_FALSE(locked());
        EXPECT_FALSE(tile(a)->glow);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(picture(i), start[static_cast<std::size_t>(i)]);
    }

    // neighbours, the ring closing over 6 and 1: the pictures change places
    ASSERT_TRUE(tap(tile(6)));
    ASSERT_TRUE(tap(tile(1)));
    EXPECT_TRUE(locked());
    EXPECT_TRUE(tile(1)->glow && tile(6)->glow);
    wait(200);
    EXPECT_NE(tile(1)->x, home1.x) << "the tiles slide";
    wait(250);
    EXPECT_FALSE(locked());
    EXPECT_EQ(picture(1), 6);
    EXPECT_EQ(picture(6), 1);
    EXPECT_EQ(tile(1)->x, home1.x);
    EXPECT_EQ(tile(1)->y, home1.y);
    EXPECT_FALSE(tile(1)->glow || tile(6)->glow);
    EXPECT_EQ(flag(41), 0);
}

TEST_F(Ring, SolvedOnlyAfterThePaintingWasSeenThenTheZoomClosesAndTheWayOpens) {
    openRing({{40}});  // the painting of zoom 5 not seen
    arrange();
    EXPECT_EQ(flag(41), 0) << "the right ring counts only once the painting was seen";
    EXPECT_EQ(ring->currentLabel(), "a3");

    flag(12) = 1;
    ASSERT_TRUE(tap(tile(2)));
    ASSERT_TRUE(tap(tile(2)));  // not a swap: the ring is checked again
    EXPECT_EQ(flag(41), 1);
    EXPECT_TRUE(locked());
    for (int i = 0; i < 2000 && ring->currentLabel() != "a5"; ++i) wait(1);
    ASSERT_EQ(ring->currentLabel(), "a5");
    EXPECT_EQ(flag(42), 1);
    EXPECT_FALSE(locked());
    wait(299);
    EXPECT_EQ(L().GME_TOPCOUNT, 6);
    wait(2);
    EXPECT_EQ(L().GME_TOPCOUNT, 0) << "the zoom closes itself";
    EXPECT_EQ(hotspot(6)->currentLabel(), "a4");
    EXPECT_EQ(flag(43), 1);
    EXPECT_FALSE(locked());
    EXPECT_EQ(L().COMPLETE_ARR[6], 1);
    EXPECT_TRUE(L().GAME_LEVEL->child("RightBtn")->visible) << "the way to room view a2";
    ASSERT_TRUE(tap(hotspot(6)));
    EXPECT_EQ(L().GME_TOPCOUNT, 0) << "zoom 6 no longer opens";
}

// Closed with Down before its 300 ms are up, the solved ring closes nothing more, not even a
// zoom opened meanwhile.
TEST_F(Ring, ClosedByHandTheZoomOutLeavesTheNextZoomOpen) {
    openRing({{40, 12}});
    arrange();
    for (int i = 0; i < 2000 && ring->currentLabel() != "a5"; ++i) wait(1);
    ASSERT_EQ(ring->currentLabel(), "a5");
    down();
    EXPECT_EQ(L().GME_TOPCOUNT, 0);
    EXPECT_EQ(flag(43), 1);
    open(10);
    wait(400);
    EXPECT_EQ(L().GME_TOPCOUNT, 10) << "the zoom opened meanwhile stays open";
    EXPECT_EQ(hotspot(10)->currentLabel(), "a2");
}

TEST_F(Ring, ArrangedWithTheClueSeenTheLastSwapSolvesIt) {
    openRing({{40, 12}});
    arrange();
    EXPECT_EQ(flag(41), 1);
    wait(2000);
    EXPECT_EQ(L().GME_TOPCOUNT, 0);
    EXPECT_EQ(flag(43), 1);
}

}  // namespace
