// The shell's side of the art: what MainClass looks up, screen by screen.
#include "ShellArt.h"

namespace {

const std::vector<std::string> kA1toA4{"a1", "a2", "a3", "a4"};
const std::vector<std::string> kA1toA5{"a1", "a2", "a3", "a4", "a5"};

struct Screen {
    const char* label;                  // of the root
    std::vector<std::string> children;  // placed on it
};

const std::vector<Screen> kScreens{
    {"a1", {"mainloadmc"}},
    {"a2", {"play_btn", "rateBtn"}},
    {"a3", {"PrivacyClip", "next_btns", "rateBtn"}},
    {"a4", {"L1", "L2", "L3", "L4"}},
    {"a5", {"StartGameMc", "Loadpan_mc", "nMc"}},
};

// Clips whose labels the shell binds or goes to.
const std::vector<std::pair<std::string, std::vector<std::string>>> kLabels{
    {"", kA1toA5},
    {"mainloadmc", kA1toA5},
    {"Loadpan_mc", kA1toA4},
    {"StartGameMc", kA1toA4},
    {"nMc", {"a1", "a2"}},
    {"nMc/ins", kA1toA4},
};

}  // namespace

std::string levelStagePath(int level) { return "StartGameMc/MainGameMc" + std::to_string(level); }

std::vector<pf::ArtNeed> shellArtNeeds() {
    std::vector<pf::ArtNeed> needs;
    for (const auto& [clip, labels] : kLabels)
        for (const auto& label : labels) needs.push_back({clip, label, ""});
    for (const Screen& s : kScreens) {
        for (const auto& child : s.children) needs.push_back({child, "", s.label});
        needs.push_back({"ext_level", "", s.label});  // the exit dialog, on every screen
    }
    needs.push_back({"ext_level/exYes", "", ""});
    needs.push_back({"ext_level/exNo", "", ""});
    needs.push_back({"nMc/ins", "", "a2"});
    // Each level's stage clip stands on the game clip's label of that level.
    for (int n = 1; n <= 4; ++n) needs.push_back({levelStagePath(n), "", kA1toA4[static_cast<std::size_t>(n - 1)]});
    return needs;
}
