// The root clip's answers to the application going to the background and coming back, to the
// back, menu and search keys, and the exit dialog.
#include "MainClass.h"

namespace {

// The loading panel's "a3" stretch in the art, over which going to the background pauses it.
constexpr int kLoadPanPauseFirst = 2;
constexpr int kLoadPanPauseLast = 75;

}  // namespace

void MainClass::handleActivate() {
    // The screen must not dim or lock while the game is in front.
    if (auto* app = services_.app) app->keepAwake(true);
}

void MainClass::handleDeactivate() {
    GAME_DEACTIVE = true;
    disposeInterstitial();
    if (rootShows("a5") && overlayUp() && ADS_SUBCLIP) ADS_SUBCLIP->stop();
    if (rootShows("a5") && LOADPANCLIP && LOADPANCLIP->currentLabel() == "a3" &&
        LOADPANCLIP->currentFrame() >= kLoadPanPauseFirst && LOADPANCLIP->currentFrame() <= kLoadPanPauseLast)
        LOADPANCLIP->stop();
    if (rootShows("a1")) {
        pf::ClipPtr loader = loaderAnim();
        if (loader && loader->currentLabel() == "a4") {
            OnLoaderComplete = true;
            loader->stop();
        }
    }
    if (rootShows("a5")) {
        // Whatever the level shows, its play page and final page included.
        saveLiveLevels();
        stopAllSounds();
    }
}

void MainClass::onResume() {
    GAME_DEACTIVE = false;
    // The exit dialog is still open: it keeps counting as open, so that no ad is asked for
    // under it and the keys still find it open.
    if (!exitDialogOpen_) {
        isBackground = false;
        BackPressed = false;
    }
    if (rootShows("a5") && overlayUp() && !adIsshowed && ADS_SUBCLIP) ADS_SUBCLIP->play();
    // With the dialog open the new interstitial waits for its no.
    if (rootShows("a5") && !overlayUp() && addisposed && !LevelCompletbg && !exitDialogOpen_) {
        addisposed = false;
        preloadInterstitialAd();
    }
    if (rootShows("a1") && OnLoaderComplete) {
        OnLoaderComplete = false;
        if (pf::ClipPtr loader = loaderAnim()) loader->play();
    }
    if (rootShows("a5") && LOADPANCLIP && LOADPANCLIP->currentFrame() > 1) LOADPANCLIP->play();
    catchUpAds();
}

void MainClass::handleKeys(pf::KeyEvent& e) {
    const bool exitKey = e.key == pf::Key::Back || e.key == pf::Key::Menu || e.key == pf::Key::Search;
    if (onLoaderStart) {
        if (!exitKey) return;
        e.preventDefault();
        ExitAdFun();
        return;
    }
    // Before the loading screen is far enough, back leaves the game at once.
    if (e.key == pf::Key::Back) {
        e.preventDefault();
        if (auto* app = services_.app) app->close();
    }
}

void MainClass::ExitAdFun() {
    BackPressed = true;
    if (rootShows("a5") && !LevelCompletbg && !FinalAdShow) {
        // A level under way: an interstitial first, and the dialog follows it 900 ms after the key.
        if (bannerAds() && !isBackground && !GAME_DEACTIVE) {
            ExitAdShow = true;
            showPendingInterstitial();
        }
        return;
    }
    disposeInterstitial();
    ETween1();
}

// A key's request to leave belongs to the level it was made in: once that level is left, or
// the dialog it asked for has closed, no dialog may open from it later and it no longer
// holds back the interstitials of the loading screen and the level's end.
void MainClass::dropExitRequest() {
    ExitAdShow = false;
    stage_.scheduler().cancel(exitTimer_);
    exitTimer_ = 0;
    if (!exitDialogOpen_) BackPressed = false;
}

// Opens the exit dialog.
void MainClass::ETween1() {
    isBackground = true;
    exitDialogOpen_ = true;
    if (rootShows("a1")) {
        pf::ClipPtr loader = loaderAnim();
        if (loader && loader->currentLabel() == "a4") {
            LoadOnce = true;
            loader->stop();
        }
    }
    if (rootShows("a5") && LOADPANCLIP && LOADPANCLIP->currentFrame() > 1) LOADPANCLIP->stop();
    if (rootShows("a5") && overlayUp() && ADS_SUBCLIP) ADS_SUBCLIP->stop();
    if (rootShows("a5")) saveLiveLevels();
    stopAllSounds();
    pf::ClipPtr dialog = exitDialog();
    dialog->x = 0;
    dialog->y = 0;
    Main_EnabledFunc();  // the dialog must be answerable
    button(dialog->child("exYes"), &MainClass::ETween2);
    button(dialog->child("exNo"), &MainClass::ETween3);
    disposeInterstitial();
}

// The exit dialog's yes.
void MainClass::ETween2(const pf::MouseEvent&) {
    isBackground = false;
    onLoaderStart = false;
    exitDialogOpen_ = false;
    dropExitRequest();
    pf::ClipPtr dialog = exitDialog();
    unbutton(dialog->child("exYes"));
    dialog->x = 0;
    dialog->y = -800;
    if (rootShows("a5")) saveLiveLevels();
    if (auto* app = services_.app) app->close();
}

// The exit dialog's no. Input stays free, whatever was locked when the dialog opened.
void MainClass::ETween3(const pf::MouseEvent&) {
    isBackground = false;
    exitDialogOpen_ = false;
    dropExitRequest();
    if (rootShows("a5") && LOADPANCLIP && LOADPANCLIP->currentFrame() > 1) LOADPANCLIP->play();
    if (rootShows("a1") && LoadOnce) {
        LoadOnce = false;
        if (pf::ClipPtr loader = loaderAnim()) loader->play();
    }
    if (rootShows("a5") && !overlayUp() && addisposed && !LevelCompletbg) {
        addisposed = false;
        preloadInterstitialAd();
    }
    if (rootShows("a5") && overlayUp() && ADS_SUBCLIP) ADS_SUBCLIP->play();
    pf::ClipPtr dialog = exitDialog();
    unbutton(dialog->child("exNo"));
    dialog->x = 0;
    dialog->y = -800;
    catchUpAds();
}
