// The art check on small screens: each fault is found and named, and the sound screen passes.
#include <gtest/gtest.h>

#include "ArtCheck.h"

namespace {

using namespace artcheck;

// A room with a hotspot, an arrow, a caption, a titled tile and a hint; the faults are switched on
// by frame: 1 none, 2 the arrow over the hotspot, 3 a caption too long for its box, 4 a dark
// title on the dark tile, 5 the hotspot under the phone banner, 6 the hint under a fill drawn
// after it. (Frames 3 to 6 keep the long caption and 4 to 6 the dark title: each case looks
// for its own fault among the others.)
const char* kArt = R"JSON({
  "stage": {"width": 800, "height": 600, "fps": 24, "root": "Root"},
  "symbols": {
    "Arrow": {"draw": [{"rect": [0, 0, 50, 80], "fill": "#8fc1e3", "text": "<", "size": 30, "color": "#1e1408"}]},
    "Hotspot": {"draw": [{"rect": [0, 0, 120, 100], "fill": "#6b4a2a"}]},
    "Root": {
      "frames": 6,
      "autoplay": false,
      "draw": [
        {"rect": [0, 0, 800, 600], "fill": "#2b2420", "hit": false},
        {"rect": [300, 400, 200, 30], "text": "a box", "size": 18, "color": "#ffffff", "hit": false, "frames": [1, 2]},
        {"rect": [300, 400, 200, 30], "text": "a box with a very long caption", "size": 18, "color": "#ffffff", "hit": false, "frames": [3, 6]},
        {"rect": [500, 100, 150, 60], "fill": "#3a3530", "hit": false},
        {"rect": [500, 115, 150, 30], "text": "LAMP", "size": 18, "color": "#f3d27a", "hit": false, "frames": [1, 3]},
        {"rect": [500, 115, 150, 30], "text": "LAMP", "size": 18, "color": "#5a4a3a", "hit": false, "frames": [4, 6]},
        {"rect": [300, 500, 300, 30], "text": "Tap the cells", "size": 18, "color": "#ffffff", "hit": false},
        {"rect": [300, 490, 300, 40], "fill": "#445566", "hit": false, "frames": 6}
      ],
      "children": [
        {"name": "hotspot", "symbol": "Hotspot", "at": [100, 200], "frames": [1, 4]},
        {"name": "hotspot", "symbol": "Hotspot", "at": [100, 10], "frames": 5},
        {"name": "hotspot", "symbol": "Hotspot", "at": [100, 200], "frames": 6},
        {"name": "arrow", "symbol": "Arrow", "at": [700, 240], "frames": 1},
        {"name": "arrow", "symbol": "Arrow", "at": [80, 240], "frames": [2, 6]}
      ]
    }
  }
})JSON";

struct Screen {
    pf::Stage stage{pf::loadArtFromStrings({{"fixture.json", kArt}})};
    pf::ClipPtr root = stage.createRoot();
    explicit Screen(int frame) {
        root->gotoAndStop(frame);
        for (const char* name : {"hotspot", "arrow"})
            root->child(name)->on(pf::MouseEv::Tap, "t", [](const pf::MouseEvent&) {});
    }
    std::vector<Offence> check(const Options& o = {}) {
        static Measurer m;
        return checkScreen(stage, m, o);
    }
};

std::string list(const std::vector<Offence>& v) {
    std::string s;
    for (const auto& o : v) s += "  " + o.kind + ": " + o.what + "\n";
    return s;
}

// A frame of a fixture and what the check must find there.
struct Case {
    int frame;
    const char* kind;   // "" : the sound screen
    const char* names;  // a part of the message
};

// A frame of a fixture either sound (kind "": nothing found) or showing an offence of that
// kind whose text holds `names`.
void expectFound(const std::vector<Offence>& found, int frame, const char* kind, const char* names) {
    if (*kind == '\0') {
        EXPECT_TRUE(found.empty()) << "frame " << frame << ":\n" << list(found);
        return;
    }
    bool seen = false;
    for (const auto& o : found) seen = seen || (o.kind == kind && o.what.find(names) != std::string::npos);
    EXPECT_TRUE(seen) << "frame " << frame << ": no " << kind << " \"" << names << "\" in\n" << list(found);
}

// A close-up's panel with a tile, a caption, a note and a clock's hand; the faults of the rules
// that look at a text's whole ink, at frames and at sizes are switched on by frame: 1 none,
// 2 a strip drawn after the caption that meets only the foot of its letters, 3 a note written
// over the caption, 4 a tile's name wider than the tile and a drawer hanging below the panel,
// 5 a label scaled down under the size a player reads. The clock's hand (one bar starting on the
// other) and the panel's outline (half of its line outside the panel) are no faults.
const char* kFrames = R"JSON({
  "stage": {"width": 800, "height": 600, "fps": 24, "root": "Root"},
  "symbols": {
    "Tile": {"draw": [{"rect": [0, 0, 70, 70], "fill": "#f06292", "line": "#1e1408", "lw": 2}]},
    "NamedTile": {"extends": "Tile",
                  "draw": [{"rect": [-20, 25, 110, 20], "text": "CRYSTAL", "size": 18, "color": "#1e1408", "hit": false}]},
    "Drawer": {"draw": [{"rect": [0, 0, 120, 80], "fill": "#6b4a2a", "line": "#1e1408", "lw": 2}]},
    "Note": {"draw": [{"rect": [120, 200, 360, 30], "text": "The bolt comes free", "size": 18, "color": "#f3d27a", "hit": false}]},
    "Label": {"draw": [{"rect": [0, 0, 160, 40], "text": "tiny", "size": 20, "color": "#ffffff", "hit": false}]},
    "Root": {
      "frames": 5,
      "autoplay": false,
      "draw": [
        {"rect": [0, 0, 800, 600], "fill": "#2b2420", "hit": false},
        {"rect": [100, 100, 400, 250], "fill": "#3a3530", "line": "#1e1408", "lw": 4, "hit": false},
        {"rect": [600, 100, 10, 60], "fill": "#f3e9d2", "hit": false},
        {"rect": [600, 150, 50, 10], "fill": "#f3e9d2", "hit": false},
        {"rect": [120, 290, 360, 30], "text": "Tap the cells", "size": 18, "color": "#ffffff", "hit": false},
        {"rect": [120, 200, 360, 30], "text": "Two locks hold the door", "size": 18, "color": "#ffffff", "hit": false, "frames": 3},
        {"rect": [120, 250, 360, 11], "text": "eleven", "size": 11, "color": "#ffffff", "hit": false},
        {"rect": [110, 314, 380, 20], "fill": "#445566", "hit": false, "frames": 2}
      ],
      "children": [
        {"name": "tile", "symbol": "Tile", "at": [130, 120], "frames": [1, 3]},
        {"name": "tile", "symbol": "NamedTile", "at": [130, 120], "frames": 4},
        {"name": "tile", "symbol": "Tile", "at": [130, 120], "frames": 5},
        {"name": "note", "symbol": "Note", "at": [0, 0], "frames": 3},
        {"name": "drawer", "symbol": "Drawer", "at": [380, 300], "frames": 4},
        {"name": "small", "symbol": "Label", "at": [300, 150], "scale": [0.5, 0.5], "frames": 5}
      ]
    }
  }
})JSON";

struct FramedScreen {
    pf::Stage stage{pf::loadArtFromStrings({{"frames.json", kFrames}})};
    pf::ClipPtr root = stage.createRoot();
    explicit FramedScreen(int frame) { root->gotoAndStop(frame); }
    std::vector<Offence> check(const Options& o = {}) {
        static Measurer m;
        return checkScreen(stage, m, o);
    }
};

}  // namespace

TEST(ArtCheck, TextsOverTextsOutsideTheirFramesAndTooSmall) {
    for (const Case& c : {
             Case{1, "", ""},
             Case{2, "hidden", "\"Tap the cells\" of root [Root frame 2] is touched at its edge by root [Root frame 2]"},
             Case{3, "text over text",
                  "\"Two locks hold the door\" of root [Root frame 3] lies under \"The bolt comes free\" of root/note [Note frame 1]"},
             Case{4, "outside", "\"CRYSTAL\" of root/tile [NamedTile frame 1] reaches out of its frame, a panel of its own, by "},
             Case{4, "outside", "root/drawer [Drawer frame 1] reaches out of its frame, a panel of root [Root], by 30 below"},
             Case{5, "too small", "\"tiny\" of root/small [Label frame 1] is drawn at 10.0 px (size 20.0 at a scale of 0.5)"},
         }) {
        FramedScreen s(c.frame);
        auto found = s.check();
        expectFound(found, c.frame, c.kind, c.names);
        if (*c.kind != '\0') {
            EXPECT_EQ(found.size(), c.frame == 4 ? 2u : 1u) << "frame " << c.frame << ":\n" << list(found);
        }
    }
}

// A passing frame is judged for what lies over a text alone; an allowed cover lets a text over
// a text pass as it lets a cover of a tap pass.
TEST(ArtCheck, APassingFrameAndAnAllowedCoverOfAText) {
    Options passing;
    passing.passing = true;
    ASSERT_EQ(FramedScreen(3).check(passing).size(), 1u) << list(FramedScreen(3).check(passing));
    EXPECT_EQ(FramedScreen(3).check(passing)[0].kind, "text over text");
    EXPECT_EQ(FramedScreen(2).check(passing).size(), 1u) << list(FramedScreen(2).check(passing));
    for (int frame : {4, 5}) EXPECT_TRUE(FramedScreen(frame).check(passing).empty()) << list(FramedScreen(frame).check(passing));

    Options allowed;
    allowed.allowed = {{"root/note", "root", false, "the note is meant to cover the caption"}};
    EXPECT_TRUE(FramedScreen(3).check(allowed).empty()) << list(FramedScreen(3).check(allowed));
}

TEST(ArtCheck, FindsEachFaultAndNamesIt) {
    for (const Case& c : {
             Case{1, "", ""},
             Case{2, "covered", "root/hotspot [Hotspot frame 1] is covered by root/arrow [Arrow frame 1] at ("},
             Case{3, "overflow", "\"a box with a very long caption\" of root [Root frame 3] is "},
             Case{4, "contrast", "\"LAMP\" of root [Root frame 4] has a contrast of 1."},
             Case{5, "banner", "root/hotspot [Hotspot frame 1] takes taps under the phone banner"},
             Case{6, "hidden", "\"Tap the cells\" of root [Root frame 6] is drawn over by root [Root frame 6]"},
         }) {
        Screen s(c.frame);
        expectFound(s.check(), c.frame, c.kind, c.names);
    }
}

TEST(ArtCheck, AnAllowedCoverIsNoFaultAndAWhollyAllowanceNeedsAWholeCover) {
    Options partly;
    partly.allowed = {{"root/arrow", "root/hotspot", false, "the arrow is meant to lie over it"}};
    EXPECT_TRUE(Screen(2).check(partly).empty()) << list(Screen(2).check(partly));

    Options wholly;
    wholly.allowed = {{"root/arrow", "root/hotspot", true, "only when nothing of it is left to tap"}};
    ASSERT_EQ(Screen(2).check(wholly).size(), 1u);
    EXPECT_EQ(Screen(2).check(wholly)[0].kind, "covered");
}

TEST(ArtCheck, PathPatterns) {
    struct Case {
        const char* pattern;
        const char* path;
        bool match;
    };
    for (const Case& c : {Case{"**/Clip?/m*/m*_1", "root/S/MainGameMc1/Clip2/m5/m5_1", true},
                          Case{"**/Clip?/m*/m*_1", "root/S/MainGameMc1/Clip2/m5/m5_1/x", false},
                          Case{"**/Clip?/**", "root/S/MainGameMc1/Clip2/m5/m5_1/x", true},
                          Case{"**/Clip?/**", "root/S/MainGameMc1/Clip2", true},
                          Case{"root/**", "root", true}, Case{"root/*", "root/a/b", false},
                          Case{"**/HomeMc", "root/S/MainGameMc3/HomeMc", true}}) {
        EXPECT_EQ(globMatch(c.pattern, c.path), c.match) << c.pattern << " on " << c.path;
    }
}

TEST(ArtCheck, ContrastIsTheUsualRatio) {
    EXPECT_NEAR(contrast({0, 0, 0, 255}, {255, 255, 255, 255}), 21.0, 0.01);
    EXPECT_NEAR(contrast({255, 255, 255, 255}, {255, 255, 255, 255}), 1.0, 0.01);
    EXPECT_NEAR(contrast({0x77, 0x77, 0x77, 255}, {255, 255, 255, 255}), 4.48, 0.02);
}
