#pragma once
// The fixture of every Level 4 test: the game with level 4 played by Level4 (see
// LevelHarness.h), with what Level 4's tests need besides.
//
//     l4::Game g;
//     g.startRun();                  // level select, level 4, its play page, "Play": room view a1
//     g.give({1, 2});                // items put into the strip as if picked up
//     RUN_L4(g, "drag md1 m6_1/hitMc\nwait until m6_1 label a3");

#include "Level4.h"
#include "LevelHarness.h"

namespace l4 {

using levels_test::gameArt;
using levels_test::testSettings;

class Game : public levels_test::Game<Level4, 4> {
public:
    using levels_test::Game<Level4, 4>::Game;

    // The room view (1..4) that holds zoom hotspot or room prop m<n>.
    static int roomOf(int n);
    // Shows the room view of zoom n and taps its hotspot m<n> (fails the test when it does
    // not open).
    void openZoom(int n);
};

}  // namespace l4

// Plays a script and shows its output when an expectation fails.
#define RUN_L4(g, script) RUN_LEVEL(g, script)
