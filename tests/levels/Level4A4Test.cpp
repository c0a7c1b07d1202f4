// Level 4, room view a4: the art of its close-ups, the three locks (zooms 20, 21 and 23) that
// open only once their clue has been seen, and the card reader that shows zoom 21's clue.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Level4Harness.h"

namespace {

// ============================================================================ the fixture

class A4 : public l4::Game {
public:
    pf::ClipPtr element(int n, int i) { return scene(n)->child("c" + std::to_string(i)); }

    // The close-up of a lock: its cover tapped.
    void openDial(int n) {
        openZoom(n);
        tapAt(scene(n)->child("clickmc"), "clickmc");
        ASSERT_EQ(scene(n)->currentLabel(), "a2");
    }
    void turn(int n, int i, int times = 1) {
        for (int t = 0; t < times; ++t) tapAt(element(n, i), "c" + std::to_string(i));
    }
    // Turns every element from frame 1 to its target.
    void setTo(int n, const int* target, int elements) {
        for (int i = 1; i <= elements; ++i) turn(n, i, target[i] - 1);
    }
};

// ============================================================================ the art

const pf::Symbol& sym(const std::string& name) { return l4::gameArt()->get(name); }


std::vector<std::string> elements(int count) {
    std::vector<std::string> c;
    for (int i = 1; i <= count; ++i) c.push_back("c" + std::to_string(i));
    return c;
}

TEST(Level4A4Art, HotspotsScenesAndLooksHaveEveryLabelAndChildTheScriptsName) {
    std::vector<ArtNeed> cases = {
        {"L4_m19_1", {"a1", "a2", "a3"}, {{"a1", {"clickmc"}}, {"a3", {"obj16_0"}}}},
        {"L4_m20_1", {"a1", "a2", "a3", "a4"}, {{"a1", {"clickmc"}}, {"a2", elements(4)}, {"a4", {"obj9_0"}}}},
        {"L4_m20_2", {"a1", "a2"}, {{"a2", {"obj9_0"}}}},
        {"L4_m21_1", {"a1", "a2", "a3", "a4"}, {{"a1", {"clickmc"}}, {"a2", elements(8)}, {"a4", {"obj20_0"}}}},
        {"L4_m21_2", {"a1", "a2"}, {{"a2", {"obj20_0"}}}},
        {"L4_m22_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L4_m22_2", {"a1", "a2"}, {}},
        {"L4_m23_1", {"a1", "a2", "a3", "a4"}, {{"a1", {"clickmc"}}, {"a2", elements(3)}, {"a4", {"obj21_0"}}}},
        {"L4_m23_2", {"a1", "a2"}, {{"a2", {"obj21_0"}}}},
        {"L4_m19_2", {"a1", "a2"}, {}},
    };
    for (int n = 19; n <= 23; ++n)
        cases.push_back({"L4_m" + std::to_string(n), {"a1", "a2"},
                         {{"a1", {"m" + std::to_string(n) + "_2"}}, {"a2", {"m" + std::to_string(n) + "_1"}}}});
    expectArtNeeds(cases);
    for (const ArtNeed& c : cases) {
        SCOPED_TRACE(c.symbol);
        const pf::Symbol& s = sym(c.symbol);
        for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{{"a2", "a3"}, {"a3", "a4"}}) {
            auto f = s.frameOfLabel(from), t = s.frameOfLabel(to);
            if (c.symbol.size() > 6 && c.symbol.back() == '1' && f && t && *t - *f > 1) {
                EXPECT_GE(*t - *f, 8) << from << " to " << to;
                EXPECT_LE(*t - *f, 24) << from << " to " << to;
            }
        }
    }
    // Every position of a dial has a frame of its own.
    EXPECT_GE(sym("L4A4_wheel10").frames, 10);
    EXPECT_GE(sym("L4A4_switch").frames, 2);
    EXPECT_GE(sym("L4A4_wheel5").frames, 5);
}

// The card reader spells zoom 21's setting as a word under the picture of each switch, each
// picture where that switch stands on the board.
TEST(Level4A4Art, TheCardReaderWritesEachSwitchsWordUnderIt) {
    const int shown = *sym("L4_m22_1").frameOfLabel("a3");
    std::vector<pf::Rect> words;
    std::vector<std::string> said;
    for (const pf::Shape& sh : sym("L4_m22_1").shapes)
        if (sh.from <= shown && shown <= sh.to && (sh.text == "UP" || sh.text == "DOWN")) {
            words.push_back(sh.rect);
            said.push_back(sh.text);
        }
    ASSERT_EQ(words.size(), 8u);
    std::vector<const pf::Placement*> switches;
    for (const pf::Placement& p : sym("L4_m21_1").children)
        if (p.name.size() == 2 && p.name[0] == 'c') switches.push_back(&p);
    ASSERT_EQ(switches.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE("switch " + std::to_string(i + 1));
        const pf::Placement& sw = *switches[i];
        EXPECT_EQ(sw.name, "c" + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(words[i].x + words[i].w / 2, sw.x + 30) << "the word stands under its switch";
        EXPECT_EQ(said[i], Level4A4::Z21_DIAL.code[i + 1] == 1 ? "UP" : "DOWN");
    }
}

// ============================================================================ the locks

// Each lock, set to its code before its clue has been seen, stays shut with its elements
// armed; left with Down and entered again, its elements are back on frame 1. With the clue
// seen, the code opens it 300 ms after the last tap and offers its item; zoom 23 takes the
// map out of the strip at the moment it is solved. Solved and emptied, the lock opens no more.
TEST(Level4A4Locks, EachLockOpensOnItsCodeOnlyOnceItsClueIsSeen) {
    struct Case {
        int zoom, elements, clue, solved, prize, usedUp;
        const int* target;
    };
    const std::vector<Case> cases = {
        {20, 4, 26, 27, 9, 0, Level4A4::Z20_DIAL.code.data()},
        {21, 8, 32, 33, 20, 0, Level4A4::Z21_DIAL.code.data()},
        {23, 3, 34, 35, 21, 20, Level4A4::Z23_DIAL.code.data()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom));
        A4 g;
        // The map is in the strip for the casket; held, it would count zoom 21 as emptied.
        if (c.usedUp > 0) {
            g.startIn(4, {}, {c.usedUp});
        } else {
            g.startIn(4);
        }
        g.openDial(c.zoom);
        EXPECT_TRUE(g.level().DOWN_PRESS);
        g.setTo(c.zoom, c.target, c.elements);
        for (int i = 1; i <= c.elements; ++i) EXPECT_EQ(g.element(c.zoom, i)->currentFrame(), c.target[i]);
        EXPECT_EQ(g.flag(c.solved), 0) << "no clue yet";
        EXPECT_FALSE(g.stage.inputLocked());
        EXPECT_TRUE(g.element(c.zoom, 1)->buttonMode) << "still armed";

        g.down();
        EXPECT_EQ(g.scene(c.zoom)->currentLabel(), "a1");
        g.tapAt(g.scene(c.zoom)->child("clickmc"), "clickmc");
        for (int i = 1; i <= c.elements; ++i) EXPECT_EQ(g.element(c.zoom, i)->currentFrame(), 1) << "c" << i;

        g.flag(c.clue) = 1;
        g.setTo(c.zoom, c.target, c.elements);
        EXPECT_TRUE(g.stage.inputLocked());
        EXPECT_FALSE(g.element(c.zoom, 1)->buttonMode) << "disarmed";
        if (c.usedUp > 0) {
            EXPECT_FALSE(g.holds(c.usedUp)) << "the map leaves at once";
        }
        g.wait(290);
        EXPECT_EQ(g.scene(c.zoom)->currentLabel(), "a2");
        g.wait(20);
        EXPECT_EQ(g.flag(c.solved), 1);
        EXPECT_FALSE(g.level().DOWN_PRESS);
        ASSERT_TRUE(g.waitLabel(g.scene(c.zoom), "a4"));
        EXPECT_FALSE(g.stage.inputLocked());
        const std::string prize = "obj" + std::to_string(c.prize) + "_0";
        g.tapAt(g.scene(c.zoom)->child(prize), prize);
        g.wait(2000);
        g.down();
        EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
        EXPECT_EQ(g.look(c.zoom)->currentLabel(), "a2");
        EXPECT_FALSE(g.look(c.zoom)->child(prize)->visible) << "taken: its picture is gone";
        EXPECT_FALSE(g.hotspot(c.zoom)->buttonMode) << "it opens no more";
    }
}

// The dials are judged after every tap, and an element wraps round to frame 1: a switch turned
// twice stands up again; the casket's clue read over the open close-up, a full turn of one
// wheel that is already right opens it.
TEST(Level4A4Locks, EveryTapIsJudgedAndElementsWrapRound) {
    {
        A4 g;
        g.startIn(4, {32}, {});
        g.openDial(21);
        g.turn(21, 3, 2);
        EXPECT_EQ(g.element(21, 3)->currentFrame(), 1) << "turned twice: up again";
        g.turn(21, 2);
        g.turn(21, 5);
        EXPECT_FALSE(g.stage.inputLocked());
        g.turn(21, 8);
        EXPECT_TRUE(g.stage.inputLocked()) << "solved at the third switch";
    }
    {
        A4 g;
        g.startIn(4, {}, {20});
        g.openDial(23);
        g.setTo(23, Level4A4::Z23_DIAL.code.data(), 3);
        g.flag(34) = 1;  // the map unfolded in the window over the close-up
        g.turn(23, 1, 4);
        EXPECT_EQ(g.element(23, 1)->currentFrame(), 4);
        EXPECT_FALSE(g.stage.inputLocked());
        g.turn(23, 1);
        EXPECT_EQ(g.element(23, 1)->currentFrame(), 5) << "round through 1 and back to 5";
        EXPECT_TRUE(g.stage.inputLocked());
        EXPECT_FALSE(g.holds(20));
    }
}

// ============================================================================ zoom 22

// The card in the reader shows zoom 21's setting on every opening until the switches are set;
// then the reader opens no more.
TEST(Level4A4Reader, TheCardShowsTheSwitchesUntilTheyAreSet) {
    A4 g;
    g.startIn(4, {}, {19});
    g.openZoom(22);
    RUN_L4(g, "drag md19 m22_1/hitMc\nexpect locked\nwait until m22_1 label a3\nexpect unlocked");
    EXPECT_EQ(g.flag(32), 1);
    EXPECT_FALSE(g.holds(19));
    g.down();
    EXPECT_EQ(g.look(22)->currentLabel(), "a2");
    g.openZoom(22);
    EXPECT_EQ(g.scene(22)->currentLabel(), "a3") << "the clue again";
    g.down();
    g.flag(33) = 1;
    g.showRoom(4);
    EXPECT_FALSE(g.hotspot(22)->buttonMode);
}

}  // namespace
