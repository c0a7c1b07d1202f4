// Level 4, room view a2: the art of its hotspots and of the turntable, the looks that a saved
// game's flags give them, and the rules that the screen does not show (the safe's code counts
// only after the viewer showed it, the hatch closing by itself and the Up arrow that follows,
// the board that the turntable unlocks).
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Level4A2.h"
#include "Level4Harness.h"

namespace {

// One row per frame label: the first loop of the art test stops a fresh clip there and looks up
// each child by name. Empty children means that the label alone has to exist.
struct Need {
    std::string symbol, label;
    std::vector<std::string> children;
};

const std::vector<Need> kNeeds{
    {"L4_m8", "a1", {"m8_2"}},       {"L4_m8", "a2", {"m8_1"}},       {"L4_m8_2", "a2", {"obj2_0"}},
    {"L4_m8_1", "a1", {"clickmc"}},  {"L4_m8_1", "a3", {"obj2_0"}},
    {"L4_m9", "a1", {"m9_2"}},       {"L4_m9", "a2", {"m9_1"}},       {"L4_m9_2", "a2", {"obj6_0"}},
    {"L4_m9_1", "a1", {"clickmc"}},  {"L4_m9_1", "a2", {"c1", "c2", "c3", "c4"}}, {"L4_m9_1", "a4", {"obj6_0"}},
    {"L4_m10", "a1", {}},            {"L4_m10", "a2", {"m10_1"}},
    {"L4_m10_1", "a1", {"clickmc"}}, {"L4_m10_1", "a2", {}},
    {"L4_m11", "a1", {"m11_2"}},     {"L4_m11", "a2", {"m11_1"}},     {"L4_m11_2", "a2", {}},
    {"L4_m11_1", "a1", {"hitMc"}},   {"L4_m11_1", "a3", {}},
    {"L4_m12", "a1", {"m12_2"}},     {"L4_m12", "a2", {"m12_1"}},     {"L4_m12_2", "a3", {}},
    {"L4_m12_1", "a1", {"hitMc"}},   {"L4_m12_1", "a3", {}},
    {"L4_m24", "a1", {"hitMc"}},     {"L4_m24", "a3", {}},
};
// Labels are listed in the order their frames must follow; the test fails if two share a frame or
// swap places.
const std::vector<std::pair<std::string, std::vector<std::string>>> kLabels{
    {"L4_m8_1", {"a1", "a2", "a3"}},  {"L4_m9_1", {"a1", "a2", "a3", "a4"}}, {"L4_m10_1", {"a1", "a2"}},
    {"L4_m11_1", {"a1", "a2", "a3"}}, {"L4_m12_1", {"a1", "a2", "a3"}},      {"L4_m12_2", {"a1", "a2", "a3"}},
    {"L4_m24", {"a1", "a2", "a3"}},
};
// Each pair is the label where an animation starts and the one where it comes to rest. The test
// wants 8 to 24 frames between them.
const std::vector<std::pair<std::string, std::pair<const char*, const char*>>> kAnimations{
    {"L4_m8_1", {"a2", "a3"}},  {"L4_m9_1", {"a3", "a4"}},  {"L4_m11_1", {"a2", "a3"}},
    {"L4_m12_1", {"a2", "a3"}}, {"L4_m12_2", {"a2", "a3"}}, {"L4_m24", {"a2", "a3"}},
};
// The order matters: a hotspot's index here, not its number, picks its grid place, so inserting
// one moves all that follow.
const std::vector<int> kHotspots{8, 9, 10, 11, 12, 24};

// Takes a zero-based index, five to a row. Index 4 (m12) gives x 25 + 4 * 155 = 645, y 75; index 5
// (m24) wraps to x 25, y 235.
pf::Point hotspotAt(int i) { return {25.0 + (i % 5) * 155, 75.0 + (i / 5) * 160}; }

TEST(Level4A2Art, EveryClipHoldsWhatItsScriptsNameWhereAPlayerCanReachIt) {
    pf::Stage stage(l4::gameArt());
    for (const Need& need : kNeeds) {
        SCOPED_TRACE(need.symbol + " at " + need.label);
        pf::ClipPtr c = stage.createRoot(need.symbol);
        // A missing label ends the whole test here, before gotoAndStop is asked for it, so later
        // rows go unchecked until it is mended.
        ASSERT_TRUE(c->frameOfLabel(need.label));
        c->gotoAndStop(need.label);
        for (const auto& name : need.children) ASSERT_TRUE(c->findChild(name)) << name;
    }
    for (std::size_t i = 0; i < kHotspots.size(); ++i) {
        const int n = kHotspots[i];
        SCOPED_TRACE("m" + std::to_string(n));
        pf::ClipPtr h = stage.createRoot("L4_m" + std::to_string(n));
        // The place has to be set before any bounds are read, because they are stage coordinates.
        // With m8 at (25, 75), its scene must reach 25 left of and 75 above the hotspot's origin
        // to cover the stage corner.
        h->x = hotspotAt(static_cast<int>(i)).x;
        h->y = hotspotAt(static_cast<int>(i)).y;
        EXPECT_FALSE(h->isPlaying());
        const pf::Rect box = h->boundsOnStage();
        // The art must stay inside a 130 by 130 box from the hotspot's origin. Grid steps of 155
        // and 160 then leave at least 25 and 30 between neighbours.
        EXPECT_TRUE(box.x >= h->x && box.y >= h->y && box.x + box.w <= h->x + 130 && box.y + box.h <= h->y + 130);
        if (n == 24) continue;  // the turntable never opens
        h->gotoAndStop("a2");
        pf::ClipPtr s = h->child("m" + std::to_string(n) + "_1");
        const pf::Rect b = s->boundsOnStage();
        EXPECT_TRUE(b.x <= 0 && b.y <= 0 && b.x + b.w >= 800 && b.y + b.h >= 600) << "the scene hides the room";
        // Walks every frame, not just the labelled ones, so a part that strays outside the room
        // area midway through an animation fails too. Only the scene's direct children are
        // measured.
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
    // each wheel of the safe shows ten numbers, one per frame
    pf::ClipPtr safe = stage.createRoot("L4_m9_1");
    safe->gotoAndStop("a2");
    // The setWheel helper below relies on this count: ten taps are its limit.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(safe->child("c" + std::to_string(i))->totalFrames(), 10);
}

// ------------------------------------------------------------------ the level, played

class L4RoomA2 : public ::testing::Test, public l4::Game {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(enterLevel()); }

    // A run saved in room view a2 with these flags and items, resumed from the play page.
    void reload(const std::vector<int>& flags = {}, const std::vector<int>& held = {}) {
        // The progress goes in after the reset and before reloadIn, since the tests read their
        // looks from the room view that the reload brings up.
        level().GAME_RESET_FUN();
        for (int f : flags) level().HIT_ID_ARR[static_cast<std::size_t>(f)] = 1;
        // Marks piece 1 only, and the same list becomes the strip, so this helper cannot describe
        // an item that was picked up and already used.
        for (int n : held) level().OBJECTTAKE_ARR[static_cast<std::size_t>(n)][1] = 1;
        level().GME_ARRAY = held;
        reloadIn(2);
    }

    bool upShown() { return clip("UpBtn")->visible; }
    // Turns wheel i of the safe until it shows frame f.
    void setWheel(int i, int f) {
        ASSERT_TRUE(hasPart(9, "c" + std::to_string(i)));
        // The hasPart check must come first, as the loop reads the wheel directly. A wheel already
        // at f gets no tap, and one that never shows f stops after ten taps without a failure
        // here, so the caller's own checks have to notice it.
        for (int k = 0; k < 10 && part(9, "c" + std::to_string(i))->currentFrame() != f; ++k)
            tapPart(9, "c" + std::to_string(i));
    }
};

TEST_F(L4RoomA2, ClosedLooksAndScenesShowWhatTheFlagsRecord) {
    struct Case {
        std::vector<int> flags;
        int zoom;
        const char* closed;  // the closed look m<N>_2 ("" for zoom 10, which has none)
        const char* opened;
    };
    // Zoom 10 is listed only with flag 10, because the board does not open without it; flag 11
    // then decides between a1 and a2.
    const std::vector<Case> cases{
        {{}, 8, "a1", "a1"},   {{1}, 8, "a2", "a3"},   {{}, 9, "a1", "a1"},   {{16}, 9, "a2", "a4"},
        {{10}, 10, "", "a1"},  {{10, 11}, 10, "", "a2"}, {{}, 11, "a1", "a1"}, {{26}, 11, "a2", "a3"},
        {{}, 12, "a1", "a1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom));
        reload(c.flags);
        if (*c.closed) {
            EXPECT_EQ(look(c.zoom)->currentLabel(), c.closed);
        }
        open(c.zoom);
        EXPECT_EQ(scene(c.zoom)->currentLabel(), c.opened);
        EXPECT_FALSE(locked());
        down();
        EXPECT_EQ(level().GME_TOPCOUNT, 0);
        if (*c.closed) {
            EXPECT_EQ(look(c.zoom)->currentLabel(), c.closed);
        }
    }
    // Both reloads set the same flags and differ only in the items, which shows that taking the
    // item, not opening its container, hides it in the closed look.
    reload({1, 16}, {2, 6});
    EXPECT_FALSE(look(8)->child("obj2_0")->visible);
    EXPECT_FALSE(look(9)->child("obj6_0")->visible);
    reload({1, 16});
    EXPECT_TRUE(look(8)->child("obj2_0")->visible);
    EXPECT_TRUE(look(9)->child("obj6_0")->visible);
    // the hatch, opened earlier: its closed look stands open at once, with the Up arrow
    reload({23, 24});
    EXPECT_EQ(look(12)->currentLabel(), "a3");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(upShown());
}

TEST_F(L4RoomA2, TheSafeOpensOnItsCodeOnlyOnceTheViewerShowedIt) {
    reload();
    open(9);
    tapPart(9, "clickmc");
    ASSERT_EQ(scene(9)->currentLabel(), "a2");
    EXPECT_EQ(level().DOWN_CLIP, scene(9));
    // a wheel goes round its ten numbers
    for (int k = 1; k < 10; ++k) tapPart(9, "c1");
    ASSERT_TRUE(hasPart(9, "c1"));
    // Nine taps from frame 1 reach frame 10; the tenth goes back to 1.
    EXPECT_EQ(part(9, "c1")->currentFrame(), 10);
    tapPart(9, "c1");
    EXPECT_EQ(part(9, "c1")->currentFrame(), 1);

    // The code is read at indexes 1 to 4, matching the wheel names. The second half of this test
    // spells it out as 4, 3, 7, 2, so a changed dial needs both places updated.
    for (int i = 1; i <= 4; ++i) setWheel(i, Level4A2::Z9_DIAL.code[static_cast<std::size_t>(i)]);
    // Longer than the delay of about 300 measured below, so an opening that was merely late would
    // still be caught.
    wait(500);
    EXPECT_EQ(flag(16), 0) << "the code, before the viewer showed it";
    EXPECT_FALSE(locked());
    EXPECT_EQ(scene(9)->currentLabel(), "a2");

    // leaving the close-up: the wheels start again from 1
    down();
    // Down leaves only the close-up here: the zoom stays open and its scene returns to a1.
    EXPECT_EQ(level().GME_TOPCOUNT, 9);
    EXPECT_EQ(scene(9)->currentLabel(), "a1");
    EXPECT_FALSE(level().DOWN_PRESS);
    tapPart(9, "clickmc");
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(hasPart(9, "c" + std::to_string(i)));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(part(9, "c" + std::to_string(i))->currentFrame(), 1);

    level().HIT_ID_ARR[15] = 1;  // the viewer of zoom 4 has shown it
    // From frame 1 the wheels need three, two, six and one taps. The last wheel's single tap
    // completes the code, so the lock must appear with it and not before.
    setWheel(1, 4);
    setWheel(2, 3);
    setWheel(3, 7);
    EXPECT_FALSE(locked());
    setWheel(4, 2);
    EXPECT_TRUE(locked());
    // Brackets the delay: at 299 nothing but the lock has changed, and at 301 flag 16 is set.
    wait(299);
    EXPECT_EQ(scene(9)->currentLabel(), "a2");
    EXPECT_EQ(flag(16), 0);
    wait(2);
    EXPECT_EQ(flag(16), 1);
    // With the close-up's Down handling cleared, the one down() at the end of this test leads
    // straight to the room, where the earlier one stopped at zoom 9.
    EXPECT_FALSE(level().DOWN_CLIP);
    EXPECT_FALSE(level().DOWN_PRESS);
    EXPECT_TRUE(locked());
    waitFor(scene(9), "a4");
    EXPECT_FALSE(locked());
    tapAt(part(9, "obj6_0"), "obj6_0");
    wait(700);
    EXPECT_TRUE(holds(6));
    down();
    EXPECT_EQ(level().GME_TOPCOUNT, 0);
    EXPECT_EQ(look(9)->currentLabel(), "a2");
}

TEST_F(L4RoomA2, TheHatchClosesByItselfAndTheWayUpShowsOnTheNextVisit) {
    // the turntable used before: shown again with the room view, it keeps the hatch's lock
    reload({10}, {14});
    open(12);
    drop(14, "m12_1/hitMc");
    EXPECT_EQ(flag(23), 1);
    waitFor(scene(12), "a3");
    // Reaching the resting label does not release the lock here, unlike the safe's scene. It holds
    // through the zoom's closing until the closed look comes to rest at a3.
    EXPECT_TRUE(locked());
    EXPECT_EQ(level().GME_TOPCOUNT, 12);
    wait(125);
    EXPECT_EQ(level().GME_TOPCOUNT, 0) << "the zoom closed by itself";
    EXPECT_EQ(flag(24), 1);
    EXPECT_TRUE(locked()) << "the hatch swings open under the lock";
    EXPECT_EQ(look(12)->currentLabel(), "a2");
    waitFor(look(12), "a3");
    EXPECT_FALSE(locked());
    EXPECT_FALSE(upShown()) << "the room view's handler ran before the hatch opened";
    EXPECT_EQ(level().COMPLETE_ARR[12], 1);
    // Opening and leaving another zoom is enough to count as the next visit: the room view's
    // handler runs again, now with flag 24 set.
    open(8);
    down();
    EXPECT_TRUE(upShown());
    EXPECT_EQ(look(12)->currentLabel(), "a3");
    tap("UpBtn");
    EXPECT_EQ(stageLabel(), "a4");
}

TEST_F(L4RoomA2, TheTurntableTakesTheDiscOnlyWithNoZoomOpenAndUnlocksTheBoard) {
    reload({}, {3});
    // COMPLETE_ARR says whether a zoom refuses to open, not whether it was solved: the board goes
    // from 1 (locked) to 0 (usable) and back to 1 once flag 12 is set.
    EXPECT_EQ(level().COMPLETE_ARR[10], 1);
    tap("Clip2/m10");
    EXPECT_EQ(level().GME_TOPCOUNT, 0) << "the board is locked";
    open(8);
    // The refused drop must cost nothing: item 3 stays in the strip, and the same drop works after
    // down().
    drop(3, "m24/hitMc");
    EXPECT_EQ(flag(10), 0) << "a zoom is open";
    EXPECT_TRUE(holds(3));
    down();
    drop(3, "m24/hitMc");
    EXPECT_EQ(flag(10), 1);
    EXPECT_TRUE(locked());
    // The disc leaves the strip at the drop, while the lock lasts until the turntable's animation
    // ends.
    EXPECT_FALSE(holds(3));
    waitFor(hotspot(24), "a3");
    EXPECT_FALSE(locked());
    EXPECT_EQ(level().COMPLETE_ARR[10], 0);
    open(10);  // at once, without leaving the room view
    tapPart(10, "clickmc");
    EXPECT_EQ(flag(11), 1);
    EXPECT_EQ(scene(10)->currentLabel(), "a2");
    down();
    // it opens again on later visits, until zoom 15's order has been solved
    showRoom(1);
    showRoom(2);
    EXPECT_EQ(level().COMPLETE_ARR[10], 0);
    // Setting the flag alone does not close the board; the entry is worked out again when the room
    // view is shown.
    level().HIT_ID_ARR[12] = 1;
    showRoom(2);
    EXPECT_EQ(level().COMPLETE_ARR[10], 1);
    tap("Clip2/m10");
    EXPECT_EQ(level().GME_TOPCOUNT, 0);
}

}  // namespace
