#pragma once
// The root clip's class: start-up, the screens before a level, the game screen and the
// end-of-level hand-off, ads, lifecycle, the back key and the exit dialog.
//
// The fields are public. A level object sees the root only as its LevelHost.
// The handlers run on the root clip's frames, on taps and on the events of the application
// and of the two ad services.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Clip.h"
#include "LevelHost.h"
#include "LevelObject.h"
#include "Scheduler.h"
#include "Services.h"
#include "Stage.h"

// Settings of the build: ad identifiers and web addresses.
struct GameSettings {
    std::string adAppId;           // banner and interstitial service's application identifier
    std::string bta;               // banner unit identifier
    std::string ita;               // interstitial unit identifier
    std::string android_app_id;    // video service's application identifier
    std::string android_video_zone;
    std::string privacyUrl;
    std::array<std::string, 6> WalkIdArr;  // walkthrough pages; 1..4 used, 0 and 5 ""
};

class MainClass : public LevelHost {
public:
    // Creates the root clip on the stage and starts the game: the loading screen runs at once.
    MainClass(pf::Stage& stage, pf::Services services, GameSettings settings, LevelFactory factory);
    ~MainClass();
    MainClass(const MainClass&) = delete;
    MainClass& operator=(const MainClass&) = delete;

    pf::Stage& stage() override { return stage_; }
    const pf::Services& services() const override { return services_; }
    const GameSettings& settings() const { return settings_; }

    // ---- root clip state (the flags a level shares are the host's, LevelHost.h)
    int LEVEL_NUM = 0;
    pf::ClipPtr SELECT_CLIP;
    int SELECT_NUM = 0;  // the number SELECT_CLIP carried when it was chosen
    std::array<std::shared_ptr<LevelObject>, 5> Obj{};  // Obj[1] .. Obj[4]
    bool FinalAdShow = false;
    bool ExitAdShow = false;
    bool BackPressed = false;
    bool isBackground = false;
    bool onLoaderStart = false;
    bool OnLoaderComplete = false;
    bool LoadOnce = false;
    bool OnAdComplete = false;
    bool addisposed = false;
    bool GAME_ONCE = false;
    bool SCREEN_DISMISS = false;
    bool RequestFilled = false;
    std::shared_ptr<pf::VideoAd> interstitialVideoAd;

    // References kept by the game screen.
    pf::ClipPtr GAME_MC_SUB;
    std::array<pf::ClipPtr, 5> GAME_MC_SUB_LEVEL{};  // [1] .. [4]
    pf::ClipPtr LOADPANCLIP;
    pf::ClipPtr ADSCLIP;
    pf::ClipPtr ADS_SUBCLIP;

    // ---- services for the level objects
    void playSound(const std::string& name) override;
    void rateBtnFun(const pf::MouseEvent& e) override;
    void HINT_CHECK_FUN() override;
    void preloadInterstitialAd() override;
    void disposeInterstitial() override;
    void destroyAd() override;
    void banner_new() override;
    void Level_next() override;
    void Main_DisabledFunc() override;
    void Main_EnabledFunc() override;
    // Empties the slot Obj[n]: the object is detached at once and destroyed later.
    void dropLevel(int n) override;
    void showEndOverlay() override;
    void restEndOverlay() override;

private:
    // ---- start-up and screens
    void StageInit();
    void GAME_START_FUN();
    void MAIN_LOADER_FUN();
    void loader_FUN1();
    void loader_FUN2();
    void loader_FUN3();
    void loader_FUN4();
    void loader_FUN5();
    void InterstitialAdFun();
    void PLAY_PAGE_FUN();
    void PLAY_FUN(const pf::MouseEvent& e);
    void INSTRUCTION_PAGE_FUN();
    void PrivacyBtnFun(const pf::MouseEvent& e);
    void nextBtnFun(const pf::MouseEvent& e);
    void LEVEL_SELECT_PAGE_FUN();
    void SELECT_LEVEL_FUN(const pf::MouseEvent& e);

    // ---- game screen and the end-of-level overlay
    void GAME_PROCESS_FUN();
    void LOADPANCLIP_1();
    void LOADPANCLIP_2();
    void LOADPANCLIP_3();
    void LOADPANCLIP_4();
    void GAMELEVEL_START_FUN();
    void LEVEL_1_FUN();
    void LEVEL_2_FUN();
    void LEVEL_3_FUN();
    void LEVEL_4_FUN();
    void LEVEL_N_FUN(int n);  // what LEVEL_1_FUN .. LEVEL_4_FUN do for their level
    void GAME_AD_FUN();
    void ADSCLIP_1();
    void ADSCLIP_2();
    void ADS_SUBCLIP_1();
    void ADS_SUBCLIP_2();
    void ADS_SUBCLIP_3();
    void ADS_SUBCLIP_4();
    void FinalPlayGoFun();

    // ---- ads
    void AdMobExample();
    void LOAD_BANNER();
    void showSmartBanner();
    void showPendingInterstitial();
    void onAdClosed(pf::AdType type);
    void onAdFailed(pf::AdType type);
    void onAdLoaded(pf::AdType type);
    void AdColonyExample();
    void AdcolonyRequestFun();
    void AdcolonyShowFun();
    void handleInterstitialEvent(const pf::VideoEvent& e);
    void PlayGoFun();
    void openWalkthrough();
    // True while no ad may be asked for or shown: the game is in the background or the exit
    // dialog is open.
    bool adsHeld() const;
    // Makes the banner and video requests that were held back, once nothing holds them.
    void catchUpAds();

    // ---- lifecycle, keys and the exit dialog
    void handleActivate();
    void handleDeactivate();
    void onResume();
    void handleKeys(pf::KeyEvent& e);
    void ExitAdFun();
    void ETween1();
    void ETween2(const pf::MouseEvent& e);
    void ETween3(const pf::MouseEvent& e);
    void dropExitRequest();

    // ---- small helpers
    bool isAndroid() const;
    pf::BannerAdService* bannerAds() const;  // the banner and interstitial service, on Android only
    bool videoSupported() const;
    void handToFinalPage();  // stops the level of LEVEL_NUM and shows its final page
    bool rootShows(const char* label) const;
    bool overlayUp() const;  // nMc stands on "a2"
    pf::ClipPtr endOverlay() const;  // nMc, or null
    pf::ClipPtr loaderAnim() const;
    pf::ClipPtr exitDialog() const;
    void saveLiveLevels();
    void stopAllSounds();
    void button(const pf::ClipPtr& clip, void (MainClass::*fn)(const pf::MouseEvent&));
    void unbutton(const pf::ClipPtr& clip);

    pf::Stage& stage_;
    pf::Services services_;
    GameSettings settings_;
    LevelFactory factory_;
    bool exitDialogOpen_ = false;
    pf::TimerId exitTimer_ = 0;  // the exit dialog's last 200 ms
    // Banner and video calls held back while adsHeld(), made by catchUpAds().
    struct HeldAds {
        bool bannerDispose = false, bannerSetup = false, bannerLoad = false, videoRequest = false;
    };
    HeldAds held_;
    // Dropped level objects, kept until their own handlers have returned.
    std::vector<std::shared_ptr<LevelObject>> graveyard_;
    pf::TimerId buryTimer_ = 0;
};
