// The home and hint dialogs, the network check, the score and countdown, and the end of a run.
#include "LevelEngine.h"

using pf::ClipPtr;
using pf::MouseEvent;

namespace {
constexpr double kTick = 1000;
constexpr double kPopUpDelay = 1000;
constexpr int kCountdown = 480;
constexpr int kScoreStep = 7;

ClipPtr childOf(const ClipPtr& parent, const std::string& name) { return parent ? parent->findChild(name) : nullptr; }
}  // namespace

// ---------------------------------------------------------------- dialogs

void LevelEngine::HINT_HOME_FUN() {
    auto home = STAGE_CHILD("HomeMc");
    auto hint = STAGE_CHILD("watch_vid");
    ARM(STAGE_CHILD("HOME_BTN"), "HOME_CLICK_FUN", [this](const MouseEvent& e) { HOME_CLICK_FUN(e); });
    ARM(childOf(home, "hmeYesBtn"), "HOME_YES_FUN", [this](const MouseEvent& e) { HOME_YES_FUN(e); });
    ARM(childOf(home, "hmeNoBtn"), "HOME_NO_FUN", [this](const MouseEvent& e) { HOME_NO_FUN(e); });
    ARM(STAGE_CHILD("HINT_BTN"), "HINT_CLICK_FUN", [this](const MouseEvent& e) { HINT_CLICK_FUN(e); });
    ARM(childOf(hint, "vid_Btn"), "HINT_YES_FUN", [this](const MouseEvent& e) { HINT_YES_FUN(e); });
    ARM(childOf(hint, "vidNo_Btn"), "HINT_NO_FUN", [this](const MouseEvent& e) { HINT_NO_FUN(e); });
    INTERNETCHECKFUN();
    isConnectionOn();
}

void LevelEngine::HOME_CLICK_FUN(const MouseEvent&) {
    ROOT.playSound("Button");
    ROOT.HOME_PRESSED = true;
    if (auto c = STAGE_CHILD("HomeMc")) c->visible = true;
}

void LevelEngine::HOME_NO_FUN(const MouseEvent&) {
    ROOT.playSound("Button");
    ROOT.HOME_PRESSED = false;
    if (auto c = STAGE_CHILD("HomeMc")) c->visible = false;
}

void LevelEngine::HOME_YES_FUN(const MouseEvent&) {
    ROOT.playSound("Button");
    SAVE_FUN();
    if (auto c = STAGE_CHILD("HomeMc")) c->visible = false;
    // Emptying the slot detaches this object at once; the root destroys it later, so the
    // rest of this handler still runs on a live object.
    LevelHost& root = ROOT;
    root.dropLevel(VARIANT.level);
    root.HOME_PRESSED = false;
    root.GAME_STARTED = false;
    if (root.GAME_MC) root.GAME_MC->gotoAndStop("a4");
}

void LevelEngine::HINT_CLICK_FUN(const MouseEvent&) {
    ROOT.playSound("Button");
    ROOT.HINT_PRESSED = true;
    if (auto c = STAGE_CHILD("watch_vid")) c->visible = true;
}

void LevelEngine::HINT_YES_FUN(const MouseEvent&) {
    ROOT.playSound("Button");
    ROOT.HINT_CHECK_FUN();
    if (auto c = STAGE_CHILD("watch_vid")) c->visible = false;
}

void LevelEngine::HINT_NO_FUN(const MouseEvent&) {
    ROOT.playSound("Button");
    ROOT.HINT_PRESSED = false;
    if (auto c = STAGE_CHILD("watch_vid")) c->visible = false;
}

// ---------------------------------------------------------------- network

void LevelEngine::cancelPopUp() {
    if (popUpTimer_) stage_->scheduler().cancel(popUpTimer_);
    popUpTimer_ = 0;
}

void LevelEngine::INTERNETCHECKFUN() {
    if (auto pop = STAGE_CHILD("popUp")) {
        pop->visible = false;
        ARM(pop->findChild("okBtn"), "okBtnFun", [this](const MouseEvent& e) { okBtnFun(e); });
    }
    if (network_ && !networkBound_) {
        networkBound_ = true;
        std::weak_ptr<int> alive = life_;
        network_->changed.connect(this, [this, alive](const std::vector<pf::NetInterface>& list) {
            if (alive.lock()) onNetwork_ChangeHandler(list);
        });
    }
}

void LevelEngine::okBtnFun(const MouseEvent&) {
    ROOT.playSound("Button");
    if (app_) app_->close();
}

void LevelEngine::isConnectionOn() {
    std::optional<std::vector<pf::NetInterface>> list;
    if (network_) list = network_->interfaces();
    isConnectionOn(std::move(list));
}

void LevelEngine::onNetwork_ChangeHandler(const std::vector<pf::NetInterface>& list) { isConnectionOn(list); }

void LevelEngine::isConnectionOn(std::optional<std::vector<pf::NetInterface>> list) {
    if (!list) {
        // Where the platform gives no list at all, the network counts as present: the game
        // must not be closed for want of information.
        hasWifi = true;
    } else {
        // An empty list leaves the last result as it was.
        for (const auto& iface : *list) {
            if (iface.active) {
                hasWifi = true;
                break;
            }
            hasWifi = false;
        }
    }
    if (hasWifi) {
        cancelPopUp();
        if (auto pop = STAGE_CHILD("popUp")) pop->visible = false;
        if (ROOT.gameInterPause) {
            ROOT.gameInterPause = false;
            ROOT.destroyAd();
            ROOT.banner_new();
        }
        return;
    }
    if (GAME_LEVEL->currentFrame() < 2) return;  // the play page: nothing
    ROOT.gameInterPause = true;
    cancelPopUp();
    popUpTimer_ = AFTER(kPopUpDelay, [this] {
        popUpTimer_ = 0;
        if (!ROOT.gameInterPause) return;
        if (sound_) sound_->stopAll();
        if (auto pop = STAGE_CHILD("popUp")) pop->visible = true;
    });
}

// ---------------------------------------------------------------- timers

void LevelEngine::startIntervals() {
    cancelIntervals();  // never more than one of each
    gid = stage_->scheduler().setInterval(kTick, GUARD([this] { gametimer(); }), this);
    tInt = stage_->scheduler().setInterval(kTick, GUARD([this] { timerFun(); }), this);
}

void LevelEngine::cancelIntervals() {
    stage_->scheduler().cancel(gid);
    stage_->scheduler().cancel(tInt);
    gid = 0;
    tInt = 0;
}

namespace {
bool ticking(const LevelHost& r) {
    return r.GAME_STARTED && !r.HINT_PRESSED && !r.GAME_DEACTIVE && !r.HOME_PRESSED && !r.gameInterPause;
}
}  // namespace

void LevelEngine::gametimer() {
    if (!ticking(ROOT)) return;
    Score += kScoreStep;
    if (auto t = STAGE_CHILD("Scoretxt")) t->setText(std::to_string(Score));
}

void LevelEngine::timerFun() {
    if (!ticking(ROOT)) return;
    TIMECNT -= 1;
    if (TIMECNT <= 0) {
        TIMECNT = kCountdown;
        stage_->scheduler().cancel(tInt);
        tInt = stage_->scheduler().setInterval(kTick, GUARD([this] { timerFun(); }), this);
    }
    if (auto t = STAGE_CHILD("TimeTxt")) t->setText(std::to_string(TIMECNT));
}

// ---------------------------------------------------------------- the end of a run

void LevelEngine::REMOVE_LIST() {
    cancelIntervals();
    ROOT.GAME_STARTED = false;
    END_DRAG_FUN();
    // Through the stage clip: the run may never have started on this object (a finished
    // run resumed straight onto its final page).
    for (int n = 1; n <= GME_TOTAL; ++n) {
        if (ClipPtr md = ITEM_CLIP(n)) {
            md->buttonMode = false;
            md->off(pf::MouseEv::Press, "PAN_DOWN_FUN");
        }
    }
    if (sound_) sound_->stopAll();
}

void LevelEngine::FINAL_PAGE_FUN() {
    const int page = GAME_LEVEL->labelFrame("FinalPage");
    if (GAME_LEVEL->currentFrame() != page) {
        // The move runs this handler through the label binding; it does the work there.
        const int before = finalRuns_;
        GAME_LEVEL->gotoAndStop(page);
        if (finalRuns_ != before) return;
    }
    ++finalRuns_;
    // 1. - 2.
    GAME_LEVEL->stop();
    cancelPopUp();  // the stage has left the room views
    // The final page is left only by its own buttons: no arrow of a room view stays on.
    for (const char* name : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn"})
        if (ClipPtr arrow = STAGE_CHILD(name)) arrow->visible = false;
    for (const ClipPtr& arrow : GME_VIS_BTNARR)
        if (arrow) arrow->visible = false;
    if (auto t = STAGE_CHILD("total_txt")) t->setText(std::to_string(Score));
    // 3. - 5.
    ROOT.adIsshowed = true;
    ROOT.LevelCompletbg = true;
    ROOT.disposeInterstitial();
    EnabledFunc();
    ROOT.restEndOverlay();
    // 6. - 8.
    TIMECNT = kCountdown;
    GAME_SO->clear();
    ARM(STAGE_CHILD("again_btn"), "AGAINBTN_FUN", [this](const MouseEvent& e) { AGAINBTN_FUN(e); });
    ARM(STAGE_CHILD("rateBtn"), "rateBtnFun", [this](const MouseEvent& e) { ROOT.rateBtnFun(e); });
    ARM(STAGE_CHILD("NextLevel"), "NextLevelFun", [this](const MouseEvent& e) { NextLevelFun(e); });
}

void LevelEngine::AGAINBTN_FUN(const MouseEvent&) {
    GAME_RESET_FUN();
    GAME_SO->clear();
    cancelIntervals();
    if (sound_) sound_->stopAll();
    GAME_LEVEL->gotoAndStop("PLAYPAGE");
}

void LevelEngine::NextLevelFun(const MouseEvent&) {
    GAME_RESET_FUN();
    GAME_SO->clear();
    cancelIntervals();
    if (sound_) sound_->stopAll();
    LevelHost& root = ROOT;
    root.HOME_PRESSED = false;
    root.GAME_STARTED = false;
    // Detaches this object at once; it is destroyed after this handler has returned.
    root.dropLevel(VARIANT.level);
    root.Level_next();
}

void LevelEngine::LEVEL_COMPLETE_FUN() {
    DisabledFunc();
    for (const std::string& name : START.ENDING.arrowsHidden)
        if (ClipPtr arrow = STAGE_CHILD(name)) arrow->visible = false;
    ROOT.LevelCompletbg = true;
}

void LevelEngine::END_OVERLAY_FUN() {
    ROOT.showEndOverlay();
}

void LevelEngine::FINISHED_RUN_FUN() {
    auto toFinalPage = [this] {
        REMOVE_LIST();
        EnabledFunc();
        GAME_LEVEL->gotoAndStop("FinalPage");
    };
    if (START.ENDING.finalPageMs <= 0) return toFinalPage();
    DisabledFunc();
    // The room view's set-up may ask again while the wait runs: one wait only.
    if (PENDING(finalPageTimer_)) return;
    finalPageTimer_ = AFTER(START.ENDING.finalPageMs, toFinalPage);
}
