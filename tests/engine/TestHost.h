#pragma once
// A shell of the tests' own for the engine: the test level on a stage of its own, its stage
// clip MainGameMc1 as the stage's root, with recording fakes and virtual time, and nothing of
// MainClass. What the level asks of the shell is recorded in `asked`; the input switch locks
// the stage's input as the shell's does.
//
//     TestHost h;
//     h.startRun();                    // "Play" on the play page: room view a1
//     h.tap("Clip1/m1");
//     EXPECT_EQ(h.level().GME_TOPCOUNT, 1);

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Fakes.h"
#include "LevelHost.h"
#include "Stage.h"
#include "TestLevel.h"

namespace enginetest {

class TestHost : public LevelHost {
public:
    explicit TestHost(LevelVariant variant = TestLevel::testVariant(), LevelEnding ending = TestLevel::testEnding());
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    TestLevel& level() { return *level_; }
    pf::ClipPtr stageClip() { return clip_; }
    pf::ClipPtr clip(const std::string& path) { return clip_->descendant(path); }  // throws when missing
    void wait(double ms) { stage_.advance(ms); }

    // Taps the clip at the centre of its visible part; the test fails when it cannot.
    void tap(const std::string& path);
    // "Play" on the play page: a fresh run in room view a1.
    void startRun();
    // Plays a driver script in process; returns its result and keeps its output.
    int run(const std::string& script);
    std::string output;

    // ---- LevelHost
    pf::Stage& stage() override { return stage_; }
    const pf::Services& services() const override { return services_; }
    void playSound(const std::string& name) override;
    void rateBtnFun(const pf::MouseEvent&) override { asked.push_back("rateBtnFun"); }
    void HINT_CHECK_FUN() override { asked.push_back("HINT_CHECK_FUN"); }
    void preloadInterstitialAd() override { asked.push_back("preloadInterstitialAd"); }
    void disposeInterstitial() override { asked.push_back("disposeInterstitial"); }
    void destroyAd() override { asked.push_back("destroyAd"); }
    void banner_new() override { asked.push_back("banner_new"); }
    void Level_next() override { asked.push_back("Level_next"); }
    void dropLevel(int n) override;
    void showEndOverlay() override { asked.push_back("showEndOverlay"); }
    void restEndOverlay() override { asked.push_back("restEndOverlay"); }
    void Main_DisabledFunc() override { stage_.setInputLocked(true); }
    void Main_EnabledFunc() override { stage_.setInputLocked(false); }

    std::vector<std::string> asked;  // the shell's services the level asked for, in order
    pf::FakeServices fakes;

private:
    pf::Services services_;
    pf::Stage stage_;
    pf::ClipPtr clip_;
    std::shared_ptr<TestLevel> level_;
};

}  // namespace enginetest
