// The simulated ads of --android-sim, played on virtual time.

#include <gtest/gtest.h>

#include "DesktopApp.h"
#include "DesktopServices.h"
#include "Helpers.h"
#include "SimAds.h"
#include "Stage.h"

using namespace pf;

namespace {

// The tests want a stage mainly for its virtual clock and scheduler, so one filled rectangle is
// art enough.
const char* kArt = R"JSON({"stage": {"width": 400, "height": 300, "fps": 10, "root": "R"},
  "symbols": {"R": {"draw": [{"rect": [0, 0, 400, 300], "fill": "#fff"}]}}})JSON";

std::string typeName(AdType t) { return t == AdType::Banner ? "banner" : "interstitial"; }

// Wires an application and a SimBannerAds to the scheduler of one stage and writes the signals of
// both into a single log, so a test can check the order of events across the two. The ads are
// declared after the stage and the app, so they are destroyed before them.
struct AdWorld {
    Stage stage{loadArtFromStrings({{"ads.json", kArt}})};
    DesktopApp app{true};
    SimAdsOptions options;
    std::unique_ptr<SimBannerAds> ads;
    std::vector<std::string> log;

    explicit AdWorld(SimAdsOptions o = {}) : options(o) {
        // The service gets the same options that the tests read back through w.options, so the
        // delays a test advances by are the delays in force.
        ads = std::make_unique<SimBannerAds>(app, options);
        // Answers to load requests arrive through this scheduler, which moves only when a test
        // calls stage.advance.
        ads->attach(stage.scheduler());
        app.activated.connect(this, [this] { log.push_back("activated"); });
        app.deactivated.connect(this, [this] { log.push_back("deactivated"); });
        app.stageActivated.connect(this, [this] { log.push_back("stageActivated"); });
        ads->adLoaded.connect(this, [this](AdType t) { log.push_back("loaded " + typeName(t)); });
        ads->adFailed.connect(this, [this](AdType t) { log.push_back("failed " + typeName(t)); });
        ads->adClosed.connect(this, [this](AdType t) { log.push_back("closed " + typeName(t)); });
        ads->init("app");
        ads->setupBanner("banner-unit");
        ads->setupInterstitial("interstitial-unit");
    }
    // Hands over the lines gathered since the last call and empties the log, so a check sees just
    // what happened after the previous one.
    std::vector<std::string> take() {
        auto out = log;
        log.clear();
        return out;
    }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(SimAds, ABannerIsDrawnOnceLoadedAndPlaced) {
    AdWorld w;
    w.ads->loadBanner();
    // Stopping one millisecond short and then adding one pins the answer to exactly delayMs,
    // neither earlier nor later.
    w.stage.advance(w.options.banner.delayMs - 1);
    EXPECT_EQ(w.take(), Log{});
    w.stage.advance(1);
    EXPECT_EQ(w.take(), Log{"loaded banner"});
    EXPECT_FALSE(w.ads->bannerRect()) << "not placed yet";
    w.ads->placeBanner(0, 0);
    // A rectangle needs both steps, the load and the placing; the ASSERT also guards the
    // dereferences below.
    ASSERT_TRUE(w.ads->bannerRect());
    EXPECT_EQ(w.ads->bannerRect()->x, 0);
    EXPECT_EQ(w.ads->bannerRect()->w, SimBannerAds::kBannerWidth);
    w.ads->disposeBanner();
    EXPECT_FALSE(w.ads->bannerRect());
}

TEST(SimAds, AnInterstitialDeactivatesWhileShownAndClosesByItself) {
    AdWorld w;
    w.ads->loadInterstitial();
    w.stage.advance(w.options.interstitial.delayMs);
    EXPECT_EQ(w.take(), Log{"loaded interstitial"});
    w.ads->showInterstitial();
    EXPECT_TRUE(w.ads->interstitialShown());
    EXPECT_EQ(w.take(), Log{}) << "the background event comes after the handler that showed it";
    // Advancing by 0 runs what is already due without moving the clock. The ad counts as shown at
    // once, but the deactivated event waits for the scheduler, so it cannot arrive in the middle
    // of the caller's handler.
    w.stage.advance(0);
    EXPECT_EQ(w.take(), Log{"deactivated"});
    // No virtual time has passed since the show, so this stops one millisecond before the ad
    // closes by itself.
    w.stage.advance(w.options.interstitialMs - 1);
    EXPECT_TRUE(w.ads->interstitialShown());
    w.stage.advance(1);
    // The application is active again before the ad reports its closing, so a handler of adClosed
    // finds the game already in the foreground.
    EXPECT_EQ(w.take(), (Log{"activated", "stageActivated", "closed interstitial"}));
    EXPECT_FALSE(w.ads->interstitialShown());
    // It was used up: showing again needs a new load.
    w.ads->showInterstitial();
    w.stage.advance(10000);
    EXPECT_EQ(w.take(), Log{});
}

TEST(SimAds, ATapClosesTheInterstitialAndItsTimerIsGone) {
    AdWorld w;
    w.ads->loadInterstitial();
    w.stage.advance(w.options.interstitial.delayMs);
    w.take();
    w.ads->showInterstitial();
    w.stage.advance(500);
    w.ads->closeInterstitial();
    // The closing events are in the log right after closeInterstitial, without another advance;
    // deactivated had gone out during the 500 ms before.
    EXPECT_EQ(w.take(), (Log{"deactivated", "activated", "stageActivated", "closed interstitial"}));
    // A closing timer left over from the ad would log a second set of events in this stretch.
    w.stage.advance(10000);
    EXPECT_EQ(w.take(), Log{});

    // Closed before its background event went out: the events still come in order.
    w.ads->loadInterstitial();
    w.stage.advance(w.options.interstitial.delayMs);
    w.take();
    w.ads->showInterstitial();
    w.ads->closeInterstitial();
    w.stage.advance(10000);
    // The log is read after the advance, so this fixes the order of the four events and that each
    // comes once, not the moment at which they go out.
    EXPECT_EQ(w.take(), (Log{"deactivated", "activated", "stageActivated", "closed interstitial"}));
}

TEST(SimAds, UnfilledRequestsFailAndAShowWithoutAnAdDoesNothing) {
    SimAdsOptions o;
    // The first value says whether a request is filled, the second how many milliseconds the
    // answer takes.
    o.banner = {false, 200};
    o.interstitial = {false, 100};
    AdWorld w(o);
    w.ads->loadBanner();
    w.ads->loadInterstitial();
    w.stage.advance(200);
    // Answers come in the order they fall due, not in the order of the requests: the interstitial
    // was asked for second but fails at 100 ms, the banner at 200 ms.
    EXPECT_EQ(w.take(), (Log{"failed interstitial", "failed banner"}));
    w.ads->showInterstitial();
    w.stage.advance(10000);
    EXPECT_EQ(w.take(), Log{});
    EXPECT_FALSE(w.ads->interstitialShown());
}

TEST(SimAds, DisposingDropsAPendingLoadButNeverTheAdOnScreen) {
    AdWorld w;
    w.ads->loadInterstitial();
    // The answer is still on its way here, and after the disposal not even a failure may be
    // reported for it.
    w.ads->disposeInterstitial();
    w.stage.advance(10000);
    EXPECT_EQ(w.take(), Log{});

    w.ads->loadInterstitial();
    w.stage.advance(w.options.interstitial.delayMs);
    w.ads->showInterstitial();
    w.stage.advance(0);
    w.take();
    // The game is in the background at this point. If disposing removed the ad on screen together
    // with its closing, the activated event that brings the game back would be lost.
    w.ads->disposeInterstitial();
    EXPECT_TRUE(w.ads->interstitialShown());
    w.stage.advance(w.options.interstitialMs);
    EXPECT_EQ(w.take(), (Log{"activated", "stageActivated", "closed interstitial"}));
}

TEST(SimAds, AnAlwaysFailingServiceAskedAgainAtOnceDoesNotSpin) {
    SimAdsOptions o;
    // Unfilled with no delay at all, the hardest case for a handler that asks again at once.
    o.interstitial = {false, 0};
    AdWorld w(o);
    int fails = 0;
    w.ads->adFailed.connect(&fails, [&](AdType) {
        ++fails;
        // Asks for the next ad from inside the failure signal. If a zero delay were answered
        // within the same millisecond, each answer would bring the next one and the advance below
        // would never return.
        w.ads->loadInterstitial();
    });
    w.ads->loadInterstitial();
    w.stage.advance(1000);
    // The exact count also shows that the retries do not stall: 1000 ms of virtual time give 1000
    // answers.
    EXPECT_EQ(fails, 1000) << "one answer per millisecond at most";
}

TEST(SimAds, AVideoIsFilledShownOnceAndClosesAfterItsTime) {
    Stage stage(loadArtFromStrings({{"ads.json", kArt}}));
    SimVideoAds video;
    video.attach(stage.scheduler());
    std::vector<VideoEvent> seen;
    video.event.connect(&seen, [&](const VideoEvent& e) { seen.push_back(e); });
    EXPECT_TRUE(video.supported());
    video.configure(VideoAdOptions{}, "app", "zone-1");
    video.request("zone-1");
    stage.advance(video.options.video.delayMs);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, VideoEventType::RequestFilled);
    ASSERT_TRUE(seen[0].video);
    EXPECT_EQ(seen[0].video->zone, "zone-1");
    // Kept in a variable of its own because seen grows with later events; the Close event must
    // name this same video.
    auto held = seen[0].video;

    video.show(held);
    EXPECT_TRUE(video.showing());
    // The Open event arrives somewhere in this stretch, and one millisecond before videoMs is over
    // the video still has to be showing.
    stage.advance(video.options.videoMs - 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].type, VideoEventType::Open);
    EXPECT_TRUE(video.showing());
    stage.advance(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].type, VideoEventType::Close);
    EXPECT_EQ(seen[2].video, held);
    EXPECT_FALSE(video.showing());

    video.show(held);  // played already
    video.show(nullptr);
    stage.advance(10000);
    // Neither the used video nor the null one adds an event, so the count stays at the filled,
    // open and close of the first showing.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(SimAds, AnUnfilledVideoRequestSaysSo) {
    Stage stage(loadArtFromStrings({{"ads.json", kArt}}));
    SimAdsOptions o;
    o.video = {false, 50};
    SimVideoAds video(o);
    video.attach(stage.scheduler());
    std::vector<VideoEvent> seen;
    video.event.connect(&seen, [&](const VideoEvent& e) { seen.push_back(e); });
    video.configure(VideoAdOptions{}, "app", "zone-1");
    video.request("zone-1");
    stage.advance(50);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, VideoEventType::RequestNotFilled);
    // With no video to ask, the zone in the event itself tells which request went unanswered.
    EXPECT_FALSE(seen[0].video);
    EXPECT_EQ(seen[0].zone, "zone-1");
}

TEST(SimAds, AdsThatAreGoneLeaveHarmlessTimers) {
    Stage stage(loadArtFromStrings({{"ads.json", kArt}}));
    DesktopApp app(true);
    std::vector<std::string> seen;
    app.activated.connect(&seen, [&] { seen.push_back("activated"); });
    app.deactivated.connect(&seen, [&] { seen.push_back("deactivated"); });
    {
        // The two services live only in this block, while the stage and the application outlive
        // them, so timers made here fall due when their makers are destroyed.
        SimBannerAds ads(app);
        SimVideoAds video;
        ads.attach(stage.scheduler());
        video.attach(stage.scheduler());
        ads.setupBanner("b");
        ads.loadBanner();
        ads.setupInterstitial("i");
        ads.loadInterstitial();
        stage.advance(1000);
        ASSERT_TRUE(ads.interstitialReady());
        // On screen: the move to the background and the closing that brings the game back
        // are both still to come when the service goes.
        ads.showInterstitial();
        ads.loadBanner();
        video.configure({}, "a", "z");
        video.request("z");
        // The four are the move to the background, the closing of the interstitial, the banner's
        // answer and the video's answer. Without them pending the rest of the test would prove
        // nothing.
        ASSERT_GE(stage.scheduler().timerCount(), 4u);
    }
    stage.advance(10000);  // their answers fall due after they are gone
    // The timers ran out as usual rather than being left in the scheduler.
    EXPECT_EQ(stage.scheduler().timerCount(), 0u);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(seen.empty()) << "a service that is gone still moved the application: " << seen.front();
}

TEST(DesktopServices, AdsExistOnlyWithTheAndroidSwitch) {
    desktest::TempDir dir;
    {
        // The third option is the Android switch, off here and on for the second instance.
        DesktopServices plain(DesktopOptions{dir.path, NetworkForce::Up, false, {}, {}});
        Services s = plain.services();
        EXPECT_FALSE(s.app->isAndroid());
        EXPECT_FALSE(s.video->supported());
        EXPECT_EQ(plain.simBanner(), nullptr);
        s.ads->showInterstitial();  // does nothing at all
        EXPECT_FALSE(plain.adScreen().interstitial);
    }
    DesktopServices sim(DesktopOptions{dir.path, NetworkForce::Up, true, {}, {}});
    Services s = sim.services();
    EXPECT_TRUE(s.app->isAndroid());
    EXPECT_TRUE(s.video->supported());
    ASSERT_NE(sim.simBanner(), nullptr);
    // The stage is handed a pointer to s, which is declared first and therefore outlives it.
    Stage stage(loadArtFromStrings({{"ads.json", kArt}}), &s);
    sim.attach(stage);
    s.ads->setupBanner("b");
    s.ads->loadBanner();
    // Placed before the load is answered, the reverse of the order in the first banner test; the
    // banner must be on screen either way once the answer is in.
    s.ads->placeBanner(0, 0);
    stage.advance(1000);
    EXPECT_TRUE(sim.adScreen().banner);
}
