#pragma once
// The level factory of the game: which object plays each of the four levels.

#include "LevelObject.h"

LevelFactory makeLevelFactory();
