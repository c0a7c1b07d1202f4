#pragma once
// The names the engine looks up in a level's art (Art.h's needs), read from the level's own
// starting tables: the stage clip's labels and shared parts, the strip and its items, the
// room views with their hotspots, the scene of each hotspot and the items lying in the room,
// the window's entries, and every place a drop rule tests (the scene or prop at its label,
// its hitMc and the children it shows).
//
// What the tables do not name, the level's own scripts look up: the labels a room view's
// handlers bind and go to, the wheels, buttons and tiles of its puzzles, the clickmc a scene
// waits on, a hotspot's closed look m<N>_2, the pick-ups a scene offers. Each level declares
// those as a table of the clips its scripts drive (Level<N>::SCRIPT_ART, in
// Level<N>ArtNeeds.cpp), read here into needs alike.

#include <string>
#include <utility>
#include <vector>

#include "Art.h"
#include "LevelEngine.h"

// A clip that a level's own scripts drive: its path under the stage clip ("Clip1/m6/m6_1",
// "IN_WIN_PAN/in_2"), the labels a1 .. a<labels> that its handlers bind or go to, and per
// label the children that they find in it there ("": placed on some frame).
struct ScriptClip {
    std::string clip;
    int labels = 0;
    std::vector<std::pair<std::string, std::vector<std::string>>> children;
};
using ScriptArt = std::vector<ScriptClip>;

// prefix1 .. prefix<n>: the wheels, buttons or tiles of a puzzle, in a ScriptClip.
std::vector<std::string> series(const std::string& prefix, int n);

// `stage` is the path from the root symbol to the level's stage clip.
std::vector<pf::ArtNeed> levelArtNeeds(const LevelData& data, const std::string& stage);
// The names that the level's scripts look up, from its table.
std::vector<pf::ArtNeed> scriptArtNeeds(const ScriptArt& scripts, const std::string& stage);
