// Level 2, room view a4: the art of its close-ups, the four places that each take one item and
// give another, the book that unlocks zoom 9's quiz, and the way out: through the root's
// end-of-level overlay to the final page, and straight to the final page when a finished run
// is resumed.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Driver.h"
#include "Level2Harness.h"

namespace {

// The Level 2 game (its harness resumes runs in room view a4, finds hotspots and scenes and
// drags as a finger does).
using A4 = l2::Game;

// ============================================================================ the art



TEST(Level2A4Art, HotspotsAndScenesHaveEveryLabelAndChildTheScriptsName) {
    const std::vector<ArtNeed> cases = {
        {"L2_m23", {"a1", "a2", "a3"}, {{"a2", {"m23_1"}}, {"a3", {"obj23_0"}}}},
        {"L2_m23_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj23_0"}}}},
        {"L2_m24", {"a1", "a2", "a3"}, {{"a2", {"m24_1"}}, {"a3", {"obj24_0"}}}},
        {"L2_m24_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj24_0"}}}},
        {"L2_m25", {"a1", "a2", "a3"}, {{"a2", {"m25_1"}}, {"a3", {"obj28_0"}}}},
        {"L2_m25_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj28_0"}}}},
        {"L2_m26", {"a1", "a2", "a3"}, {{"a2", {"m26_1"}}, {"a3", {"obj25_0"}}}},
        {"L2_m26_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj25_0"}}}},
        {"L2_m27", {"a1", "a2", "a3", "a4", "a5"}, {{"a2", {"m27_1"}}}},
        {"L2_m27_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L2_m28", {"a1", "a2", "a3"}, {{"a2", {"m28_1"}}}},
        {"L2_m28_1", {"a1", "a2", "a3"}, {{"a1", {"clickmc"}}}},
    };
    expectArtNeeds(cases);
}

// The animations that the scripts play through last long enough to be seen.
TEST(Level2A4Art, AnimationsLastLongEnoughToBeSeen) {
    expectAnimationsLast({
        {"L2_m23_1", "a2", "a3"}, {"L2_m24_1", "a2", "a3"}, {"L2_m25_1", "a2", "a3"}, {"L2_m26_1", "a2", "a3"},
        {"L2_m27_1", "a2", "a3"}, {"L2_m27", "a3", "a4"},   {"L2_m28_1", "a2", "a3"},
    });
}

// Room view a4 shows its six hotspots closed, each taking taps, and an open scene covers the
// whole room view with its working parts inside the room area.
TEST(Level2A4Art, TheRoomViewShowsItsHotspotsAndEachSceneCoversIt) {
    A4 g;
    g.resumeIn(4);
    for (int n = 23; n <= 28; ++n) {
        SCOPED_TRACE("zoom " + std::to_string(n));
        EXPECT_EQ(g.hotspot(n)->currentLabel(), "a1");
        EXPECT_TRUE(g.hotspot(n)->buttonMode) << "armed";
        g.open(n);
        pf::Rect box = g.scene(n)->boundsOnStage();
        EXPECT_LE(box.x, 0);
        EXPECT_LE(box.y, 0);
        EXPECT_GE(box.x + box.w, 800);
        EXPECT_GE(box.y + box.h, 600);
        const char* target = n == 28 ? "clickmc" : "hitMc";
        pf::Rect t = g.scene(n)->child(target)->boundsOnStage();
        EXPECT_GE(t.y, 60);
        EXPECT_LE(t.y + t.h, 460);
        g.down();
        EXPECT_EQ(g.hotspot(n)->currentLabel(), "a1");
    }
}

// ============================================================================ zooms 23 .. 26

// Each of the four places takes its own item over its drop area, plays, and then gives the
// next one; once that is taken its hotspot shows open, without the picture, and opens no more.
TEST(Level2A4Drops, EachPlaceTakesItsItemAndGivesTheNext) {
    struct Case {
        int zoom, item, flag, gives;
    };
    const std::vector<Case> cases = {{23, 24, 21, 23}, {24, 12, 22, 24}, {25, 14, 23, 28}, {26, 11, 24, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom));
        A4 g;
        g.resumeIn(4, {}, {c.item});
        g.open(c.zoom);
        EXPECT_EQ(g.scene(c.zoom)->currentLabel(), "a1");
        g.drag(c.item, g.scene(c.zoom)->child("hitMc"));
        EXPECT_EQ(g.flag(c.flag), 1);
        EXPECT_TRUE(g.stage.inputLocked()) << "the scene plays";
        EXPECT_FALSE(g.holds(c.item)) << "used up";
        g.wait(1000);
        ASSERT_EQ(g.scene(c.zoom)->currentLabel(), "a3");
        EXPECT_FALSE(g.stage.inputLocked());
        pf::ClipPtr pick = g.scene(c.zoom)->child("obj" + std::to_string(c.gives) + "_0");
        EXPECT_TRUE(pick->buttonMode) << "item " << c.gives << " is offered";

        // closed before the item is taken: the open look shows what lies inside
        g.down();
        EXPECT_EQ(g.hotspot(c.zoom)->currentLabel(), "a3");
        EXPECT_TRUE(g.hotspot(c.zoom)->child("obj" + std::to_string(c.gives) + "_0")->visible);
        EXPECT_TRUE(g.hotspot(c.zoom)->buttonMode) << "not finished while its item lies there";

        g.open(c.zoom);
        EXPECT_EQ(g.scene(c.zoom)->currentLabel(), "a3") << "opened again, it stays open";
        g.tapAt(g.scene(c.zoom)->child("obj" + std::to_string(c.gives) + "_0"), "the pick-up");
        g.wait(1000);
        EXPECT_TRUE(g.taken(c.gives));
        EXPECT_TRUE(g.holds(c.gives));
        g.down();
        EXPECT_EQ(g.hotspot(c.zoom)->currentLabel(), "a3");
        EXPECT_FALSE(g.hotspot(c.zoom)->child("obj" + std::to_string(c.gives) + "_0")->visible);
        EXPECT_FALSE(g.hotspot(c.zoom)->buttonMode) << "finished: the hotspot opens no more";
    }
}

// An item let go over one of the other three places goes back, and nothing there opens.
TEST(Level2A4Drops, AnItemDroppedOnTheWrongPlaceGoesBack) {
    struct Case {
        int item, zoom;
    };
    const std::vector<Case> cases = {{24, 25}, {12, 23}, {14, 26}, {11, 24}, {25, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " on zoom " + std::to_string(c.zoom));
        A4 g;
        g.resumeIn(4, {}, {c.item});
        g.open(c.zoom);
        g.drag(c.item, g.scene(c.zoom)->child("hitMc"));
        g.wait(1000);
        EXPECT_EQ(g.scene(c.zoom)->currentLabel(), "a1");
        EXPECT_TRUE(g.holds(c.item));
        EXPECT_TRUE(g.level().ITEM_CLIP(c.item)->visible) << "back in the strip";
        for (int f : {21, 22, 23, 24, 25}) EXPECT_EQ(g.flag(f), 0) << "flag " << f;
        EXPECT_FALSE(g.stage.inputLocked());
    }
}

// ============================================================================ zoom 28: the book

TEST(Level2A4Book, ATapOpensTheBookAndLetsZoom9sQuizCount) {
    A4 g;
    g.resumeIn(4);
    g.open(28);
    ASSERT_EQ(g.scene(28)->currentLabel(), "a1");
    EXPECT_TRUE(g.scene(28)->child("clickmc")->buttonMode);
    g.tapAt(g.scene(28)->child("clickmc"), "clickmc");
    EXPECT_EQ(g.flag(26), 1);
    EXPECT_TRUE(g.stage.inputLocked()) << "the pages turn";
    g.wait(1000);
    EXPECT_EQ(g.scene(28)->currentLabel(), "a3");
    EXPECT_FALSE(g.stage.inputLocked());
    g.down();
    EXPECT_EQ(g.hotspot(28)->currentLabel(), "a3");
    EXPECT_TRUE(g.hotspot(28)->buttonMode) << "the book opens until the quiz is solved";
    g.open(28);
    EXPECT_EQ(g.scene(28)->currentLabel(), "a3") << "open at once";
    EXPECT_FALSE(g.stage.inputLocked());
}

TEST(Level2A4Book, TheBookOpensNoMoreOnceTheQuizIsSolved) {
    A4 g;
    g.resumeIn(4, {26, 28});
    EXPECT_EQ(g.hotspot(28)->currentLabel(), "a3");
    EXPECT_FALSE(g.hotspot(28)->buttonMode);
}

// ============================================================================ zoom 27: the way out

// Watches the ending from now until the final page (10 s at most), checking on the way that
// no input gets through.
struct Ending {
    bool doorOpened = false;     // m27 reached "a4"
    bool completeAtA4 = false;   // the level was complete there
    bool overlayUp = false;      // the root's overlay played
    bool unlockedOnTheWay = false;
};

Ending watchEnding(A4& g) {
    Ending e;
    for (double t = 0; t < 10000 && g.stageLabel() != "FinalPage"; t += 10) {
        if (!g.stage.inputLocked()) e.unlockedOnTheWay = true;
        g.wait(10);
        if (g.stageLabel() == "FinalPage") break;
        if (g.hotspot(27)->currentLabel() == "a4" && !e.doorOpened) {
            e.doorOpened = true;
            e.completeAtA4 = g.game->LevelCompletbg && g.flag(51) == 1;
        }
        if (g.game->GAME_MC->child("nMc")->currentLabel() == "a2") e.overlayUp = true;
    }
    return e;
}

// Item 25 in the lock: the key turns, 300 ms later the zoom closes by itself, the door swings
// open while the room view is set up again around it, and the root's overlay hands over to the
// final page. No tap gets through on the way.
TEST(Level2A4Ending, TheKeyOpensTheDoorAndTheOverlayLeadsToTheFinalPage) {
    A4 g;
    g.resumeIn(4, {}, {25});
    g.wait(3000);  // some score
    g.open(27);
    g.drag(25, g.scene(27)->child("hitMc"));
    ASSERT_EQ(g.flag(25), 1);
    EXPECT_TRUE(g.stage.inputLocked());

    // the key turns, and the scene rests on "a3" until the zoom closes
    for (int i = 0; i < 400 && g.scene(27)->currentLabel() != "a3"; ++i) g.wait(5);
    ASSERT_EQ(g.scene(27)->currentLabel(), "a3");
    EXPECT_FALSE(g.scene(27)->isPlaying());
    EXPECT_EQ(g.flag(50), 1);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 27) << "still open";
    EXPECT_TRUE(g.stage.inputLocked());
    g.tap("DownBtn");  // refused: input is locked
    EXPECT_EQ(g.level().GME_TOPCOUNT, 27);
    g.wait(290);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 27) << "the zoom closes 300 ms after the key has turned";
    g.wait(20);
    ASSERT_EQ(g.level().GME_TOPCOUNT, 0) << "closed by itself";
    EXPECT_EQ(g.hotspot(27)->currentLabel(), "a3");
    EXPECT_TRUE(g.hotspot(27)->isPlaying()) << "the door swings open";
    EXPECT_EQ(g.stageLabel(), "a4");
    EXPECT_TRUE(g.stage.inputLocked());

    Ending e = watchEnding(g);
    EXPECT_TRUE(e.doorOpened);
    EXPECT_TRUE(e.completeAtA4) << "wide open, the level is complete";
    EXPECT_TRUE(e.overlayUp);
    EXPECT_FALSE(e.unlockedOnTheWay);
    ASSERT_EQ(g.stageLabel(), "FinalPage");
    EXPECT_FALSE(g.stage.inputLocked());
    EXPECT_FALSE(g.game->GAME_STARTED);
    EXPECT_TRUE(g.game->adIsshowed);
    EXPECT_EQ(g.clip("total_txt")->text(), std::to_string(g.level().Score));
    EXPECT_GT(g.level().Score, 0);
    const int score = g.level().Score;
    g.wait(3000);
    EXPECT_EQ(g.level().Score, score) << "the run has stopped";
}

// A finished run saved on its final page and resumed: room view a4 shows the open door and
// 300 ms later the final page, without the escape and without the overlay.
TEST(Level2A4Ending, AFinishedRunResumedGoesStraightToTheFinalPage) {
    A4 g;
    g.saveIn(4, {25, 50, 51});
    g.level().Score = 700;
    g.level().SAVE_FUN();
    g.resume();
    EXPECT_EQ(g.stageLabel(), "a4");
    EXPECT_EQ(g.hotspot(27)->currentLabel(), "a5") << "the door shows open";
    EXPECT_FALSE(g.hotspot(27)->isPlaying()) << "no escape";
    EXPECT_TRUE(g.stage.inputLocked());
    g.wait(290);
    EXPECT_EQ(g.stageLabel(), "a4");
    g.wait(20);
    ASSERT_EQ(g.stageLabel(), "FinalPage");
    EXPECT_FALSE(g.stage.inputLocked());
    EXPECT_FALSE(g.game->GAME_STARTED);
    EXPECT_EQ(g.game->GAME_MC->child("nMc")->currentLabel(), "a1") << "no overlay on this road";
    EXPECT_EQ(g.clip("total_txt")->text(), "700");
    g.wait(3000);
    EXPECT_EQ(g.level().Score, 700) << "both intervals stopped";
    EXPECT_EQ(g.stageLabel(), "FinalPage") << "the final page shows once";
}

// Saved with the zoom open after the key turned and before it closed itself: the zoom reopens
// on the open lock and stays open; closed with Down, the door swings open and the level ends
// through the overlay.
TEST(Level2A4Ending, AZoomSavedOpenAfterTheKeyTurnedWaitsForDown) {
    A4 g;
    g.saveIn(4, {25, 50}, {}, {}, 27);
    g.resume();
    ASSERT_EQ(g.hotspot(27)->currentLabel(), "a2");
    EXPECT_EQ(g.scene(27)->currentLabel(), "a3");
    g.wait(1000);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 27) << "it does not close by itself again";
    EXPECT_FALSE(g.stage.inputLocked());
    g.down();
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
    EXPECT_TRUE(g.hotspot(27)->isPlaying()) << "the door swings open";
    EXPECT_TRUE(g.stage.inputLocked());
    Ending e = watchEnding(g);
    EXPECT_TRUE(e.completeAtA4);
    EXPECT_TRUE(e.overlayUp);
    EXPECT_FALSE(e.unlockedOnTheWay);
    EXPECT_EQ(g.stageLabel(), "FinalPage");
}

// Saved while the door swung open (flag 50 set, 51 not yet): room view a4 plays the escape
// again when it is shown, and the overlay takes over as when the level is played to its end.
TEST(Level2A4Ending, ARunSavedWhileTheDoorOpenedEndsThroughTheOverlay) {
    A4 g;
    g.saveIn(4, {25, 50});
    g.resume();
    EXPECT_EQ(g.hotspot(27)->currentLabel(), "a3");
    EXPECT_TRUE(g.hotspot(27)->isPlaying()) << "the door swings open";
    EXPECT_TRUE(g.stage.inputLocked());
    Ending e = watchEnding(g);
    EXPECT_TRUE(e.completeAtA4);
    EXPECT_TRUE(e.overlayUp);
    EXPECT_EQ(g.stageLabel(), "FinalPage");
    EXPECT_EQ(g.flag(51), 1);
}

// Until the key has turned the door is an ordinary zoom, open from the start of a run; after
// it, the hotspot still takes taps (the zoom never counts as finished).
TEST(Level2A4Ending, TheDoorOpensAsAZoomUntilTheLevelEnds) {
    A4 g;
    g.resumeIn(4, {}, {25});
    EXPECT_EQ(g.hotspot(27)->currentLabel(), "a1");
    g.open(27);
    EXPECT_EQ(g.scene(27)->currentLabel(), "a1");
    g.down();
    EXPECT_TRUE(g.hotspot(27)->buttonMode);
    EXPECT_EQ(g.level().COMPLETE_ARR.at(27), 0);
    EXPECT_FALSE(g.level().ZOOM_DONE(27));
    EXPECT_TRUE(g.holds(25));
}

}  // namespace
