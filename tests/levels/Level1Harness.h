#pragma once
// The game with level 1 played by Level1, on a stage with recording fakes and virtual time:
// the one fixture that every Level 1 test builds on.
//
//     l1::Game g;
//     g.startRun();                  // level select, level 1, its play page, "Play": room view a1
//     g.give({20, 4});               // items put into the strip as if picked up
//     RUN_L1(g, "press md20\nrelease md20\nexpect in_1 label a1");
//     EXPECT_EQ(g.level().HIT_ID_ARR[31], 0);
//
// A gtest fixture takes it as a second base (class Room1 : public ::testing::Test,
// public l1::Game) and adds what only its own tests need. Levels 2 to 4 are played here by
// an object that does nothing.
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Art.h"
#include "Fakes.h"
#include "Level1.h"
#include "MainClass.h"
#include "Stage.h"

namespace l1 {

// The game's art, loaded once for the whole test binary.
std::shared_ptr<const pf::Art> gameArt();
// The settings of a test build (ad identifiers, web addresses).
GameSettings testSettings();

class Game {
public:
    // stores: the stores of an earlier game (the application started again), or its own.
    explicit Game(pf::StoreService* stores = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Level1& level();                            // the live level object; throws when there is none
    std::shared_ptr<Level1> levelPtr();         // the live level object, or null
    pf::ClipPtr stageClip();                    // MainGameMc1
    pf::ClipPtr clip(const std::string& path);  // below MainGameMc1, e.g. "Clip2/fall"; throws when missing
    pf::ClipPtr room(int n);                    // Clip<n>, while room view a<n> is shown
    // The hotspot m<zoom> (or the room prop m33) in the room view that holds it, and its scene.
    pf::ClipPtr hotspot(int zoom);
    pf::ClipPtr scene(int zoom);
    int& flag(int f) { return level().HIT_ID_ARR[static_cast<std::size_t>(f)]; }
    bool locked() const { return stage.inputLocked(); }

    void wait(double ms) { stage.advance(ms); }
    void waitFrames(int frames) { stage.advance(frames * stage.frameMs()); }

    // From the loading screen (or from level select) to level 1's play page (PLAYPAGE).
    void enterLevel();
    // enterLevel, then "Play": a fresh run in room view a1.
    void startRun();

    // A tap at the centre of the clip's visible part, as a finger makes it. When the clip is
    // missing or cannot be tapped, the test fails and false comes back.
    bool tapAt(const pf::ClipPtr& c, const std::string& what);
    bool tap(const pf::ClipPtr& c) { return tapAt(c, c ? c->path() : "nothing"); }
    bool tap(const std::string& path) { return tapAt(clip(path), path); }
    bool tapRoot(const std::string& path);

    // Taps the hotspot of the zoom; fails the test unless the zoom opened.
    void open(int zoom);
    // Down: the inner close-up or the zoom closes.
    void down() { tap("DownBtn"); }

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

}  // namespace l1

// Plays a script and shows its output when an expectation fails.
#define RUN_L1(g, script) EXPECT_EQ((g).run(script), 0) << (g).output
