// The game's own art holds every name the game looks up; art laid over it that lacks one is
// refused when it is loaded, by the game itself, with one message naming what is missing.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "Art.h"
#include "GameArt.h"

namespace {

struct Lacking {
    const char* fixture;  // under tests/fixtures/art
    const char* missing;  // a line of the message
};

const Lacking kLacking[] = {
    {"no-right-arrow.json", "MainGameMc1 (StartGameMc/MainGameMc1) has no child \"RightBtn\""},
    {"level1-no-m10.json", "level1-no-m10.json: L1_Clip1 (StartGameMc/MainGameMc1/Clip1) has no child \"m10\""},
    // zoom 10's lock has four wheels of its five: a name that only the level's own scripts look up
    {"level2-dial-no-wheel.json",
     "level2-dial-no-wheel.json: L2_m10_1 (StartGameMc/MainGameMc2/Clip2/m10/m10_1) has no child \"c5\" on its label "
     "\"a2\""},
};

std::string fixture(const char* name) { return std::string(ESCAPE_TESTS_DIR) + "/fixtures/art/" + name; }

}  // namespace

TEST(GameArtNeeds, TheGamesOwnArtHoldsEveryName) {
    auto art = pf::loadArtPaths({ESCAPE_ASSETS_DIR "/art"});
    EXPECT_NO_THROW(pf::checkArtNeeds(*art, gameArtNeeds()));
}

TEST(GameArtNeeds, ArtLackingANameIsRefusedNamingIt) {
    for (const Lacking& l : kLacking) {
        SCOPED_TRACE(l.fixture);
        auto art = pf::loadArtPaths({ESCAPE_ASSETS_DIR "/art", fixture(l.fixture)});
        try {
            pf::checkArtNeeds(*art, gameArtNeeds());
            ADD_FAILURE() << "the art was taken";
        } catch (const pf::ArtError& e) {
            EXPECT_NE(std::string(e.what()).find(l.missing), std::string::npos) << e.what();
        }
    }
}

// The game itself refuses such art with --art-over before anything plays: it exits 2.
TEST(GameArtNeeds, TheGameRefusesItAtLoad) {
    for (const Lacking& l : kLacking) {
        SCOPED_TRACE(l.fixture);
        const std::string cmd = std::string("'") + ESCAPE_BINARY + "' --headless --script '" + ESCAPE_TESTS_DIR +
                                "/scripts/shell/back-before-loader.script' --art-over '" + fixture(l.fixture) + "' 2>&1";
        FILE* p = ::popen(cmd.c_str(), "r");
        ASSERT_TRUE(p);
        std::string out;
        std::array<char, 4096> buf{};
        while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
        const int status = ::pclose(p);
        ASSERT_TRUE(WIFEXITED(status)) << out;
        EXPECT_EQ(WEXITSTATUS(status), 2) << out;
        EXPECT_NE(out.find("the art lacks"), std::string::npos) << out;
        EXPECT_NE(out.find(l.missing), std::string::npos) << out;
        EXPECT_EQ(out.find("passed"), std::string::npos) << "nothing was played: " << out;
    }
}
