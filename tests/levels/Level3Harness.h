#pragma once
// The fixture of every Level 3 test: the game with level 3 played by Level3 (see
// LevelHarness.h).
//
//     l3::Game g;
//     g.startRun();                  // level select, level 3, its play page, "Play": room view a1
//     g.give({...});                 // items put into the strip as if picked up
//     RUN_L3(g, "drag md... m1_1/hitMc\nwait until m1_1 label a3");

#include "Level3.h"
#include "LevelHarness.h"

namespace l3 {

using levels_test::gameArt;
using levels_test::testSettings;
using Game = levels_test::Game<Level3, 3>;

}  // namespace l3

// Plays a script and shows its output when an expectation fails.
#define RUN_L3(g, script) RUN_LEVEL(g, script)
