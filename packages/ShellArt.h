#pragma once
// The names the shell looks up in the root art (Art.h's needs): the root's screens and the
// children it drives on each, the labels it binds, and where each level's stage clip stands.

#include <string>
#include <vector>

#include "Art.h"

std::vector<pf::ArtNeed> shellArtNeeds();
// The path from the root symbol to level `level`'s stage clip.
std::string levelStagePath(int level);
