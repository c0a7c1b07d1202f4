// Level 1, room view a4: the art of its close-ups, the puzzles whose rule the screen does not
// show by itself (the door's button order, the token track), and the way out: through the
// root's end-of-level overlay to the final page, and straight to the final page when a
// finished run is resumed.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Art.h"
#include "Driver.h"
#include "Level1.h"
#include "Level1Harness.h"

namespace {

// ============================================================================ the fixture

// Level 1 on a stage with recording fakes and virtual time, with the steps that bring a run
// to room view a4 and the moves that the close-ups of a4 take.
class Game : public l1::Game {
public:
    // Taps a child of an open scene, then lets its flash or move end.
    void press(int zoom, const std::string& child, double settle) {
        tapAt(scene(zoom)->child(child), child);
        wait(settle);
    }
};

// ============================================================================ the art



TEST(Level1A4Art, HotspotsAndScenesHaveEveryLabelAndChildTheScriptsName) {
    const std::vector<ArtNeed> cases = {
        {"L1_m24", {"a1", "a2"}, {{"a2", {"m24_1"}}}},
        {"L1_m24_1", {"a1"}, {}},
        {"L1_m25", {"a1", "a2", "a3", "a4", "a5", "a6"}, {{"a1", {"wheel"}}, {"a2", {"m25_1"}}, {"a3", {"wheel"}}}},
        {"L1_m25_1", {"a1", "a2", "a3", "a4", "a5"}, {{"a1", {"hitMc"}}, {"a3", {"c1", "c2", "c3", "c4"}}}},
        {"L1_m26", {"a1", "a2", "a3"}, {{"a2", {"m26_1"}}, {"a3", {"obj25_0"}}}},
        {"L1_m26_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj25_0"}}}},
        {"L1_m27", {"a1", "a2", "a3"}, {{"a2", {"m27_1"}}, {"a3", {"obj26_0"}}}},
        {"L1_m27_1", {"a1", "a2", "a3"}, {{"a1", {"clickmc"}}, {"a3", {"obj26_0"}}}},
        {"L1_m28", {"a1", "a2", "a3"}, {{"a1", {"s1", "s2"}}, {"a2", {"m28_1"}}, {"a3", {"obj28_0"}}}},
        {"L1_m28_1",
         {"a1", "a2", "a3", "a4"},
         {{"a1", {"hitMc", "s1", "s2"}}, {"a2", {"c2", "c3", "t2", "t3", "d1", "d2"}}, {"a4", {"obj28_0"}}}},
        {"L1_m29",
         {"a1", "a2", "a3"},
         {{"a1", {"s_36", "s_16"}}, {"a2", {"m29_1"}}, {"a3", {"s_36", "s_16", "obj27_0"}}}},
        {"L1_m29_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc", "s_36", "s_16"}}, {"a3", {"obj27_0"}}}},
        {"L1_m30", {"a1", "a2", "a3", "a4"}, {{"a2", {"m30_1"}}, {"a3", {"obj21_0"}}}},
        {"L1_m30_1", {"a1", "a2", "a3", "a4", "a5"}, {{"a1", {"hitMc"}}, {"a3", {"hitMc"}}, {"a5", {"obj21_0"}}}},
        {"L1_m31", {"a1", "a2", "a3"}, {{"a1", {"s1", "s2"}}, {"a2", {"m31_1"}}, {"a3", {"obj22_0", "obj23_0"}}}},
        {"L1_m31_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc", "s1", "s2"}}, {"a3", {"obj22_0", "obj23_0"}}}},
        {"L1_m32", {"a1", "a2", "a3"}, {{"a2", {"m32_1"}}, {"a3", {"obj24_0"}}}},
        {"L1_m32_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj24_0"}}}},
    };
    expectArtNeeds(cases);
}

// The animations that the scripts play through last long enough to be seen.
TEST(Level1A4Art, AnimationsLastLongEnoughToBeSeen) {
    expectAnimationsLast({
        {"L1_m25", "a3", "a4"},   {"L1_m25", "a4", "a5"},   {"L1_m25_1", "a2", "a3"}, {"L1_m25_1", "a4", "a5"},
        {"L1_m26_1", "a2", "a3"}, {"L1_m27_1", "a2", "a3"}, {"L1_m28_1", "a1", "a2"}, {"L1_m28_1", "a3", "a4"},
        {"L1_m29_1", "a2", "a3"}, {"L1_m30_1", "a2", "a3"}, {"L1_m30_1", "a4", "a5"}, {"L1_m31_1", "a2", "a3"},
        {"L1_m32_1", "a2", "a3"},
    });
}

// ============================================================================ the drops

// Every drop target takes its items where a player lets them go, and each step shows what the
// next one needs; a scene that waits for two things takes them one after the other.
TEST(Level1A4Drops, EachSceneTakesItsItemsOverItsDropArea) {
    struct Step {
        int item;
        std::vector<int> flags;  // set by this drop (none: the drop misses)
        std::string label;       // where the scene rests afterwards
        std::vector<int> unset = {};
    };
    struct Case {
        int zoom;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {25, {{14, {33}, "a3"}}},
        {26, {{35, {28}, "a3"}}},
        {32, {{28, {29}, "a3"}}},
        {30, {{9, {}, "a1", {25, 26}}, {33, {25}, "a3"}, {9, {26}, "a5"}}},  // item 9 only after 33
        {29, {{36, {58}, "a1"}, {16, {59, 60}, "a3"}}},
        {28, {{15, {67}, "a1"}, {15, {68, 69}, "a2"}}},
        {31, {{12, {55}, "a1"}, {12, {56, 57}, "a3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom));
        Game g;
        if (c.zoom == 29)
            g.resumeIn(4, {}, {36, 16});
        else if (c.zoom == 30)
            g.resumeIn(4, {}, {33, 9});
        else
            g.resumeIn(4, {}, {c.steps.front().item});
        g.open(c.zoom);
        for (const Step& st : c.steps) {
            SCOPED_TRACE("item " + std::to_string(st.item));
            g.drag(st.item, g.scene(c.zoom)->child("hitMc"));
            for (int f : st.flags) EXPECT_EQ(g.flag(f), 1) << "flag " << f;
            for (int f : st.unset) EXPECT_EQ(g.flag(f), 0) << "flag " << f;
            if (st.flags.empty()) {
                EXPECT_TRUE(g.level().ITEM_CLIP(st.item)->visible) << "back in the strip";
            }
            g.wait(1500);
            EXPECT_EQ(g.scene(c.zoom)->currentLabel(), st.label);
            EXPECT_FALSE(g.stage.inputLocked());
        }
    }
}

// ============================================================================ zoom 24: the poster

TEST(Level1A4Poster, SeeingThePosterLetsZoom17Count) {
    Game g;
    g.resumeIn(4);
    EXPECT_EQ(g.flag(27), 0);
    g.open(24);
    EXPECT_EQ(g.flag(27), 1);
}

// ============================================================================ zoom 25: the door

constexpr double kFlash = 300;
const std::vector<int> kDoorOrder = {1, 1, 1, 2, 3, 3, 4, 4, 4, 4, 4};

std::string button(int k) { return "c" + std::to_string(k); }

// Presses the door's buttons in the order given, each flash let to end.
void pressDoor(Game& g, const std::vector<int>& order) {
    for (int k : order) g.press(25, button(k), kFlash + 10);
}

TEST(Level1A4Door, ButtonsFlashAndCountEveryPressOfTheAttempt) {
    Game g;
    g.resumeIn(4, {13, 33});
    g.open(25);
    ASSERT_EQ(g.scene(25)->currentLabel(), "a3") << "with the wheel in place the scene shows the buttons";
    EXPECT_FALSE(g.stage.inputLocked());

    g.tapAt(g.scene(25)->child("c2"), "c2");
    EXPECT_EQ(g.scene(25)->child("c2")->currentFrame(), 2) << "a pressed button lights up";
    EXPECT_TRUE(g.stage.inputLocked()) << "no other press during the flash";
    g.wait(kFlash - 20);
    EXPECT_TRUE(g.stage.inputLocked());
    g.wait(30);
    EXPECT_EQ(g.scene(25)->child("c2")->currentFrame(), 1);
    EXPECT_FALSE(g.stage.inputLocked());
    // the same button again, once its flash is over
    g.press(25, "c2", kFlash + 10);
    EXPECT_EQ(g.level().a4.Z25_COUNT.clicks, 2);
    EXPECT_EQ(g.level().a4.Z25_COUNT.matches, 0) << "c2 is not the first or second of the order";
}

// Every attempt is eleven presses and is judged only at its end: a wrong press anywhere, or
// the right order without the clue seen, resets all four buttons after the eleventh press.
TEST(Level1A4Door, AWrongAttemptResetsOnlyAfterItsEleventhPress) {
    struct Case {
        std::string what;
        bool clue;
        int wrongAt;  // 1-based press that goes wrong, 0: none
    };
    const std::vector<Case> cases = {
        {"right order, clue not seen", false, 0},
        {"first press wrong", true, 1},
        {"sixth press wrong", true, 6},
        {"last press wrong", true, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        if (c.clue)
            g.resumeIn(4, {13, 33});
        else
            g.resumeIn(4, {33});
        g.open(25);
        std::vector<int> order = kDoorOrder;
        if (c.wrongAt) {
            int& press = order[static_cast<std::size_t>(c.wrongAt - 1)];
            press = press % 4 + 1;  // another button
        }
        pressDoor(g, std::vector<int>(order.begin(), order.end() - 1));
        EXPECT_EQ(g.level().a4.Z25_COUNT.clicks, 10) << "nothing is judged before the eleventh press";

        g.tapAt(g.scene(25)->child(button(order.back())), "last button");
        EXPECT_EQ(g.level().a4.Z25_COUNT.clicks, 0);
        EXPECT_EQ(g.level().a4.Z25_COUNT.matches, 0);
        g.wait(kFlash + 10);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.scene(25)->child(button(k))->currentFrame(), 1) << button(k);
        EXPECT_EQ(g.flag(32), 0);
        EXPECT_EQ(g.scene(25)->currentLabel(), "a3");
        EXPECT_FALSE(g.stage.inputLocked());

        // the buttons stay armed: a new attempt in the right order (with the clue) opens the lock
        g.flag(13) = 1;
        pressDoor(g, kDoorOrder);
        EXPECT_EQ(g.flag(32), 1);
    }
}

TEST(Level1A4Door, SceneReopenedBeforeTheSolutionStartsTheButtonsAfresh) {
    Game g;
    g.resumeIn(4, {13, 33});
    g.open(25);
    pressDoor(g, {1, 1, 1, 2, 3});
    g.down();
    EXPECT_EQ(g.hotspot(25)->currentLabel(), "a1");
    EXPECT_TRUE(g.hotspot(25)->child("wheel")->visible) << "the fitted wheel shows on the closed door";
    g.open(25);
    EXPECT_EQ(g.scene(25)->currentLabel(), "a3");
    EXPECT_EQ(g.level().a4.Z25_COUNT.clicks, 0);
    EXPECT_EQ(g.level().a4.Z25_COUNT.matches, 0);
    pressDoor(g, kDoorOrder);
    EXPECT_EQ(g.flag(32), 1) << "a whole attempt from the first press";
}

// The level played to its end: from the last right press the zoom closes by itself, the door
// opens while the room view is set up again around it, and the root's overlay hands over to
// the final page. Input stays locked all the way.
TEST(Level1A4Ending, TheOpenedDoorLeadsThroughTheOverlayToTheFinalPage) {
    Game g;
    g.resumeIn(4, {13, 33});
    g.wait(3000);  // some score
    g.open(25);
    pressDoor(g, std::vector<int>(kDoorOrder.begin(), kDoorOrder.end() - 1));
    g.tapAt(g.scene(25)->child("c4"), "c4");
    EXPECT_EQ(g.flag(32), 1);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(g.scene(25)->child(button(k))->buttonMode) << "disarmed";

    bool sawClosed = false, sawDoorA4 = false, overlayUp = false;
    bool completeAtA4 = false;
    double t = 0;
    for (; t < 10000 && g.stageClip()->currentLabel() != "FinalPage"; t += 10) {
        ASSERT_TRUE(g.stage.inputLocked()) << "input unlocked at " << t << " ms";
        g.wait(10);
        if (g.level().GME_TOPCOUNT == 0 && !sawClosed) {
            sawClosed = true;
            EXPECT_EQ(g.flag(35), 1) << "the door may open once the zoom has closed itself";
            EXPECT_GE(t, 300 + 300) << "the scene plays on 300 ms after the last press and closes 300 ms after";
        }
        if (g.stageClip()->currentLabel() == "a4" && g.hotspot(25)->currentLabel() == "a4" && !sawDoorA4) {
            sawDoorA4 = true;
            completeAtA4 = g.game->LevelCompletbg && g.flag(36) == 1;
        }
        if (g.game->GAME_MC->child("nMc")->currentLabel() == "a2") overlayUp = true;
    }
    EXPECT_TRUE(sawClosed);
    EXPECT_TRUE(sawDoorA4) << "the door went on playing past its half-open frame";
    EXPECT_TRUE(completeAtA4) << "half open, the level is complete";
    EXPECT_TRUE(overlayUp) << "the root's overlay played";
    ASSERT_EQ(g.stageClip()->currentLabel(), "FinalPage");
    EXPECT_FALSE(g.stage.inputLocked());
    EXPECT_FALSE(g.game->GAME_STARTED);
    EXPECT_TRUE(g.game->adIsshowed);
    EXPECT_EQ(g.clip("total_txt")->text(), std::to_string(g.level().Score));
    EXPECT_GT(g.level().Score, 0);
    int score = g.level().Score;
    g.wait(3000);
    EXPECT_EQ(g.level().Score, score) << "the run has stopped";
}

// A finished run saved on its final page (or after the door opened) and resumed: room view a4
// shows the open door and 300 ms later the final page, without the overlay.
TEST(Level1A4Ending, AFinishedRunResumedGoesStraightToTheFinalPage) {
    Game g;
    g.saveIn(4, {13, 32, 33, 35, 36});
    g.level().Score = 700;
    g.level().SAVE_FUN();
    g.resume();
    EXPECT_EQ(g.stageClip()->currentLabel(), "a4");
    EXPECT_EQ(g.hotspot(25)->currentLabel(), "a6") << "the door shows open";
    EXPECT_TRUE(g.stage.inputLocked());
    g.wait(290);
    EXPECT_EQ(g.stageClip()->currentLabel(), "a4");
    g.wait(20);
    ASSERT_EQ(g.stageClip()->currentLabel(), "FinalPage");
    EXPECT_FALSE(g.stage.inputLocked());
    EXPECT_FALSE(g.game->GAME_STARTED);
    EXPECT_EQ(g.game->GAME_MC->child("nMc")->currentLabel(), "a1") << "no overlay on this road";
    EXPECT_EQ(g.clip("total_txt")->text(), "700");
    g.wait(3000);
    EXPECT_EQ(g.level().Score, 700) << "both intervals stopped";
}

// Saved while the door was opening (flag 35 set, 36 not yet): the resumed room view plays the
// door on, and the overlay takes over as when the level is played to its end.
TEST(Level1A4Ending, ARunSavedWhileTheDoorOpenedEndsThroughTheOverlay) {
    Game g;
    g.saveIn(4, {13, 32, 33, 35});
    g.resume();
    EXPECT_TRUE(g.hotspot(25)->isPlaying()) << "the door opens";
    EXPECT_TRUE(g.stage.inputLocked());
    bool overlayUp = false;
    for (double t = 0; t < 10000 && g.stageClip()->currentLabel() != "FinalPage"; t += 10) {
        g.wait(10);
        if (g.game->GAME_MC->child("nMc")->currentLabel() == "a2") overlayUp = true;
    }
    EXPECT_TRUE(overlayUp);
    EXPECT_EQ(g.stageClip()->currentLabel(), "FinalPage");
    EXPECT_EQ(g.flag(36), 1);
}

// Saved with the zoom open after the solution and before the zoom closed itself: the reopened
// scene closes the zoom 300 ms later and the door opens.
TEST(Level1A4Ending, AZoomSavedOpenAfterTheSolutionClosesItselfOnResume) {
    Game g;
    g.saveIn(4, {13, 32, 33}, {}, {}, 25);
    g.resume();
    ASSERT_EQ(g.hotspot(25)->currentLabel(), "a2");
    EXPECT_EQ(g.scene(25)->currentLabel(), "a5");
    EXPECT_EQ(g.flag(35), 1);
    g.wait(310);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
    EXPECT_TRUE(g.hotspot(25)->isPlaying()) << "the door opens";
}

// ============================================================================ zoom 28: the tokens

constexpr double kMove = 310;  // a token's move and a little

struct Pos {
    double x, y;
};
Pos at(const pf::ClipPtr& c) { return {c->x, c->y}; }

// Two taps on each token, in any order, walk both to the ends of their tracks; a token at its
// end ignores further taps.
TEST(Level1A4Tokens, TwoTapsOnEachTokenInAnyOrderSolveTheTrack) {
    const std::vector<std::vector<std::string>> orders = {
        {"d1", "d1", "d2", "d2"},
        {"d2", "d1", "d2", "d1"},
        {"d1", "d1", "d1", "d2", "d1", "d2"},  // taps on a token at its end change nothing
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.size());
        Game g;
        g.resumeIn(4, {67, 68, 69});
        g.open(28);
        ASSERT_EQ(g.scene(28)->currentLabel(), "a2") << "with the rail complete the tokens wait";
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(g.flag(70), 0) << "solved too early, before tap " << i + 1;
            pf::ClipPtr token = g.scene(28)->child(order[i]);
            bool atEnd = order[i] == "d1" ? g.level().a4.Count1 == 3 : g.level().a4.Count2 == 3;
            Pos before = at(token);
            g.tapAt(token, order[i]);
            EXPECT_EQ(g.stage.inputLocked(), !atEnd) << "a move holds input, a token at its end does not move";
            g.wait(kMove);
            if (atEnd) {
                EXPECT_EQ(at(token).x, before.x);
                EXPECT_EQ(at(token).y, before.y);
            }
        }
        EXPECT_EQ(g.level().a4.Count1, 3);
        EXPECT_EQ(g.level().a4.Count2, 3);
        EXPECT_EQ(g.flag(70), 1);
        g.wait(1000);  // the drawer opens
        EXPECT_EQ(g.scene(28)->currentLabel(), "a4");
        EXPECT_FALSE(g.stage.inputLocked());
        EXPECT_TRUE(g.scene(28)->child("obj28_0")->buttonMode) << "item 28 is offered";
    }
}

TEST(Level1A4Tokens, TokensStopOnTheMarkersOfTheirOwnTracks) {
    Game g;
    g.resumeIn(4, {67, 68, 69});
    g.open(28);
    auto s = g.scene(28);
    for (const auto& [token, markers] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"d1", {"c2", "c3"}}, {"d2", {"t2", "t3"}}}) {
        for (const auto& m : markers) {
            Pos target = at(s->child(m));
            g.press(28, token, kMove);
            if (g.flag(70) == 1) break;  // the scene has moved on; the last move ended on its end
            EXPECT_EQ(at(s->child(token)).x, target.x) << token << " on " << m;
            EXPECT_EQ(at(s->child(token)).y, target.y) << token << " on " << m;
        }
    }
    EXPECT_EQ(g.flag(70), 1);
}

TEST(Level1A4Tokens, ReopeningBeforeTheEndStartsBothTokensAgain) {
    Game g;
    g.resumeIn(4, {67, 68, 69});
    g.open(28);
    const Pos start1 = at(g.scene(28)->child("d1"));
    g.press(28, "d1", kMove);
    g.press(28, "d2", kMove);
    EXPECT_NE(at(g.scene(28)->child("d1")).x, start1.x);
    g.down();
    g.open(28);
    EXPECT_EQ(g.level().a4.Count1, 1);
    EXPECT_EQ(g.level().a4.Count2, 1);
    EXPECT_EQ(at(g.scene(28)->child("d1")).x, start1.x);
    EXPECT_EQ(at(g.scene(28)->child("d1")).y, start1.y);
    // two more taps on d1 are not enough: the track starts over
    g.press(28, "d1", kMove);
    g.press(28, "d2", kMove);
    g.press(28, "d2", kMove);
    EXPECT_EQ(g.flag(70), 0);
    g.press(28, "d1", kMove);
    EXPECT_EQ(g.flag(70), 1);
}

// A level dropped while a token moves leaves nothing behind: the move ends nowhere and the
// track is not judged.
TEST(Level1A4Tokens, ADroppedLevelsTokenMoveNeverEnds) {
    Game g;
    g.resumeIn(4, {67, 68, 69});
    g.open(28);
    g.press(28, "d2", kMove);
    g.press(28, "d2", kMove);
    g.press(28, "d1", kMove);
    std::shared_ptr<LevelObject> keep = g.game->Obj[1];
    auto& level = dynamic_cast<Level1&>(*keep);
    pf::ClipPtr d1 = g.scene(28)->child("d1");
    const double endX = g.scene(28)->child("c3")->x;
    g.tapAt(d1, "d1");  // the last move starts
    g.game->dropLevel(1);
    g.wait(1000);
    EXPECT_NE(d1->x, endX) << "the move was cancelled with its level";
    EXPECT_EQ(level.HIT_ID_ARR[70], 0) << "the track was never judged";
}

}  // namespace
