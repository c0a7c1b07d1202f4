// The end of a run: the final page, replay, next level, home, and a dropped object.
#include <algorithm>
#include <stdexcept>

#include "EngineHarness.h"
#include "TestHost.h"

using enginetest::Harness;

namespace {

// Plays the level's last step (the exit of zoom 7) and waits for the final page.
void playToTheEnd(Harness& h) {
    RUN_OK(h, "tap LeftBtn\nexpect MainGameMc1 label a4\ntap Clip4/m7\ntap exitBtn\nexpect locked\n"
              "wait until MainGameMc1 label FinalPage\n");
}

}  // namespace

TEST(End, TheLastStepLeadsThroughTheRootsOverlayToTheFinalPage) {
    Harness h;
    h.startRun();
    h.wait(2000);
    playToTheEnd(h);
    const int score = h.level().Score;
    EXPECT_GE(score, 14);
    RUN_OK(h, "expect total_txt text \"" + std::to_string(score) + "\"\n" + R"(
expect unlocked
expect nMc visible
expect nMc label a1
expect store Zorvi1 empty
)");
    EXPECT_TRUE(h.game().adIsshowed);
    EXPECT_TRUE(h.game().LevelCompletbg);
    EXPECT_FALSE(h.game().GAME_STARTED);
    EXPECT_EQ(h.level().TIMECNT, 480);
    h.wait(3000);
    EXPECT_EQ(h.level().Score, score);  // both intervals stopped
    // the application sent away on the final page saves the finished state
    h.fakes.app.toBackground();
    EXPECT_GT(h.store().size(), 0u);
}

// The engine's side of the ending, on a host of the tests' own: the last step holds input,
// hides the level's way back and asks the shell for its overlay once, the level complete;
// when the shell then shows the final page, the page puts the overlay back to rest, stops the
// run and lets input go.
TEST(End, TheLastStepAsksTheShellForItsOverlayOnceAndTheFinalPageRestsIt) {
    enginetest::TestHost h;
    h.startRun();
    h.tap("LeftBtn");
    ASSERT_EQ(h.stageClip()->currentLabel(), "a4");
    h.tap("Clip4/m7");
    h.tap("Clip4/m7/m7_1/exitBtn");
    h.wait(2000);
    EXPECT_EQ(std::count(h.asked.begin(), h.asked.end(), "showEndOverlay"), 1);
    EXPECT_TRUE(h.LevelCompletbg);
    EXPECT_TRUE(h.stage().inputLocked());
    EXPECT_FALSE(h.clip("DownBtn")->visible) << "the test level's ending hides Down";
    EXPECT_EQ(std::count(h.asked.begin(), h.asked.end(), "restEndOverlay"), 0);

    h.level().REMOVE_LIST();  // what the shell does once its overlay has played
    h.level().FINAL_PAGE_FUN();
    EXPECT_EQ(h.stageClip()->currentLabel(), "FinalPage");
    EXPECT_EQ(std::count(h.asked.begin(), h.asked.end(), "restEndOverlay"), 1);
    EXPECT_FALSE(h.GAME_STARTED);
    EXPECT_FALSE(h.stage().inputLocked());
}

// A finished run resumed goes on to its final page without the overlay, here after the
// level's wait with input held meanwhile; asked again while it waits, it waits once, so a
// replay begun meanwhile is not taken back to the final page.
TEST(End, AFinishedRunResumedGoesToTheFinalPageAfterItsWaitOnce) {
    enginetest::TestHost h(TestLevel::testVariant(), LevelEnding{{}, 300});
    h.startRun();
    LevelEngine& L = h.level();
    L.FINISHED_RUN_FUN();
    EXPECT_TRUE(h.stage().inputLocked());
    h.wait(100);
    L.FINISHED_RUN_FUN();  // the room view set up again meanwhile
    h.wait(190);
    EXPECT_EQ(h.stageClip()->currentLabel(), "a1");
    h.wait(20);
    ASSERT_EQ(h.stageClip()->currentLabel(), "FinalPage");
    EXPECT_FALSE(h.stage().inputLocked());
    EXPECT_FALSE(h.GAME_STARTED);
    EXPECT_EQ(std::count(h.asked.begin(), h.asked.end(), "showEndOverlay"), 0) << "no overlay on this road";
    h.tap("again_btn");
    ASSERT_EQ(h.stageClip()->currentLabel(), "PLAYPAGE");
    h.wait(200);
    EXPECT_EQ(h.stageClip()->currentLabel(), "PLAYPAGE") << "one wait only";
}

// The run ended with zoom 7 open; replay starts clean on the same object, with one score and
// one countdown interval, and with no zoom, flag or dialog left over from the run before.
TEST(End, ReplayStartsAFreshRunOnTheSameObject) {
    Harness h;
    h.startRun();
    playToTheEnd(h);
    TestLevel* first = &h.level();
    h.game().HINT_PRESSED = true;  // left set by a hint asked for during the network pause
    h.game().HOME_PRESSED = true;
    RUN_OK(h, "tap again_btn\nexpect MainGameMc1 label PLAYPAGE\nexpect LOADBTN frame 1\nexpect store Zorvi1 empty\n");
    EXPECT_FALSE(h.level().GME_CLIP);
    EXPECT_EQ(h.level().GME_TOPCOUNT, 0);
    RUN_OK(h, "tap Play_level\nexpect MainGameMc1 label a1\nexpect m1 frame 1\nexpect RightBtn visible\n");
    EXPECT_EQ(&h.level(), first);
    h.wait(1000);
    EXPECT_EQ(h.level().Score, 7);
    EXPECT_EQ(h.level().TIMECNT, 479);
    EXPECT_FALSE(h.game().LevelCompletbg);
}

TEST(End, TheNextLevelButtonDropsTheObjectAndNothingOfItActsAfterwards) {
    Harness h;
    h.startRun();
    playToTheEnd(h);
    std::weak_ptr<TestLevel> old = h.levelPtr();
    RUN_OK(h, "tap NextLevel\nexpect store Zorvi1 empty\n");
    EXPECT_FALSE(h.game().Obj[1]);
    EXPECT_EQ(h.game().LEVEL_NUM, 2);
    EXPECT_TRUE(h.game().Obj[2]);
    h.wait(100);
    EXPECT_TRUE(old.expired());  // destroyed once its handler had returned
    RUN_OK(h, "network down\nwait 2000\n");
    EXPECT_FALSE(h.game().gameInterPause);
}

TEST(End, HomeSavesDetachesAndGoesToLevelSelect) {
    Harness h;
    h.startRun();
    auto kept = h.levelPtr();  // held on past its drop, to watch it
    RUN_OK(h, "tap HOME_BTN\ntap hmeYesBtn\nexpect root label a4\nexpect store Zorvi1 key GME_FRAME 2\n");
    EXPECT_TRUE(kept->detached());
    EXPECT_FALSE(h.game().Obj[1]);
    h.wait(3000);
    EXPECT_EQ(kept->Score, 0);
    h.enterLevel();  // the next entry offers to resume
    RUN_OK(h, "expect LOADBTN frame 2\nnetwork down\nwait 1500\n");
    EXPECT_EQ(kept->Score, 0);
    EXPECT_TRUE(kept->hasWifi);  // it no longer hears the network
}

TEST(End, ADroppedObjectsPendingTimeOutsNeverFire) {
    Harness h;
    h.startRun();
    auto kept = h.levelPtr();
    int fired = 0;
    kept->AFTER(500, [&] { ++fired; });
    RUN_OK(h, "network down\n");  // a pending pop-up
    h.game().dropLevel(1);
    h.fakes.log.mark();
    h.wait(2000);
    EXPECT_EQ(fired, 0);
    for (const auto& e : h.fakes.log.sinceMark()) EXPECT_NE(e, "sound-stop");
}

TEST(End, TablesThatDisagreeAreRefusedWithTheLevelAndThePlace) {
    Harness h;
    h.enterLevel();
    LevelData d = TestLevel::DATA(TestLevel::testVariant());
    d.OBJECT_PROC_ARR[1] = ZoomDrop{{0, 1, 2}, {0, 1}, {"", "a1"}};
    try {
        LevelEngine e(h.game(), h.stageClip(), d);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("level 1 data: OBJECT_PROC_ARR[1] field 6"), std::string::npos)
            << e.what();
    }
    d = TestLevel::DATA(TestLevel::testVariant());
    d.ZOOM_COND_ARR[2].push_back(ZoomCond::hit(99));
    EXPECT_THROW(LevelEngine(h.game(), h.stageClip(), d), std::invalid_argument);
}

TEST(End, TheTestLevelPlaysThroughSavesAndResumes) {
    Harness h;
    h.enterLevel();
    pf::ScriptDriver driver(h.stage, h.fakes);
    std::ostringstream out;
    EXPECT_EQ(driver.runFile(ESCAPE_TESTS_DIR "/fixtures/engine/playthrough.script", out), 0) << out.str();
    EXPECT_EQ(h.created, 2);
    EXPECT_EQ(h.clip("total_txt")->text(), std::to_string(h.level().Score));
    EXPECT_GT(h.level().Score, 7 * 3);  // counted on from the saved score
}
