#pragma once
// The root clip's class: start-up, the screens before a level, the game screen and the
// end-of-level hand-off, ads, lifecycle, the back key and the exit dialog.
//
// The fields are public: the level objects read and write the root's flags directly.

#include <array>
#include <memory>
#include <string>

#include "Clip.h"
#include "LevelObject.h"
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

class MainClass {
public:
    MainClass(pf::Stage& stage, pf::Services services, GameSettings settings, LevelFactory factory);
    ~MainClass();
    MainClass(const MainClass&) = delete;
    MainClass& operator=(const MainClass&) = delete;

    pf::Stage& stage() { return stage_; }
    const pf::Services& services() const { return services_; }
    const GameSettings& settings() const { return settings_; }

    // ---- root clip state
    pf::ClipPtr GAME_MC;  // the root clip
    int LEVEL_NUM = 0;
    pf::ClipPtr SELECT_CLIP;
    int SELECT_NUM = 0;  // the number SELECT_CLIP carried when it was chosen
    std::array<std::shared_ptr<LevelObject>, 5> Obj{};  // Obj[1] .. Obj[4]
    bool GAME_STARTED = false;
    bool HINT_PRESSED = false;
    bool HOME_PRESSED = false;
    bool GAME_DEACTIVE = false;
    bool gameInterPause = false;
    bool LevelCompletbg = false;
    bool adIsshowed = false;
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
    void playSound(const std::string& name);
    void rateBtnFun(const pf::MouseEvent& e);
    void HINT_CHECK_FUN();
    void preloadInterstitialAd();
    void disposeInterstitial();
    void destroyAd();
    void banner_new();
    void Level_next();
    void Main_DisabledFunc();
    void Main_EnabledFunc();
    // Empties the slot Obj[n]: the object is detached at once and destroyed later.
    void dropLevel(int n);

private:
    struct Impl;
    pf::Stage& stage_;
    pf::Services services_;
    GameSettings settings_;
    LevelFactory factory_;
    std::unique_ptr<Impl> impl_;
};
