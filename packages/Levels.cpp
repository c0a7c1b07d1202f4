// The level factory. Until a level's own class lands, a small stand-in plays it: its play
// page, one room with an escape button (which ends the level through the root's
// end-of-level overlay), a hint button and a home button, and its final page with the
// next-level and home buttons. It keeps no progress.
#include "Levels.h"

#include "Level1.h"
#include "Level2.h"

#include <memory>
#include <string>

#include "MainClass.h"

namespace {

const char* const kKey = "StandInLevel";

class StandInLevel : public LevelObject {
public:
    StandInLevel(MainClass& root, int level, pf::ClipPtr stageClip)
        : root_(root), level_(level), clip_(std::move(stageClip)) {
            clip_->bindLabel("a1", [this] { roomView(); });
        clip_->bindLabel("PLAYPAGE", [this] { playPage(); });  // stands there: shows at once
    }

    void SAVE_FUN() override {}

    void REMOVE_LIST() override {
        root_.GAME_STARTED = false;
        if (auto* sound = root_.services().sound) sound->stopAll();
    }

    void FINAL_PAGE_FUN() override {
        clip_->gotoAndStop("FinalPage");
        root_.adIsshowed = true;
        root_.LevelCompletbg = true;
        root_.disposeInterstitial();
        root_.Main_EnabledFunc();
        pf::ClipPtr overlay = root_.GAME_MC->child("nMc");
        overlay->gotoAndStop("a1");
        overlay->visible = true;
        arm("nextBtn", [this] { nextLevel(); });
        arm("homeBtn", [this] { home(); });
        arm("rateBtn", [this] { root_.playSound("Button"); });
    }

    void detach() override {
        detached_ = true;
        root_.stage().cancelOwner(this);
        for (const char* name : {"playBtn", "endBtn", "hintBtn", "homeBtn", "nextBtn", "rateBtn"})
            if (pf::ClipPtr b = clip_->findChild(name)) b->off(pf::MouseEv::Tap, kKey);
        for (const char* label : {"PLAYPAGE", "a1"}) clip_->unbindFrame(clip_->labelFrame(label));
    }

private:
    void playPage() {
        clip_->gotoAndStop("PLAYPAGE");
        root_.preloadInterstitialAd();
        root_.adIsshowed = false;
        arm("playBtn", [this] {
            root_.playSound("Button");
            root_.LevelCompletbg = false;
            root_.GAME_STARTED = true;
            clip_->gotoAndStop("a1");
        });
    }

    void roomView() {
        clip_->gotoAndStop("a1");
        arm("endBtn", [this] { escape(); });
        arm("hintBtn", [this] {
            root_.playSound("Button");
            root_.HINT_PRESSED = true;
            root_.HINT_CHECK_FUN();
        });
        arm("homeBtn", [this] { home(); });
    }

    // The last step of the level: the root's overlay takes over and shows the final page.
    void escape() {
        root_.LevelCompletbg = true;
        pf::ClipPtr overlay = root_.GAME_MC->child("nMc");
        overlay->visible = true;
        overlay->gotoAndStop("a2");
        if (root_.ADS_SUBCLIP) root_.ADS_SUBCLIP->gotoAndPlay("a2");
    }

    void home() {
        root_.playSound("Button");
        SAVE_FUN();
        root_.dropLevel(level_);
        root_.HOME_PRESSED = false;
        root_.GAME_STARTED = false;
        root_.GAME_MC->gotoAndStop("a4");
    }

    void nextLevel() {
        REMOVE_LIST();
        root_.HOME_PRESSED = false;
        root_.dropLevel(level_);
        root_.Level_next();
    }

    template <typename Fn>
    void arm(const char* name, Fn fn) {
        pf::ClipPtr b = clip_->child(name);
        b->buttonMode = true;
        b->on(pf::MouseEv::Tap, kKey, [this, fn](const pf::MouseEvent&) {
            if (!detached_) fn();
        });
    }

    MainClass& root_;
    int level_;
    pf::ClipPtr clip_;
    bool detached_ = false;
};

}  // namespace

LevelFactory makeLevelFactory() {
    return [](MainClass& root, int level, const pf::ClipPtr& stageClip) -> std::shared_ptr<LevelObject> {
        if (level == 1) return std::make_shared<Level1>(root, stageClip);
        if (level == 2) return std::make_shared<Level2>(root, stageClip);
        return std::make_shared<StandInLevel>(root, level, stageClip);
    };
}
