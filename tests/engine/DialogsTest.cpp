// The home and hint dialogs, the score and countdown, and the network check.
#include <algorithm>

#include "Cover.h"
#include "EngineHarness.h"

using enginetest::Harness;

// Each tick adds 7 to Score and takes 1 from TIMECNT, and the first comes a full second after
// startRun: nothing at 999 ms, 7 and 479 at 1000.
TEST(Timers, ScoreAndCountdownTickEachSecondAndTheCountdownWrapsTo480) {
    Harness h;
    h.startRun();
    h.wait(999);
    EXPECT_EQ(h.level().Score, 0);
    h.wait(1);
    EXPECT_EQ(h.level().Score, 7);
    EXPECT_EQ(h.level().TIMECNT, 479);
    RUN_OK(h, "expect Scoretxt text \"7\"\nexpect TimeTxt text \"479\"\n");
    // Set by hand so that the wrap is two ticks away instead of hundreds. From 1 the next tick
    // gives 480, so 0 is never seen.
    h.level().TIMECNT = 2;
    h.wait(1000);
    EXPECT_EQ(h.level().TIMECNT, 1);
    h.wait(1000);
    EXPECT_EQ(h.level().TIMECNT, 480);
    RUN_OK(h, "expect TimeTxt text \"480\"\n");
    h.wait(1000);
    EXPECT_EQ(h.level().TIMECNT, 479);
    // Four ticks of 7 in all; the wrap of the countdown leaves the score alone.
    EXPECT_EQ(h.level().Score, 28);
}

TEST(Timers, EachPauseHoldsScoreAndCountdownUntilItEnds) {
    struct Case {
        const char* what;
        const char* pause;
        const char* resume;
    };
    const Case cases[] = {
        {"hint dialog", "tap HINT_BTN\nexpect watch_vid visible\n", "tap vidNo_Btn\nexpect watch_vid hidden\n"},
        {"home dialog", "tap HOME_BTN\nexpect HomeMc visible\n", "tap hmeNoBtn\nexpect HomeMc hidden\n"},
        {"background", "background\n", "foreground\n"},
        {"network pause", "network down\n", "network up\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.startRun();
        // The pause begins in the middle of a second, with no tick behind it yet.
        h.wait(500);
        RUN_OK(h, c.pause);
        // Long enough for three ticks, had the timers kept running.
        h.wait(3000);
        EXPECT_EQ(h.level().Score, 0);
        EXPECT_EQ(h.level().TIMECNT, 480);
        RUN_OK(h, c.resume);
        // Exactly one tick must fall in this second; time spent in the pause may not be made up.
        h.wait(1000);
        EXPECT_EQ(h.level().Score, 7);
        EXPECT_EQ(h.level().TIMECNT, 479);
    }
}

// enterLevel stops at the play page, where startRun goes on into the room.
TEST(Timers, NothingTicksOnThePlayPage) {
    Harness h;
    h.enterLevel();
    h.wait(3000);
    EXPECT_EQ(h.level().Score, 0);
    EXPECT_EQ(h.level().gid, 0u);
}

TEST(Dialogs, HomeAndHintButtonsPlayTheButtonSoundAndTheirDialogsClose) {
    Harness h;
    h.startRun();
    RUN_OK(h, R"(
tap HOME_BTN
expect event sound Button
tap hmeNoBtn
expect event sound Button
expect HomeMc hidden
tap HINT_BTN
expect watch_vid visible
tap vid_Btn
expect watch_vid hidden
)");
    EXPECT_FALSE(h.game().HOME_PRESSED);
}

// The dialogs and the network pop-up stand in the middle of the stage, one over another in
// the order they stack, and each lays a dim over the whole level that takes no taps.
TEST(Dialogs, EachStandsCentredOverADimThatTakesNoTaps) {
    Harness h;
    h.startRun();
    // The second tap is made with the home dialog still open: its dim lies over HINT_BTN but lets
    // the tap through.
    RUN_OK(h, "tap HOME_BTN\ntap HINT_BTN\n");
    // Shown directly, without losing the network, so all three can be measured at once.
    h.stageClip()->child("popUp")->visible = true;
    const pf::Rect whole{0, 0, 800, 600};
    for (const char* name : {"HomeMc", "watch_vid", "popUp"}) {
        pf::ClipPtr d = h.clip(name);
        std::vector<pf::Rect> panels, dims;
        // A dialog's filled shapes are told apart by their hit flag: the one that takes taps is
        // the panel, the one that does not is the dim.
        for (const pf::Shape& s : d->symbol().shapes)
            if (s.fill) (s.hit ? panels : dims).push_back(s.rect);
        ASSERT_EQ(panels.size(), 1u) << name;
        // The rectangle is in the dialog's own coordinates, so its corner is taken to the stage
        // before it is held against the centre, 400, 300.
        const pf::Point tl = d->localToGlobal({panels[0].x, panels[0].y});
        EXPECT_DOUBLE_EQ(tl.x + panels[0].w / 2, 400) << name;
        EXPECT_DOUBLE_EQ(tl.y + panels[0].h / 2, 300) << name;
        ASSERT_EQ(dims.size(), 1u) << name;
        const pf::Point at = d->localToGlobal({dims[0].x, dims[0].y});
        EXPECT_TRUE(at.x <= whole.x && at.y <= whole.y && dims[0].w >= whole.w && dims[0].h >= whole.h) << name;
    }
    // the one on top hides the buttons of those under it wholly
    for (const char* button : {"HomeMc/hmeYesBtn", "HomeMc/hmeNoBtn", "watch_vid/vid_Btn", "watch_vid/vidNo_Btn"})
        EXPECT_FALSE(pf::tapPoint(*h.clip(button), h.stage).found) << button;
    // outside the panels the room still takes its taps
    h.stageClip()->child("popUp")->visible = false;
    // The room is tapped while both dialogs are open, then they are closed from the top down,
    // watch_vid before HomeMc.
    RUN_OK(h, "tap Clip1/m1\nexpect m1 frame 2\ntap vidNo_Btn\ntap hmeNoBtn\nexpect HomeMc hidden\n");
}

TEST(Network, LostInARoomViewPausesAtOnceAndShowsThePopUpASecondLater) {
    Harness h(TestLevel::testVariant(), /*android=*/true);
    h.startRun();
    RUN_OK(h, "network down\nexpect popUp hidden\n");
    EXPECT_TRUE(h.game().gameInterPause);
    // One millisecond short of the second; the wait of 1 below completes it.
    h.wait(999);
    RUN_OK(h, "expect popUp hidden\n");
    h.fakes.log.mark();
    h.wait(1);
    RUN_OK(h, "expect popUp visible\n");
    EXPECT_TRUE(h.fakes.log.contains("sound-stop"));
    // From here the log is read anew, so only what the return of the network causes is searched.
    h.fakes.log.mark();
    RUN_OK(h, "network up\nexpect popUp hidden\n");
    EXPECT_FALSE(h.game().gameInterPause);
    // the banner is loaded anew
    const auto events = h.fakes.log.sinceMark();
    const auto dispose = std::find(events.begin(), events.end(), "ad disposeBanner");
    ASSERT_NE(dispose, events.end());
    // The search starts at the dispose, so a load that came before it would not do.
    EXPECT_NE(std::find(dispose, events.end(), "ad loadBanner"), events.end());
}

TEST(Network, BackWithinTheSecondShowsNoPopUp) {
    Harness h;
    h.startRun();
    // The network is back halfway through the second; the 2000 ms after it go well past the moment
    // the pop-up was due.
    RUN_OK(h, "network down\nwait 500\nnetwork up\nwait 2000\nexpect popUp hidden\n");
    EXPECT_FALSE(h.fakes.log.contains("sound-stop"));
    EXPECT_FALSE(h.game().gameInterPause);
}

TEST(Network, AChangeThatListsNoInterfacesChangesNothing) {
    Harness h;
    h.startRun();
    // An empty list counts neither as a loss nor as a return: the first leaves the pending pop-up
    // to come in its time, the second leaves it up.
    RUN_OK(h, "network down\nnetwork none\nwait 1000\nexpect popUp visible\nnetwork none\n");
    EXPECT_TRUE(h.game().gameInterPause);
    EXPECT_FALSE(h.level().hasWifi);
}

// Where the platform gives no interface list at all, the network counts as present.
TEST(Network, NoListAtAllCountsAsPresent) {
    Harness h;
    // Set before the run starts. No list at all is a different answer from the empty one in the
    // test above.
    h.fakes.network.list = std::nullopt;
    h.startRun();
    h.wait(2000);
    EXPECT_TRUE(h.level().hasWifi);
    EXPECT_FALSE(h.game().gameInterPause);
    RUN_OK(h, "expect popUp hidden\n");
}

TEST(Network, LostOnThePlayPageDoesNothing) {
    Harness h;
    h.enterLevel();
    RUN_OK(h, "network down\nwait 2000\nexpect MainGameMc1 label PLAYPAGE\n");
    EXPECT_FALSE(h.game().gameInterPause);
}

TEST(Network, ThePopUpsButtonClosesTheApplicationWithoutSaving) {
    Harness h;
    h.startRun();
    // The store must still be empty after the exit, which shows that this way out writes nothing
    // there.
    RUN_OK(h, "network down\nwait 1000\ntap okBtn\nexpect event exit\nexpect store Zorvi1 empty\n");
    EXPECT_TRUE(h.fakes.app.closed);
}

// The pending pop-up belongs to the room views: once the stage has left them, nothing of it
// comes.
TEST(Network, APendingPopUpIsDroppedWhenTheStageLeavesTheRoomViews) {
    Harness h;
    h.startRun();
    RUN_OK(h, "network down\nwait 500\n");
    // The level's own functions are called directly, in this order, to leave the room views while
    // the pop-up still has 500 ms to go.
    h.level().REMOVE_LIST();
    h.level().FINAL_PAGE_FUN();
    h.fakes.log.mark();
    // Three times what was left of the second, so a timer that survived would have fired by now.
    h.wait(1500);
    RUN_OK(h, "expect MainGameMc1 label FinalPage\n");
    for (const auto& e : h.fakes.log.sinceMark()) EXPECT_NE(e, "sound-stop");
}
