// Background and foreground, the back, menu and search keys, and the exit dialog.
#include <algorithm>
#include <functional>

#include "ShellHarness.h"

namespace shelltest {
namespace {

// Compares whole entries, so the text must be exact; a longer event that merely contains it does
// not count.
bool has(const std::vector<std::string>& events, const std::string& e) {
    return std::find(events.begin(), events.end(), e) != events.end();
}

// Counts saves of all levels together over the whole life of the harness, not since the last mark.
// Tests that need one level's count therefore use a single level.
int saves(const Harness& h) {
    return static_cast<int>(std::count_if(h.journal.begin(), h.journal.end(),
                                          [](const std::string& e) { return e.rfind("save ", 0) == 0; }));
}

// Stops within 1 ms of the label. The loader is looked up anew at each step with findChild, since
// it may be absent. A failed ASSERT leaves only this helper; the calling test carries on.
void untilLoaderLabel(Harness& h, const std::string& label) {
    ASSERT_TRUE(h.stepUntil([&] {
        pf::ClipPtr l = h.root()->findChild("mainloadmc");
        return l && l->currentLabel() == label;
    }));
}

TEST(Lifecycle, ActivationKeepsTheDeviceAwake) {
    Harness h;
    h.fakes.app.toForeground();
    EXPECT_TRUE(h.logged("keepawake on"));
}

TEST(Keys, BeforeTheLoadingScreensThirdLabelBackClosesTheGameAndTheOtherKeysAreLeftAlone) {
    Harness h;
    // Menu goes first because Back closes the game, after which the check that nothing was closed
    // would be worthless.
    h.key(pf::Key::Menu);
    EXPECT_FALSE(h.fakes.app.lastKeyPrevented);
    EXPECT_FALSE(h.fakes.app.closed);
    h.key(pf::Key::Back);
    EXPECT_TRUE(h.fakes.app.closed);
    EXPECT_EQ(h.count("exit"), 1u);
    EXPECT_FALSE(h.dialogOpen());
}

TEST(Keys, FromTheThirdLabelOnBackMenuAndSearchOpenTheExitDialogAndOtherKeysDoNothing) {
    for (pf::Key k : {pf::Key::Back, pf::Key::Menu, pf::Key::Search, pf::Key::Other}) {
        SCOPED_TRACE(static_cast<int>(k));
        // A new harness for each key, so that a dialog opened by one key cannot hide what the next
        // one does.
        Harness h(true);
        untilLoaderLabel(h, "a3");
        h.key(k);
        const bool exitKey = k != pf::Key::Other;
        EXPECT_EQ(h.fakes.app.lastKeyPrevented, exitKey);
        EXPECT_EQ(h.dialogOpen(), exitKey);
        EXPECT_FALSE(h.fakes.app.closed);
    }
}

TEST(Keys, BackOnTheLoadingScreenBeforeItsFourthLabelLetsItPlayOnToThePlayPageUnderTheDialog) {
    Harness h(true);
    untilLoaderLabel(h, "a3");
    h.key(pf::Key::Back);
    ASSERT_TRUE(h.dialogOpen());
    // dialogOpen() looks at y alone, so the horizontal position is checked separately.
    EXPECT_EQ(h.clip("ext_level")->x, 0);
    EXPECT_FALSE(h.stage.inputLocked()) << "the dialog must be answerable";
    EXPECT_TRUE(h.clip("mainloadmc")->isPlaying());
    h.since();
    ASSERT_TRUE(h.waitForRoot("a2"));
    EXPECT_FALSE(has(h.since(), "ad showInterstitial"));
    EXPECT_TRUE(h.dialogOpen());
    // The dialog's no: it closes, and the play page is there.
    h.tap("ext_level/exNo");
    EXPECT_FALSE(h.dialogOpen());
    EXPECT_EQ(h.clip("ext_level")->y, -800);
    // The tap has to land on the play page beneath, which shows that the closed dialog no longer
    // stands in its way.
    h.tap("play_btn");
    EXPECT_EQ(h.rootLabel(), "a3");
}

TEST(Keys, BackOpensTheDialogAtOnceEverywhereButInALevelUnderWay) {
    struct Case {
        const char* where;
        std::function<void(Harness&)> go;
    };
    // Each entry drives a fresh harness to its place. The end-of-level case stops 200 ms into the
    // overlay, before its hand-off, whereas the final page case waits 3000 ms for the hand-off to
    // have happened.
    const std::vector<Case> cases{
        {"play page", [](Harness& h) { h.toPlayPage(); }},
        {"instructions", [](Harness& h) { h.toPlayPage(); h.tap("play_btn"); }},
        {"level select", [](Harness& h) { h.toLevelSelect(); }},
        {"end-of-level sequence", [](Harness& h) { h.endRun(1); h.wait(200); }},
        {"final page", [](Harness& h) { h.endRun(2); h.wait(3000); }},
        {"play page of a completed level",
         [](Harness& h) {
             // The test level clears LevelCompletbg when Play is tapped, not when the level is
             // entered. Coming back without tapping Play gives a new object whose run has not
             // begun.
             h.endRun(3);
             h.wait(3000);
             h.tap("StartGameMc/MainGameMc3/homeBtn");
             h.enterLevel(3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Harness h(true);
        c.go(h);
        // Drops the events of the journey, such as the interstitial of a finished level, so the
        // checks below concern the key alone.
        h.since();
        h.key(pf::Key::Back);
        EXPECT_TRUE(h.dialogOpen());
        auto ev = h.since();
        EXPECT_FALSE(has(ev, "ad showInterstitial"));
        EXPECT_TRUE(has(ev, "ad disposeInterstitial"));
        EXPECT_TRUE(has(ev, "sound-stop"));
    }
}

TEST(Keys, BackInALevelUnderWayShowsAnInterstitialAndTheDialog900msAfterTheKey) {
    Harness h(true);
    h.startRun(1);
    h.since();
    h.key(pf::Key::Back);
    // The comparison is exact: at the key press nothing but the interstitial is requested, and the
    // sounds are not stopped until the dialog opens.
    EXPECT_EQ(h.since(), std::vector<std::string>{"ad showInterstitial"});
    EXPECT_TRUE(h.game().ExitAdShow);
    // 890 ms falls short of the 900 and the next 20 ms reach 910. The save belongs to the opening
    // of the dialog, so none may exist before it.
    h.wait(890);
    EXPECT_FALSE(h.dialogOpen());
    EXPECT_EQ(saves(h), 0);
    h.wait(20);
    EXPECT_TRUE(h.dialogOpen());
    EXPECT_FALSE(h.game().ExitAdShow);
    EXPECT_EQ(h.journal.back(), "save 1");
    EXPECT_TRUE(has(h.since(), "sound-stop"));
    // With the dialog open the key opens nothing more.
    h.key(pf::Key::Back);
    // Long enough for another 900 ms sequence to finish, had the second key started one.
    h.wait(2000);
    EXPECT_FALSE(has(h.since(), "ad showInterstitial"));
    EXPECT_EQ(saves(h), 1);
}

TEST(Keys, AKeyWhoseLevelIsLeftBeforeItsDialogOpensLeavesNothingBehind) {
    struct Case {
        const char* what;
        double homeAfter;  // ms after the key
        bool backgroundTrip;
    };
    // Before the interstitial's follow-up, and between it and the dialog's own 200 ms.
    for (const Case& c : {Case{"home at 300 ms", 300, false}, Case{"home at 300 ms, then the back", 300, true},
                          Case{"home at 800 ms", 800, false}}) {
        SCOPED_TRACE(c.what);
        Harness h(true);
        h.startRun(2);
        h.key(pf::Key::Back);
        h.wait(c.homeAfter);
        h.tap("StartGameMc/MainGameMc2/homeBtn");
        ASSERT_EQ(h.rootLabel(), "a4");
        // Runs well past the 900 ms mark, so a dialog that was still pending would have opened by
        // now.
        h.wait(2000);
        EXPECT_FALSE(h.dialogOpen()) << "opened over level select";
        // Returning to the foreground resumes paused things, so this variant checks that it does
        // not revive the abandoned key.
        if (c.backgroundTrip) {
            h.fakes.app.toBackground();
            h.fakes.app.toForeground();
        }
        // The next level's ending has its interstitial, and no exit dialog follows it.
        const std::size_t shows = h.count("ad showInterstitial");
        h.endRun(1);
        ASSERT_TRUE(h.stepUntil([&] { return h.count("ad showInterstitial") > shows; }, 5000))
            << "the ending showed no interstitial";
        h.wait(3000);
        EXPECT_EQ(h.live(1)->finalPages, 1);
        EXPECT_FALSE(h.dialogOpen()) << "opened over the final page";
    }
}

TEST(Keys, InALevelUnderWayNoInterstitialMeansNoDialog) {
    struct Case {
        const char* why;
        bool android;
        bool background;
    };
    // Two separate reasons for having no interstitial: the platform does not offer it, or the
    // application is not in front. The dialog follows the interstitial, so it must stay closed in
    // both.
    for (const Case& c : {Case{"off Android", false, false}, Case{"in the background", true, true}}) {
        SCOPED_TRACE(c.why);
        Harness h(c.android);
        h.startRun(2);
        if (c.background) h.fakes.app.toBackground();
        // Placed after the move to the background, whose own events would otherwise be mixed with
        // those of the key.
        h.since();
        h.key(pf::Key::Back);
        h.wait(2000);
        EXPECT_FALSE(h.dialogOpen());
        EXPECT_FALSE(has(h.since(), "ad showInterstitial"));
        EXPECT_TRUE(h.fakes.app.lastKeyPrevented) << "the key is still taken: it does not close the game";
        EXPECT_FALSE(h.fakes.app.closed);
    }
}

TEST(ExitDialog, NoDuringALockedAnimationLeavesInputFreeAndLetsTheAnimationPlayOn) {
    Harness h;
    h.endRun(1);
    pf::ClipPtr ins = h.clip("nMc/ins");
    // Early enough that the overlay is still playing and holds the input lock, which is asserted
    // before the key is sent.
    h.wait(100);
    ASSERT_TRUE(h.stage.inputLocked());
    h.key(pf::Key::Back);
    EXPECT_FALSE(ins->isPlaying()) << "the overlay stands still while the dialog is open";
    // The dialog's buttons need input, so opening it releases the lock that the overlay had taken.
    EXPECT_FALSE(h.stage.inputLocked());
    h.tap("ext_level/exNo");
    EXPECT_FALSE(h.dialogOpen());
    EXPECT_TRUE(ins->isPlaying());
    // The lock is not taken again when the overlay resumes: input stays free for the rest of the
    // animation.
    EXPECT_FALSE(h.stage.inputLocked());
    h.wait(3000);
    EXPECT_EQ(h.live(1)->finalPages, 1);
}

TEST(ExitDialog, YesSavesTheLevelAgainAndClosesTheGame) {
    Harness h(true);
    h.startRun(3);
    h.key(pf::Key::Back);
    // The dialog opens 900 ms after the key, so 1000 ms is enough. Opening it makes the first
    // save, and the answer yes makes the second.
    h.wait(1000);
    ASSERT_TRUE(h.dialogOpen());
    ASSERT_EQ(saves(h), 1);
    h.tap("ext_level/exYes");
    EXPECT_EQ(saves(h), 2);
    EXPECT_TRUE(h.fakes.app.closed);
    EXPECT_FALSE(h.dialogOpen());
    EXPECT_FALSE(h.game().onLoaderStart);
    EXPECT_FALSE(h.game().isBackground);
}

TEST(ExitDialog, NoOnTheGameScreenOfAnUnfinishedLevelAsksForANewInterstitial) {
    Harness h(true);
    h.startRun(3);
    h.key(pf::Key::Back);
    h.wait(1000);
    // Forgets the events up to the open dialog, so the load checked below can only come from the
    // answer no.
    h.since();
    h.tap("ext_level/exNo");
    EXPECT_TRUE(has(h.since(), "ad loadInterstitial"));
    EXPECT_FALSE(h.game().isBackground);
    EXPECT_FALSE(h.game().BackPressed);
    // And the next back key goes through the interstitial again.
    h.key(pf::Key::Back);
    EXPECT_TRUE(has(h.since(), "ad showInterstitial"));
}

TEST(Background, OnTheGameScreenTheLevelIsSavedWhateverItShowsAndSoundsStop) {
    struct Case {
        const char* page;
        std::function<void(Harness&)> go;
    };
    const std::vector<Case> cases{
        {"play page", [](Harness& h) { h.enterLevel(1); }},
        {"room", [](Harness& h) { h.startRun(1); }},
        {"final page", [](Harness& h) { h.endRun(1); h.wait(3000); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Harness h(true);
        c.go(h);
        h.since();
        h.fakes.app.toBackground();
        EXPECT_TRUE(h.game().GAME_DEACTIVE);
        EXPECT_EQ(saves(h), 1);
        // The test level writes its own save count under "saves" in a store named after the level,
        // so the value 1 confirms that the save reached the store and not just the journal.
        auto store = h.fakes.stores.open("TestLevel1");
        EXPECT_EQ(store->get("saves"), pf::Value(1));
        auto ev = h.since();
        EXPECT_TRUE(has(ev, "sound-stop"));
        EXPECT_TRUE(has(ev, "ad disposeInterstitial"));
    }
    // Elsewhere there is nothing to save.
    Harness h(true);
    h.toLevelSelect();
    h.since();
    h.fakes.app.toBackground();
    // The save is tied to the game screen: on level select going to the background neither saves a
    // level nor stops sounds.
    EXPECT_EQ(saves(h), 0);
    EXPECT_FALSE(has(h.since(), "sound-stop"));
}

TEST(Background, PausesTheLoadingAnimationAtItsFourthLabelAndTheReturnResumesIt) {
    Harness h;
    untilLoaderLabel(h, "a4");
    pf::ClipPtr loader = h.clip("mainloadmc");
    h.fakes.app.toBackground();
    EXPECT_TRUE(h.game().OnLoaderComplete);
    EXPECT_FALSE(loader->isPlaying());
    // Far longer than the loading screen needs, so staying on "a1" shows that it is really paused
    // and not merely slow.
    h.wait(5000);
    EXPECT_EQ(h.rootLabel(), "a1");
    h.fakes.app.toForeground();
    // The flag is raised by the pause and taken back by the return, after which the loader plays
    // on to the play page.
    EXPECT_FALSE(h.game().OnLoaderComplete);
    EXPECT_TRUE(h.waitForRoot("a2"));
}

TEST(Background, PausesTheLoadingPanelAndTheOverlayAndTheReturnResumesThem) {
    Harness h;
    h.toLevelSelect();
    h.tap("L2");
    pf::ClipPtr panel = h.clip("Loadpan_mc");
    // Lands in the panel's "a3" stretch, asserted next, because the pause under test applies to
    // that stretch.
    h.wait(500);
    ASSERT_EQ(panel->currentLabel(), "a3");
    h.fakes.app.toBackground();
    EXPECT_FALSE(panel->isPlaying());
    h.fakes.app.toForeground();
    EXPECT_TRUE(panel->isPlaying());
    h.wait(4000);
    EXPECT_EQ(panel->currentLabel(), "a1");

    h.tap("StartGameMc/MainGameMc2/playBtn");
    h.live(2)->escape();
    pf::ClipPtr ins = h.clip("nMc/ins");
    h.wait(200);
    h.fakes.app.toBackground();
    EXPECT_FALSE(ins->isPlaying());
    // The same 3000 ms completes the hand-off once the overlay plays again, so no final page here
    // means that it stood still in the background.
    h.wait(3000);
    EXPECT_EQ(h.live(2)->finalPages, 0);
    h.fakes.app.toForeground();
    EXPECT_TRUE(ins->isPlaying());
    h.wait(3000);
    EXPECT_EQ(h.live(2)->finalPages, 1);
}

TEST(Foreground, OnTheGameScreenOfAnUnfinishedLevelASpentInterstitialIsReplaced) {
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished" : "unfinished");
        Harness h(true);
        if (finished) {
            h.endRun(1);
            h.wait(3000);
        } else {
            h.startRun(1);
        }
        h.fakes.app.toBackground();
        // Cleared between leaving and returning, so that only requests made by the return are
        // examined.
        h.since();
        h.fakes.app.toForeground();
        // Checked in both directions: an unfinished level must ask for a new interstitial, and a
        // finished one must not.
        EXPECT_EQ(has(h.since(), "ad loadInterstitial"), !finished);
    }
}

TEST(Foreground, TheExitDialogStaysOpenAndStillCountsAsOpen) {
    Harness h(true);
    h.startRun(1);
    h.key(pf::Key::Back);
    h.wait(1000);
    ASSERT_TRUE(h.dialogOpen());
    h.fakes.app.toBackground();
    h.since();
    h.fakes.app.toForeground();
    EXPECT_TRUE(h.dialogOpen());
    EXPECT_FALSE(h.game().GAME_DEACTIVE);
    // These two flags outlive the return because the dialog is still open; they are what the next
    // key press is tested against. Only GAME_DEACTIVE is taken back.
    EXPECT_TRUE(h.game().isBackground);
    EXPECT_TRUE(h.game().BackPressed);
    // No ad under the dialog, and the keys still find it open.
    h.key(pf::Key::Back);
    h.wait(2000);
    auto ev = h.since();
    EXPECT_FALSE(has(ev, "ad loadInterstitial"));
    EXPECT_FALSE(has(ev, "ad showInterstitial"));
    // Its no asks for the interstitial that the return left out.
    h.tap("ext_level/exNo");
    EXPECT_TRUE(has(h.since(), "ad loadInterstitial"));
}

TEST(Foreground, AnOverlayResumedUnderTheOpenDialogAsksForNoInterstitial) {
    Harness h(true);
    h.endRun(1);
    h.wait(100);  // before the overlay's interstitial point
    h.key(pf::Key::Back);
    ASSERT_TRUE(h.dialogOpen());
    h.fakes.app.toBackground();
    h.fakes.app.toForeground();
    h.since();
    // Without an interstitial there is no 700 ms follow-up either, so the hand-over checked below
    // has to come from the overlay's own end, even though the harness reports Android.
    h.wait(3000);
    EXPECT_FALSE(has(h.since(), "ad showInterstitial"));
    EXPECT_EQ(h.live(1)->finalPages, 1) << "the overlay still hands the level over when it ends";
    EXPECT_TRUE(h.dialogOpen());
}

}  // namespace
}  // namespace shelltest
