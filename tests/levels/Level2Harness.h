#pragma once
// The fixture of every Level 2 test: the game with level 2 played by Level2 (see
// LevelHarness.h).
//
//     l2::Game g;
//     g.startRun();                  // level select, level 2, its play page, "Play": room view a1
//     g.give({...});                 // items put into the strip as if picked up
//     RUN_L2(g, "drag md... m1_1/hitMc\nwait until m1_1 label a3");

#include "Level2.h"
#include "LevelHarness.h"

namespace l2 {

using levels_test::gameArt;
using levels_test::testSettings;
using Game = levels_test::Game<Level2, 2>;

}  // namespace l2

// Plays a script and shows its output when an expectation fails.
#define RUN_L2(g, script) RUN_LEVEL(g, script)
