#pragma once
// The engine's test level on a real root, with recording fakes and virtual time. A test that
// needs nothing of the shell runs the level on a host of its own instead (TestHost.h).

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Driver.h"
#include "Fakes.h"
#include "MainClass.h"
#include "Stage.h"
#include "TestLevel.h"

namespace enginetest {

std::shared_ptr<const pf::Art> testArt();

class Harness {
public:
    // variant: the copy of the engine that level 1 runs (the test variant knows every rule).
    // android: the system reports Android (the banner and interstitials are used).
    explicit Harness(LevelVariant variant = TestLevel::testVariant(), bool android = false);
    ~Harness();

    MainClass& game() { return *game_; }
    TestLevel& level();                        // the live object of level 1
    std::shared_ptr<TestLevel> levelPtr();
    pf::ClipPtr stageClip();                    // MainGameMc1
    pf::ClipPtr clip(const std::string& path);  // below MainGameMc1, e.g. "Clip1/m1"
    pf::KeyValueStore& store() { return *fakes.stores.open("Zorvi1"); }

    void wait(double ms) { stage.advance(ms); }
    void enterLevel();  // from wherever the root stands, as a player goes
    void startRun();    // enters the level and taps Play
    void tap(const std::string& pathBelowStage);

    // Plays a driver script in process; returns its result and keeps its output.
    int run(const std::string& script);
    std::string output;


    pf::FakeServices fakes;
    pf::Services services;
    pf::Stage stage;
    LevelVariant variant;
    int created = 0;

private:
    std::unique_ptr<MainClass> game_;
};

}  // namespace enginetest

// The script result with its output, for EXPECT_EQ(0, h.run(...)) << h.output.
#define RUN_OK(h, script) EXPECT_EQ((h).run(script), 0) << (h).output
