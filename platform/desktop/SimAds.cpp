/*
 * Turns each ad load or request into a timer on the attached scheduler, whose callback sets the
 * service's state first and then emits the result. Shows work the same way: one timer opens,
 * another closes. The banner and interstitial keep their timer ids so that a dispose or a new load
 * can cancel a pending answer, while video timers run to their end. Nothing is answered or shown
 * until a scheduler is attached.
 */
#include "SimAds.h"
#include "Log.h"

#include <algorithm>

namespace pf {

// ------------------------------------------------------------------ SimClock

TimerId SimClock::after(double ms, std::function<void()> fn) {
    if (!sched_) {
        pf::log("simulated ads have no clock yet; the call is dropped");
        return 0;
    }
    // Callers' callbacks capture the service that owns this clock. The token dies with the clock,
    // so a timer still queued after that finds it expired and never touches the freed service.
    std::weak_ptr<char> alive = alive_;
    return sched_->setTimeout(std::max(0.0, ms), [alive, fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

// Zero means no timer, so cancelling twice, or cancelling an id whose load was dropped, does
// nothing.
void SimClock::cancel(TimerId& id) {
    if (sched_ && id) sched_->cancel(id);
    id = 0;
}

namespace {
// An answer takes at least 1 ms, so an always-failing service answered by a new request
// at once cannot run forever inside one step of the clock.
double answerDelay(const SimAdBehaviour& b) { return std::max(1.0, b.delayMs); }
}  // namespace

// ------------------------------------------------------------------ banner and interstitial

void SimBannerAds::loadBanner() {
    clock_.cancel(bannerLoad_);
    bannerLoad_ = clock_.after(answerDelay(options.banner), [this] {
        // Cleared before the emit: a handler may call loadBanner() again, and clearing afterwards
        // would lose the new timer's id.
        bannerLoad_ = 0;
        // The fill flag is read when the timer fires, the delay when the load began.
        if (options.banner.fill && !bannerUnit_.empty()) {
            bannerLoaded_ = true;
            adLoaded.emit(AdType::Banner);
        } else {
            adFailed.emit(AdType::Banner);
        }
    });
}

void SimBannerAds::placeBanner(double x, double y) {
    placed_ = true;
    bannerX_ = x;
    bannerY_ = y;
}

void SimBannerAds::disposeBanner() {
    clock_.cancel(bannerLoad_);
    bannerLoaded_ = false;
    placed_ = false;
}

std::optional<Rect> SimBannerAds::bannerRect() const {
    if (!bannerLoaded_ || !placed_) return std::nullopt;
    return Rect{bannerX_, bannerY_, kBannerWidth, kBannerHeight};
}

void SimBannerAds::loadInterstitial() {
    clock_.cancel(interstitialLoad_);
    interstitialLoad_ = clock_.after(answerDelay(options.interstitial), [this] {
        interstitialLoad_ = 0;
        if (options.interstitial.fill && !interstitialUnit_.empty()) {
            ready_ = true;
            adLoaded.emit(AdType::Interstitial);
        } else {
            ready_ = false;
            adFailed.emit(AdType::Interstitial);
        }
    });
}

void SimBannerAds::showInterstitial() {
    if (!ready_ || shown_ || !clock_.attached()) return;
    ready_ = false;
    shown_ = true;
    // The ad covers the game: the application goes to the background, as on a phone,
    // once the handler that asked for the show has returned.
    deactivate_ = clock_.after(0, [this] {
        deactivate_ = 0;
        app_.deactivated.emit();
    });
    autoClose_ = clock_.after(options.interstitialMs, [this] {
        autoClose_ = 0;
        closeInterstitial();
    });
}

// Reached from a tap or from the timer; whichever comes second finds shown_ false and emits
// nothing.
void SimBannerAds::closeInterstitial() {
    if (!shown_) return;
    shown_ = false;
    clock_.cancel(autoClose_);
    if (deactivate_) {  // closed before the background event went out: it goes first
        clock_.cancel(deactivate_);
        app_.deactivated.emit();
    }
    app_.activated.emit();
    app_.stageActivated.emit();
    adClosed.emit(AdType::Interstitial);
}

void SimBannerAds::disposeInterstitial() {
    clock_.cancel(interstitialLoad_);
    ready_ = false;
}

// ------------------------------------------------------------------ video

void SimVideoAds::configure(const VideoAdOptions&, const std::string&, const std::string&) { configured_ = true; }

// Requests do not replace each other: two filled ones give ids 1 and 2, but held_ keeps only the
// later, so show() ignores the first.
void SimVideoAds::request(const std::string& zoneId) {
    clock_.after(answerDelay(options.video), [this, zoneId] {
        VideoEvent e;
        e.zone = zoneId;
        if (options.video.fill && configured_) {
            held_ = std::make_shared<VideoAd>(VideoAd{zoneId, ++nextId_});
            e.type = VideoEventType::RequestFilled;
            e.video = held_;
        } else {
            e.type = VideoEventType::RequestNotFilled;
        }
        event.emit(e);
    });
}

void SimVideoAds::show(const std::shared_ptr<VideoAd>& video) {
    if (!video || video != held_ || showing_ || !clock_.attached()) return;
    // The two callbacks hold their own reference, which keeps the video alive until Close has gone
    // out.
    held_.reset();  // a video plays once
    showing_ = true;
    clock_.after(0, [this, video] { event.emit(VideoEvent{VideoEventType::Open, video, video->zone}); });
    clock_.after(options.videoMs, [this, video] {
        // Cleared before Close is emitted, so that its handler can show another held video.
        showing_ = false;
        event.emit(VideoEvent{VideoEventType::Close, video, video->zone});
    });
}

}  // namespace pf
