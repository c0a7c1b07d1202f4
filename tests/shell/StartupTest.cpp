// Start-up, the loading screen, the play page, the instructions and level select.
#include <algorithm>

#include "ShellHarness.h"

namespace shelltest {
namespace {

// Keeps only the log entries that begin with "ad ", in their original order. Searching backwards
// from position 0 can match only at the start, so "sound Button" is dropped, as is an entry with
// "ad " further in.
std::vector<std::string> adEvents(const std::vector<std::string>& all) {
    std::vector<std::string> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [](const std::string& e) { return e.rfind("ad ", 0) == 0; });
    return out;
}

TEST(StartUp, SetsUpBothAdServicesInOrderAndStartsTheLoadingScreen) {
    Harness h(true);
    // The whole list is compared, so an extra, missing or reordered ad call fails the test. The
    // interstitial pair appears twice on purpose: once from start-up and once from the loader's
    // first label.
    EXPECT_EQ(adEvents(h.fakes.log.all()),
              (std::vector<std::string>{
                  "ad init app-7", "ad setupBanner banner-7",                 // banner set up, not requested
                  "ad videoConfigure video-app-7 zone-7 gdpr 0",              // video service
                  "ad setupInterstitial inter-7", "ad loadInterstitial",      // first interstitial
                  "ad videoRequest zone-7",                                   // first video
                  "ad setupInterstitial inter-7", "ad loadInterstitial",      // the loader's "a1"
              }));
    EXPECT_EQ(h.rootLabel(), "a1");
    EXPECT_EQ(h.root()->x, 0);
    EXPECT_EQ(h.root()->y, 0);
    EXPECT_FALSE(h.root()->isPlaying());
    EXPECT_EQ(h.clip("mainloadmc")->currentLabel(), "a2");
    EXPECT_TRUE(h.clip("mainloadmc")->isPlaying());
    EXPECT_TRUE(h.stage.inputLocked()) << "the loading animation locks input from its \"a2\"";
    EXPECT_EQ(h.clip("ext_level")->y, -800);
}

TEST(StartUp, OffAndroidOnlyTheVideoServiceIsUsedAndWithoutItNothing) {
    Harness desktop;
    EXPECT_EQ(adEvents(desktop.fakes.log.all()),
              (std::vector<std::string>{"ad videoConfigure video-app-7 zone-7 gdpr 0", "ad videoRequest zone-7"}));
    // The third argument turns the video service off while Android stays on, so banner and
    // interstitial calls may still be logged; only entries mentioning video are ruled out.
    Harness noVideo(true, {}, false);
    for (const auto& e : adEvents(noVideo.fakes.log.all())) EXPECT_EQ(e.find("video"), std::string::npos) << e;
}

TEST(LoadingScreen, EndsOnThePlayPageWithInputFreeAndTheKeysOpenTheExitFlowFromItsThirdLabel) {
    Harness h;
    // Checked before any frame is stepped, so the later true value must come from playing up to
    // "a3". The loop advances one frame at a time to stop as soon as that label is reached.
    EXPECT_FALSE(h.game().onLoaderStart);
    while (h.clip("mainloadmc")->currentLabel() != "a3") h.wait(h.stage.frameMs());
    EXPECT_TRUE(h.game().onLoaderStart);
    h.toPlayPage();
    EXPECT_FALSE(h.stage.inputLocked());
    EXPECT_EQ(h.root()->findChild("mainloadmc"), nullptr);
    EXPECT_TRUE(h.root()->findChild("play_btn")->buttonMode);
}

TEST(LoadingScreen, OnAndroidShowsAnInterstitialAtItsFourthLabelAndMovesOnOneSecondLater) {
    Harness h(true);
    ASSERT_TRUE(h.stepUntil([&] { return h.logged("ad showInterstitial"); }));
    EXPECT_EQ(h.clip("mainloadmc")->currentLabel(), "a4");
    EXPECT_TRUE(h.game().OnAdComplete);
    // The two delays add up to 700 + 300 = 1000 ms from the frame that showed the ad. At 990 ms
    // the root must still be on "a1"; 20 ms more makes 1010 ms, just past the change.
    h.wait(990);
    EXPECT_EQ(h.rootLabel(), "a1");
    h.wait(20);
    EXPECT_EQ(h.rootLabel(), "a2") << "the 300 ms follow-up of the 700 ms time-out";
    EXPECT_FALSE(h.stage.inputLocked());
}

TEST(LoadingScreen, TheFollowUpOfItsInterstitialDoesNotPullThePlayerBackFromTheInstructions) {
    // This loading animation reaches its end 833 ms after its interstitial point.
    Harness h(true, {"quick-loader.json"});
    while (!h.logged("ad showInterstitial")) h.wait(h.stage.frameMs());
    // The play page is reached through the animation's end at about 833 ms, so the tap lands
    // roughly 167 ms before the follow-up falls due at 1000 ms. A follow-up that moved the root
    // regardless would send it from "a3" back to "a2".
    h.toPlayPage();
    h.tap("play_btn");
    ASSERT_EQ(h.rootLabel(), "a3");
    h.wait(1000);  // past the 700 ms + 300 ms follow-up
    EXPECT_EQ(h.rootLabel(), "a3");
    EXPECT_EQ(h.count("sound Button"), 1u);
}

TEST(Screens, PlayPageInstructionsAndPrivacyPageLeadToLevelSelectOnce) {
    Harness h;
    h.toPlayPage();
    h.tap("rateBtn");
    EXPECT_EQ(h.rootLabel(), "a2");
    h.tap("play_btn");
    EXPECT_EQ(h.rootLabel(), "a3");
    h.tap("PrivacyClip");
    EXPECT_TRUE(h.logged("url https://example.org/privacy _blank"));
    EXPECT_EQ(h.rootLabel(), "a3");
    EXPECT_TRUE(h.clip("PrivacyClip")->buttonMode);
    // Held from before the tap because the root then moves to "a4"; the checks below need the same
    // clip to show that its button mode and tap listener were removed.
    pf::ClipPtr next = h.clip("next_btns");
    h.tap("next_btns");
    EXPECT_EQ(h.rootLabel(), "a4");
    EXPECT_FALSE(next->buttonMode);
    EXPECT_FALSE(next->hasListeners(pf::MouseEv::Tap));
    EXPECT_EQ(h.count("sound Button"), 4u);  // rate, play, privacy, next
    // The level buttons play no sound.
    h.tap("L1");
    EXPECT_EQ(h.count("sound Button"), 4u);
}

TEST(LevelSelect, StartsTheBannerOnTheFirstVisitOnlyAndClearsTheHintAndRunFlagsOnEveryVisit) {
    Harness h(true);
    h.toLevelSelect();
    EXPECT_EQ(h.count("ad loadBanner"), 1u);
    EXPECT_TRUE(h.game().GAME_ONCE);
    for (int visit = 0; visit < 2; ++visit) {
        h.startRun(2);
        // Set by hand so that the false value after returning home proves level select reset it.
        h.game().SCREEN_DISMISS = true;
        h.tap("StartGameMc/MainGameMc2/homeBtn");
        ASSERT_EQ(h.rootLabel(), "a4");
        EXPECT_FALSE(h.game().SCREEN_DISMISS);
        EXPECT_FALSE(h.game().GAME_STARTED);
    }
    // Level select has now been entered three times, once by toLevelSelect and twice in the loop,
    // with still a single banner load.
    EXPECT_EQ(h.count("ad loadBanner"), 1u);
}

TEST(LevelSelect, AsksForTheInterstitialThatWasDisposedOf) {
    Harness h(true);
    h.toLevelSelect();
    h.startRun(1);
    h.game().addisposed = true;
    // Discards the events logged so far. Start-up on Android already logs "ad loadInterstitial",
    // so without this the search below could match that earlier request.
    h.since();
    h.tap("StartGameMc/MainGameMc1/homeBtn");
    EXPECT_FALSE(h.game().addisposed);
    auto ev = h.since();
    EXPECT_NE(std::find(ev.begin(), ev.end(), "ad loadInterstitial"), ev.end());
}

TEST(LevelNext, GoesThroughLevelSelectToTheNextLevelAndStaysOnLevelSelectAfterTheFourth) {
    Harness h;
    h.endRun(1);
    h.wait(3000);
    // Stops the test here if the final page did not appear, since the loop begins by tapping that
    // level's next button.
    ASSERT_EQ(h.live(1)->finalPages, 1);
    for (int n = 2; n <= 4; ++n) {
        // The button belongs to the level just finished: with n = 2 it is MainGameMc1's, after
        // which level 2 must be live and Obj[1] null.
        h.tap("StartGameMc/MainGameMc" + std::to_string(n - 1) + "/nextBtn");
        EXPECT_EQ(h.rootLabel(), "a5");
        EXPECT_EQ(h.game().LEVEL_NUM, n);
        EXPECT_EQ(h.game().SELECT_NUM, n);
        EXPECT_EQ(h.game().SELECT_CLIP->name(), "L" + std::to_string(n));
        EXPECT_EQ(h.game().Obj[n - 1], nullptr);
        ASSERT_NE(h.live(n), nullptr);
        // Frames count from 1 like the levels, so the frame number equals n with no offset.
        EXPECT_EQ(h.clip("StartGameMc")->currentFrame(), n);
        h.wait(4000);
        h.tap("StartGameMc/MainGameMc" + std::to_string(n) + "/playBtn");
        h.live(n)->escape();
        h.wait(3000);
        ASSERT_EQ(h.live(n)->finalPages, 1);
    }
    h.tap("StartGameMc/MainGameMc4/nextBtn");
    EXPECT_EQ(h.rootLabel(), "a4");
    // The level number stays at 4 after the last level instead of advancing to 5.
    EXPECT_EQ(h.game().LEVEL_NUM, 4);
    EXPECT_EQ(h.game().SELECT_NUM, 4);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(h.game().Obj[n], nullptr);
    // Every level button works from here.
    h.tap("L2");
    EXPECT_EQ(h.rootLabel(), "a5");
    EXPECT_EQ(h.game().LEVEL_NUM, 2);
    ASSERT_NE(h.live(2), nullptr);
}

}  // namespace
}  // namespace shelltest
