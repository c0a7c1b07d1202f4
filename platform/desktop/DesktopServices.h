#pragma once
// Every desktop service, owned together, and the options that choose them.
//
//   DesktopServices desk(options);
//   pf::Services services = desk.services();
//   pf::Stage stage(art, &services);
//   desk.attach(stage);           // before the root is made: the simulated ads' clock
//   stage.createRoot();
//   return pf::runWindow(stage, desk, {});

#include <filesystem>
#include <memory>
#include <string>

#include "DesktopApp.h"
#include "FileStore.h"
#include "LinuxNetwork.h"
#include "SdlSound.h"
#include "Services.h"
#include "SimAds.h"
#include "Browser.h"

namespace pf {

class Stage;

struct DesktopOptions {
    std::filesystem::path dataDir;               // empty: $XDG_DATA_HOME/escape or ~/.local/share/escape
    NetworkForce network = NetworkForce::None;   // --network up|down
    bool androidSim = false;                     // --android-sim: phone behaviour, simulated ads
    SimAdsOptions ads;                           // how the simulated ads answer
    std::string soundsDir;                       // empty: sounds/ of the game's assets folder
};

class DesktopServices {
public:
    explicit DesktopServices(const DesktopOptions& options = {});
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    Services services();
    // Gives the simulated ads the stage's clock.
    void attach(Stage& stage);
    // One pass of the main loop: network notices, the sound device paused while nothing plays.
    void poll();
    // What the simulated ads cover now (nothing without --android-sim).
    AdScreen adScreen() const;

    SdlSound sound;
    FileStoreService stores;
    LinuxNetwork network;
    Browser browser;
    DesktopApp app;
    // Set only with --android-sim.
    SimBannerAds* simBanner() { return simBanner_; }
    SimVideoAds* simVideo() { return simVideo_; }

private:
    std::unique_ptr<BannerAdService> ads_;
    std::unique_ptr<VideoAdService> video_;
    SimBannerAds* simBanner_ = nullptr;
    SimVideoAds* simVideo_ = nullptr;
};

}  // namespace pf
