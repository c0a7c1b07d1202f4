#pragma once
// Simulated ad services for --android-sim, and the silent ones used without it.
//
// Simulated banner and interstitial service:
//  - loadBanner() answers after banner.delayMs: adLoaded(Banner) when banner.fill, else
//    adFailed(Banner). The banner is drawn at the top-left (where placeBanner put it) while
//    it is loaded and placed; disposeBanner() takes it away.
//  - loadInterstitial() answers the same way after interstitial.delayMs. showInterstitial()
//    shows a loaded one over the whole screen: the application is deactivated (at once,
//    as a timer due now), and when it closes, by a tap or after interstitialMs, it is
//    activated, its stage activated, and adClosed(Interstitial) follows. Without a loaded
//    interstitial a show does nothing. disposeInterstitial() drops a loaded one and a
//    pending load, never one on screen.
// Simulated video service: supported; request() answers after video.delayMs with
// RequestFilled (a new video of that zone) or RequestNotFilled; show() of the held video
// emits Open, shows it for videoMs, then emits Close.
// Every delay runs on the stage's clock (attach()), so virtual time drives it in tests;
// an answer takes at least 1 ms, so a service that always refuses cannot spin.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Art.h"
#include "Scheduler.h"
#include "Services.h"

namespace pf {

struct SimAdBehaviour {
    bool fill = true;      // requests are filled (false: they fail)
    double delayMs = 300;  // time until the answer
};

struct SimAdsOptions {
    SimAdBehaviour banner, interstitial, video;
    double interstitialMs = 3000;  // an interstitial closes by itself after this
    double videoMs = 3000;         // a video plays this long, then closes
};

// What the simulated ads cover, for the renderer.
struct AdScreen {
    std::optional<Rect> banner;  // stage units
    bool interstitial = false;   // covers the whole screen
    bool video = false;          // covers the whole screen
};

// Runs callbacks on the stage's clock while the owning service lives.
class SimClock {
public:
    void attach(Scheduler& s) { sched_ = &s; }
    bool attached() const { return sched_ != nullptr; }
    TimerId after(double ms, std::function<void()> fn);
    void cancel(TimerId& id);

private:
    Scheduler* sched_ = nullptr;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

class SimBannerAds : public BannerAdService {
public:
    explicit SimBannerAds(AppService& app, SimAdsOptions opts = {}) : options(opts), app_(app) {}
    void attach(Scheduler& s) { clock_.attach(s); }

    void init(const std::string& appId) override { appId_ = appId; }
    void setupBanner(const std::string& unitId) override { bannerUnit_ = unitId; }
    void loadBanner() override;
    void placeBanner(double x, double y) override;
    void disposeBanner() override;
    void setupInterstitial(const std::string& unitId) override { interstitialUnit_ = unitId; }
    void loadInterstitial() override;
    void showInterstitial() override;
    void disposeInterstitial() override;

    // The player taps the interstitial (or its time is up): it closes.
    void closeInterstitial();
    bool interstitialShown() const { return shown_; }
    bool interstitialReady() const { return ready_; }
    // The banner's box on the stage while it is loaded and placed.
    std::optional<Rect> bannerRect() const;

    SimAdsOptions options;
    static constexpr double kBannerWidth = 320, kBannerHeight = 50;

private:
    AppService& app_;
    SimClock clock_;
    std::string appId_, bannerUnit_, interstitialUnit_;
    bool bannerLoaded_ = false, placed_ = false;
    double bannerX_ = 0, bannerY_ = 0;
    bool ready_ = false, shown_ = false;
    TimerId bannerLoad_ = 0, interstitialLoad_ = 0, deactivate_ = 0, autoClose_ = 0;
};

class SimVideoAds : public VideoAdService {
public:
    explicit SimVideoAds(SimAdsOptions opts = {}) : options(opts) {}
    void attach(Scheduler& s) { clock_.attach(s); }

    bool supported() const override { return true; }
    void configure(const VideoAdOptions& videoOptions, const std::string& appId, const std::string& zoneId) override;
    void request(const std::string& zoneId) override;
    void show(const std::shared_ptr<VideoAd>& video) override;

    bool showing() const { return showing_; }
    SimAdsOptions options;

private:
    SimClock clock_;
    bool configured_ = false;
    std::shared_ptr<VideoAd> held_;
    bool showing_ = false;
    int nextId_ = 0;
};

// Without --android-sim: no ad service exists; every call does nothing.
class NoBannerAds : public BannerAdService {
public:
    void init(const std::string&) override {}
    void setupBanner(const std::string&) override {}
    void loadBanner() override {}
    void placeBanner(double, double) override {}
    void disposeBanner() override {}
    void setupInterstitial(const std::string&) override {}
    void loadInterstitial() override {}
    void showInterstitial() override {}
    void disposeInterstitial() override {}
};

class NoVideoAds : public VideoAdService {
public:
    bool supported() const override { return false; }
    void configure(const VideoAdOptions&, const std::string&, const std::string&) override {}
    void request(const std::string&) override {}
    void show(const std::shared_ptr<VideoAd>&) override {}
};

}  // namespace pf
