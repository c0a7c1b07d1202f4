// The root clip: start-up, the screens before a level, the game screen with its loading
// panel, the creation of the level object and the end-of-level overlay.
#include "MainClass.h"

#include <string>
#include <utility>

namespace {

const char* const kListenerKey = "MainClass";

std::string label(int n) { return "a" + std::to_string(n); }

}  // namespace

MainClass::MainClass(pf::Stage& stage, pf::Services services, GameSettings settings, LevelFactory factory)
    : stage_(stage), services_(services), settings_(std::move(settings)), factory_(std::move(factory)) {
    GAME_MC = stage_.createRoot();
    GAME_MC->gotoAndStop(1);
    GAME_MC->x = 0;
    GAME_MC->y = 0;
    // The root is on the stage as soon as it exists, so there is nothing to wait for.
    StageInit();
}

MainClass::~MainClass() {
    stage_.cancelOwner(this);
    if (auto* app = services_.app) {
        app->activated.disconnect(this);
        app->deactivated.disconnect(this);
        app->stageActivated.disconnect(this);
        app->keyDown.disconnect(this);
    }
    if (auto* ads = services_.ads) {
        ads->adClosed.disconnect(this);
        ads->adFailed.disconnect(this);
        ads->adLoaded.disconnect(this);
    }
    if (auto* video = services_.video) video->event.disconnect(this);
    for (auto& level : Obj)
        if (level) level->detach();
    // Nothing left on the stage may call back into this object.
    for (const auto& clip : stage_.displayList()) {
        for (int f = 1; f <= clip->totalFrames(); ++f) clip->unbindFrame(f);
        clip->offAll();
    }
}

// ------------------------------------------------------------------ start-up

void MainClass::StageInit() {
    // Stretching the art to the screen is done by the front-end.
    if (auto* app = services_.app) {
        app->stageActivated.connect(this, [this] { onResume(); });
        app->activated.connect(this, [this] { handleActivate(); });
        app->deactivated.connect(this, [this] { handleDeactivate(); });
        app->keyDown.connect(this, [this](pf::KeyEvent& e) { handleKeys(e); });
    }
    AdMobExample();
    AdColonyExample();
    preloadInterstitialAd();
    AdcolonyRequestFun();
    GAME_START_FUN();
}

void MainClass::GAME_START_FUN() {
    // The root stands on "a1": the loading screen starts as soon as its handler is bound.
    GAME_MC->bindLabel("a1", [this] { MAIN_LOADER_FUN(); });
    GAME_MC->bindLabel("a2", [this] { PLAY_PAGE_FUN(); });
    GAME_MC->bindLabel("a3", [this] { INSTRUCTION_PAGE_FUN(); });
    GAME_MC->bindLabel("a4", [this] { LEVEL_SELECT_PAGE_FUN(); });
    GAME_MC->bindLabel("a5", [this] { GAME_PROCESS_FUN(); });
}

// ------------------------------------------------------------------ loading screen

void MainClass::MAIN_LOADER_FUN() {
    GAME_MC->gotoAndStop("a1");
    pf::ClipPtr loader = GAME_MC->child("mainloadmc");
    loader->bindLabel("a2", [this] { loader_FUN2(); });
    loader->bindLabel("a3", [this] { loader_FUN3(); });
    loader->bindLabel("a4", [this] { loader_FUN4(); });
    loader->bindLabel("a5", [this] { loader_FUN5(); });
    // Bound last: the animation stands on "a1", so this runs at once and plays on into the
    // handlers above.
    loader->bindLabel("a1", [this] { loader_FUN1(); });
}

void MainClass::loader_FUN1() {
    preloadInterstitialAd();
    if (pf::ClipPtr loader = loaderAnim()) loader->gotoAndPlay("a2");
}

void MainClass::loader_FUN2() { Main_DisabledFunc(); }

void MainClass::loader_FUN3() {
    // From here on the back, menu and search keys open the exit flow.
    onLoaderStart = true;
}

void MainClass::loader_FUN4() {
    if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::loader_FUN5() {
    Main_EnabledFunc();
    disposeInterstitial();
    GAME_MC->gotoAndStop("a2");
    InterstitialAdFun();
}

void MainClass::InterstitialAdFun() {
    Main_EnabledFunc();
    if (OnAdComplete) {
        OnAdComplete = false;
        preloadInterstitialAd();
    }
    if (addisposed) {
        addisposed = false;
        preloadInterstitialAd();
    }
}

// ------------------------------------------------------------------ play page and instructions

void MainClass::PLAY_PAGE_FUN() {
    GAME_MC->gotoAndStop("a2");
    disposeInterstitial();
    Main_EnabledFunc();
    button(GAME_MC->child("play_btn"), &MainClass::PLAY_FUN);
    button(GAME_MC->child("rateBtn"), &MainClass::rateBtnFun);
}

void MainClass::PLAY_FUN(const pf::MouseEvent& e) {
    playSound("Button");
    unbutton(e.currentTarget);  // the play page is passed once
    GAME_MC->gotoAndStop("a3");
}

void MainClass::INSTRUCTION_PAGE_FUN() {
    GAME_MC->gotoAndStop("a3");
    button(GAME_MC->child("PrivacyClip"), &MainClass::PrivacyBtnFun);
    button(GAME_MC->child("next_btns"), &MainClass::nextBtnFun);
    button(GAME_MC->child("rateBtn"), &MainClass::rateBtnFun);
}

void MainClass::PrivacyBtnFun(const pf::MouseEvent&) {
    playSound("Button");
    if (auto* browser = services_.browser) browser->open(settings_.privacyUrl, "_blank");
}

void MainClass::nextBtnFun(const pf::MouseEvent& e) {
    playSound("Button");
    unbutton(e.currentTarget);  // the instructions are passed once
    GAME_MC->gotoAndStop("a4");
}

// ------------------------------------------------------------------ level select

void MainClass::LEVEL_SELECT_PAGE_FUN() {
    GAME_MC->gotoAndStop("a4");
    SCREEN_DISMISS = false;  // the hint video is offered again in the next level
    GAME_STARTED = false;
    if (!GAME_ONCE) {
        GAME_ONCE = true;
        banner_new();
    }
    if (addisposed) {
        addisposed = false;
        preloadInterstitialAd();
    }
    for (int n = 1; n <= 4; ++n) {
        pf::ClipPtr levelButton = GAME_MC->child("L" + std::to_string(n));
        levelButton->num = n;
        button(levelButton, &MainClass::SELECT_LEVEL_FUN);
    }
}

void MainClass::SELECT_LEVEL_FUN(const pf::MouseEvent& e) {
    SELECT_CLIP = e.currentTarget;
    SELECT_NUM = SELECT_CLIP->num;
    LEVEL_NUM = SELECT_NUM;
    GAME_MC->gotoAndStop("a5");
}

void MainClass::Level_next() {
    GAME_MC->gotoAndStop("a4");
    // The button chosen last left the stage with level select; its number was kept.
    if (SELECT_NUM == 4) return;  // no level after the fourth: level select stays
    LEVEL_NUM = SELECT_NUM + 1;
    SELECT_CLIP = GAME_MC->child("L" + std::to_string(LEVEL_NUM));
    SELECT_CLIP->num = LEVEL_NUM;
    SELECT_NUM = LEVEL_NUM;
    GAME_MC->gotoAndStop("a5");
}

// ------------------------------------------------------------------ game screen

void MainClass::GAME_PROCESS_FUN() {
    GAME_MC->gotoAndStop("a5");

    LOADPANCLIP = GAME_MC->child("Loadpan_mc");
    LOADPANCLIP->gotoAndStop("a1");
    LOADPANCLIP->bindLabel("a1", [this] { LOADPANCLIP_1(); });
    LOADPANCLIP->bindLabel("a2", [this] { LOADPANCLIP_2(); });
    LOADPANCLIP->bindLabel("a3", [this] { LOADPANCLIP_3(); });
    LOADPANCLIP->bindLabel("a4", [this] { LOADPANCLIP_4(); });
    LOADPANCLIP->gotoAndPlay("a2");

    GAME_MC_SUB = GAME_MC->child("StartGameMc");
    GAMELEVEL_START_FUN();
    GAME_AD_FUN();
}

void MainClass::LOADPANCLIP_1() { LOADPANCLIP->gotoAndStop("a1"); }
void MainClass::LOADPANCLIP_2() { Main_DisabledFunc(); }
void MainClass::LOADPANCLIP_3() { Main_EnabledFunc(); }

void MainClass::LOADPANCLIP_4() {
    LOADPANCLIP->gotoAndStop("a4");
    LOADPANCLIP->gotoAndStop("a1");  // back at rest
}

void MainClass::GAMELEVEL_START_FUN() {
    GAME_MC->gotoAndStop("a5");
    GAME_MC_SUB->gotoAndStop(LEVEL_NUM);
    // The game clip stands on the chosen level's label: that level's handler runs here.
    GAME_MC_SUB->bindLabel("a1", [this] { LEVEL_1_FUN(); });
    GAME_MC_SUB->bindLabel("a2", [this] { LEVEL_2_FUN(); });
    GAME_MC_SUB->bindLabel("a3", [this] { LEVEL_3_FUN(); });
    GAME_MC_SUB->bindLabel("a4", [this] { LEVEL_4_FUN(); });
}

void MainClass::LEVEL_1_FUN() { LEVEL_N_FUN(1); }
void MainClass::LEVEL_2_FUN() { LEVEL_N_FUN(2); }
void MainClass::LEVEL_3_FUN() { LEVEL_N_FUN(3); }
void MainClass::LEVEL_4_FUN() { LEVEL_N_FUN(4); }

void MainClass::LEVEL_N_FUN(int n) {
    GAME_MC_SUB->gotoAndStop(label(n));
    GAME_MC_SUB_LEVEL[n] = GAME_MC_SUB->child("MainGameMc" + std::to_string(n));
    dropLevel(n);
    // The new object binds its stage clip, which stands on its play page: the page shows now.
    if (factory_) Obj[n] = factory_(*this, n, GAME_MC_SUB_LEVEL[n]);
}

void MainClass::dropLevel(int n) {
    dropExitRequest();
    if (n < 1 || n > 4 || !Obj[n]) return;
    std::shared_ptr<LevelObject> level = std::move(Obj[n]);
    Obj[n].reset();
    level->detach();
    // It may be dropped from inside one of its own handlers: it is destroyed afterwards.
    graveyard_.push_back(std::move(level));
    if (!stage_.scheduler().pending(buryTimer_))
        buryTimer_ = stage_.scheduler().setTimeout(0, [this] {
            auto dead = std::move(graveyard_);
            graveyard_.clear();
        }, this);
}

// ------------------------------------------------------------------ end-of-level overlay

void MainClass::GAME_AD_FUN() {
    ADSCLIP = GAME_MC->child("nMc");
    ADSCLIP->gotoAndStop("a1");
    ADSCLIP->bindLabel("a1", [this] { ADSCLIP_1(); });
    ADSCLIP->bindLabel("a2", [this] { ADSCLIP_2(); });
}

void MainClass::ADSCLIP_1() { ADSCLIP->gotoAndStop("a1"); }

void MainClass::ADSCLIP_2() {
    ADSCLIP->gotoAndStop("a2");
    if (adIsshowed) return;
    ADS_SUBCLIP = ADSCLIP->child("ins");
    ADS_SUBCLIP->bindLabel("a1", [this] { ADS_SUBCLIP_1(); });  // stands there: stopped at once
    ADS_SUBCLIP->bindLabel("a2", [this] { ADS_SUBCLIP_2(); });
    ADS_SUBCLIP->bindLabel("a3", [this] { ADS_SUBCLIP_3(); });
    ADS_SUBCLIP->bindLabel("a4", [this] { ADS_SUBCLIP_4(); });
}

void MainClass::ADS_SUBCLIP_1() { ADS_SUBCLIP->gotoAndStop("a1"); }

void MainClass::ADS_SUBCLIP_2() {
    Main_DisabledFunc();
    FinalAdShow = true;
}

void MainClass::ADS_SUBCLIP_3() {
    if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::ADS_SUBCLIP_4() {
    Main_EnabledFunc();
    ADS_SUBCLIP->gotoAndStop("a4");
    ADSCLIP->gotoAndStop("a1");
    if (FinalAdShow) {
        FinalAdShow = false;
        handToFinalPage();
    }
    InterstitialAdFun();
}

void MainClass::FinalPlayGoFun() {
    if (!rootShows("a5") || !FinalAdShow) return;
    adIsshowed = true;
    ADSCLIP->visible = false;
    ADSCLIP->gotoAndStop("a1");
    OnAdComplete = false;
    OnLoaderComplete = false;
    FinalAdShow = false;
    handToFinalPage();
}

void MainClass::handToFinalPage() {
    std::shared_ptr<LevelObject> level = LEVEL_NUM >= 1 && LEVEL_NUM <= 4 ? Obj[LEVEL_NUM] : nullptr;
    if (!level) {
        // No level to show its final page: the overlay rests, and input must not stay locked.
        Main_EnabledFunc();
        return;
    }
    level->REMOVE_LIST();
    level->FINAL_PAGE_FUN();
}

// ------------------------------------------------------------------ services and helpers

void MainClass::playSound(const std::string& name) {
    // A new instance each time: quick presses overlap.
    if (auto* sound = services_.sound) sound->play(name);
}

void MainClass::rateBtnFun(const pf::MouseEvent&) { playSound("Button"); }

void MainClass::Main_DisabledFunc() { stage_.setInputLocked(true); }
void MainClass::Main_EnabledFunc() { stage_.setInputLocked(false); }

bool MainClass::rootShows(const char* name) const { return GAME_MC->currentLabel() == name; }

pf::ClipPtr MainClass::endOverlay() const {
    pf::ClipPtr overlay = GAME_MC ? GAME_MC->findChild("nMc") : nullptr;
    return overlay ? overlay : ADSCLIP;
}

void MainClass::showEndOverlay() {
    if (pf::ClipPtr overlay = endOverlay()) {
        overlay->visible = true;
        overlay->gotoAndStop("a2");  // its handler there keeps the sub-clip in ADS_SUBCLIP
    }
    if (ADS_SUBCLIP) ADS_SUBCLIP->gotoAndPlay("a2");
}

void MainClass::restEndOverlay() {
    if (pf::ClipPtr overlay = endOverlay()) {
        overlay->gotoAndStop("a1");
        overlay->visible = true;
    }
}

bool MainClass::overlayUp() const { return ADSCLIP && ADSCLIP->currentLabel() == "a2"; }

pf::ClipPtr MainClass::loaderAnim() const { return GAME_MC->findChild("mainloadmc"); }

pf::ClipPtr MainClass::exitDialog() const { return GAME_MC->child("ext_level"); }

void MainClass::saveLiveLevels() {
    for (int n = 1; n <= 4; ++n)
        if (std::shared_ptr<LevelObject> level = Obj[n]) level->SAVE_FUN();
}

void MainClass::stopAllSounds() {
    if (auto* sound = services_.sound) sound->stopAll();
}

void MainClass::button(const pf::ClipPtr& clip, void (MainClass::*fn)(const pf::MouseEvent&)) {
    clip->buttonMode = true;
    clip->on(pf::MouseEv::Tap, kListenerKey, [this, fn](const pf::MouseEvent& e) { (this->*fn)(e); });
}

void MainClass::unbutton(const pf::ClipPtr& clip) {
    if (!clip) return;
    clip->buttonMode = false;
    clip->off(pf::MouseEv::Tap, kListenerKey);
}
