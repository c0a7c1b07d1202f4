// The art loader: what it reads, and the errors it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Art.h"
#include "Stage.h"

namespace {

std::string errorOf(const std::string& json) {
    try {
        pf::loadArtFromStrings({{"bad.json", json}});
    } catch (const pf::ArtError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(ArtLoader, ReadsSymbolsInlineChildrenAndExtends) {
    auto art = pf::loadArtFromStrings({{"a.json", R"({
      "stage": {"width": 640, "height": 480, "fps": 30, "root": "R"},
      "sounds": ["Button"],
      "symbols": {
        "Base": {"labels": {"PLAYPAGE": 1, "a1": 2}, "children": [{"name": "arrow", "draw": [{"rect": [0,0,5,5]}]}]},
        "R": {"extends": "Base", "labels": {"FinalPage": 3},
              "children": [{"name": "room", "frames": 2, "length": 2, "labels": {"x": 2},
                            "draw": [{"rect": [0,0,10,10], "fill": "#abc", "line": "#00000080", "text": "Hi"}]}]}
      }})"}});
    EXPECT_EQ(art->width, 640);
    EXPECT_EQ(art->fps, 30);
    const pf::Symbol& r = art->get("R");
    EXPECT_EQ(r.frames, 3);
    EXPECT_EQ(r.frameOfLabel("FinalPage"), 3);
    EXPECT_EQ(r.frameOfLabel("a1"), 2);
    ASSERT_EQ(r.children.size(), 2u);
    EXPECT_EQ(r.children[0].name, "arrow");
    EXPECT_EQ(r.children[0].to, 3);  // "all" frames of the symbol that extends
    EXPECT_EQ(r.children[1].from, 2);
    EXPECT_EQ(r.children[1].symbol->frames, 2);
    EXPECT_EQ(r.children[1].symbol->shapes[0].fill->r, 0xaa);
    EXPECT_EQ(r.children[1].symbol->shapes[0].line->a, 0x80);
}

TEST(ArtLoader, ErrorsNameTheFileAndThePlace) {
    const std::string stage = R"("stage": {"root": "R"}, )";
    struct Case {
        const char* what;
        std::string json;
        const char* expect;
    };
    const std::vector<Case> cases = {
        {"bad JSON", "{ \"stage\": ", "bad.json: not valid JSON"},
        {"no stage", R"({"symbols": {"R": {}}})", "no file gives the stage"},
        {"root missing", R"({"stage": {"root": "Q"}, "symbols": {"R": {}}})", "/stage/root: no symbol \"Q\""},
        {"unknown symbol", "{" + stage + R"("symbols": {"R": {"children": [{"name": "a", "symbol": "Nope"}]}}})",
         "bad.json: /symbols/R/children/0/symbol: unknown symbol \"Nope\""},
        {"duplicate name", "{" + stage + R"("symbols": {"B": {}, "R": {"frames": 3, "children": [
            {"name": "a", "symbol": "B", "frames": [1, 2]}, {"name": "a", "symbol": "B", "frames": [2, 3]}]}}})",
         "duplicate child name \"a\" on frame 2"},
        {"label out of range", "{" + stage + R"("symbols": {"R": {"frames": 2, "labels": {"a9": 9}}}})",
         "/symbols/R/labels/a9: frame 9 outside frames 1..2"},
        {"span out of range", "{" + stage + R"("symbols": {"B": {}, "R": {"frames": 2, "children": [
            {"name": "a", "symbol": "B", "frames": [1, 4]}]}}})", "span 1..4 outside frames 1..2"},
        {"malformed rect", "{" + stage + R"("symbols": {"R": {"draw": [{"rect": [0, 0, "w", 4]}]}}})",
         "/symbols/R/draw/0/rect/2: must be a number"},
        {"bad colour", "{" + stage + R"("symbols": {"R": {"draw": [{"rect": [0,0,1,1], "fill": "red"}]}}})",
         "/symbols/R/draw/0/fill: bad colour"},
        {"unknown key", "{" + stage + R"("symbols": {"R": {"lables": {}}}})", "/symbols/R/lables: unknown key"},
        {"self containing", "{" + stage + R"("symbols": {"R": {"children": [{"name": "a", "symbol": "R"}]}}})",
         "symbol contains itself"},
        {"mask child", "{" + stage + R"("symbols": {"R": {"mask": "win"}}})", "no child \"win\" to mask with"},
    };
    for (const auto& c : cases) {
        std::string err = errorOf(c.json);
        EXPECT_NE(err.find(c.expect), std::string::npos) << c.what << ": got \"" << err << "\"";
    }
}

TEST(ArtLoader, FoldersOverlaysAndMissingFiles) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("art-test-" + std::to_string(::getpid()));
    fs::create_directories(dir / "base");
    fs::create_directories(dir / "overlay");
    std::ofstream(dir / "base" / "a.json") << R"({"stage": {"root": "R"}, "symbols": {"R": {"children": [{"name": "lvl", "symbol": "L"}]}}})";
    std::ofstream(dir / "base" / "b.json") << R"({"symbols": {"L": {"draw": [{"rect": [0,0,1,1]}]}}})";
    std::ofstream(dir / "overlay" / "c.json") << R"({"symbols": {"L": {"draw": [{"rect": [0,0,9,9]}]}}})";
    auto base = pf::loadArt((dir / "base").string());
    EXPECT_EQ(base->get("L").shapes[0].rect.w, 1);
    auto over = pf::loadArtPaths({(dir / "base").string(), (dir / "overlay").string()});
    EXPECT_EQ(over->get("R").children[0].symbol->shapes[0].rect.w, 9);
    try {
        pf::loadArt((dir / "nothing").string());
        FAIL();
    } catch (const pf::ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("no such art file"), std::string::npos);
    }
    std::ofstream(dir / "base" / "d.json") << R"({"symbols": {"L": {}}})";
    try {
        pf::loadArt((dir / "base").string());
        FAIL();
    } catch (const pf::ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("d.json: /symbols/L: symbol defined twice"), std::string::npos) << e.what();
    }
    fs::remove_all(dir);
}

TEST(ArtLoader, TheGamesOwnArtLoads) {
    auto art = pf::loadArt(ESCAPE_ASSETS_DIR "/art");
    ASSERT_TRUE(art);
    pf::Stage stage(art);
    auto root = stage.createRoot();
    EXPECT_EQ(root->currentFrame(), 1);
}
