#pragma once
// The game with one level played by its own class, on a stage with recording fakes and
// virtual time: the one fixture that the tests of all four levels build on (through l1::Game
// .. l4::Game). The other levels are played by an object that does nothing.
//
//     l2::Game g;
//     g.startRun();                  // level select, level 2, its play page, "Play": room view a1
//     g.give({20, 4});               // items put into the strip as if picked up
//     g.open(7);                     // the hotspot m7 tapped: zoom 7 is open
//     RUN_L2(g, "drag md20 m7_1/hitMc\nexpect m7_1 label a3");
//     EXPECT_EQ(g.flag(31), 1);
//
// A gtest fixture takes it as a second base (class Room1 : public ::testing::Test,
// public l1::Game) and adds what only its own tests need.
//
// The contract of the helpers:
// - Clips: clip(path) and the helpers built on it (room, hotspot, scene, look) throw a
//   pf::ClipError naming the missing path; find(path) and part(n, name) return null instead,
//   for a test that checks that something is absent. A test that goes on to read a part
//   asserts it first, ASSERT_TRUE(hasPart(n, name)), so that it stops there, naming the
//   scene's label, rather than crashing.
// - Taps and drags record a test failure naming what could not be tapped (missing, hidden,
//   covered) and return false; a caller that cannot go on without the tap asserts on it.
// - open, resume, resumeIn, reloadIn, startIn, waitFor assert: a caller that must stop when they fail
//   wraps them in ASSERT_NO_FATAL_FAILURE.

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// ---- the art that the scripts rely on
// The placement of the child called `name` on a symbol, or null.
const pf::Placement* placed(const pf::Symbol& s, const std::string& name);
// Whether the symbol places a child called `name` on frame f.
bool placedOn(const pf::Symbol& s, const std::string& name, int f);
// The names of the children that the symbol places on the frame of the label.
std::vector<std::string> childrenAt(const pf::Symbol& s, const std::string& label);
// The fill of the topmost filled shape of a pick-up or an item, as "#rrggbb".
std::string fillOf(const pf::Symbol& s);
// Whether one of the symbol's own shapes draws the word.
bool drawsWord(const pf::Symbol& s, const std::string& word);

// What the scripts of a hotspot, scene or close-up ask of its symbol: its labels, in frame
// order, and the children they use on some of them.
struct ArtNeed {
    std::string symbol;
    std::vector<std::string> labels;
    std::vector<std::pair<std::string, std::vector<std::string>>> children;  // label, children there
};
// An animation the scripts play through, from one label of a symbol to the next.
struct ArtGap {
    std::string symbol, from, to;
};
// Each lasts 8 to 24 frames: long enough to be seen, short enough not to hold the player up.
void expectAnimationsLast(const std::vector<ArtGap>& gaps);
// The same for every animation between two labels of the symbol (a span of more than one
// frame from a label to the next, or to the symbol's end).
void expectAnimationsBetweenLabelsLast(const pf::Symbol& s);
// Checks each need on the game's art; a symbol of more than one frame also rests until its
// script moves it.
void expectArtNeeds(const std::vector<ArtNeed>& needs);

class LevelGame {
public:
    using Make = std::function<std::shared_ptr<LevelEngine>(LevelHost&, const pf::ClipPtr&)>;
    // stores: the stores of an earlier game (the application started again), or its own.
    LevelGame(int levelNumber, Make make, pf::StoreService* stores);
    virtual ~LevelGame() = default;
    LevelGame(const LevelGame&) = delete;
    LevelGame& operator=(const LevelGame&) = delete;

    LevelEngine& engine();                      // the live level object; throws when there is none
    pf::ClipPtr stageClip();                    // MainGameMc<N>, or null before the level is entered
    pf::ClipPtr clip(const std::string& path);  // below the stage clip, e.g. "Clip2/fall"; throws when missing
    pf::ClipPtr find(const std::string& path);  // the same, or null when missing
    pf::ClipPtr room(int n);                    // Clip<n>, while room view a<n> is shown
    std::string stageLabel() { return stageClip()->currentLabel(); }

    // The hotspot m<n> (a zoom's or a room prop's) in the room view shown, its scene m<n>_1,
    // its closed look m<n>_2, and a child of its scene (null when the scene or the child is
    // missing).
    pf::ClipPtr hotspot(int n);
    pf::ClipPtr scene(int n);
    pf::ClipPtr look(int n);
    pf::ClipPtr part(int n, const std::string& name);
    ::testing::AssertionResult hasPart(int n, const std::string& name);
    // md<n>, the item's clip in the strip.
    pf::ClipPtr item(int n) { return engine().ITEM_CLIP(n); }

    int& flag(int f) { return engine().HIT_ID_ARR.at(static_cast<std::size_t>(f)); }
    // Whether piece k of item n has been picked up.
    bool taken(int n, int k = 1) {
        return engine().OBJECTTAKE_ARR.at(static_cast<std::size_t>(n)).at(static_cast<std::size_t>(k)) == 1;
    }
    bool locked() const { return stage.inputLocked(); }

    void wait(double ms) { stage.advance(ms); }
    void waitFrames(int frames) { stage.advance(frames * stage.frameMs()); }
    // Waits (virtual time, 10 s at most) until the clip stands on the label; waitLabel says
    // whether it came, waitFor fails the test when it did not.
    bool waitLabel(const pf::ClipPtr& c, const std::string& label);
    void waitFor(const pf::ClipPtr& c, const std::string& label);

    // From the loading screen (or from level select) to the level's play page.
    void enterLevel();
    // enterLevel, then "Play": a fresh run in room view a1.
    void startRun();
    // startRun, the flags set and the items given, then room view a<room> shown.
    void startIn(int room, std::initializer_list<int> flags = {}, std::initializer_list<int> items = {});
    // Shows room view a<n> as an arrow would (the stage clip sent to its label); when it shows
    // already, sets it up again as a closing zoom does.
    void showRoom(int n);

    // The level entered and saved as a run in room view a<room> with the flags set, the items
    // `held` in the strip (the last of the list newest), the items `used` taken and no longer
    // held, and zoom `zoom` open (0: none): the state a resume finds.
    void saveIn(int room, std::initializer_list<int> flags = {}, std::initializer_list<int> held = {},
                std::initializer_list<int> used = {}, int zoom = 0);
    // The saved run resumed by a new level object, as after going home and coming back: level
    // select, the level's play page, which offers the saved run, and "Load".
    void resume();
    // saveIn, then resume: the run under way in room view a<room>.
    void resumeIn(int room, std::initializer_list<int> flags = {}, std::initializer_list<int> held = {},
                  std::initializer_list<int> used = {}, int zoom = 0);
    // The live run saved as it stands, then resumed.
    void saveAndResume();
    // The level's tables as they stand saved as a run in room view a<room>, and loaded from the
    // play page by the same level object: the other room views are never set up.
    void reloadIn(int room);

    // A tap at the centre of the clip's visible part, as a finger makes it. When the clip is
    // missing or cannot be tapped, the test fails and false comes back.
    bool tapAt(const pf::ClipPtr& c, const std::string& what);
    bool tap(const pf::ClipPtr& c) { return tapAt(c, c ? c->path() : "nothing"); }
    bool tap(const std::string& path) { return tapAt(find(path), path); }
    bool tapRoot(const std::string& path);
    bool tapPart(int n, const std::string& name) { return tapAt(part(n, name), "m" + std::to_string(n) + "_1/" + name); }

    // Taps the hotspot m<n> in the room view shown; fails the test unless zoom n opened.
    void open(int n);
    // Down: the inner close-up or the zoom closes.
    void down() { tap("DownBtn"); }

    // Drags item n from the strip and lets it go over the centre of the target, as a finger
    // does: the ghost follows for a few frames.
    bool drag(int n, const pf::ClipPtr& target);
    // The same played by the script driver, onto a target path ("m7_1/hitMc", "m33/hitMc").
    void drop(int n, const std::string& target);

    // Puts items into the strip as if they had been picked up, the last of the list newest.
    void give(std::initializer_list<int> items);
    // Puts pieces of a multiple item into the strip as if picked up; the item enters the
    // strip with its first piece.
    void givePieces(int item, std::initializer_list<int> pieces);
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

// The art helpers, as every level's tests use them.
using levels_test::ArtGap;
using levels_test::ArtNeed;
using levels_test::childrenAt;
using levels_test::drawsWord;
using levels_test::expectAnimationsBetweenLabelsLast;
using levels_test::expectAnimationsLast;
using levels_test::expectArtNeeds;
using levels_test::fillOf;
using levels_test::placed;
using levels_test::placedOn;

// Plays a script and shows its output when an expectation fails.
#define RUN_LEVEL(g, script) EXPECT_EQ((g).run(script), 0) << (g).output
