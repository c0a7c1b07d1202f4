// The art loader: what it reads, and the errors it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Art.h"
#include "Stage.h"

namespace {

// Loads the text as a single file called bad.json, which is why the expected messages start with
// that name. An empty result means that it loaded; an exception other than ArtError passes through
// and fails the test.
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
    // R states no frame count of its own; 3 is the frame of its highest label, FinalPage.
    EXPECT_EQ(r.frames, 3);
    EXPECT_EQ(r.frameOfLabel("FinalPage"), 3);
    // This label is written only in Base, so finding it here shows that labels are inherited along
    // with R's own.
    EXPECT_EQ(r.frameOfLabel("a1"), 2);
    // The inherited child comes before R's own: arrow is 0 and room is 1.
    ASSERT_EQ(r.children.size(), 2u);
    EXPECT_EQ(r.children[0].name, "arrow");
    EXPECT_EQ(r.children[0].to, 3);  // "all" frames of the symbol that extends
    // For a child written in place, "frames" says where the parent places it, here from frame 2,
    // while "length" gives the frame count of the child's own symbol, checked on the next line.
    EXPECT_EQ(r.children[1].from, 2);
    EXPECT_EQ(r.children[1].symbol->frames, 2);
    // The short form doubles each digit, so "#abc" has a red of 0xaa. In the eight-digit form the
    // last two digits are the alpha, 0x80 in "#00000080".
    EXPECT_EQ(r.children[1].symbol->shapes[0].fill->r, 0xaa);
    EXPECT_EQ(r.children[1].symbol->shapes[0].line->a, 0x80);
}

TEST(ArtLoader, ErrorsNameTheFileAndThePlace) {
    // The text ends in a comma so that a case can go on with its symbols; each case supplies the
    // outer braces itself.
    const std::string stage = R"("stage": {"root": "R"}, )";
    struct Case {
        const char* what;
        std::string json;
        const char* expect;
    };
    // Each expected text is only a fragment of the message. For the duplicate name, the spans 1..2
    // and 2..3 meet on frame 2, and that is the frame the error must name.
    const std::vector<Case> cases = {
        {"bad JSON", "{ \"stage\": ", "bad.json: /stage: not valid JSON at byte "},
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
        // If a faulty file loads after all, err is empty and no fragment is found in it, so the
        // case fails without a separate check.
        std::string err = errorOf(c.json);
        EXPECT_NE(err.find(c.expect), std::string::npos) << c.what << ": got \"" << err << "\"";
    }
}

// Crafted files that once crashed the loader or were read wrongly: each now gives the
// loader's own error, naming the file and the place.
TEST(ArtLoader, CraftedFilesGiveAnErrorNeverACrashOrAWrongValue) {
    // Unlike the stage text of the test above, this one already opens the outer object and
    // "symbols", so a case ends with two extra closing braces.
    const std::string stage = R"({"stage": {"root": "R"}, "symbols": {)";
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Symbols S0 .. S(n-1), each extending the next; R extends S0.
    auto extendsChain = [&](int n) {
        // For n = 2 this gives R extending S0, S0 extending S1, and an empty S1. The last symbol
        // extends nothing, so the chain is long but neither broken nor circular.
        std::string t = stage + R"("R": {"extends": "S0"})";
        for (int i = 0; i < n; ++i)
            t += ",\"S" + std::to_string(i) + "\": {" +
                 (i + 1 < n ? "\"extends\": \"S" + std::to_string(i + 1) + "\"" : std::string()) + "}";
        return t + "}}";
    };
    // Symbols each placing the next as a named child.
    auto childChain = [&](int n) {
        // Built like the chain above, but through children: R places S0, S0 places S1, and so on,
        // each under the name "c", which may repeat because each one has a different parent.
        std::string t = stage + R"("R": {"children": [{"name": "c", "symbol": "S0"}]})";
        for (int i = 0; i < n; ++i)
            t += ",\"S" + std::to_string(i) + "\": {" +
                 (i + 1 < n ? "\"children\": [{\"name\": \"c\", \"symbol\": \"S" + std::to_string(i + 1) + "\"}]"
                            : std::string()) +
                 "}";
        return t + "}}";
    };
    // Children written in place, each inside the previous.
    auto inlineChain = [&](int n) {
        // Each of the n openings starts an object and its list of children, and each "]}" closes
        // one such pair around the innermost child. The nesting is in the JSON text itself, not in
        // references between symbols.
        return stage + R"("R": {"children": [)" + repeat(R"({"name": "c", "children": [)", n) + R"({"name": "c"})" +
               repeat("]}", n) + "]}}}";
    };
    // R is level 1 and S0 level 2, so S62 is level 64, the last one allowed, and S63 is the first
    // too deep. That is why a chain of 63 loads, a chain of 64 fails, and the long chains are
    // reported at S63. For children in place the same level is R followed by 64 steps of
    // "/children/0".
    const std::string tooDeep = "symbols nested too deep: more than 64 levels";
    struct Case {
        const char* what;
        std::string json;
        std::string expect;  // "" : loads
    };
    // Several numbers are picked to look harmless once cut short: 4294967297 is 2^32 + 1 and would
    // become 1 in 32 bits, 4294967298 would become 2 and make a valid span, and 2^64 - 1 read as
    // signed is -1. The loader must refuse them by their full value. 1e400 lies beyond the largest
    // double, about 1.8e308; it appears twice, once for the place named and once for the parser's
    // own words.
    const std::vector<Case> cases = {
        {"10,000 symbols each extending the next", extendsChain(10000), "bad.json: /symbols/S63: " + tooDeep},
        {"5,000 named children each inside the previous", childChain(5000), "bad.json: /symbols/S63: " + tooDeep},
        {"5,000 children in place each inside the previous", inlineChain(5000),
         "bad.json: /symbols/R" + repeat("/children/0", 64) + ": " + tooDeep},
        {"as deep as allowed", extendsChain(63), ""},
        {"one level more", extendsChain(64), tooDeep},
        {"a number beyond a double", stage + R"("R": {"frames": 1e400}}})",
         "bad.json: /symbols/R/frames: not valid JSON at byte "},
        {"the library's own words kept", stage + R"("R": {"frames": 1e400}}})", "number overflow"},
        {"deep lists where a shape goes", stage + R"("R": {"draw": )" + repeat("[", 100000) + repeat("]", 100000) + "}}}",
         "/symbols/R/draw/0: a shape must be an object"},
        {"deep lists under a key nobody reads", R"({"stage": {"root": "R", "x": )" + repeat("[", 100000) +
                                                    repeat("]", 100000) + R"(}, "symbols": {"R": {}}})", ""},
        {"a frame count past 2^32", stage + R"("R": {"length": 4294967297}}})",
         "/symbols/R/length: must be a whole number of frames, 1 to 50000"},
        {"a frame count past the largest", stage + R"("R": {"frames": 2000000000}}})",
         "/symbols/R/frames: must be a whole number of frames, 1 to 50000"},
        {"a label past int", stage + R"("R": {"labels": {"a1": 99999999999}}}})", "/symbols/R/labels/a1: a label names"},
        {"a stop of 2^64-1", stage + R"("R": {"stops": [18446744073709551615]}}})", "/symbols/R/stops/0: must be a frame"},
        {"a sound's frame past int", stage + R"("R": {"sounds": {"99999999999": "Button"}}}})",
         "/symbols/R/sounds/99999999999: the key must be a frame number"},
        {"a span past int", stage + R"("B": {}, "R": {"children": [{"name": "a", "symbol": "B", "frames": [1, 4294967298]}]}}})",
         "/symbols/R/children/0/frames: span must be [from, to]"},
        {"a shape's span of -2^63", stage + R"("R": {"draw": [{"rect": [0,0,1,1], "frames": -9223372036854775808}]}}})",
         "/symbols/R/draw/0/frames: frames are numbered from 1"},
        {"fps below 1", R"({"stage": {"root": "R", "fps": 0.001}, "symbols": {"R": {}}})",
         "/stage/fps: must be between 1 and 240"},
        {"a text size past reason", stage + R"("R": {"draw": [{"rect": [0,0,1,1], "size": 1e300}]}}})",
         "/symbols/R/draw/0/size: must be between 0 and 1000"},
        {"a position past reason", stage + R"("B": {}, "R": {"children": [{"name": "a", "symbol": "B", "at": [1e300, 0]}]}}})",
         "/symbols/R/children/0/at: [x, y] must lie between"},
        {"a misspelt key of a child written in place", stage + R"("R": {"children": [{"name": "a", "hiden": true}]}}})",
         "/symbols/R/children/0/hiden: unknown key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err = errorOf(c.json);
        // The cases that must load need a comparison of their own: searching for an empty text
        // succeeds in any string, so an unexpected error would pass. The cut to 400 characters
        // affects only what is printed; the path expected for the children in place alone has 64
        // times 11, or 704, characters after the symbol's name.
        if (c.expect.empty()) EXPECT_EQ(err, "");
        else EXPECT_NE(err.find(c.expect), std::string::npos) << "got \"" << err.substr(0, 400) << "\"";
    }
}

TEST(ArtLoader, FoldersOverlaysAndMissingFiles) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folders.
    fs::path dir = fs::temp_directory_path() / ("art-test-" + std::to_string(::getpid()));
    fs::create_directories(dir / "base");
    fs::create_directories(dir / "overlay");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the loader opens it. R refers to L, which only b.json defines, so the folder loads
    // only if names are resolved across its files.
    std::ofstream(dir / "base" / "a.json") << R"({"stage": {"root": "R"}, "symbols": {"R": {"children": [{"name": "lvl", "symbol": "L"}]}}})";
    std::ofstream(dir / "base" / "b.json") << R"({"symbols": {"L": {"draw": [{"rect": [0,0,1,1]}]}}})";
    std::ofstream(dir / "overlay" / "c.json") << R"({"symbols": {"L": {"draw": [{"rect": [0,0,9,9]}]}}})";
    auto base = pf::loadArt((dir / "base").string());
    EXPECT_EQ(base->get("L").shapes[0].rect.w, 1);
    // The overlay defines L a second time, which is allowed between paths: the later path replaces
    // the symbol.
    auto over = pf::loadArtPaths({(dir / "base").string(), (dir / "overlay").string()});
    // The symbol is reached through R, which comes from the base folder, so this also shows that
    // references in the base lead to the overlay's L: width 9, not 1.
    EXPECT_EQ(over->get("R").children[0].symbol->shapes[0].rect.w, 9);
    try {
        pf::loadArt((dir / "nothing").string());
        FAIL();
    } catch (const pf::ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("no such art file"), std::string::npos);
    }
    // Within one folder a second L is an error, in contrast to the overlay. The file is written
    // only now because the base folder no longer loads once it is there.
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
    // Creating the root goes a step beyond reading the files: the stage has to build clips from
    // the game's root symbol.
    pf::Stage stage(art);
    auto root = stage.createRoot();
    EXPECT_EQ(root->currentFrame(), 1);
}

// The names the game looks up: each need not met is listed once, naming the file, the symbol
// and the path to it, and the missing child or label; a name placed twice meets a need if
// either placement does.
TEST(ArtNeeds, EveryMissingNameIsListedInOneError) {
    // The name m1 stands for two symbols, Other on frame 1 and Spot on frame 2. Only Spot has the
    // label a2 and the child m1_1, so needs below m1 are met by the second placement alone.
    auto art = pf::loadArtFromStrings({{"needs.json", R"JSON({
      "stage": {"width": 800, "height": 600, "fps": 10, "root": "Root"},
      "symbols": {
        "Scene": {"frames": 3, "labels": {"a1": 1, "a3": 3},
                  "children": [{"name": "hitMc", "frames": 3, "draw": [{"rect": [0, 0, 10, 10]}]}]},
        "Spot": {"frames": 2, "labels": {"a1": 1, "a2": 2},
                 "children": [{"name": "m1_1", "symbol": "Scene", "frames": 2}]},
        "Other": {},
        "Root": {"frames": 2, "labels": {"a1": 1, "a2": 2},
                 "children": [{"name": "m1", "symbol": "Other", "frames": 1},
                              {"name": "m1", "symbol": "Spot", "frames": 2}]}
      }})JSON"}});
    using Need = pf::ArtNeed;
    // A need holds a path from the root, a label that the clip there must have, and a label of its
    // parent on which the clip must be placed; an empty text asks for nothing. So the third need
    // wants m1_1 to have a3 and to be placed on Spot's a2. The empty path is the root itself.
    const std::vector<Need> met{{"", "a2", ""},        {"m1", "a2", ""},          {"m1/m1_1", "a3", "a2"},
                                {"m1/m1_1/hitMc", "", "a3"}, {"m1", "", "a2"}};
    EXPECT_NO_THROW(pf::checkArtNeeds(*art, met));

    // The hitMc child is placed on frame 3 only, so on a1 the child is missing. Frame 2 of Scene
    // carries no label, so asking for a2 must report the label, not the child.
    const std::vector<std::pair<Need, std::string>> unmet{
        {{"RightBtn", "", ""}, "needs.json: Root has no child \"RightBtn\""},
        {{"m1/m1_1/dial", "", ""}, "needs.json: Scene (m1/m1_1) has no child \"dial\""},
        {{"m1/m1_1", "a5", ""}, "needs.json: Scene (m1/m1_1) has no label \"a5\""},
        {{"m1/m1_1/hitMc", "", "a1"}, "needs.json: Scene (m1/m1_1) has no child \"hitMc\" on its label \"a1\""},
        {{"m1/m1_1/hitMc", "", "a2"}, "needs.json: Scene (m1/m1_1) has no label \"a2\""},
    };
    std::vector<Need> all;
    for (const auto& [need, why] : unmet) {
        all.push_back(need);
        all.push_back(need);  // the same need twice is listed once
        try {
            // Each need is first tried alone, so that a failure points at one message; the
            // combined list is checked after the loop.
            pf::checkArtNeeds(*art, {need});
            ADD_FAILURE() << why << " was not found";
        } catch (const pf::ArtError& e) {
            // The line break and two spaces are part of the search: the text must open a line of
            // its own in the list.
            EXPECT_NE(std::string(e.what()).find("\n  " + why), std::string::npos) << e.what();
        }
    }
    // Needs that are met join the list, to show that they add no line. It now holds 15 entries:
    // five unmet ones twice, and five met.
    all.insert(all.end(), met.begin(), met.end());
    try {
        pf::checkArtNeeds(*art, all);
        ADD_FAILURE() << "the art was taken";
    } catch (const pf::ArtError& e) {
        const std::string text = e.what();
        // A search backwards from position 0 can match only at the start, so this checks how the
        // message begins.
        EXPECT_EQ(text.rfind("the art lacks 5 names that the game looks up:", 0), 0u) << text;
        // One line break goes before each missing name, so the ten unmet entries must come down to
        // five lines.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << text;
    }
}
