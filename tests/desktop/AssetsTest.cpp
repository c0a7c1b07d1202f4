// The game's assets folder: where it is looked for, and what a folder must hold.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Assets.h"
#include "Helpers.h"

using desktest::TempDir;
namespace fs = std::filesystem;

TEST(Assets, TheFolderIsChosenThenFromTheEnvironmentThenBesideTheProgram) {
    EXPECT_EQ(pf::assetsBeside("/opt/game/bin/"), fs::path("/opt/game/share/escape"));
    EXPECT_EQ(pf::assetsBeside("/moved/elsewhere/bin"), fs::path("/moved/elsewhere/share/escape"));

    const char* before = std::getenv("ESCAPE_ASSETS");
    const std::string kept = before ? before : "";
    ::setenv("ESCAPE_ASSETS", "/from/the/environment", 1);
    EXPECT_EQ(pf::findAssets("/chosen"), fs::path("/chosen"));
    EXPECT_EQ(pf::findAssets(), fs::path("/from/the/environment"));
    ::setenv("ESCAPE_ASSETS", "", 1);
    // This test program lives in the build folder, beside the game's own bin/.
    EXPECT_EQ(pf::findAssets().filename(), "escape");
    if (before) ::setenv("ESCAPE_ASSETS", kept.c_str(), 1);
    else ::unsetenv("ESCAPE_ASSETS");
}

TEST(Assets, AFolderLackingAPartIsRefusedByName) {
    // What is taken away from a whole folder, what stands there instead, and what the refusal
    // says ("": accepted). A path that is there as the wrong kind is never called missing.
    enum class Instead { Nothing, File, Folder };
    struct Case {
        std::string takenAway;
        Instead instead;
        std::string said;
    };
    const std::vector<Case> cases{
        {"", Instead::Nothing, ""},
        {"art", Instead::Nothing, "has no art/ folder"},
        {"sounds", Instead::Nothing, "has no sounds/ folder"},
        {"settings.json", Instead::Nothing, "has no settings.json"},
        {"the folder", Instead::Nothing, "is missing"},
        {"the folder", Instead::File, "is not a folder"},
        {"art", Instead::File, ": art is not a folder"},
        {"sounds", Instead::File, ": sounds is not a folder"},
        {"settings.json", Instead::Folder, ": settings.json is a folder, not a file"},
    };
    for (const auto& c : cases) {
        TempDir t;
        const fs::path dir = t.path / "share" / "escape";
        fs::create_directories(dir / "art");
        fs::create_directories(dir / "sounds");
        desktest::writeFile(dir / "settings.json", "{}");
        const fs::path gone = c.takenAway == "the folder" ? dir : dir / c.takenAway;
        if (!c.takenAway.empty()) fs::remove_all(gone);
        if (c.instead == Instead::File) desktest::writeFile(gone, "not a folder");
        if (c.instead == Instead::Folder) fs::create_directories(gone);

        const std::string why = pf::checkAssets(dir);
        if (c.said.empty()) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_NE(why.find("the game's assets folder " + dir.string()), std::string::npos) << why;
        EXPECT_NE(why.find(c.said), std::string::npos) << why;
        if (c.instead != Instead::Nothing) {
            EXPECT_EQ(why.find("missing"), std::string::npos) << why;
        }
    }
}
