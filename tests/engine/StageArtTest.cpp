// The shared stage art, as every level's stage clip starts from it.
#include <set>

#include "EngineHarness.h"

TEST(StageArt, TheTemplateLoadsWithTheGamesArtAndCarriesTheSharedParts) {
    auto art = pf::loadArtPaths({ESCAPE_ASSETS_DIR "/art"});
    const pf::Symbol& s = art->get("LevelStage");
    EXPECT_EQ(s.frames, 6);
    EXPECT_FALSE(s.autoplay);
    const std::vector<std::pair<std::string, int>> labels = {{"PLAYPAGE", 1}, {"a1", 2}, {"a2", 3},
                                                             {"a3", 4},       {"a4", 5}, {"FinalPage", 6}};
    EXPECT_EQ(s.labels, labels);
    // Finds the placement of a name whose frame span covers the given frame; with toEnd set, the
    // upper bound is not looked at. The result points into the art's own symbol, so art has to
    // stay alive, and it is null when nothing matches.
    auto placed = [&](const std::string& name, int frame) {
        for (const auto& p : s.children)
            if (p.name == name && p.from <= frame && (p.toEnd || p.to >= frame)) return &p;
        // The cast gives both returns the same pointer type, which the lambda's deduced return
        // type needs.
        return static_cast<const pf::Placement*>(nullptr);
    };
    for (int f = 1; f <= 6; ++f)
        for (const char* arrow : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn"}) EXPECT_TRUE(placed(arrow, f)) << arrow << f;
    // Frames 2 to 5 are room views a1 to a4.
    for (int f = 2; f <= 5; ++f)
        for (const char* name : {"CloseBtn", "HOME_BTN", "HINT_BTN", "HomeMc", "watch_vid", "popUp", "Scoretxt", "TimeTxt"})
            EXPECT_TRUE(placed(name, f)) << name << f;
    for (const char* name : {"HOME_BTN", "HINT_BTN", "popUp", "HomeMc"}) EXPECT_FALSE(placed(name, 6)) << name;
    for (const char* name : {"Play_level", "LOADBTN", "rateBtn"}) EXPECT_TRUE(placed(name, 1)) << name;
    for (const char* name : {"total_txt", "again_btn", "rateBtn", "NextLevel"}) EXPECT_TRUE(placed(name, 6)) << name;
    // These parts are placed on the first room view's frame but start out invisible, so presence
    // and visibility are checked apart.
    for (const char* name : {"HomeMc", "watch_vid", "popUp", "CloseBtn"}) EXPECT_FALSE(placed(name, 2)->visible) << name;
    EXPECT_EQ(art->get("LevelLoadButton").frames, 2);
    EXPECT_FALSE(art->get("LevelGhost").autoplay);
    EXPECT_FALSE(art->get("LevelWindow").autoplay);
    // forty slot markers, 79 apart: five to a page of 395
    const pf::Symbol& strip = art->get("LevelStrip");
    ASSERT_EQ(strip.children.size(), 40u);
    // Child 5 opens the second page: 5 steps of 79 make 395.
    EXPECT_EQ(strip.children[5].x - strip.children[0].x, 395);
}
