// Level 1, room view a3: the art of its hotspots and the rules of its puzzles that the screen
// does not show (the order of the two button puzzles, the dial's check, the chest's covers).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Art.h"
#include "Driver.h"
#include "Level1.h"
#include "Level1Harness.h"
#include "Stage.h"

namespace {

// ------------------------------------------------------------------ the art alone

// Every child the scripts name, on the scene label where they use it.
TEST(Level1A3Art, EverySceneHoldsWhatItsScriptsName) {
    struct Need {
        std::string symbol, label;
        std::vector<std::string> children;
    };
    std::vector<std::string> tiles17, tiles23, wheels;
    for (int i = 1; i <= 14; ++i) tiles17.push_back("c" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) tiles23.push_back("c" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) wheels.push_back("c" + std::to_string(i));
    const std::vector<Need> needs{
        {"L1_m17", "a3", {"obj17_0"}},          {"L1_m17_1", "a1", tiles17},
        {"L1_m17_1", "a3", {"obj17_0"}},        {"L1_m18_1", "a1", {"obj18_0"}},
        {"L1_m19_1", "a1", {"hitMc"}},          {"L1_m20", "a3", {"obj13_1", "obj13_2"}},
        {"L1_m20_1", "a1", {"Click_mc"}},       {"L1_m20_1", "a2", wheels},
        {"L1_m20_1", "a4", {"obj13_1", "obj13_2"}}, {"L1_m21", "a3", {"obj20_0"}},
        {"L1_m21_1", "a1", {"clickmc"}},        {"L1_m21_1", "a3", {"obj20_0"}},
        {"L1_m22", "a3", {"obj16_0"}},          {"L1_m22_1", "a1", {"clickmc"}},
        {"L1_m22_1", "a3", {"clickmc"}},        {"L1_m22_1", "a5", {"clickmc"}},
        {"L1_m22_1", "a7", {"clickmc"}},        {"L1_m22_1", "a9", {"obj16_0"}},
        {"L1_m23", "a3", {"obj19_0"}},          {"L1_m23_1", "a1", {"clickmc"}},
        {"L1_m23_1", "a2", tiles23},            {"L1_m23_1", "a4", {"obj19_0"}},
    };
    pf::Stage stage(l1::gameArt());
    for (const Need& need : needs) {
        SCOPED_TRACE(need.symbol + " at " + need.label);
        pf::ClipPtr c = stage.createRoot(need.symbol);
        ASSERT_TRUE(c->frameOfLabel(need.label));
        c->gotoAndStop(need.label);
        for (const auto& name : need.children) EXPECT_TRUE(c->hasChild(name)) << name;
    }
    // The closed looks that the flags choose, and the scene labels of the chains.
    const std::vector<std::pair<std::string, std::vector<std::string>>> labels{
        {"L1_m17", {"a1", "a2", "a3"}},           {"L1_m17_1", {"a1", "a2", "a3"}},
        {"L1_m18", {"a1", "a2", "a3"}},           {"L1_m19", {"a1", "a2", "a3"}},
        {"L1_m19_1", {"a1", "a2", "a3"}},         {"L1_m20", {"a1", "a2", "a3"}},
        {"L1_m20_1", {"a1", "a2", "a3", "a4"}},   {"L1_m21", {"a1", "a2", "a3"}},
        {"L1_m21_1", {"a1", "a2", "a3"}},         {"L1_m22", {"a1", "a2", "a3", "a4", "a5", "a6"}},
        {"L1_m22_1", {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"}},
        {"L1_m23", {"a1", "a2", "a3"}},           {"L1_m23_1", {"a1", "a2", "a3", "a4"}},
    };
    for (const auto& [symbol, names] : labels) {
        const pf::Symbol& s = l1::gameArt()->get(symbol);
        int previous = 0;
        for (const auto& l : names) {
            auto f = s.frameOfLabel(l);
            ASSERT_TRUE(f) << symbol << " lacks " << l;
            EXPECT_GT(*f, previous) << symbol << " " << l;
            previous = *f;
        }
    }
    // The dial's wheels reach the code's highest digit.
    pf::ClipPtr safe = stage.createRoot("L1_m20_1");
    safe->gotoAndStop("a2");
    for (const auto& w : wheels) EXPECT_GE(safe->child(w)->totalFrames(), 5) << w;
}

// ------------------------------------------------------------------ the level, played

class RoomA3 : public ::testing::Test, public l1::Game {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(enterLevel());
        // A run saved in room view a3, resumed from the play page: the other room views are
        // never set up here.
        ASSERT_NO_FATAL_FAILURE(reloadIn(3));
    }

    Level1& L() { return level(); }
    Level1A3& a3() { return L().a3; }

    void tapTile(int n, int i) { tapPart(n, "c" + std::to_string(i)); }

    // Turns the wheels of zoom 20's dial to the numbers given, one tap at a time.
    void setWheels(const std::vector<int>& numbers) {
        for (int w = 1; w <= 4; ++w) {
            const std::string name = "c" + std::to_string(w);
            ASSERT_TRUE(hasPart(20, name));
            for (int guard = 0; guard < 20 && part(20, name)->currentFrame() != numbers[static_cast<std::size_t>(w - 1)];
                 ++guard)
                tapTile(20, w);
            ASSERT_EQ(part(20, name)->currentFrame(), numbers[static_cast<std::size_t>(w - 1)]) << name;
        }
    }
    std::vector<int> tileFrames(int n, int tiles) {
        std::vector<int> v;
        for (int i = 1; i <= tiles; ++i) {
            pf::ClipPtr tile = part(n, "c" + std::to_string(i));
            v.push_back(tile ? tile->currentFrame() : 0);  // 0: missing, which no frame equals
        }
        return v;
    }
};

// ---- zoom 17: nine presses make an attempt; only the order, seen first in room view a4, opens it

struct OrderCase {
    const char* what;
    bool clueSeen;
    std::vector<int> presses;
    bool opens;
};

TEST_F(RoomA3, Zoom17OpensOnlyForTheOrderOnceTheClueIsSeen) {
    const std::vector<int> order{1, 3, 4, 6, 7, 8, 10, 12, 14};
    const std::vector<OrderCase> cases{
        {"the order, clue seen", true, order, true},
        {"the order, clue not seen", false, order, false},
        {"a second press on a pressed tile counts nothing", true, {1, 1, 3, 4, 6, 7, 8, 10, 12, 14}, true},
        {"one wrong tile", true, {1, 3, 4, 6, 7, 8, 10, 12, 13}, false},
        {"the right tiles out of order", true, {3, 1, 4, 6, 7, 8, 10, 12, 14}, false},
        {"a wrong tile first, the rest in order", true, {2, 3, 4, 6, 7, 8, 10, 12, 14}, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        L().HIT_ID_ARR[20] = 0;
        L().HIT_ID_ARR[27] = c.clueSeen ? 1 : 0;
        open(17);
        ASSERT_EQ(scene(17)->currentLabel(), "a1");
        for (int t : c.presses) tapTile(17, t);
        EXPECT_EQ(flag(20), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_TRUE(stage.inputLocked());
            wait(290);
            EXPECT_EQ(scene(17)->currentFrame(), 1) << "the drawer waits 300 ms";
            wait(1000);
            EXPECT_EQ(scene(17)->currentLabel(), "a3");
            EXPECT_FALSE(stage.inputLocked());
            ASSERT_TRUE(hasPart(17, "obj17_0"));
            EXPECT_TRUE(part(17, "obj17_0")->buttonMode) << "item 17 is offered";
        } else {
            // The wrong attempt ends with its ninth press: every tile up again, a new attempt armed.
            EXPECT_EQ(tileFrames(17, 14), std::vector<int>(14, 1));
            EXPECT_EQ(a3().Z17_COUNT.clicks, 0);
            EXPECT_EQ(a3().Z17_COUNT.matches, 0);
            EXPECT_FALSE(stage.inputLocked());
            tapTile(17, 5);
            ASSERT_TRUE(hasPart(17, "c5"));
            EXPECT_EQ(part(17, "c5")->currentFrame(), 2);
        }
        down();
        ASSERT_EQ(L().GME_TOPCOUNT, 0);
        EXPECT_EQ(hotspot(17)->currentLabel(), c.opens ? "a3" : "a1");
    }
}

TEST_F(RoomA3, Zoom17ReopenedStartsANewAttempt) {
    L().HIT_ID_ARR[27] = 1;
    open(17);
    for (int t : {1, 3, 4}) tapTile(17, t);
    down();
    open(17);
    EXPECT_EQ(tileFrames(17, 14), std::vector<int>(14, 1));
    // Six more presses would have finished the old attempt; in the new one they are not enough.
    for (int t : {6, 7, 8, 10, 12, 14}) tapTile(17, t);
    EXPECT_EQ(flag(20), 0);
    EXPECT_EQ(a3().Z17_COUNT.clicks, 6);
}

TEST_F(RoomA3, Zoom17TakenItemClosesTheHotspotForGood) {
    L().HIT_ID_ARR[27] = 1;
    open(17);
    for (int t : {1, 3, 4, 6, 7, 8, 10, 12, 14}) tapTile(17, t);
    wait(1500);
    tapPart(17, "obj17_0");
    wait(1000);  // the item flies into the strip
    EXPECT_EQ(L().OBJECTTAKE_ARR[17][1], 1);
    down();
    EXPECT_EQ(hotspot(17)->currentLabel(), "a3");
    ASSERT_TRUE(hotspot(17)->findChild("obj17_0"));
    EXPECT_FALSE(hotspot(17)->findChild("obj17_0")->visible) << "the copy in the open drawer is gone";
    EXPECT_EQ(L().COMPLETE_ARR[17], 1);
    tapAt(hotspot(17), "m17");
    EXPECT_EQ(L().GME_TOPCOUNT, 0) << "a finished hotspot no longer opens";
}

// ---- zoom 23: behind the cover, eight buttons pressed 1 to 8

TEST_F(RoomA3, Zoom23OpensForOneToEightInOrder) {
    const std::vector<OrderCase> cases{
        {"one to eight", true, {1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"two swapped", true, {1, 2, 4, 3, 5, 6, 7, 8}, false},
        {"eight first", true, {8, 1, 2, 3, 4, 5, 6, 7}, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        L().HIT_ID_ARR[22] = 0;
        open(23);
        ASSERT_EQ(scene(23)->currentLabel(), "a1");
        tapPart(23, "clickmc");
        ASSERT_EQ(scene(23)->currentLabel(), "a2");
        EXPECT_EQ(L().DOWN_CLIP, scene(23)) << "Down now closes the close-up only";
        for (int t : c.presses) tapTile(23, t);
        EXPECT_EQ(flag(22), c.opens ? 1 : 0);
        if (c.opens) {
            wait(290);
            EXPECT_EQ(scene(23)->currentLabel(), "a2") << "the hatch waits 300 ms";
            wait(1000);
            EXPECT_EQ(scene(23)->currentLabel(), "a4");
            EXPECT_EQ(L().DOWN_CLIP, nullptr);
            EXPECT_FALSE(stage.inputLocked());
            ASSERT_TRUE(hasPart(23, "obj19_0"));
            EXPECT_TRUE(part(23, "obj19_0")->buttonMode);
            down();
            EXPECT_EQ(L().GME_TOPCOUNT, 0);
        } else {
            EXPECT_EQ(tileFrames(23, 8), std::vector<int>(8, 1));
            EXPECT_EQ(a3().Z23_COUNT.clicks, 0);
            down();  // the close-up
            EXPECT_EQ(L().GME_TOPCOUNT, 23);
            down();  // the zoom
        }
        EXPECT_EQ(hotspot(23)->currentLabel(), c.opens ? "a3" : "a1");
    }
}

TEST_F(RoomA3, Zoom23DownLeavesTheCloseUpAndANewAttemptFollows) {
    open(23);
    tapPart(23, "clickmc");
    for (int t : {1, 2, 3}) tapTile(23, t);
    down();
    EXPECT_EQ(L().GME_TOPCOUNT, 23) << "the zoom stays open";
    EXPECT_EQ(scene(23)->currentLabel(), "a1");
    EXPECT_EQ(L().DOWN_CLIP, nullptr);
    tapPart(23, "clickmc");
    EXPECT_EQ(tileFrames(23, 8), std::vector<int>(8, 1));
    for (int t : {4, 5, 6, 7, 8}) tapTile(23, t);
    EXPECT_EQ(flag(22), 0) << "the presses before Down do not count";
}

// ---- zoom 20: four wheels set to 3, 2, 5, 4, once zoom 8 has shown the code

TEST_F(RoomA3, Zoom20WheelsTurnRoundAndTheCodeAloneDoesNothing) {
    open(20);
    tapPart(20, "Click_mc");
    ASSERT_EQ(scene(20)->currentLabel(), "a2");
    EXPECT_EQ(L().DOWN_CLIP, scene(20));
    pf::ClipPtr c3 = part(20, "c3");
    ASSERT_TRUE(c3);
    const int last = c3->totalFrames();
    for (int i = 1; i < last; ++i) tapTile(20, 3);
    EXPECT_EQ(c3->currentFrame(), last);
    tapTile(20, 3);
    EXPECT_EQ(c3->currentFrame(), 1) << "past its last number the wheel starts again";

    // The right code, dialled before zoom 8 has shown it: nothing happens.
    setWheels({3, 2, 5, 4});
    wait(500);
    EXPECT_EQ(flag(24), 0);
    EXPECT_EQ(scene(20)->currentLabel(), "a2");
    EXPECT_FALSE(stage.inputLocked());
}

TEST_F(RoomA3, Zoom20OpensOnTheTurnThatCompletesTheCode) {
    L().HIT_ID_ARR[73] = 1;
    open(20);
    tapPart(20, "Click_mc");
    setWheels({3, 2, 5, 1});
    for (int n : {2, 3}) {
        tapTile(20, 4);
        ASSERT_TRUE(hasPart(20, "c4"));
        EXPECT_EQ(part(20, "c4")->currentFrame(), n);
        EXPECT_FALSE(stage.inputLocked()) << "3, 2, 5, " << n << " is wrong";
    }
    tapTile(20, 4);
    EXPECT_TRUE(stage.inputLocked());
    wait(90);
    EXPECT_EQ(flag(24), 0) << "the door waits 100 ms";
    wait(20);
    EXPECT_EQ(flag(24), 1);
    EXPECT_FALSE(stage.inputLocked()) << "the door swings open with input on";
    EXPECT_EQ(L().DOWN_CLIP, nullptr);
    wait(1000);
    EXPECT_EQ(scene(20)->currentLabel(), "a4");
    ASSERT_TRUE(hasPart(20, "obj13_1"));
    EXPECT_TRUE(part(20, "obj13_1")->buttonMode);
    ASSERT_TRUE(hasPart(20, "obj13_2"));
    EXPECT_TRUE(part(20, "obj13_2")->buttonMode);
    // Closed and opened again, the safe stands open without its dial.
    down();
    EXPECT_EQ(hotspot(20)->currentLabel(), "a3");
    open(20);
    EXPECT_EQ(scene(20)->currentLabel(), "a4");
}

// ---- zoom 19: the lens from room view a1 goes into the projector, which then shows a code

TEST_F(RoomA3, Zoom19TakesItem1OnItsHolderAndThenShowsTheCode) {
    L().OBJECTTAKE_ARR[1][1] = 1;
    L().GME_ARRAY = {1};
    L().OBJ_ARRANGE_FUN();
    open(19);
    ASSERT_EQ(scene(19)->currentLabel(), "a1");
    pf::ClipPtr md1 = L().ITEM_CLIP(1);
    pf::Point from, to;
    std::string why;
    ASSERT_TRUE(pf::ScriptDriver::visibleCentre(*md1, stage, from, why)) << why;
    ASSERT_TRUE(pf::ScriptDriver::visibleCentre(*part(19, "hitMc"), stage, to, why)) << why;
    stage.pointerMove(from.x, from.y);
    stage.pointerDown(from.x, from.y);
    stage.pointerMove(to.x, to.y);
    wait(1000);  // the item follows the finger to the holder
    stage.pointerUp(to.x, to.y);
    EXPECT_EQ(flag(23), 1);
    EXPECT_TRUE(stage.inputLocked());
    wait(1000);
    EXPECT_EQ(scene(19)->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(L().GME_ARRAY.empty()) << "item 1 is used up";
    down();
    EXPECT_EQ(hotspot(19)->currentLabel(), "a3");
    EXPECT_EQ(L().COMPLETE_ARR[19], 0) << "open until zoom 11's dial is solved";
    open(19);
    EXPECT_EQ(scene(19)->currentLabel(), "a3");
}

// ---- zoom 22: four covers, one tap each; the chest remembers how far it was opened

TEST_F(RoomA3, Zoom22ContinuesWhereItWasLeft) {
    open(22);
    tapPart(22, "clickmc");
    wait(1000);
    ASSERT_EQ(scene(22)->currentLabel(), "a3");
    tapPart(22, "clickmc");
    wait(1000);
    ASSERT_EQ(scene(22)->currentLabel(), "a5");
    EXPECT_EQ(flag(16) + flag(17) + flag(18) + flag(19), 2);
    down();
    EXPECT_EQ(hotspot(22)->currentLabel(), "a5") << "the closed look after two covers";
    open(22);
    EXPECT_EQ(scene(22)->currentLabel(), "a5");
    tapPart(22, "clickmc");
    EXPECT_EQ(flag(18), 1) << "the third cover";
    EXPECT_TRUE(stage.inputLocked());
    wait(1000);
    EXPECT_EQ(scene(22)->currentLabel(), "a7");
    EXPECT_FALSE(stage.inputLocked());
    tapPart(22, "clickmc");
    wait(1000);
    EXPECT_EQ(scene(22)->currentLabel(), "a9");
    ASSERT_TRUE(hasPart(22, "obj16_0"));
    EXPECT_TRUE(part(22, "obj16_0")->buttonMode);
    down();
    EXPECT_EQ(hotspot(22)->currentLabel(), "a3");

    // The closed look of every stage.
    const std::vector<std::pair<int, std::string>> looks{{0, "a1"}, {1, "a6"}, {2, "a5"}, {3, "a4"}, {4, "a3"}};
    for (const auto& [covers, look] : looks) {
        for (int f = 16; f <= 19; ++f) L().HIT_ID_ARR[static_cast<std::size_t>(f)] = f - 16 < covers ? 1 : 0;
        hotspot(22)->gotoAndStop("a3");
        hotspot(22)->gotoAndStop("a1");  // as a zoom closing or the room view rebuilt
        EXPECT_EQ(hotspot(22)->currentLabel(), look) << covers << " covers";
    }
}

}  // namespace
