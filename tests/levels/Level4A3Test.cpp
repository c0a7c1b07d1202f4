// Level 4, room view a3: the art of its close-ups, the two order puzzles (zooms 14 and 15),
// the hammer's second place (zoom 13), the pedestal that opens the niche, and the way out:
// through the root's end-of-level overlay to the final page, and straight to the final page
// when a finished run is resumed.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Level4Harness.h"

namespace {

using A3 = l4::Game;

// ============================================================================ the art

const pf::Symbol& sym(const std::string& name) { return l4::gameArt()->get(name); }


std::vector<std::string> cells() {
    std::vector<std::string> c;
    for (int i = 1; i <= 23; ++i) c.push_back("c" + std::to_string(i));
    return c;
}

TEST(Level4A3Art, HotspotsScenesAndLooksHaveEveryLabelAndChildTheScriptsName) {
    const std::vector<ArtNeed> cases = {
        {"L4_m13", {"a1", "a2"}, {{"a1", {"m13_2"}}, {"a2", {"m13_1"}}}},
        {"L4_m13_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj15_1"}}}},
        {"L4_m13_2", {"a1", "a2"}, {{"a2", {"obj15_1"}}}},
        {"L4_m14", {"a1", "a2"}, {{"a1", {"m14_2"}}, {"a2", {"m14_1"}}}},
        {"L4_m14_1", {"a1", "a2", "a3", "a4"}, {{"a1", {"clickmc"}}, {"a2", {"c1", "c2"}}, {"a4", {"obj8_0"}}}},
        {"L4_m14_2", {"a1", "a2"}, {{"a2", {"obj8_0"}}}},
        {"L4_m15", {"a1", "a2"}, {{"a1", {"m15_2"}}, {"a2", {"m15_1"}}}},
        {"L4_m15_1", {"a1", "a2", "a3", "a4"}, {{"a1", {"clickmc"}}, {"a2", cells()}, {"a4", {"obj4_0"}}}},
        {"L4_m15_2", {"a1", "a2"}, {{"a2", {"obj4_0"}}}},
        {"L4_m16", {"a1", "a2"}, {{"a1", {"m16_2"}}, {"a2", {"m16_1"}}}},
        {"L4_m16_1", {"a1"}, {{"a1", {"obj15_2"}}}},
        {"L4_m16_2", {"a1", "a2"}, {}},
        {"L4_m17", {"a1", "a2"}, {{"a1", {"m17_2"}}, {"a2", {"m17_1"}}}},
        {"L4_m17_1", {"a1"}, {{"a1", {"obj14_0"}}}},
        {"L4_m17_2", {"a1", "a2"}, {}},
        {"L4_m18", {"a1", "a2"}, {{"a1", {"m18_2"}}, {"a2", {"m18_1"}}}},
        {"L4_m18_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L4_m18_2", {"a1", "a2", "a3", "a4"}, {}},
        {"L4_m25", {"a1", "a2", "a3", "a4"}, {{"a1", {"hitMc"}}}},
    };
    expectArtNeeds(cases);
    // The elements of the puzzles have a frame up and a frame down.
    EXPECT_EQ(sym("L4A3_button").frames, 2);
    EXPECT_EQ(sym("L4A3_cell").frames, 2);
}

TEST(Level4A3Art, AnimationsLastLongEnoughToBeSeen) {
    expectAnimationsLast({
        {"L4_m13_1", "a2", "a3"}, {"L4_m14_1", "a3", "a4"}, {"L4_m15_1", "a3", "a4"},
        {"L4_m18_1", "a2", "a3"}, {"L4_m18_2", "a2", "a3"}, {"L4_m25", "a2", "a4"},
    });
}

// Room view a3 shows its hotspots and the pedestal where the room layout puts them, and an
// open scene covers the whole room view.
TEST(Level4A3Art, TheRoomViewPlacesItsHotspotsAndEachSceneCoversIt) {
    A3 g;
    g.startIn(3, {}, {});
    const int order[] = {13, 14, 15, 16, 17, 18, 25};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("m" + std::to_string(order[i]));
        pf::ClipPtr m = g.hotspot(order[i]);
        EXPECT_EQ(m->x, 25 + (i % 5) * 155);
        EXPECT_EQ(m->y, 75 + (i / 5) * 160);
    }
    for (int n : {13, 14, 15, 16, 18}) {
        SCOPED_TRACE("zoom " + std::to_string(n));
        g.openZoom(n);
        pf::Rect box = g.scene(n)->boundsOnStage();
        EXPECT_LE(box.x, 0);
        EXPECT_LE(box.y, 0);
        EXPECT_GE(box.x + box.w, 800);
        EXPECT_GE(box.y + box.h, 600);
        g.down();
        EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
    }
}

// ============================================================================ zoom 13

// The hammer's second place removes it from the strip; as its first place it gives it back.
// Either way the scene offers piece 1 of the tile, and reopening brings nothing back.
TEST(Level4A3Hammer, TheZoomThatTakesTheHammerLastRemovesIt) {
    for (bool usedInZoom3 : {false, true}) {
        SCOPED_TRACE(usedInZoom3 ? "zoom 3 first" : "zoom 13 first");
        A3 g;
        if (usedInZoom3) {
            g.startIn(3, {2}, {2});
        } else {
            g.startIn(3, {}, {2});
        }
        g.openZoom(13);
        RUN_L4(g, "drag md2 m13_1/hitMc\nexpect locked\nwait until m13_1 label a3\nexpect unlocked");
        EXPECT_EQ(g.flag(3), 1);
        EXPECT_EQ(g.holds(2), !usedInZoom3);
        EXPECT_EQ(g.flag(5), usedInZoom3 ? 1 : 0);
        if (!usedInZoom3) {
            EXPECT_TRUE(g.level().ITEM_CLIP(2)->visible) << "back in the strip";
        }
        EXPECT_TRUE(g.scene(13)->child("obj15_1")->buttonMode) << "piece 1 offered";
        g.down();
        EXPECT_EQ(g.look(13)->currentLabel(), "a2");
        g.openZoom(13);
        EXPECT_EQ(g.scene(13)->currentLabel(), "a3");
        EXPECT_EQ(g.holds(2), !usedInZoom3) << "reopening changes nothing";
    }
}

// ============================================================================ zoom 14

// The two buttons judge a series of eight presses only after the eighth. Each press holds
// input for 300 ms. With the note read the series 1 2 2 1 1 1 2 2 opens the panel, takes the
// note out of the strip and offers the box; without it, or with presses made before reading
// it, the series starts over.
TEST(Level4A3Buttons, EightPressesInTheNotesOrderOpenThePanel) {
    const std::vector<int> series = {1, 2, 2, 1, 1, 1, 2, 2};
    A3 g;
    g.startIn(3, {}, {7});
    g.openZoom(14);
    g.tap("Clip3/m14/m14_1/clickmc");
    ASSERT_EQ(g.scene(14)->currentLabel(), "a2");
    EXPECT_TRUE(g.level().DOWN_PRESS);
    auto press = [&](int b) {
        pf::ClipPtr c = g.scene(14)->child("c" + std::to_string(b));
        g.tapAt(c, "c" + std::to_string(b));
        // down, unless it ended a wrong series: then both are up at once
        EXPECT_TRUE(c->currentFrame() == 2 || g.level().a3.Z14_CLICK_COUNT == 0);
        EXPECT_TRUE(g.stage.inputLocked());
        g.wait(290);
        EXPECT_TRUE(g.stage.inputLocked()) << "one press at a time";
        g.wait(20);
    };

    // No clue: the series runs out and both buttons come up.
    for (int b : series) press(b);
    EXPECT_EQ(g.flag(19), 0);
    EXPECT_EQ(g.level().a3.Z14_CLICK_COUNT, 0);
    EXPECT_FALSE(g.stage.inputLocked());
    EXPECT_TRUE(g.holds(7));

    // The note read half-way: the presses before it count as wrong.
    for (int i = 0; i < 3; ++i) press(series[static_cast<std::size_t>(i)]);
    g.flag(18) = 1;
    for (int i = 3; i < 8; ++i) press(series[static_cast<std::size_t>(i)]);
    EXPECT_EQ(g.flag(19), 0) << "a series begun before the clue fails";

    // A whole series with the clue.
    for (int i = 0; i < 7; ++i) press(series[static_cast<std::size_t>(i)]);
    g.tap("Clip3/m14/m14_1/c2");
    EXPECT_EQ(g.flag(19), 1);
    EXPECT_FALSE(g.holds(7)) << "the note leaves at the eighth press";
    EXPECT_FALSE(g.scene(14)->child("c1")->buttonMode) << "disarmed";
    ASSERT_TRUE(g.waitLabel(g.scene(14), "a4"));
    EXPECT_FALSE(g.stage.inputLocked());
    EXPECT_FALSE(g.level().DOWN_PRESS);
    EXPECT_TRUE(g.scene(14)->child("obj8_0")->buttonMode) << "the box offered";
}

// ============================================================================ zoom 15

// Pressed cells stay down. In the plan's order with the plan seen (flag 11) the board opens;
// any other order, or without the plan, lets every cell up after the 23rd. A tap on a cell
// already down counts nothing. Down in the middle of a series starts it afresh.
TEST(Level4A3Cells, TheCellsOpenOnlyInThePlansOrder) {
    const auto& order = Level4A3::Z15_ORDER_ARR;
    A3 g;
    g.startIn(3, {}, {});
    g.openZoom(15);
    auto open = [&] {
        g.tap("Clip3/m15/m15_1/clickmc");
        ASSERT_EQ(g.scene(15)->currentLabel(), "a2");
    };
    auto cell = [&](int i) { return g.scene(15)->child("c" + std::to_string(i)); };
    auto press = [&](int i) { g.tapAt(cell(i), "c" + std::to_string(i)); };
    open();

    // The right order without the plan: all come up.
    for (std::size_t k = 1; k < order.size(); ++k) press(order[k]);
    EXPECT_EQ(g.flag(12), 0);
    for (int i = 1; i <= 23; ++i) EXPECT_EQ(cell(i)->currentFrame(), 1) << "c" << i;

    g.flag(11) = 1;
    // Cells 1 to 23 in their own order: wrong, all come up after the last.
    for (int i = 1; i <= 23; ++i) press(i);
    EXPECT_EQ(g.flag(12), 0);
    EXPECT_EQ(cell(1)->currentFrame(), 1);

    // Half a series, then Down and back in: the cells are up and the count starts afresh.
    for (std::size_t k = 1; k <= 5; ++k) press(order[k]);
    g.down();
    EXPECT_EQ(g.scene(15)->currentLabel(), "a1") << "Down leaves the close-up, not the zoom";
    open();
    for (int i = 1; i <= 23; ++i) EXPECT_EQ(cell(i)->currentFrame(), 1) << "c" << i;

    // The right order, with a second tap on a cell already down.
    press(order[1]);
    press(order[1]);
    EXPECT_EQ(g.level().a3.Z15_CLICK_COUNT, 1) << "a cell already down counts nothing";
    for (std::size_t k = 2; k < order.size(); ++k) press(order[k]);
    EXPECT_EQ(g.flag(12), 1);
    EXPECT_TRUE(g.stage.inputLocked());
    ASSERT_TRUE(g.waitLabel(g.scene(15), "a4"));
    EXPECT_FALSE(g.stage.inputLocked());
    EXPECT_TRUE(g.scene(15)->child("obj4_0")->buttonMode) << "the book offered";
}

// ============================================================================ m25 and zoom 17

// The gem on the pedestal opens the niche at once; once the rod is taken it opens no more.
TEST(Level4A3Pedestal, TheGemOpensTheNicheUntilTheRodIsTaken) {
    A3 g;
    g.startIn(3, {}, {12});
    EXPECT_FALSE(g.hotspot(17)->buttonMode) << "shut";
    RUN_L4(g, "drag md12 m25/hitMc\nexpect locked\nwait until m25 label a4\nexpect unlocked");
    EXPECT_EQ(g.flag(22), 1);
    EXPECT_FALSE(g.holds(12));
    EXPECT_EQ(g.level().COMPLETE_ARR[17], 0);
    EXPECT_TRUE(g.hotspot(17)->buttonMode) << "the niche opens without leaving the room";
    g.openZoom(17);
    g.tap("Clip3/m17/m17_1/obj14_0");
    g.wait(2000);
    EXPECT_TRUE(g.taken(14));
    g.down();
    EXPECT_EQ(g.look(17)->currentLabel(), "a2");
    EXPECT_FALSE(g.hotspot(17)->buttonMode) << "empty: it opens no more";
    g.showRoom(3);
    EXPECT_EQ(g.hotspot(25)->currentLabel(), "a4") << "the gem stays on the pedestal";
    EXPECT_FALSE(g.hotspot(17)->buttonMode);
}

// ============================================================================ the ending

// The golden key in the gate's lock: the key turns, 100 ms later the zoom closes by itself,
// the gate swings open in the room under the input lock with the Left arrow gone, and the
// root's overlay hands over to the final page.
TEST(Level4A3Ending, TheKeyOpensTheGateAndTheOverlayLeadsToTheFinalPage) {
    A3 g;
    g.startIn(3, {}, {21});
    g.wait(2000);
    g.openZoom(18);
    RUN_L4(g, "drag md21 m18_1/hitMc\nexpect locked");
    EXPECT_EQ(g.flag(36), 1);
    ASSERT_TRUE(g.waitLabel(g.scene(18), "a3"));
    EXPECT_EQ(g.level().GME_TOPCOUNT, 18) << "still open";
    EXPECT_TRUE(g.stage.inputLocked());
    g.wait(80);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 18);
    g.wait(40);
    ASSERT_EQ(g.level().GME_TOPCOUNT, 0) << "closed by itself 100 ms after the key turned";
    EXPECT_EQ(g.stageLabel(), "a3");
    EXPECT_TRUE(g.look(18)->isPlaying()) << "the gate swings open";
    EXPECT_TRUE(g.stage.inputLocked());
    EXPECT_EQ(g.flag(37), 1);
    EXPECT_TRUE(g.game->LevelCompletbg);
    EXPECT_FALSE(g.clip("LeftBtn")->visible) << "no way back";

    bool overlayUp = false, unlocked = false;
    for (int i = 0; i < 4000 && g.stageLabel() != "FinalPage"; ++i) {
        g.wait(5);
        if (g.game->GAME_MC->child("nMc")->visible && g.game->GAME_MC->child("nMc")->currentLabel() == "a2")
            overlayUp = true;
        if (g.stageLabel() != "FinalPage" && !g.stage.inputLocked()) unlocked = true;
    }
    ASSERT_EQ(g.stageLabel(), "FinalPage");
    EXPECT_TRUE(overlayUp);
    EXPECT_FALSE(unlocked) << "no tap gets through on the way";
    EXPECT_FALSE(g.stage.inputLocked());
    EXPECT_FALSE(g.game->GAME_STARTED);
    EXPECT_EQ(g.clip("total_txt")->text(), std::to_string(g.level().Score));
}

// Between the key's turn and the zoom-out the gate's closed look stays shut, even when the
// hotspot is sent back to "a1" while zoom 18 is still the open one (as the zoom-out does before
// the room view is set up again): the escape starts once, after the room view has set its
// arrows, and then runs to its resting label.
TEST(Level4A3Ending, TheGateWaitsForTheRoomViewBeforeItSwingsOpen) {
    A3 g;
    g.startIn(3, {}, {21});
    g.wait(2000);
    g.openZoom(18);
    RUN_L4(g, "drag md21 m18_1/hitMc");
    ASSERT_TRUE(g.waitLabel(g.scene(18), "a3"));
    ASSERT_EQ(g.level().GME_TOPCOUNT, 18);
    g.level().a3.Z_18_CLIP_FUN_1();
    EXPECT_EQ(g.hotspot(18)->currentLabel(), "a1");
    EXPECT_EQ(g.look(18)->currentLabel(), "a1");
    EXPECT_FALSE(g.look(18)->isPlaying()) << "no escape while the zoom is open";
    EXPECT_EQ(g.flag(37), 0);
    EXPECT_FALSE(g.game->LevelCompletbg);

    g.wait(120);
    ASSERT_EQ(g.level().GME_TOPCOUNT, 0);
    EXPECT_EQ(g.look(18)->currentLabel(), "a2");
    EXPECT_TRUE(g.look(18)->isPlaying());
    EXPECT_EQ(g.flag(37), 1);
    EXPECT_FALSE(g.clip("LeftBtn")->visible);
    EXPECT_TRUE(g.stage.inputLocked());
    ASSERT_TRUE(g.waitLabel(g.look(18), "a3"));
    EXPECT_FALSE(g.look(18)->isPlaying());
    EXPECT_FALSE(g.clip("LeftBtn")->visible);
    EXPECT_TRUE(g.stage.inputLocked());
}

// A run saved after the escape had begun (flag 37), or again on its final page, goes straight
// to the final page when resumed: no escape, no overlay, the intervals stopped. One saved after
// the key turned but before the gate moved (flag 36 only) plays the escape and the overlay.
TEST(Level4A3Ending, AResumedRunFinishesFromWhereItWasSaved) {
    struct Case {
        std::vector<int> flags;
        bool overlay;
    };
    for (const Case& c : {Case{{36, 37}, false}, Case{{36}, true}}) {
        SCOPED_TRACE(c.overlay ? "key turned" : "gate open");
        A3 g;
        g.startRun();
        for (int f : c.flags) g.flag(f) = 1;
        g.level().GME_FRAME = 4;
        g.level().Score = 700;
        g.saveAndResume();
        if (!c.overlay) {
            ASSERT_EQ(g.stageLabel(), "FinalPage") << "at once";
            EXPECT_EQ(g.game->GAME_MC->child("nMc")->currentLabel(), "a1") << "no overlay on this road";
            EXPECT_FALSE(g.stage.inputLocked());
        } else {
            ASSERT_EQ(g.stageLabel(), "a3");
            EXPECT_TRUE(g.look(18)->isPlaying()) << "the escape";
            for (int i = 0; i < 4000 && g.stageLabel() != "FinalPage"; ++i) g.wait(5);
            ASSERT_EQ(g.stageLabel(), "FinalPage");
        }
        EXPECT_FALSE(g.game->GAME_STARTED);
        const int score = g.level().Score;
        g.wait(3000);
        EXPECT_EQ(g.level().Score, score) << "both intervals stopped";
        EXPECT_EQ(g.stageLabel(), "FinalPage");
    }
}

}  // namespace
