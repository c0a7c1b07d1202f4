#pragma once
// The game with level 3 played by Level3, on a stage with recording fakes and virtual time:
// the one fixture of every Level 3 test.
//
//     l3::Game g;
//     g.startRun();                  // level select, level 3, its play page, "Play": room view a1
//     g.give({12});                  // items put into the strip as if picked up
//     g.tap("Clip1/m1");             // zoom 1 opens
//     RUN_L3(g, "drag md12 m1_1/hitMc\nwait until m1_1 label a3");
//     EXPECT_EQ(g.level().HIT_ID_ARR[1], 1);
//
// Levels 1, 2 and 4 are played here by an object that does nothing.
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Art.h"
#include "Fakes.h"
#include "Level3.h"
#include "MainClass.h"
#include "Stage.h"

namespace l3 {

// The game's art, loaded once for the whole test binary.
std::shared_ptr<const pf::Art> gameArt();
// The settings of a test build (ad identifiers, web addresses).
GameSettings testSettings();

class Game {
public:
    // stores: the stores of an earlier game (the application started again), or its own.
    explicit Game(pf::StoreService* stores = nullptr);

    Level3& level();                 // the live level object; throws when there is none
    pf::ClipPtr stageClip();         // MainGameMc3
    pf::ClipPtr clip(const std::string& path);  // a descendant of MainGameMc3, or null
    pf::ClipPtr room(int n);         // Clip<n>, or null while room view a<n> is not shown
    std::string stageLabel() { return stageClip()->currentLabel(); }

    void wait(double ms) { stage.advance(ms); }
    void waitFrames(int frames) { stage.advance(frames * stage.frameMs()); }

    // From the loading screen (or from level select) to level 3's play page.
    void enterLevel();
    // enterLevel, then "Play": a fresh run in room view a1.
    void startRun();
    // Shows room view a<n> as an arrow would (the stage clip sent to its label); when it shows
    // already, sets it up again as a closing zoom does.
    void showRoom(int n);

    // Taps a clip at the centre of its visible part (fails the test when it cannot be tapped).
    void tapAt(const pf::ClipPtr& c, const std::string& what);
    void tap(const std::string& path) { tapAt(clip(path), path); }
    void tapRoot(const std::string& path);

    // Puts items into the strip as if they had been picked up, the last of the list newest.
    void give(std::initializer_list<int> items);
    bool holds(int n);

    // Plays a driver script in process; returns its result and keeps its output.
    int run(const std::string& script);
    int runFile(const std::string& path);
    std::string output;

    pf::FakeServices fakes;
    pf::Services services;
    pf::Stage stage;
    std::unique_ptr<MainClass> game;
};

}  // namespace l3

// Plays a script and shows its output when an expectation fails.
#define RUN_L3(g, script) EXPECT_EQ((g).run(script), 0) << (g).output
