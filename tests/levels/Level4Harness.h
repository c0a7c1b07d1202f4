#pragma once
// The game with level 4 played by Level4, on a stage with recording fakes and virtual time:
// the one fixture of every Level 4 test.
//
//     l4::Game g;
//     g.startRun();                  // level select, level 4, its play page, "Play": room view a1
//     g.give({1, 2});              // items put into the strip as if picked up
//     RUN_L4(g, "drag md1 m6_1/hitMc\nwait until m6_1 label a3");
//     EXPECT_EQ(g.level().HIT_ID_ARR[28], 1);
//
// Levels 1, 2 and 3 are played here by an object that does nothing.
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Art.h"
#include "Fakes.h"
#include "Level4.h"
#include "MainClass.h"
#include "Stage.h"

namespace l4 {

// The game's art, loaded once for the whole test binary.
std::shared_ptr<const pf::Art> gameArt();
// The settings of a test build (ad identifiers, web addresses).
GameSettings testSettings();

class Game {
public:
    // stores: the stores of an earlier game (the application started again), or its own.
    explicit Game(pf::StoreService* stores = nullptr);

    Level4& level();                 // the live level object; throws when there is none
    pf::ClipPtr stageClip();         // MainGameMc4
    pf::ClipPtr clip(const std::string& path);  // a descendant of MainGameMc4, or null
    pf::ClipPtr room(int n);         // Clip<n>, or null while room view a<n> is not shown
    std::string stageLabel() { return stageClip()->currentLabel(); }

    void wait(double ms) { stage.advance(ms); }
    void waitFrames(int frames) { stage.advance(frames * stage.frameMs()); }

    // From the loading screen (or from level select) to level 4's play page.
    void enterLevel();
    // enterLevel, then "Play": a fresh run in room view a1.
    void startRun();
    // Saves the live run, leaves the level as the home button does and resumes the run from
    // level 4's play page with "Load" (the application's stores kept).
    void saveAndResume();
    // Shows room view a<n> as an arrow would (the stage clip sent to its label); when it shows
    // already, sets it up again as a closing zoom does.
    void showRoom(int n);

    // Taps a clip at the centre of its visible part (fails the test when it cannot be tapped).
    void tapAt(const pf::ClipPtr& c, const std::string& what);
    void tap(const std::string& path) { tapAt(clip(path), path); }
    void tapRoot(const std::string& path);

    // Puts items into the strip as if they had been picked up, the last of the list newest.
    void give(std::initializer_list<int> items);
    // Puts pieces of a multiple item (item 15) into the strip as if picked up; the item
    // enters the strip with its first piece.
    void givePieces(int item, std::initializer_list<int> pieces);
    bool holds(int n);

    // The room view (1..4) that holds zoom hotspot or room prop m<n>.
    static int roomOf(int n);
    // Shows the room view of zoom n and taps its hotspot m<n> (fails the test when it does
    // not open).
    void openZoom(int n);

    // Plays a driver script in process; returns its result and keeps its output.
    int run(const std::string& script);
    int runFile(const std::string& path);
    std::string output;

    pf::FakeServices fakes;
    pf::Services services;
    pf::Stage stage;
    std::unique_ptr<MainClass> game;
};

}  // namespace l4

// Plays a script and shows its output when an expectation fails.
#define RUN_L4(g, script) EXPECT_EQ((g).run(script), 0) << (g).output
