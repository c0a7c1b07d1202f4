#pragma once
// The fixture of every Level 1 test: the game with level 1 played by Level1 (see
// LevelHarness.h).
//
//     l1::Game g;
//     g.startRun();                  // level select, level 1, its play page, "Play": room view a1
//     g.give({20, 4});               // items put into the strip as if picked up
//     RUN_L1(g, "press md20\nrelease md20\nexpect in_1 label a1");
//     EXPECT_EQ(g.flag(31), 0);

#include "Level1.h"
#include "LevelHarness.h"

namespace l1 {

using levels_test::gameArt;
using levels_test::testSettings;
using Game = levels_test::Game<Level1, 1>;

}  // namespace l1

// Plays a script and shows its output when an expectation fails.
#define RUN_L1(g, script) RUN_LEVEL(g, script)
