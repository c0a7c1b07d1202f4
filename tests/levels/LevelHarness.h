#pragma once
// The game with one level played by its own class, on a stage with recording fakes and
// virtual time: the fixture that the tests of Levels 2, 3 and 4 share (through l2::Game,
// l3::Game and l4::Game). The other levels are played by an object that does nothing.

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Art.h"
#include "Fakes.h"
#include "LevelEngine.h"
#include "MainClass.h"
#include "Stage.h"

namespace levels_test {

// The game's art, loaded once for the whole test binary.
std::shared_ptr<const pf::Art> gameArt();
// The settings of a test build (ad identifiers, web addresses).
GameSettings testSettings();

class LevelGame {
public:
    using Make = std::function<std::shared_ptr<LevelEngine>(LevelHost&, const pf::ClipPtr&)>;
    // stores: the stores of an earlier game (the application started again), or its own.
    LevelGame(int levelNumber, Make make, pf::StoreService* stores);
    virtual ~LevelGame() = default;

    LevelEngine& engine();           // the live level object; throws when there is none
    pf::ClipPtr stageClip();         // MainGameMc<N>
    pf::ClipPtr clip(const std::string& path);  // a descendant of the stage clip, or null
    pf::ClipPtr room(int n);         // Clip<n>, or null while room view a<n> is not shown
    std::string stageLabel() { return stageClip()->currentLabel(); }

    void wait(double ms) { stage.advance(ms); }
    void waitFrames(int frames) { stage.advance(frames * stage.frameMs()); }

    // From the loading screen (or from level select) to the level's play page.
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

    // Drags item n from the strip and lets it go over the centre of the target, as a finger
    // does: the ghost follows for a few frames.
    void drag(int n, const pf::ClipPtr& target);
    // Waits (5 s at most) until the clip stands on the label.
    void waitFor(const pf::ClipPtr& c, const std::string& label);

    // Puts items into the strip as if they had been picked up, the last of the list newest.
    void give(std::initializer_list<int> items);
    bool holds(int n);

    // Plays a driver script in process; returns its result and keeps its output.
    int run(const std::string& script);
    int runFile(const std::string& path);
    std::string output;

    const int number;
    pf::FakeServices fakes;
    pf::Services services;
    pf::Stage stage;
    std::unique_ptr<MainClass> game;
};

// The same game, with the level object of its own class.
template <typename L, int N>
class Game : public LevelGame {
public:
    explicit Game(pf::StoreService* stores = nullptr)
        : LevelGame(N, [](LevelHost& root, const pf::ClipPtr& clip) { return std::make_shared<L>(root, clip); },
                    stores) {}
    L& level() {
        auto* p = dynamic_cast<L*>(&engine());
        if (!p) throw std::runtime_error("the level object of level " + std::to_string(N) + " is of another class");
        return *p;
    }
};

}  // namespace levels_test
