// Level 3, room view a4 and the ending: the art its scripts rely on, and the rules a player
// cannot read off the screen: zoom 22's code counts only after zoom 8, zoom 23 takes its
// items in one order, m27 plays once zooms 24 and 25 have closed themselves and unlocks zoom
// 26, and the escape through the root's overlay to the final page, also when a finished run
// is resumed.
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

class A4 : public l3::Game {
public:
    // Level 3 entered, its tables holding the flags and the items given, room view a4 as the
    // last one shown and `zoom` open (0: none), and saved: the state that a resume finds.
    void saveInA4(std::initializer_list<int> flags, std::initializer_list<int> held = {}, int zoom = 0) {
        enterLevel();
        Level3& l = level();
        for (int f : flags) flag(f) = 1;
        for (int n : held) {
            l.OBJECTTAKE_ARR.at(static_cast<std::size_t>(n))[1] = 1;
            l.GME_ARRAY.insert(l.GME_ARRAY.begin(), n);
        }
        if (std::find(flags.begin(), flags.end(), 41) != flags.end()) l.COMPLETE_ARR[26] = 0;
        l.GME_BTNARR[4][1] = 1;
        l.GME_FRAME = 5;
        l.GME_TOPCOUNT = zoom;
        l.SAVE_FUN();
    }
    void inRoomA4(std::initializer_list<int> flags = {}, std::initializer_list<int> held = {}) {
        saveInA4(flags, held);
        resume();
        ASSERT_EQ(stageLabel(), "a4");
        ASSERT_TRUE(game->GAME_STARTED);
    }

    // Drops the item into a self-closing zoom and waits until it has closed.
    void useAndClose(int zoom, int item) {
        open(zoom);
        drag(item, scene(zoom)->child("hitMc"));
        for (int i = 0; i < 500 && level().GME_TOPCOUNT == zoom; ++i) wait(10);
        ASSERT_EQ(level().GME_TOPCOUNT, 0);
    }
    ClipPtr wheel(int i) { return scene(22)->child(num("c", i)); }
    void setWheels(const std::vector<int>& frames) {
        for (int i = 1; i <= 4; ++i)
            for (int guard = 0; guard < 6 && wheel(i)->currentFrame() != frames[static_cast<std::size_t>(i - 1)];
                 ++guard)
                tapAt(wheel(i), num("c", i));
    }
};

// ============================================================================ the art

const pf::Symbol& sym(const std::string& name) { return l3::gameArt()->get(name); }


TEST(Level3A4Art, HotspotsLooksScenesAndPropsHaveEveryLabelAndChildTheScriptsName) {
    const std::vector<ArtNeed> cases = {
        {"L3_m22_2", {"a1", "a2"}, {{"a2", {"obj18_0"}}}},
        {"L3_m22_1", {"a1", "a2", "a3", "a4"}, {{"a1", {"clickmc"}}, {"a2", {"c1", "c2", "c3", "c4"}}, {"a4", {"obj18_0"}}}},
        {"L3_m23_2", {"a1", "a2", "a3", "a4"}, {{"a4", {"obj21_0"}}}},
        {"L3_m23_1",
         {"a1", "a2", "a3", "a4", "a5", "a6", "a7"},
         {{"a1", {"hitMc"}}, {"a3", {"hitMc"}}, {"a5", {"hitMc"}}, {"a7", {"obj21_0"}}}},
        {"L3_m24_2", {"a1", "a2"}, {}},
        {"L3_m24_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L3_m25_2", {"a1", "a2"}, {}},
        {"L3_m25_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L3_m26_2", {"a1", "a2"}, {}},
        {"L3_m26_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L3_m27", {"a1", "a2", "a3"}, {}},
        {"L3_m28", {"a1", "a2", "a3", "a4"}, {}},
    };
    expectArtNeeds(cases);
    for (const ArtNeed& c : cases) {
        SCOPED_TRACE(c.symbol);
        const pf::Symbol& s = sym(c.symbol);
        expectAnimationsBetweenLabelsLast(s);
    }
    EXPECT_EQ(sym("L3A4_wheel").frames, 5);
}

// ============================================================================ zoom 22: the dial

// The code 3 5 4 2 counts only once item 2 has shown it in zoom 8; with it, the tap that makes
// all four match opens the safe 300 ms later.
TEST(Level3A4Dial, TheCodeCountsOnlyAfterZoom8) {
    A4 g;
    g.inRoomA4();
    g.open(22);
    g.tapAt(g.scene(22)->child("clickmc"), "the front");
    ASSERT_EQ(g.scene(22)->currentLabel(), "a2");
    EXPECT_EQ(g.level().DOWN_CLIP, g.scene(22));
    // a wheel runs 1 .. 5 and round again
    for (int expect : {2, 3, 4, 5, 1}) {
        g.tapAt(g.wheel(1), "c1");
        EXPECT_EQ(g.wheel(1)->currentFrame(), expect);
    }
    g.setWheels({3, 5, 4, 2});
    g.wait(1000);
    EXPECT_EQ(g.flag(35), 0);
    EXPECT_FALSE(g.locked());

    g.flag(17) = 1;
    g.down();
    EXPECT_EQ(g.scene(22)->currentLabel(), "a1");
    g.tapAt(g.scene(22)->child("clickmc"), "the front");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.wheel(i)->currentFrame(), 1) << "dealt afresh";
    g.setWheels({3, 5, 4, 2});
    EXPECT_TRUE(g.locked());
    EXPECT_FALSE(g.wheel(1)->buttonMode);
    g.wait(290);
    EXPECT_EQ(g.scene(22)->currentLabel(), "a2");
    g.wait(20);
    EXPECT_EQ(g.flag(35), 1);
    EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
    g.waitFor(g.scene(22), "a4");
    EXPECT_FALSE(g.locked());
    g.tapAt(g.scene(22)->child("obj18_0"), "the plug");
    g.wait(2000);
    EXPECT_TRUE(g.holds(18));
    g.down();
    EXPECT_EQ(g.look(22)->currentLabel(), "a2");
    EXPECT_FALSE(g.look(22)->child("obj18_0")->visible);
}

// ============================================================================ zoom 23: three locks

TEST(Level3A4Locks, TheItemsGoInOnlyInTheirOrder) {
    A4 g;
    g.inRoomA4({}, {9, 23, 13});
    g.open(23);
    for (int wrong : {23, 13}) {
        g.drag(wrong, g.scene(23)->child("hitMc"));
        g.wait(500);
        EXPECT_TRUE(g.holds(wrong)) << "item " << wrong << " before item 9";
    }
    const std::vector<std::pair<int, std::string>> steps{{9, "a3"}, {23, "a5"}, {13, "a7"}};
    const std::vector<std::string> looks{"a2", "a3", "a4"};
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(steps[k].first);
        g.drag(steps[k].first, g.scene(23)->child("hitMc"));
        EXPECT_TRUE(g.locked());
        g.waitFor(g.scene(23), steps[k].second);
        EXPECT_FALSE(g.locked());
        EXPECT_FALSE(g.holds(steps[k].first));
        g.down();
        EXPECT_EQ(g.look(23)->currentLabel(), looks[k]);
        g.open(23);
        EXPECT_EQ(g.scene(23)->currentLabel(), steps[k].second) << "reopened where it was";
    }
    g.tapAt(g.scene(23)->child("obj21_0"), "the crystal");
    g.wait(2000);
    g.down();
    EXPECT_FALSE(g.look(23)->child("obj21_0")->visible);
    EXPECT_EQ(g.level().COMPLETE_ARR[23], 1);
}

// ============================================================================ zooms 24, 25 and m27

// One of zooms 24 and 25 done leaves the bars and zoom 26 shut; when the second closes itself
// the bars slide away at once and zoom 26 opens from then on, also after a resume.
TEST(Level3A4Bars, TheBarsGoOnceBothZoomsHaveClosedThemselves) {
    A4 g;
    g.inRoomA4({}, {28, 21});
    g.useAndClose(24, 28);
    EXPECT_EQ(g.flag(37), 1);
    EXPECT_FALSE(g.locked());
    EXPECT_EQ(g.look(24)->currentLabel(), "a2");
    EXPECT_FALSE(g.hotspot(24)->buttonMode) << "done";
    EXPECT_EQ(g.hotspot(27)->currentLabel(), "a1");
    EXPECT_FALSE(g.hotspot(27)->isPlaying());
    g.tapAt(g.hotspot(26), "m26");
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0) << "still locked";

    g.useAndClose(25, 21);
    EXPECT_EQ(g.flag(39), 1);
    EXPECT_EQ(g.flag(40), 1);
    EXPECT_TRUE(g.hotspot(27)->isPlaying()) << "the bars slide away";
    EXPECT_TRUE(g.locked());
    g.waitFor(g.hotspot(27), "a3");
    EXPECT_FALSE(g.locked());
    EXPECT_EQ(g.flag(41), 1);
    EXPECT_TRUE(g.hotspot(26)->buttonMode);

    g.level().SAVE_FUN();
    g.resume();
    ASSERT_EQ(g.stageLabel(), "a4");
    EXPECT_EQ(g.hotspot(27)->currentLabel(), "a3");
    EXPECT_FALSE(g.hotspot(27)->isPlaying()) << "plays once";
    g.open(26);
}

// ============================================================================ the ending

struct Ending {
    bool escaped = false;           // m28 played to "a3"
    bool overlayUp = false;         // the root's overlay played
    bool unlockedOnTheWay = false;
};

Ending watchEnding(A4& g) {
    Ending e;
    for (double t = 0; t < 10000 && g.stageLabel() != "FinalPage"; t += 10) {
        if (!g.stage.inputLocked()) e.unlockedOnTheWay = true;
        g.wait(10);
        if (g.stageLabel() == "FinalPage") break;
        if (g.hotspot(28)->currentLabel() == "a3") e.escaped = true;
        if (g.game->GAME_MC->child("nMc")->currentLabel() == "a2") e.overlayUp = true;
    }
    return e;
}

// Item 14 in the exit lock: the zoom closes itself, m28 plays the escape with no arrow and no
// input, and the root's overlay hands over to the final page.
TEST(Level3A4Ending, TheGoldenKeyEndsTheLevelThroughTheOverlay) {
    A4 g;
    g.inRoomA4({36, 37, 38, 39, 40, 41}, {14});
    g.wait(3000);  // some score
    g.open(26);
    g.drag(14, g.scene(26)->child("hitMc"));
    ASSERT_EQ(g.flag(42), 1);
    for (int i = 0; i < 500 && g.level().GME_TOPCOUNT == 26; ++i) g.wait(10);
    ASSERT_EQ(g.level().GME_TOPCOUNT, 0) << "closed by itself";
    EXPECT_EQ(g.flag(47), 1);
    EXPECT_EQ(g.flag(48), 1);
    EXPECT_TRUE(g.hotspot(28)->isPlaying()) << "the escape";
    EXPECT_TRUE(g.locked());
    EXPECT_FALSE(g.clip("LeftBtn")->visible);
    EXPECT_FALSE(g.clip("RightBtn")->visible);
    EXPECT_TRUE(g.game->LevelCompletbg);

    Ending e = watchEnding(g);
    EXPECT_TRUE(e.escaped);
    EXPECT_TRUE(e.overlayUp);
    EXPECT_FALSE(e.unlockedOnTheWay);
    ASSERT_EQ(g.stageLabel(), "FinalPage");
    EXPECT_FALSE(g.locked());
    EXPECT_FALSE(g.game->GAME_STARTED);
    EXPECT_EQ(g.clip("total_txt")->text(), std::to_string(g.level().Score));
    EXPECT_GT(g.level().Score, 0);
}

// A run saved after the escape had started, or on its final page, resumed: room view a4 goes
// straight on to the final page, without the overlay, and the run stays stopped.
TEST(Level3A4Ending, AFinishedRunResumedGoesStraightToTheFinalPage) {
    A4 g;
    g.saveInA4({36, 37, 38, 39, 40, 41, 42, 47, 48});
    g.level().Score = 700;
    g.level().SAVE_FUN();
    g.resume();
    ASSERT_EQ(g.stageLabel(), "FinalPage");
    EXPECT_FALSE(g.locked());
    EXPECT_FALSE(g.game->GAME_STARTED);
    EXPECT_EQ(g.game->GAME_MC->child("nMc")->currentLabel(), "a1") << "no overlay on this road";
    EXPECT_EQ(g.clip("total_txt")->text(), "700");
    g.wait(3000);
    EXPECT_EQ(g.level().Score, 700) << "both intervals stopped";
    EXPECT_EQ(g.stageLabel(), "FinalPage");

    // saved again on the final page and resumed once more
    g.level().SAVE_FUN();
    g.resume();
    EXPECT_EQ(g.stageLabel(), "FinalPage");
    EXPECT_EQ(g.clip("total_txt")->text(), "700");
}

}  // namespace
