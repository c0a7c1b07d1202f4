// Small helpers shared by the room-view scripts of every level: the tapped clip, numbered
// clip names, the hit and pick-up flags, and the hotspots with their zoom scenes m<n>_1.
//
// The flag helpers check their index (.at()), so a script that names a flag or an item the
// level's tables lack fails with std::out_of_range rather than reading past the table.
#pragma once

#include <string>
#include <vector>

#include "Clip.h"
#include "LevelEngine.h"

namespace scripts {

// The clip a tap handler answers for: the clip whose listener runs, else the clip under the finger.
pf::ClipPtr tapped(const pf::MouseEvent& e);

// A clip or flag name: the prefix followed by the number ("m", 7 -> "m7").
std::string numbered(const std::string& prefix, int n);

// The number after the first letter of a clip's name ("c17" -> 17); 0 when no digits follow or anything else does.
int numberInName(const std::string& name);

// The same for a clip: the number in its name, 0 for a null clip.
int numberInName(const pf::ClipPtr& clip);

// Hit flag f is set (HIT_ID_ARR[f] is 1).
bool hit(const LevelEngine& L, int f);

// Sets hit flag f (HIT_ID_ARR[f] = 1).
void setHit(LevelEngine& L, int f);

// Piece `piece` of item `item` has been picked up (OBJECTTAKE_ARR[item][piece] is 1).
bool taken(const LevelEngine& L, int item, int piece = 1);

// Clip<room> of the level's stage clip; a clear error naming the art when the frame shown lacks it.
pf::ClipPtr roomClip(const LevelEngine& L, int room);

// The hotspot m<n> a level keeps in its Z_CLIP[n] (null until its binder ran).
pf::ClipPtr hotspot(const std::vector<pf::ClipPtr>& zoomClips, int n);

// The zoom scene m<n>_1 inside the opened hotspot m<n>; null for a null hotspot or a closed one.
pf::ClipPtr zoomScene(const pf::ClipPtr& hotspot, int n);

// The child `name` of the hotspot's zoom scene; null while the scene is not shown.
pf::ClipPtr zoomSceneChild(const pf::ClipPtr& hotspot, int n, const std::string& name);

}  // namespace scripts
