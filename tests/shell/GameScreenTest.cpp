// The game screen: loading panel, level objects, the end-of-level overlay and the hand-off
// to the level's final page.
#include <algorithm>

#include "ShellHarness.h"

namespace shelltest {
namespace {

// rfind with position 0 matches only at the start of an entry, so "final" picks up "final 2", and
// "home" would pick up both "home 1" and "home while held". Order is kept.
std::vector<std::string> journalOf(const Harness& h, const std::string& prefix) {
    std::vector<std::string> out;
    std::copy_if(h.journal.begin(), h.journal.end(), std::back_inserter(out),
                 [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    return out;
}

TEST(GameScreen, EachLevelButtonCreatesThatLevelsObjectForItsStageClipUnderTheLoadingPanel) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        Harness h;
        h.toLevelSelect();
        h.tap("L" + std::to_string(n));
        ASSERT_EQ(h.rootLabel(), "a5");
        EXPECT_EQ(h.game().LEVEL_NUM, n);
        EXPECT_EQ(h.clip("StartGameMc")->currentFrame(), n);
        std::shared_ptr<TestLevel> level = h.live(n);
        ASSERT_NE(level, nullptr);
        // Slots are numbered from 1, like the levels, so the check runs over 1 to 4 and skips the
        // one just opened.
        for (int other = 1; other <= 4; ++other)
            if (other != n) {
                EXPECT_EQ(h.game().Obj[other], nullptr);
            }
        EXPECT_EQ(level->clip(), h.clip("StartGameMc/MainGameMc" + std::to_string(n)));
        EXPECT_EQ(h.game().GAME_MC_SUB_LEVEL[n], level->clip());
        EXPECT_EQ(level->clip()->currentLabel(), "PLAYPAGE") << "the play page shows at once";
        // The loading panel locks input from its "a2" to its "a3" and comes to rest on "a1".
        pf::ClipPtr panel = h.clip("Loadpan_mc");
        EXPECT_EQ(h.game().LOADPANCLIP, panel);
        EXPECT_EQ(panel->currentLabel(), "a2");
        EXPECT_TRUE(h.stage.inputLocked());
        while (panel->currentLabel() == "a2") h.wait(h.stage.frameMs());
        EXPECT_FALSE(h.stage.inputLocked());
        h.wait(4000);
        EXPECT_EQ(panel->currentLabel(), "a1");
        EXPECT_FALSE(panel->isPlaying());
        // The overlay rests.
        EXPECT_EQ(h.clip("nMc")->currentLabel(), "a1");
        EXPECT_FALSE(h.clip("nMc")->visible);
    }
}

TEST(GameScreen, OpeningItAgainForTheSameLevelDropsTheOldObjectAndMakesANewOne) {
    Harness h;
    h.enterLevel(3);
    // Held weakly on purpose: a shared pointer kept by the test would keep the old object alive,
    // and expired() below could not become true.
    std::weak_ptr<TestLevel> first = h.live(3);
    // Back to level select without the level emptying its own slot, then in again.
    h.root()->gotoAndStop("a4");
    h.tap("L3");
    std::shared_ptr<TestLevel> second = h.live(3);
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(first.expired()) << "dropped objects are destroyed later, not inside the handler";
    EXPECT_TRUE(first.lock()->detached);
    EXPECT_NE(first.lock(), second);
    // Two creations but one detach: the replaced object was let go and its successor was not
    // touched.
    EXPECT_EQ(journalOf(h, "create").size(), 2u);
    EXPECT_EQ(journalOf(h, "detach"), std::vector<std::string>{"detach 3"});
    // No time passes, yet this lets the stage run the work that was put off, which is where the
    // dropped object is destroyed.
    h.wait(0);
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(second->detached);
}

TEST(GameScreen, ALevelDroppedFromItsOwnHandlerLivesUntilTheHandlerHasReturned) {
    Harness h;
    h.startRun(1);
    std::weak_ptr<TestLevel> level = h.live(1);
    h.tap("StartGameMc/MainGameMc1/homeBtn");
    EXPECT_EQ(h.rootLabel(), "a4");
    // TestLevel::home() writes "home 1" only if detach() had already run when dropLevel()
    // returned; otherwise the entry reads "home while held". Finding it also shows that the
    // handler ran on after the drop.
    EXPECT_NE(std::find(h.journal.begin(), h.journal.end(), "home 1"), h.journal.end());
    EXPECT_EQ(h.game().Obj[1], nullptr);
    h.wait(0);
    EXPECT_TRUE(level.expired());
}

TEST(EndOfLevel, WithoutAnInterstitialTheFinalPageComesWhenTheOverlayReachesItsEnd) {
    Harness h;
    h.endRun(2);
    EXPECT_TRUE(h.game().FinalAdShow);
    EXPECT_TRUE(h.stage.inputLocked());
    EXPECT_EQ(h.game().ADS_SUBCLIP, h.clip("nMc/ins"));
    // Kept in a local because the hand-off sends the overlay back to its "a1", which can take this
    // clip off the stage. The loop below therefore ends on either condition.
    pf::ClipPtr ins = h.game().ADS_SUBCLIP;
    while (ins->currentLabel() != "a4" && ins->onStage()) h.wait(h.stage.frameMs());
    EXPECT_EQ(journalOf(h, "remove").size() + journalOf(h, "final").size(), 2u);
    EXPECT_EQ(h.journal.back(), "final 2") << "REMOVE_LIST first, then the final page";
    EXPECT_FALSE(h.game().FinalAdShow);
    EXPECT_FALSE(h.stage.inputLocked());
    EXPECT_EQ(h.clip("nMc")->currentLabel(), "a1");
    EXPECT_TRUE(h.clip("nMc")->visible);
    // A long extra wait, to catch a second hand-off of the same ending.
    h.wait(5000);
    EXPECT_EQ(h.live(2)->finalPages, 1);
}

TEST(EndOfLevel, WithAnInterstitialTheFinalPageComes700msAfterItWithTheOverlayPaused) {
    Harness h(true);
    h.endRun(1);
    // Empties the event log, so that the exact comparison below sees only what the overlay itself
    // asks for.
    h.since();
    pf::ClipPtr ins = h.clip("nMc/ins");
    ASSERT_TRUE(h.stepUntil([&] { return ins->currentLabel() == "a3"; }));
    ASSERT_EQ(h.since(), std::vector<std::string>{"ad showInterstitial"});
    // The interstitial covers the game: the application goes to the background.
    h.fakes.app.toBackground();
    EXPECT_FALSE(ins->isPlaying());
    // stepUntil left the clock within 1 ms of the interstitial, so 690 ms ends at 691 at the
    // latest and the next 20 ms reach at least 710. The two waits bracket the 700 ms follow-up,
    // which runs although the overlay is paused.
    h.wait(690);
    EXPECT_EQ(h.live(1)->finalPages, 0);
    h.wait(20);
    EXPECT_EQ(h.live(1)->finalPages, 1);
    EXPECT_TRUE(h.game().adIsshowed);
    EXPECT_FALSE(h.game().FinalAdShow);
    EXPECT_EQ(h.clip("nMc")->currentLabel(), "a1");
    h.fakes.app.toForeground();
    h.wait(5000);
    EXPECT_EQ(h.live(1)->finalPages, 1);
    EXPECT_EQ(ins->currentLabel(), "a3") << "the overlay is not resumed after the hand-off";
}

TEST(EndOfLevel, WhenTheOverlayEndsBeforeThe700msFollowUpTheFinalPageIsEnteredOnce) {
    Harness h(true, {"short-overlay.json"});
    h.endRun(4);
    h.since();
    h.wait(400);  // the short overlay ends 5 frames after its interstitial point
    auto ev = h.since();
    ASSERT_NE(std::find(ev.begin(), ev.end(), "ad showInterstitial"), ev.end());
    // Only 400 ms have gone by since the ending began, so the 700 ms follow-up cannot be due yet:
    // this final page came from the overlay's end. The next 1000 ms carry the clock past the
    // follow-up, which must add nothing.
    EXPECT_EQ(h.live(4)->finalPages, 1);
    h.wait(1000);
    EXPECT_EQ(h.live(4)->finalPages, 1);
    EXPECT_EQ(journalOf(h, "remove").size(), 1u);
}

TEST(EndOfLevel, EveryEndingIsHandedOverOnceAlsoInTheNextRunOfTheSameLevel) {
    Harness h(true);
    h.endRun(1);
    h.wait(3000);
    ASSERT_EQ(h.live(1)->finalPages, 1);
    EXPECT_FALSE(h.game().FinalAdShow);
    // Home, and the same level again: a new object and a new run.
    h.tap("StartGameMc/MainGameMc1/homeBtn");
    h.startRun(1);
    // The test level clears this flag when its play page is shown, so the value left by the first
    // ending does not leak into the second run.
    EXPECT_FALSE(h.game().adIsshowed);
    h.live(1)->escape();
    h.wait(3000);
    // The counter belongs to the new object and starts at zero, while the journal spans both runs
    // and so holds two entries.
    EXPECT_EQ(h.live(1)->finalPages, 1);
    EXPECT_EQ(journalOf(h, "final").size(), 2u);
}

TEST(EndOfLevel, WithTheLevelGoneTheOverlayStillComesToRestAndInputIsFree) {
    for (bool android : {false, true}) {
        SCOPED_TRACE(android ? "android" : "desktop");
        Harness h(android);
        h.endRun(1);
        // Empties the slot while the overlay is playing, so the hand-off finds no level. Both ways
        // of reaching it are tried: the interstitial's follow-up on Android and the overlay's end
        // elsewhere.
        h.game().dropLevel(1);
        h.wait(3000);
        EXPECT_EQ(h.clip("nMc")->currentLabel(), "a1");
        EXPECT_FALSE(h.game().FinalAdShow);
        EXPECT_FALSE(h.stage.inputLocked());
        EXPECT_TRUE(journalOf(h, "final").empty());
    }
}

}  // namespace
}  // namespace shelltest
