// Level 2, room view a1: the art of its hotspots and of the statue, the looks that a saved
// game's flags give them, and the rules that the screen does not show (the lamps' check and
// its clue, the magnet's two uses, the statue's wait for the scroll, the winch's second drop
// only after the zoom was opened again).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Level2Harness.h"

namespace {

// The lamps of zoom 6 that the photo shows lit, c1 .. c20.
const std::vector<int> kLitLamps{3, 5, 7, 15, 16, 18};

// ------------------------------------------------------------------ the art alone

// Every child the scripts name, on the label where they use it; the labels in their order,
// each animation long enough to be seen.
TEST(Level2A1Art, EverySceneHoldsWhatItsScriptsName) {
    struct Need {
        std::string symbol, label;
        std::vector<std::string> children;
    };
    const std::vector<Need> needs{
        {"L2_m1", "a3", {"obj1_0"}},
        {"L2_m1_1", "a1", {"hitMc"}},
        {"L2_m1_1", "a3", {"hitMc"}},
        {"L2_m1_1", "a5", {"obj1_0"}},
        {"L2_m2", "a3", {"obj3_0"}},
        {"L2_m2_1", "a1", {"clickmc"}},
        {"L2_m2_1", "a3", {"obj3_0"}},
        {"L2_m3_1", "a1", {"hitMc"}},
        {"L2_m4_1", "a1", {"hitMc"}},
        {"L2_m4_1", "a3", {"hitMc"}},
        {"L2_m5", "a3", {"obj5_0"}},
        {"L2_m5", "a4", {"obj4_0"}},
        {"L2_m5_1", "a1", {"hitMc"}},
        {"L2_m5_1", "a3", {"obj4_0"}},
        {"L2_m5_1", "a4", {"hitMc"}},
        {"L2_m5_1", "a6", {"obj5_0"}},
        {"L2_m6", "a3", {"obj6_0"}},
        {"L2_m6_1", "a1", {"Click_mc"}},
        {"L2_m6_1", "a2", {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11", "c12", "c13", "c14",
                           "c15", "c16", "c17", "c18", "c19", "c20"}},
        {"L2_m6_1", "a4", {"obj6_0"}},
        {"L2_m7", "a3", {"obj7_0", "obj8_0", "obj9_0"}},
        {"L2_m7_1", "a1", {"hitMc"}},
        {"L2_m7_1", "a3", {"obj7_0", "obj8_0", "obj9_0"}},
        {"L2_m8", "a3", {"obj35_0"}},
        {"L2_m8_1", "a1", {"clickmc"}},
        {"L2_m8_1", "a3", {"obj35_0"}},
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
            if (c->symbol().name.find("_1") == std::string::npos) continue;  // a closed look's picture
            // What the player taps or drops on lies in the room area, where a drag can reach it.
            const pf::Rect b = child->boundsOnStage();
            EXPECT_TRUE(b.x > 10 && b.x + b.w < 790 && b.y >= 130 && b.y + b.h <= 460) << name;
        }
    }
    // The statue takes the plug at "a1" and gives the stone at "a3", both inside its box.
    pf::ClipPtr statue = stage.createRoot("L2_m33");
    for (auto [label, name] : std::vector<std::pair<const char*, const char*>>{{"a1", "hitMc"}, {"a3", "obj36_0"}}) {
        statue->gotoAndStop(label);
        pf::ClipPtr child = statue->findChild(name);
        ASSERT_TRUE(child) << name;
        const pf::Rect b = child->boundsOnStage();
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= 130 && b.y + b.h <= 130) << name;
    }

    // The labels in order; an animation label plays on to the resting label after it.
    const std::vector<std::pair<std::string, std::vector<std::string>>> labels{
        {"L2_m1_1", {"a1", "a2", "a3", "a4", "a5"}}, {"L2_m2_1", {"a1", "a2", "a3"}},
        {"L2_m3_1", {"a1", "a2", "a3"}},             {"L2_m4_1", {"a1", "a2", "a3", "a4", "a5"}},
        {"L2_m5_1", {"a1", "a2", "a3", "a4", "a5", "a6"}},
        {"L2_m6_1", {"a1", "a2", "a3", "a4"}},       {"L2_m7_1", {"a1", "a2", "a3"}},
        {"L2_m8_1", {"a1", "a2", "a3"}},             {"L2_m33", {"a1", "a2", "a3"}},
    };
    // the animation labels and the resting label each plays on to
    const std::vector<std::pair<std::string, std::pair<const char*, const char*>>> animations{
        {"L2_m1_1", {"a2", "a3"}}, {"L2_m1_1", {"a4", "a5"}}, {"L2_m2_1", {"a2", "a3"}}, {"L2_m3_1", {"a2", "a3"}},
        {"L2_m4_1", {"a2", "a3"}}, {"L2_m4_1", {"a4", "a5"}}, {"L2_m5_1", {"a2", "a3"}}, {"L2_m5_1", {"a5", "a6"}},
        {"L2_m6_1", {"a3", "a4"}}, {"L2_m7_1", {"a2", "a3"}}, {"L2_m8_1", {"a2", "a3"}}, {"L2_m33", {"a2", "a3"}},
    };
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
    for (const auto& [symbol, anim] : animations) {
        const pf::Symbol& s = l2::gameArt()->get(symbol);
        const int from = *s.frameOfLabel(anim.first), to = *s.frameOfLabel(anim.second);
        EXPECT_TRUE(to - from >= 8 && to - from <= 24) << symbol << " " << anim.first;
    }
    // The lamps reach both of their looks, off and lit.
    pf::ClipPtr safe = stage.createRoot("L2_m6_1");
    safe->gotoAndStop("a2");
    for (int i = 1; i <= 20; ++i) EXPECT_GE(safe->child("c" + std::to_string(i))->totalFrames(), 2);
}

// ------------------------------------------------------------------ the level, played

// What a saved game holds for this room view.
struct Progress {
    Progress(std::vector<int> f = {}, std::vector<int> t = {}, std::vector<int> h = {})
        : flags(std::move(f)), taken(std::move(t)), held(std::move(h)) {}
    std::vector<int> flags;  // hit flags set
    std::vector<int> taken;  // items picked up
    std::vector<int> held;   // of them, the items still in the strip, newest first
};

class L2RoomA1 : public ::testing::Test, public l2::Game {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(enterLevel()); }

    // A run saved in room view a1 with the given progress, resumed from the play page.
    void reload(const Progress& p = {}) {
        level().GAME_RESET_FUN();
        for (int f : p.flags) flag(f) = 1;
        for (int item : p.taken) level().OBJECTTAKE_ARR[static_cast<std::size_t>(item)][1] = 1;
        level().GME_ARRAY = p.held;
        reloadIn(1);
    }
};

// ---- looks from a saved game

TEST_F(L2RoomA1, HotspotsAndScenesShowWhatTheFlagsRecord) {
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
        {{}, 2, "a1", "a1"},
        {{{3}}, 2, "a3", "a3"},
        {{{31}}, 3, "a3", "a3"},
        {{{4}}, 4, "a4", "a3"},
        {{{4, 5}}, 4, "a3", "a5"},
        {{{34}}, 5, "a4", "a3"},
        {{{34}, {4}, {4}}, 5, "a4", "a4"},  // the gear taken: the oil cap shows
        {{{34, 35}, {4}}, 5, "a3", "a6"},
        {{}, 6, "a1", "a1"},
        {{{8}}, 6, "a3", "a4"},
        {{{6}}, 7, "a3", "a3"},
        {{{7}}, 8, "a3", "a3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom) + ", closed " + c.closed);
        reload(c.p);
        EXPECT_EQ(hotspot(c.zoom)->currentLabel(), c.closed);
        open(c.zoom);
        EXPECT_EQ(scene(c.zoom)->currentLabel(), c.opened);
        EXPECT_FALSE(locked());
        down();
        EXPECT_EQ(level().GME_TOPCOUNT, 0);
        EXPECT_EQ(hotspot(c.zoom)->currentLabel(), c.closed);
    }
    // the statue: waiting for the plug, then open
    reload();
    EXPECT_EQ(hotspot(33)->currentLabel(), "a1");
    reload({{43}});
    EXPECT_EQ(hotspot(33)->currentLabel(), "a3");
    EXPECT_TRUE(hotspot(33)->child("obj36_0")->visible);
    // what has been taken is gone from the closed looks
    reload({{1, 2, 3, 34, 35, 8, 6, 7, 43}, {1, 3, 5, 6, 7, 9, 35, 36}});
    for (auto [n, pictures] : std::vector<std::pair<int, std::vector<int>>>{
             {1, {1}}, {2, {3}}, {5, {5}}, {6, {6}}, {7, {7, 9}}, {8, {35}}, {33, {36}}})
        for (int p : pictures) EXPECT_FALSE(hotspot(n)->child("obj" + std::to_string(p) + "_0")->visible) << "m" << n;
    EXPECT_TRUE(hotspot(7)->child("obj8_0")->visible) << "the wedge is still in the locker";
    // the gear taken, the rope's look hides its picture
    reload({{34}, {4}});
    EXPECT_FALSE(hotspot(5)->child("obj4_0")->visible);
}

// ---- zoom 6: the twenty lamps

TEST_F(L2RoomA1, LampsOpenTheSafeOnlyInThePhotosPatternOnceThePhotoWasSeen) {
    reload({{}, {28}, {28}});  // the photo is held, not yet looked at
    open(6);
    tapPart(6, "Click_mc");
    ASSERT_EQ(scene(6)->currentLabel(), "a2");
    EXPECT_EQ(level().DOWN_CLIP, scene(6)) << "Down now closes the close-up only";
    const auto lamp = [&](int i) { return part(6, "c" + std::to_string(i)); };
    const auto tapLamp = [&](int i) { tapPart(6, "c" + std::to_string(i)); };
    // a lamp goes round its looks
    ASSERT_TRUE(hasPart(6, "c1"));
    const int last = lamp(1)->totalFrames();
    for (int k = 1; k < last; ++k) tapLamp(1);
    EXPECT_EQ(lamp(1)->currentFrame(), last);
    tapLamp(1);
    EXPECT_EQ(lamp(1)->currentFrame(), 1);

    for (int i : kLitLamps) tapLamp(i);
    wait(500);
    EXPECT_EQ(flag(8), 0) << "the right pattern, before the photo was looked at";
    EXPECT_EQ(scene(6)->currentLabel(), "a2");
    EXPECT_FALSE(locked());

    // Down leaves the close-up; the lamps are all off again when it opens next
    down();
    EXPECT_EQ(level().GME_TOPCOUNT, 6);
    EXPECT_EQ(scene(6)->currentLabel(), "a1");
    EXPECT_FALSE(level().DOWN_CLIP);
    EXPECT_FALSE(level().DOWN_PRESS);
    tapPart(6, "Click_mc");
    for (int i = 1; i <= 20; ++i) ASSERT_TRUE(hasPart(6, "c" + std::to_string(i)));
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(lamp(i)->currentFrame(), 1) << "c" << i;

    // with the photo seen, the tap that completes the pattern opens the safe
    flag(42) = 1;
    for (int i : kLitLamps)
        if (i != 18) tapLamp(i);
    tapLamp(20);  // one wrong lamp: nothing
    EXPECT_FALSE(locked());
    tapLamp(20);
    tapLamp(18);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(holds(28)) << "the photo leaves with the door's opening";
    wait(99);
    EXPECT_EQ(scene(6)->currentLabel(), "a2");
    wait(2);
    EXPECT_EQ(flag(8), 1);
    EXPECT_FALSE(holds(28));
    EXPECT_FALSE(level().DOWN_CLIP);
    EXPECT_FALSE(level().DOWN_PRESS);
    EXPECT_FALSE(locked()) << "the door opens with input on";
    waitFor(scene(6), "a4");
    EXPECT_FALSE(locked());
    tapAt(part(6, "obj6_0"), "obj6_0");
    wait(700);
    EXPECT_TRUE(holds(6));
    down();  // no close-up any more: the zoom closes
    EXPECT_EQ(level().GME_TOPCOUNT, 0);
    EXPECT_EQ(hotspot(6)->currentLabel(), "a3");
    EXPECT_FALSE(hotspot(6)->child("obj6_0")->visible);
}

// ---- zoom 3: the magnet's second target

TEST_F(L2RoomA1, TheMagnetComesBackAfterItsFirstUseAndLeavesAfterItsSecond) {
    // first used here: it shows again in the strip, for zoom 15
    reload({{}, {6}, {6}});
    open(3);
    drop(6, "m3_1/hitMc");
    EXPECT_EQ(flag(31), 1);
    waitFor(scene(3), "a3");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(holds(6));
    EXPECT_TRUE(item(6)->visible);
    EXPECT_EQ(flag(32), 0);
    down();
    EXPECT_EQ(hotspot(3)->currentLabel(), "a3");

    // used at zoom 15 first (the magnet held and shown again there): here it leaves the strip
    reload({{30}, {6}, {6}});
    open(3);
    drop(6, "m3_1/hitMc");
    waitFor(scene(3), "a3");
    EXPECT_EQ(flag(32), 1);
    EXPECT_FALSE(holds(6));
    const pf::Point away{item(6)->x, item(6)->y};
    down();
    // opened again: nothing more leaves or comes back into the strip
    open(3);
    EXPECT_EQ(scene(3)->currentLabel(), "a3");
    EXPECT_FALSE(holds(6));
    EXPECT_EQ(item(6)->x, away.x);
    EXPECT_EQ(item(6)->y, away.y);
}

// ---- the statue m33

TEST_F(L2RoomA1, TheStatueTakesThePlugOnlyOnceTheScrollWasReadAndGivesTheStone) {
    reload({{}, {16, 17}, {16, 17}});
    drop(16, "m33/hitMc");
    EXPECT_EQ(flag(43), 0) << "the scroll has not been read";
    EXPECT_TRUE(item(16)->visible);
    EXPECT_EQ(hotspot(33)->currentLabel(), "a1");

    flag(40) = 1;  // the scroll's tap (window entry 3)
    open(1);
    drop(16, "m33/hitMc");
    EXPECT_EQ(flag(43), 0) << "a zoom is open";
    down();

    drop(16, "m33/hitMc");
    EXPECT_EQ(flag(43), 1);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(holds(16));
    EXPECT_FALSE(holds(17)) << "the scroll is used up with the plug";
    waitFor(hotspot(33), "a3");
    EXPECT_FALSE(locked());
    pf::ClipPtr stone = hotspot(33)->child("obj36_0");
    ASSERT_TRUE(stone->visible);
    tapAt(stone, "obj36_0");
    wait(700);
    EXPECT_TRUE(holds(36));
    EXPECT_FALSE(stone->visible);
}

// ---- zoom 5: the oil only after the zoom was opened again

TEST_F(L2RoomA1, TheWinchTakesTheOilOnlyWhenOpenedAgainAfterTheGear) {
    reload({{}, {27, 21}, {27, 21}});
    open(5);
    drop(27, "m5_1/hitMc");
    waitFor(scene(5), "a3");
    EXPECT_FALSE(locked());
    tapAt(part(5, "obj4_0"), "obj4_0");
    wait(700);
    EXPECT_TRUE(holds(4));
    EXPECT_EQ(scene(5)->currentLabel(), "a3") << "taking the gear leaves the scene where it is";
    RUN_L2(*this, "drag md21 555 245");  // on the rusted gearbox: it takes nothing yet
    EXPECT_EQ(flag(35), 0);
    EXPECT_TRUE(holds(21));

    down();
    EXPECT_EQ(hotspot(5)->currentLabel(), "a4");
    open(5);
    ASSERT_EQ(scene(5)->currentLabel(), "a4");
    drop(21, "m5_1/hitMc");
    EXPECT_EQ(flag(35), 1);
    waitFor(scene(5), "a6");
    EXPECT_FALSE(locked());
    ASSERT_TRUE(hasPart(5, "obj5_0"));
    EXPECT_TRUE(part(5, "obj5_0")->visible);
}

}  // namespace
