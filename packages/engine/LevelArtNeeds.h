#pragma once
// The names the engine looks up in a level's art (Art.h's needs), read from the level's own
// starting tables: the stage clip's labels and shared parts, the strip and its items, the
// room views with their hotspots, the scene of each hotspot and the items lying in the room,
// the window's entries, and every place a drop rule tests (the scene or prop at its label,
// its hitMc and the children it shows).

#include <string>
#include <vector>

#include "Art.h"
#include "LevelEngine.h"

// `stage` is the path from the root symbol to the level's stage clip.
std::vector<pf::ArtNeed> levelArtNeeds(const LevelData& data, const std::string& stage);
