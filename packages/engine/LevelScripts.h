// Small helpers shared by the room-view scripts of every level and by the kit: the tapped
// clip and numbered clip names. The flags, the hotspots and their scenes are the kit's
// (RoomKit.h).
#pragma once

#include <string>

#include "Clip.h"

namespace scripts {

// The clip a tap handler answers for: the clip whose listener runs, else the clip under the finger.
pf::ClipPtr tapped(const pf::MouseEvent& e);

// A clip or flag name: the prefix followed by the number ("m", 7 -> "m7").
std::string numbered(const std::string& prefix, int n);

// The number after the first letter of a clip's name ("c17" -> 17); 0 when no digits follow or anything else does.
int numberInName(const std::string& name);

// The same for a clip: the number in its name, 0 for a null clip.
int numberInName(const pf::ClipPtr& clip);

}  // namespace scripts
