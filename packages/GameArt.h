#pragma once
// Every name the game looks up in its art: the shell's (ShellArt.h) and, for each level, the
// engine's read from the level's tables and those of the level's own scripts (LevelArtNeeds.h).
// The game checks them when its art is loaded (pf::checkArtNeeds), so that art lacking one is
// refused at once, naming it.

#include <vector>

#include "Art.h"

std::vector<pf::ArtNeed> gameArtNeeds();
