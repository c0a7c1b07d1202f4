#include "LevelScripts.h"

#include <cstddef>

namespace scripts {

pf::ClipPtr tapped(const pf::MouseEvent& e) { return e.currentTarget ? e.currentTarget : e.target; }

std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }

int numberInName(const std::string& name) {
    if (name.size() < 2) return 0;
    int n = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

int numberInName(const pf::ClipPtr& clip) { return clip ? numberInName(clip->name()) : 0; }

bool hit(const LevelEngine& L, int f) { return L.HIT_ID_ARR.at(static_cast<std::size_t>(f)) == 1; }

void setHit(LevelEngine& L, int f) { L.HIT_ID_ARR.at(static_cast<std::size_t>(f)) = 1; }

bool taken(const LevelEngine& L, int item, int piece) {
    return L.OBJECTTAKE_ARR.at(static_cast<std::size_t>(item)).at(static_cast<std::size_t>(piece)) == 1;
}

pf::ClipPtr roomClip(const LevelEngine& L, int room) {
    pf::ClipPtr clip = L.ROOM_CLIP(room);
    if (!clip) throw pf::ClipError(L.GAME_LEVEL->path() + ": no child Clip" + std::to_string(room) + " on the frame shown");
    return clip;
}

pf::ClipPtr hotspot(const std::vector<pf::ClipPtr>& zoomClips, int n) { return zoomClips.at(static_cast<std::size_t>(n)); }

pf::ClipPtr zoomScene(const pf::ClipPtr& hotspot, int n) {
    return hotspot ? hotspot->findChild(numbered("m", n) + "_1") : nullptr;
}

pf::ClipPtr zoomSceneChild(const pf::ClipPtr& hotspot, int n, const std::string& name) {
    pf::ClipPtr s = zoomScene(hotspot, n);
    return s ? s->child(name) : nullptr;
}

}  // namespace scripts
