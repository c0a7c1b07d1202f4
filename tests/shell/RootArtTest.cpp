// The root art holds what the shell drives: its labels, its children and their stacking.
#include "ShellHarness.h"

namespace shelltest {
namespace {

std::vector<std::string> labelsOf(const pf::Symbol& s) {
    std::vector<std::string> out;
    for (const auto& [name, frame] : s.labels) out.push_back(name);
    return out;
}

const std::vector<std::string> kA1toA4{"a1", "a2", "a3", "a4"};
const std::vector<std::string> kA1toA5{"a1", "a2", "a3", "a4", "a5"};

// The art on a bare stage, with no game driving it.
struct Bare {
    pf::Stage stage{testArt()};
    pf::ClipPtr root = stage.createRoot();
    pf::ClipPtr clip(const std::string& path) { return root->descendant(path); }
};

TEST(RootArt, EveryScreenHoldsTheChildrenTheShellUses) {
    Bare h;
    const pf::Art& art = h.stage.art();
    const pf::Symbol& root = art.get(art.root);
    EXPECT_EQ(labelsOf(root), kA1toA5);
    struct Screen {
        const char* label;
        std::vector<std::string> children;
    };
    const std::vector<Screen> screens{
        {"a1", {"mainloadmc"}},
        {"a2", {"play_btn", "rateBtn"}},
        {"a3", {"PrivacyClip", "next_btns", "rateBtn"}},
        {"a4", {"L1", "L2", "L3", "L4"}},
        {"a5", {"StartGameMc", "Loadpan_mc", "nMc"}},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.label);
        h.root->gotoAndStop(s.label);
        for (const auto& name : s.children) EXPECT_TRUE(h.root->hasChild(name)) << name;
        // The exit dialog is there on every screen, parked off screen and above everything.
        pf::ClipPtr dialog = h.root->child("ext_level");
        EXPECT_EQ(h.root->childIndex(*dialog), h.root->numChildren() - 1);
        EXPECT_TRUE(dialog->hasChild("exYes"));
        EXPECT_TRUE(dialog->hasChild("exNo"));
    }
    EXPECT_EQ(h.clip("ext_level")->y, -800);
    // The loading panel and the overlay lie over the game clip.
    pf::ClipPtr game = h.clip("StartGameMc");
    EXPECT_GT(h.root->childIndex(*h.clip("Loadpan_mc")), h.root->childIndex(*game));
    EXPECT_GT(h.root->childIndex(*h.clip("nMc")), h.root->childIndex(*game));
}

TEST(RootArt, TheAnimationsCarryTheirLabelsAndTheGameClipHoldsOneLevelPerFrame) {
    Bare h;
    const pf::Art& art = h.stage.art();
    EXPECT_EQ(labelsOf(art.get("LoadingAnim")), kA1toA5);
    const pf::Symbol& panel = art.get("LoadPanel");
    EXPECT_EQ(labelsOf(panel), kA1toA4);
    // Going to the background pauses the panel over frames 2 to 75 of its "a3" stretch.
    EXPECT_LE(*panel.frameOfLabel("a3"), 3);
    EXPECT_GE(*panel.frameOfLabel("a4"), 76);
    EXPECT_EQ(labelsOf(art.get("LevelEndAnim")), kA1toA4);
    EXPECT_EQ(labelsOf(art.get("LevelEndOverlay")), (std::vector<std::string>{"a1", "a2"}));

    h.root->gotoAndStop("a5");
    pf::ClipPtr game = h.clip("StartGameMc");
    EXPECT_EQ(labelsOf(game->symbol()), kA1toA4);
    for (int n = 1; n <= 4; ++n) {
        game->gotoAndStop(n);
        EXPECT_TRUE(game->hasChild("MainGameMc" + std::to_string(n))) << n;
    }
    pf::ClipPtr overlay = h.clip("nMc");
    overlay->gotoAndStop("a2");
    EXPECT_TRUE(overlay->hasChild("ins"));
}

}  // namespace
}  // namespace shelltest
