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
    // What is taken away from a whole folder, and what the refusal says ("": accepted).
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"art", "has no art/ folder"},
        {"sounds", "has no sounds/ folder"},
        {"settings.json", "has no settings.json"},
        {"the folder", "is missing"},
    };
    for (const auto& [takenAway, said] : cases) {
        TempDir t;
        const fs::path dir = t.path / "share" / "escape";
        fs::create_directories(dir / "art");
        fs::create_directories(dir / "sounds");
        desktest::writeFile(dir / "settings.json", "{}");
        if (takenAway == "the folder") fs::remove_all(dir);
        else if (!takenAway.empty()) fs::remove_all(dir / takenAway);

        const std::string why = pf::checkAssets(dir);
        if (said.empty()) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_NE(why.find("the game's assets folder " + dir.string()), std::string::npos) << why;
        EXPECT_NE(why.find(said), std::string::npos) << why;
    }
}
