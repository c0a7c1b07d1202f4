// The root clip's side of the two ad services, the follow-up of every interstitial and the
// hint hand-off (a video ad, or the level's walkthrough page in the browser).
#include "MainClass.h"

#include <utility>

bool MainClass::isAndroid() const { return services_.app && services_.app->isAndroid(); }

pf::BannerAdService* MainClass::bannerAds() const { return isAndroid() ? services_.ads : nullptr; }

bool MainClass::videoSupported() const { return services_.video && services_.video->supported(); }

bool MainClass::adsHeld() const { return isBackground || GAME_DEACTIVE; }

// The banner and video calls that were held back are made now, in the order they always
// come in: the old banner away, the new one set up, then asked for.
void MainClass::catchUpAds() {
    if (adsHeld()) return;
    const HeldAds held = std::exchange(held_, HeldAds{});
    if (held.bannerDispose) destroyAd();
    if (held.bannerSetup) LOAD_BANNER();
    if (held.bannerLoad) showSmartBanner();
    if (held.videoRequest) AdcolonyRequestFun();
}

// ------------------------------------------------------------------ banner and interstitial

void MainClass::AdMobExample() {
    pf::BannerAdService* ads = bannerAds();
    if (!ads) return;
    ads->init(settings_.adAppId);
    ads->adClosed.connect(this, [this](pf::AdType type) { onAdClosed(type); });
    ads->adFailed.connect(this, [this](pf::AdType type) { onAdFailed(type); });
    ads->adLoaded.connect(this, [this](pf::AdType type) { onAdLoaded(type); });
    LOAD_BANNER();
}

void MainClass::LOAD_BANNER() {
    pf::BannerAdService* ads = bannerAds();
    if (!ads) return;
    if (adsHeld()) {
        held_.bannerSetup = true;
        return;
    }
    ads->setupBanner(settings_.bta);
}

void MainClass::showSmartBanner() {
    pf::BannerAdService* ads = bannerAds();
    if (!ads) return;
    if (adsHeld()) {
        held_.bannerLoad = true;
        return;
    }
    ads->loadBanner();
}

void MainClass::banner_new() {
    LOAD_BANNER();
    showSmartBanner();
}

void MainClass::destroyAd() {
    pf::BannerAdService* ads = bannerAds();
    if (!ads) return;
    if (adsHeld()) {
        held_.bannerDispose = true;
        return;
    }
    ads->disposeBanner();
}

void MainClass::preloadInterstitialAd() {
    pf::BannerAdService* ads = bannerAds();
    if (!ads) return;
    ads->setupInterstitial(settings_.ita);
    if (!OnLoaderComplete && !isBackground && !GAME_DEACTIVE) ads->loadInterstitial();
}

void MainClass::showPendingInterstitial() {
    pf::BannerAdService* ads = bannerAds();
    if (!ads || isBackground || GAME_DEACTIVE) return;  // no show, and no follow-up either
    ads->showInterstitial();
    OnAdComplete = true;
    stage_.scheduler().setTimeout(700, [this] {
        PlayGoFun();
        FinalPlayGoFun();
    }, this);
}

void MainClass::disposeInterstitial() {
    addisposed = true;
    OnAdComplete = true;
    if (pf::BannerAdService* ads = bannerAds()) ads->disposeInterstitial();
}

void MainClass::onAdClosed(pf::AdType type) {
    if (type == pf::AdType::Interstitial) preloadInterstitialAd();
}

void MainClass::onAdFailed(pf::AdType type) {
    if (type == pf::AdType::Interstitial) {
        preloadInterstitialAd();
        return;
    }
    destroyAd();
    LOAD_BANNER();
    showSmartBanner();
}

void MainClass::onAdLoaded(pf::AdType type) {
    if (type != pf::AdType::Banner) return;  // a loaded interstitial waits for the next show
    if (pf::BannerAdService* ads = bannerAds()) ads->placeBanner(0, 0);
}

// 700 ms after each request to show an interstitial.
void MainClass::PlayGoFun() {
    pf::ClipPtr loader = loaderAnim();
    if (rootShows("a1") && onLoaderStart && loader && loader->currentLabel() == "a4") {
        stage_.scheduler().setTimeout(300, [this] {
            OnAdComplete = false;
            OnLoaderComplete = false;
            // Only from the loading screen: a player who has gone on from the play page
            // meanwhile is not pulled back to it.
            if (rootShows("a1") || rootShows("a2")) GAME_MC->gotoAndStop("a2");
        }, this);
    }
    if (rootShows("a5") && ExitAdShow) {
        ExitAdShow = false;
        OnAdComplete = false;
        exitTimer_ = stage_.scheduler().setTimeout(200, [this] {
            exitTimer_ = 0;
            ETween1();
        }, this);
    }
}

// ------------------------------------------------------------------ video ads and hints

void MainClass::AdColonyExample() {
    pf::VideoAdService* video = services_.video;
    if (!video) return;
    const pf::VideoAdOptions options{.gdprRequired = true, .consent = "0"};  // consent under the GDPR required
    if (!video->supported()) return;
    video->event.connect(this, [this](const pf::VideoEvent& e) { handleInterstitialEvent(e); });
    video->configure(options, settings_.android_app_id, settings_.android_video_zone);
}

void MainClass::AdcolonyRequestFun() {
    if (!videoSupported()) return;
    if (adsHeld()) {
        held_.videoRequest = true;
        return;
    }
    services_.video->request(settings_.android_video_zone);
}

void MainClass::AdcolonyShowFun() {
    if (videoSupported() && interstitialVideoAd && !adsHeld()) services_.video->show(interstitialVideoAd);
}

void MainClass::handleInterstitialEvent(const pf::VideoEvent& e) {
    if (e.video && e.video->zone == settings_.android_video_zone) interstitialVideoAd = e.video;
    switch (e.type) {
        case pf::VideoEventType::Close:
            // The video is spent: dropped, so that no later answer can offer it again.
            interstitialVideoAd.reset();
            RequestFilled = false;
            AdcolonyRequestFun();
            if (HINT_PRESSED && !SCREEN_DISMISS) {
                SCREEN_DISMISS = true;
                HINT_PRESSED = false;
                openWalkthrough();
            }
            break;
        case pf::VideoEventType::Expiring: {
            // An expired video can no longer be shown: it is dropped and another one asked for.
            const bool ours = interstitialVideoAd && (e.video == interstitialVideoAd ||
                                                      (!e.video && e.zone == settings_.android_video_zone));
            if (ours) {
                interstitialVideoAd.reset();
                RequestFilled = false;
                AdcolonyRequestFun();
            }
            break;
        }
        case pf::VideoEventType::RequestFilled:
            if (interstitialVideoAd) RequestFilled = true;
            break;
        case pf::VideoEventType::RequestNotFilled:
            RequestFilled = false;
            AdcolonyRequestFun();
            break;
        case pf::VideoEventType::Click:
        case pf::VideoEventType::InAppPurchase:
        case pf::VideoEventType::LeftApplication:
        case pf::VideoEventType::Open:
            break;
    }
}

void MainClass::HINT_CHECK_FUN() {
    if (videoSupported() && !SCREEN_DISMISS && RequestFilled) {
        // During the network pause nothing is shown; the hint stays pressed either way.
        if (!gameInterPause) AdcolonyShowFun();
    } else if (!SCREEN_DISMISS && HINT_PRESSED && !RequestFilled) {
        HINT_PRESSED = false;
        openWalkthrough();
    } else if (SCREEN_DISMISS) {
        HINT_PRESSED = false;
        openWalkthrough();
    }
}

void MainClass::openWalkthrough() {
    if (LEVEL_NUM < 0 || LEVEL_NUM >= static_cast<int>(settings_.WalkIdArr.size())) return;
    if (auto* browser = services_.browser) browser->open(settings_.WalkIdArr[LEVEL_NUM], "_blank");
}
