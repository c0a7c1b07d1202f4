// What the engine looks up in a level's art, derived from the level's starting tables.
#include "LevelArtNeeds.h"

#include <type_traits>
#include <variant>

namespace {

std::string num(const char* prefix, int n) { return prefix + std::to_string(n); }

struct Needs {
    const LevelData& d;
    std::string stage;
    std::vector<pf::ArtNeed> list;

    void add(const std::string& path, const std::string& label = "", const std::string& onLabel = "") {
        list.push_back({stage + "/" + path, label, onLabel});
    }

    // The room view (1..4) whose hotspot range holds zoom z, or 0.
    int roomOf(int z) const {
        for (std::size_t n = 1; n < d.ROOMS.size(); ++n)
            if (z >= d.ROOMS[n].first && z <= d.ROOMS[n].last) return static_cast<int>(n);
        return 0;
    }
    std::string hotspot(int room, int z) const { return num("Clip", room) + "/" + num("m", z); }
    // The scene of zoom z, as the open hotspot shows it; "" when z lies in no room view.
    std::string scene(int z) const {
        const int room = roomOf(z);
        return room ? hotspot(room, z) + "/" + num("m", z) + "_1" : "";
    }

    // A drop target tested in the scene of zoom z at `label` (the ghost over `area`).
    void zoomTarget(int z, const std::string& label, const std::string& area = "hitMc") {
        const std::string s = scene(z);
        if (s.empty()) return;
        add(s, label);
        add(s + "/" + area, "", label);
    }
    // A child the rule shows or plays in a scene or entry at `label`.
    void shown(const std::string& in, const std::string& child, const std::string& label,
               const std::string& childLabel = "") {
        if (in.empty()) return;
        add(in + "/" + child, childLabel, label);
    }
    // A room prop m<prop> of the room view on stage frame `frame`, tested at `label`.
    void propTarget(int frame, int prop, const std::string& label) {
        const std::string m = hotspot(frame - 1, prop);
        add(m, label);
        add(m + "/hitMc", "", label);
    }
    void windowTarget(int entry, const std::string& label) {
        const std::string in = "IN_WIN_PAN/" + num("in_", entry);
        add(in, label);
        add(in + "/hitMc", "", label);
    }

    void rule(int item, const DropRule& r) {
        std::visit([&](const auto& x) { ruleOf(item, x); }, r);
    }
    void ruleOf(int, const NoDrop&) {}
    void ruleOf(int, const ZoomDrop& r) {
        for (std::size_t j = 1; j < r.hit.size(); ++j) zoomTarget(r.zoom[j], r.label[j]);
    }
    void ruleOf(int, const RoomDrop& r) {
        for (std::size_t j = 1; j < r.hit.size(); ++j) propTarget(r.frame[j], r.prop[j], r.label[j]);
    }
    void ruleOf(int, const GatedRoomDrop& r) {
        for (std::size_t j = 1; j < r.hit.size(); ++j) propTarget(r.frame[j], r.prop[j], r.label[j]);
    }
    void ruleOf(int, const PieceDrop& r) {
        for (std::size_t j = 1; j < r.slotHit.size(); ++j) {
            zoomTarget(r.zoom[j], r.label[j]);
            shown(scene(r.zoom[j]), r.prefix[j] + std::to_string(j), r.label[j]);
        }
    }
    void ruleOf(int item, const SubClipDrop& r) {
        for (std::size_t j = 1; j < r.hit.size(); ++j) {
            zoomTarget(r.zoom[j], r.label[j]);
            shown(scene(r.zoom[j]), num("s_", item), r.label[j], r.subLabel[j]);
        }
    }
    void ruleOf(int item, const HitAreaDrop& r) {
        for (std::size_t j = 1; j < r.hit.size(); ++j) {
            zoomTarget(r.zoom[j], r.label[j], num("hitMc", r.area[j]));
            shown(scene(r.zoom[j]), num("s_", item), r.label[j], r.subLabel[j]);
        }
    }
    void ruleOf(int item, const GroupDrop& r) {
        for (std::size_t j = 1; j < r.hit.size(); ++j) {
            zoomTarget(r.zoom[j], r.label[j]);
            shown(scene(r.zoom[j]), num("s_", item), r.label[j]);
        }
    }
    void ruleOf(int, const WindowDrop& r) {
        for (std::size_t j = 1; j < r.hit.size(); ++j) windowTarget(r.entry[j], r.label[j]);
    }
    void ruleOf(int item, const WindowGroupDrop& r) {
        for (std::size_t j = 1; j < r.hit.size(); ++j) {
            windowTarget(r.entry[j], r.label[j]);
            shown("IN_WIN_PAN/" + num("in_", r.entry[j]), num("s_", item), r.label[j]);
        }
    }
    void ruleOf(int, const TwoPlaceDrop& r) {
        for (std::size_t j = 1; j < r.winHit.size(); ++j) windowTarget(r.entry[j], r.winLabel[j]);
        if (r.p4 == 1)
            for (std::size_t j = 1; j < r.zoomHit.size(); ++j) zoomTarget(r.zoom[j], r.zoomLabel[j]);
    }
    void ruleOf(int, const ZoomOrRoomDrop& r) {
        for (std::size_t j = 1; j < r.roomHit.size(); ++j) propTarget(r.frame[j], r.prop[j], r.roomLabel[j]);
        if (r.p4 == 1)
            for (std::size_t j = 1; j < r.zoomHit.size(); ++j) zoomTarget(r.zoom[j], r.zoomLabel[j]);
    }
};

}  // namespace

std::vector<pf::ArtNeed> levelArtNeeds(const LevelData& d, const std::string& stage) {
    Needs n{d, stage, {}};
    for (const char* label : {"PLAYPAGE", "a1", "a2", "a3", "a4", "FinalPage"}) n.list.push_back({stage, label, ""});
    // The shared parts of the stage clip.
    for (const char* part : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn", "CloseBtn", "HOME_BTN", "HINT_BTN", "HomeMc",
                             "watch_vid", "popUp", "Scoretxt", "TimeTxt", "called"})
        n.add(part);
    // The buttons of the home and hint dialogs and of the network pop-up, and the top bar.
    for (const char* part : {"HomeMc/hmeYesBtn", "HomeMc/hmeNoBtn", "watch_vid/vid_Btn", "watch_vid/vidNo_Btn", "popUp/okBtn",
                             "TopBar"})
        n.add(part);
    for (const char* part : {"Play_level", "LOADBTN", "rateBtn"}) n.add(part, "", "PLAYPAGE");
    for (const char* part : {"total_txt", "again_btn", "NextLevel"}) n.add(part, "", "FinalPage");
    // The strip: its arrows, a marker for each place and the items with their counts.
    n.add("PAN_MC/LEFTARR");
    n.add("PAN_MC/RIGHTARR");
    for (int k = 0; k < d.GME_TOTAL; ++k) n.add(num("PAN_MC/CONT_MC/nn", k));
    for (int item = 1; item <= d.GME_TOTAL; ++item) {
        const std::string md = num("PAN_MC/CONT_MC/md", item);
        n.add(md);
        if (static_cast<std::size_t>(item) < d.OBJECTTAKE_ARR.size() && d.OBJECTTAKE_ARR[static_cast<std::size_t>(item)].size() > 2)
            n.add(md + "/stxt");
    }
    // The room views: each on its stage label, its hotspots with their scenes, its items.
    for (std::size_t room = 1; room < d.ROOMS.size(); ++room) {
        const RoomView& rv = d.ROOMS[room];
        const int r = static_cast<int>(room);
        n.add(num("Clip", r), "", num("a", r));
        for (int z = rv.first; z <= rv.last; ++z) n.add(n.hotspot(r, z) + "/" + num("m", z) + "_1", "", "a2");
        for (int item : rv.items) n.add(num("Clip", r) + "/" + num("obj", item) + "_0");
        for (std::size_t i = 0; i < rv.pieceItems.size() && i < rv.pieces.size(); ++i)
            for (int k : rv.pieces[i]) n.add(num("Clip", r) + "/" + num("obj", rv.pieceItems[i]) + "_" + std::to_string(k));
    }
    // The window: closed on "empty", entry K on its frame.
    n.add("IN_WIN_PAN", "empty");
    for (int k = 1; static_cast<std::size_t>(k) < d.GME_IN_WIN_ARR.size(); ++k)
        n.add(num("IN_WIN_PAN/in_", k), "", num("a", k));
    for (std::size_t item = 1; item < d.OBJECT_PROC_ARR.size(); ++item)
        n.rule(static_cast<int>(item), d.OBJECT_PROC_ARR[item]);
    return n.list;
}

std::vector<std::string> series(const std::string& prefix, int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back(num(prefix.c_str(), i));
    return names;
}

std::vector<pf::ArtNeed> scriptArtNeeds(const ScriptArt& scripts, const std::string& stage) {
    std::vector<pf::ArtNeed> list;
    for (const ScriptClip& c : scripts) {
        const std::string path = stage + "/" + c.clip;
        if (c.labels == 0 && c.children.empty()) list.push_back({path, "", ""});
        for (int k = 1; k <= c.labels; ++k) list.push_back({path, num("a", k), ""});
        for (const auto& [label, names] : c.children)
            for (const std::string& name : names) list.push_back({path + "/" + name, "", label});
    }
    return list;
}
