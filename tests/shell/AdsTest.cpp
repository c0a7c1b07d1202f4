// The two ad services, the hint hand-off and the button sound.
#include <algorithm>
#include <functional>

#include "ShellHarness.h"

namespace shelltest {
namespace {

std::shared_ptr<pf::VideoAd> video(const std::string& zone, int id = 1) {
    auto v = std::make_shared<pf::VideoAd>();
    v->zone = zone;
    v->id = id;
    return v;
}

// Emits on the fake service's signal, so the game's listeners have run by the time this returns
// and a test can check the log at once. The zone is a field of its own because an event may carry
// no video.
void videoEvent(Harness& h, pf::VideoEventType type, std::shared_ptr<pf::VideoAd> v = nullptr,
                const std::string& zone = "") {
    pf::VideoEvent e;
    e.type = type;
    e.video = std::move(v);
    e.zone = zone;
    h.fakes.video.event.emit(e);
}

// The zone must be zone-7, the one the game requests; a filled video of another zone does not
// count as ready for a hint.
void videoReady(Harness& h, int id = 1) { videoEvent(h, pf::VideoEventType::RequestFilled, video("zone-7", id)); }

bool has(const std::vector<std::string>& events, const std::string& e) {
    return std::find(events.begin(), events.end(), e) != events.end();
}

TEST(Ads, OffAndroidNoBannerOrInterstitialCallIsMadeAnywhereOnTheRoad) {
    Harness h;
    h.endRun(1);
    h.wait(3000);
    h.key(pf::Key::Back);  // the final page: the dialog opens at once
    ASSERT_TRUE(h.dialogOpen());
    EXPECT_TRUE(h.game().addisposed) << "disposing of the interstitial marks it on every system";
    h.tap("ext_level/exNo");
    h.tap("StartGameMc/MainGameMc1/homeBtn");
    h.startRun(2);
    h.key(pf::Key::Back);
    h.wait(2000);
    // The whole log is searched here, not just the part since the last step, so a call made at any
    // point of the walk is found. Entries that start with "ad " must go on as "ad video".
    for (const auto& e : h.fakes.log.all()) {
        if (e.rfind("ad ", 0) == 0) {
            EXPECT_EQ(e.rfind("ad video", 0), 0u) << e;
        }
    }
}

TEST(Ads, EveryAnswerOfTheBannerAndInterstitialServiceGetsItsFollowUp) {
    struct Case {
        const char* what;
        std::function<void(pf::FakeBannerAds&)> answer;
        std::vector<std::string> calls;
    };
    // A failed banner is disposed of before it is set up and loaded again, while an interstitial
    // that failed or closed is renewed without a disposal. Only a loaded banner has to be placed;
    // a closed one is left alone.
    const std::vector<Case> cases{
        {"banner failed", [](auto& a) { a.adFailed.emit(pf::AdType::Banner); },
         {"ad disposeBanner", "ad setupBanner banner-7", "ad loadBanner"}},
        {"interstitial failed", [](auto& a) { a.adFailed.emit(pf::AdType::Interstitial); },
         {"ad setupInterstitial inter-7", "ad loadInterstitial"}},
        {"interstitial closed", [](auto& a) { a.adClosed.emit(pf::AdType::Interstitial); },
         {"ad setupInterstitial inter-7", "ad loadInterstitial"}},
        {"banner closed", [](auto& a) { a.adClosed.emit(pf::AdType::Banner); }, {}},
        {"banner loaded", [](auto& a) { a.adLoaded.emit(pf::AdType::Banner); }, {"ad placeBanner 0 0"}},
        {"interstitial loaded", [](auto& a) { a.adLoaded.emit(pf::AdType::Interstitial); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(true);
        h.toLevelSelect();
        // since() returns the events logged after its previous call; calling it for nothing drops
        // those of the way here, so the next call yields just what the answer caused.
        h.since();
        c.answer(h.fakes.ads);
        EXPECT_EQ(h.since(), c.calls);
    }
}

TEST(Ads, NoBannerOrInterstitialIsRequestedWhileTheExitDialogIsOpenOrTheGameIsInTheBackground) {
    Harness h(true);
    h.toLevelSelect();
    h.key(pf::Key::Back);
    ASSERT_TRUE(h.dialogOpen());
    h.since();
    h.fakes.ads.adFailed.emit(pf::AdType::Banner);
    h.fakes.ads.adFailed.emit(pf::AdType::Interstitial);
    auto ev = h.since();
    // Only the load calls are ruled out under the dialog; a setup may still be logged.
    EXPECT_FALSE(has(ev, "ad loadBanner"));
    EXPECT_FALSE(has(ev, "ad loadInterstitial"));
    // The dialog has to be closed first, so that below the background alone holds the load back.
    // There the interstitial is still set up but not loaded.
    h.tap("ext_level/exNo");
    h.fakes.app.toBackground();
    h.since();
    h.fakes.ads.adFailed.emit(pf::AdType::Interstitial);
    EXPECT_EQ(h.since(), std::vector<std::string>{"ad setupInterstitial inter-7"});
}

// The banner and video calls among the events, in order (the interstitial has its own road).
std::vector<std::string> bannerAndVideo(const std::vector<std::string>& events) {
    std::vector<std::string> out;
    // An interstitial is set up even in the background, as the test before shows, and its entries
    // would upset the exact comparisons made with this list.
    for (const auto& e : events)
        if (e.rfind("ad ", 0) == 0 && e.find("Interstitial") == std::string::npos) out.push_back(e);
    return out;
}

TEST(Ads, ARequestThatFallsInTheBackgroundOrUnderTheExitDialogIsMadeWhenBothAreOver) {
    const std::vector<std::string> renewal{"ad disposeBanner", "ad setupBanner banner-7", "ad loadBanner"};
    struct Case {
        const char* what;
        std::function<void(Harness&)> answer;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{
        // What the level does when the network comes back.
        {"the network back", [](Harness& h) { h.game().destroyAd(); h.game().banner_new(); }, renewal},
        {"a banner failed", [](Harness& h) { h.fakes.ads.adFailed.emit(pf::AdType::Banner); }, renewal},
        {"a hint video closed",
         [](Harness& h) { videoEvent(h, pf::VideoEventType::Close, video("zone-7")); }, {"ad videoRequest zone-7"}},
        {"a video request not filled",
         [](Harness& h) { videoEvent(h, pf::VideoEventType::RequestNotFilled); }, {"ad videoRequest zone-7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(true);
        h.startRun(1);
        h.fakes.app.toBackground();
        h.since();
        // The answer arrives in the background, where it may log no banner or video call; the
        // return to the foreground then makes exactly the calls of the case.
        c.answer(h);
        EXPECT_EQ(bannerAndVideo(h.since()), std::vector<std::string>{}) << "asked for in the background";
        h.fakes.app.toForeground();
        EXPECT_EQ(bannerAndVideo(h.since()), c.calls);

        // Under the exit dialog it waits for the dialog's no, also across a trip to the back.
        h.key(pf::Key::Back);
        // On a level the dialog gets a second to open, while on level select it is there straight
        // after the key.
        h.wait(1000);
        ASSERT_TRUE(h.dialogOpen());
        h.since();
        c.answer(h);
        h.fakes.app.toBackground();
        // Back in the foreground the dialog is still open, so one of the two obstacles remains and
        // the request must go on waiting.
        h.fakes.app.toForeground();
        EXPECT_EQ(bannerAndVideo(h.since()), std::vector<std::string>{}) << "asked for under the exit dialog";
        h.tap("ext_level/exNo");
        EXPECT_EQ(bannerAndVideo(h.since()), c.calls);
        // Made once: nothing is left over for the next return.
        h.fakes.app.toBackground();
        h.fakes.app.toForeground();
        EXPECT_EQ(bannerAndVideo(h.since()), std::vector<std::string>{});
    }
}

TEST(Hint, AReadyVideoIsShownAndTheWalkthroughOpensWhenItClosesThenAtOnceForTheRestOfTheLevel) {
    Harness h(true);
    h.startRun(2);
    videoReady(h);
    ASSERT_TRUE(h.game().RequestFilled);
    h.since();
    h.tap("StartGameMc/MainGameMc2/hintBtn");
    // The walkthrough's address is not opened yet: with a video ready, the tap only shows it, and
    // the Close event below does the rest.
    EXPECT_EQ(h.since(), (std::vector<std::string>{"sound Button", "ad videoShow zone-7"}));
    EXPECT_TRUE(h.game().HINT_PRESSED) << "the timers stand still while the video plays";
    // Closing asks for the next video first and then opens the walkthrough of level 2. It also
    // lets the timers go on and marks the video as used up, so RequestFilled falls back to false.
    videoEvent(h, pf::VideoEventType::Close, video("zone-7"));
    EXPECT_EQ(h.since(),
              (std::vector<std::string>{"ad videoRequest zone-7", "url https://example.org/walk/2 _blank"}));
    EXPECT_FALSE(h.game().HINT_PRESSED);
    EXPECT_TRUE(h.game().SCREEN_DISMISS);
    EXPECT_FALSE(h.game().RequestFilled);
    // A second hint in this level: the walkthrough at once, even with a new video ready.
    videoReady(h, 2);
    h.since();
    h.tap("StartGameMc/MainGameMc2/hintBtn");
    EXPECT_EQ(h.since(), (std::vector<std::string>{"sound Button", "url https://example.org/walk/2 _blank"}));
    // Level select offers the video again in the next level.
    h.tap("StartGameMc/MainGameMc2/homeBtn");
    // No new video is made ready here: the one with id 2 was filled in level 2 but not shown
    // there, so it is still on hand for level 3.
    h.startRun(3);
    h.since();
    h.tap("StartGameMc/MainGameMc3/hintBtn");
    EXPECT_EQ(h.since(), (std::vector<std::string>{"sound Button", "ad videoShow zone-7"}));
}

TEST(Hint, WithoutAReadyVideoTheWalkthroughOfTheLevelOpensAtOnce) {
    struct Case {
        const char* what;
        bool supported;
        std::function<void(Harness&)> before;
    };
    const std::vector<Case> cases{
        {"nothing filled yet", true, [](Harness&) {}},
        {"the video service unsupported", false, [](Harness&) {}},
        {"only a video of another zone filled",
         true, [](Harness& h) { videoEvent(h, pf::VideoEventType::RequestFilled, video("zone-other")); }},
        {"a request not filled", true, [](Harness& h) { videoEvent(h, pf::VideoEventType::RequestNotFilled); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(true, {}, c.supported);
        h.startRun(4);
        c.before(h);
        // Cleared after the case's preparation, because a request not filled logs a new video
        // request of its own.
        h.since();
        h.tap("StartGameMc/MainGameMc4/hintBtn");
        EXPECT_EQ(h.since(), (std::vector<std::string>{"sound Button", "url https://example.org/walk/4 _blank"}));
        EXPECT_FALSE(h.game().HINT_PRESSED);
        // SCREEN_DISMISS becomes true when a hint video closes; a walkthrough opened without a
        // video leaves it false.
        EXPECT_FALSE(h.game().SCREEN_DISMISS);
    }
}

TEST(Hint, ARequestNotFilledIsMadeAgainAtOnce) {
    Harness h(true);
    h.since();
    // The event carries no video. The background test sends the same event without a zone as well
    // and still sees zone-7 requested, so the game does not depend on the event to name it.
    videoEvent(h, pf::VideoEventType::RequestNotFilled, nullptr, "zone-7");
    EXPECT_EQ(h.since(), std::vector<std::string>{"ad videoRequest zone-7"});
    EXPECT_FALSE(h.game().RequestFilled);
}

TEST(Hint, DuringTheNetworkPauseAReadyVideoIsNotShownAndTheHintStaysPressed) {
    Harness h(true);
    h.startRun(1);
    videoReady(h);
    // Set by hand after the video is filled, so that the pause is the only thing that keeps it
    // from being shown. Neither the video nor the walkthrough follows the tap, and HINT_PRESSED
    // stays true.
    h.game().gameInterPause = true;
    h.since();
    h.tap("StartGameMc/MainGameMc1/hintBtn");
    EXPECT_EQ(h.since(), std::vector<std::string>{"sound Button"});
    EXPECT_TRUE(h.game().HINT_PRESSED);
}

TEST(Hint, AVideoThatClosedOrExpiredIsNeverOfferedAgain) {
    for (auto end : {pf::VideoEventType::Close, pf::VideoEventType::Expiring}) {
        SCOPED_TRACE(end == pf::VideoEventType::Close ? "closed" : "expired");
        Harness h(true);
        h.startRun(1);
        videoReady(h, 5);
        // The end event must carry the very object the game holds, so it is kept here; this
        // pointer also keeps the ad alive after the game lets go of its own.
        std::shared_ptr<pf::VideoAd> held = h.game().interstitialVideoAd;
        if (end == pf::VideoEventType::Close) {
            // After a closed video, hints in the same level open the walkthrough at once whatever
            // is ready. The level is therefore left and started again, or the last check would
            // pass without testing the spent video.
            h.tap("StartGameMc/MainGameMc1/hintBtn");
            videoEvent(h, end, held);
            // Level select offers a video again.
            h.tap("StartGameMc/MainGameMc1/homeBtn");
            h.startRun(1);
        } else {
            h.since();
            // An expired video was not shown, so no walkthrough opens; the game only asks for a
            // replacement.
            videoEvent(h, end, held);
            EXPECT_EQ(h.since(), std::vector<std::string>{"ad videoRequest zone-7"});
        }
        EXPECT_EQ(h.game().interstitialVideoAd, nullptr);
        // An answer that carries no video does not make the spent one ready again.
        videoEvent(h, pf::VideoEventType::RequestFilled, nullptr, "zone-7");
        EXPECT_FALSE(h.game().RequestFilled);
        h.since();
        h.tap("StartGameMc/MainGameMc1/hintBtn");
        // With no video held, the hint falls back to the walkthrough instead of showing the old
        // ad.
        EXPECT_EQ(h.since(), (std::vector<std::string>{"sound Button", "url https://example.org/walk/1 _blank"}));
    }
}

TEST(ButtonSound, TwoQuickPressesPlayTwoOverlappingSounds) {
    Harness h;
    h.toPlayPage();
    h.since();
    h.tap("rateBtn");
    h.tap("rateBtn");
    // There is no wait between the taps, and each must log its own sound; the exact list also
    // shows that they log nothing else.
    EXPECT_EQ(h.since(), (std::vector<std::string>{"sound Button", "sound Button"}));
}

}  // namespace
}  // namespace shelltest
