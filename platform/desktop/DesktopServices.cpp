/*
 * Builds either the simulated or the inactive ad services, once, in the constructor. services()
 * hands out plain pointers into this object, so it must outlive whoever uses them. Later calls
 * tell the two cases apart by whether the raw simulator pointers are set.
 */
#include "DesktopServices.h"

#include "Stage.h"

namespace pf {

DesktopServices::DesktopServices(const DesktopOptions& options)
    : sound(options.soundsDir),
      stores(options.dataDir),
      network(options.network),
      app(options.androidSim) {
    if (options.androidSim) {
        auto banner = std::make_unique<SimBannerAds>(app, options.ads);
        auto video = std::make_unique<SimVideoAds>(options.ads);
        // Taken before the moves below empty the local owners; ads_ and video_ then keep the same
        // objects alive for these pointers.
        simBanner_ = banner.get();
        simVideo_ = video.get();
        ads_ = std::move(banner);
        video_ = std::move(video);
    } else {
        ads_ = std::make_unique<NoBannerAds>();
        video_ = std::make_unique<NoVideoAds>();
    }
}

Services DesktopServices::services() {
    return Services{&sound, &stores, &network, &browser, &app, ads_.get(), video_.get()};
}

void DesktopServices::attach(Stage& stage) {
    if (simBanner_) simBanner_->attach(stage.scheduler());
    if (simVideo_) simVideo_->attach(stage.scheduler());
}

void DesktopServices::poll() {
    network.poll();
    sound.idle();
}

AdScreen DesktopServices::adScreen() const {
    AdScreen s;
    if (simBanner_) {
        s.banner = simBanner_->bannerRect();
        s.interstitial = simBanner_->interstitialShown();
    }
    if (simVideo_) s.video = simVideo_->showing();
    return s;
}

}  // namespace pf
