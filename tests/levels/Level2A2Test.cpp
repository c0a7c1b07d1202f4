// Level 2, room view a2: the rules a player cannot read off the screen (zoom 9's quiz and its
// gate, zoom 10's lock and the zoom-out that opens the way up, the order in which zoom 11 takes
// its three items, the two uses of item 6), the looks that a saved game's flags give the room's
// hotspots, and the art the scripts rely on.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Driver.h"
#include "Level2Harness.h"

namespace {

using pf::ClipPtr;

// ============================================================================ the fixture

// The Level 2 game, with what a test of room view a2 needs on top: a run saved and resumed in
// room view a2, its hotspots and scenes, drags as a finger makes them.
class A2 : public l2::Game {
public:
    // Turns the wheels of zoom 10's lock from where they stand to the code.
    void dial(const std::vector<int>& code) {
        for (int i = 1; i <= 5; ++i) {
            ClipPtr wheel = scene(10)->child("c" + std::to_string(i));
            for (int guard = 0; guard < 12 && wheel->currentFrame() != code[static_cast<std::size_t>(i - 1)]; ++guard)
                tapAt(wheel, wheel->name());
        }
    }
    std::vector<int> wheels() {
        std::vector<int> v;
        for (int i = 1; i <= 5; ++i) v.push_back(scene(10)->child("c" + std::to_string(i))->currentFrame());
        return v;
    }
};

// ============================================================================ the art

const pf::Symbol& sym(const std::string& name) { return l2::gameArt()->get(name); }


TEST(Level2A2Art, HotspotsAndScenesHaveEveryLabelAndChildTheScriptsName) {
    const std::vector<ArtNeed> cases = {
        {"L2_m9", {"a1", "a2", "a3", "a4"}, {{"a2", {"m9_1"}}, {"a3", {"obj13_0", "obj37_0", "obj38_0"}}}},
        {"L2_m9_1",
         {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"},
         {{"a1", {"clickmc"}},
          {"a2", {"hitMc"}},
          {"a3", {"f1", "f2", "f3", "f4"}},
          {"a4", {"t1", "t2", "t3", "t4"}},
          {"a5", {"a1", "a2", "a3", "a4"}},
          {"a6", {"g1", "g2", "g3", "g4"}},
          {"a8", {"obj13_0", "obj37_0", "obj38_0"}}}},
        {"L2_m10", {"a1", "a2", "a3"}, {{"a2", {"m10_1"}}}},
        {"L2_m10_1", {"a1", "a2", "a3", "a4"}, {{"a1", {"clickmc"}}, {"a2", {"c1", "c2", "c3", "c4", "c5"}}}},
        {"L2_m11", {"a1", "a2", "a3", "a4", "a5"}, {{"a2", {"m11_1"}}}},
        {"L2_m11_1",
         {"a1", "a2", "a3", "a4", "a5", "a6", "a7"},
         {{"a1", {"hitMc"}}, {"a3", {"hitMc"}}, {"a5", {"hitMc"}}}},
        {"L2_m12", {"a1", "a2", "a3"}, {{"a2", {"m12_1"}}}},
        {"L2_m12_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L2_m13", {"a1", "a2", "a3"}, {{"a2", {"m13_1"}}, {"a3", {"obj11_0"}}}},
        {"L2_m13_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj11_0"}}}},
        {"L2_m14", {"a1", "a2", "a3"}, {{"a2", {"m14_1"}}, {"a3", {"obj12_0"}}}},
        {"L2_m14_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj12_0"}}}},
        {"L2_m15", {"a1", "a2", "a3"}, {{"a2", {"m15_1"}}}},
        {"L2_m15_1", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}}},
        {"L2_m34", {"a1", "a2", "a3"}, {{"a1", {"hitMc"}}, {"a3", {"obj10_0"}}}},
    };
    expectArtNeeds(cases);
}

// The animations the scripts play through last long enough to be seen, and the wheels and
// choices have the frames the scripts step through.
TEST(Level2A2Art, AnimationsLastLongEnoughAndTheDialsHaveTheirFrames) {
    expectAnimationsLast({
        {"L2_m9_1", "a2", "a3"},  {"L2_m9_1", "a7", "a8"},  {"L2_m10_1", "a3", "a4"}, {"L2_m11_1", "a2", "a3"},
        {"L2_m11_1", "a4", "a5"}, {"L2_m11_1", "a6", "a7"}, {"L2_m12_1", "a2", "a3"}, {"L2_m13_1", "a2", "a3"},
        {"L2_m14_1", "a2", "a3"}, {"L2_m15_1", "a2", "a3"}, {"L2_m34", "a2", "a3"},
    });
    // each wheel of the safe reaches its number of the code; each choice has its pressed look
    const pf::Symbol& scene10 = sym("L2_m10_1");
    for (const auto& p : scene10.children)
        if (p.name.size() == 2 && p.name[0] == 'c') {
            EXPECT_GE(p.symbol->frames, 5) << p.name;
        }
    const pf::Symbol& scene9 = sym("L2_m9_1");
    int choices = 0;
    for (const auto& p : scene9.children)
        if (p.name.size() == 2 && std::string("ftag").find(p.name[0]) != std::string::npos) {
            EXPECT_EQ(p.symbol->frames, 2) << p.name;
            ++choices;
        }
    EXPECT_EQ(choices, 16);
}

// Room view a2 shows its hotspots closed and armed; each opened scene covers the whole room
// view, its working parts inside the room area; the tank stands in the room with its valve hole.
TEST(Level2A2Art, TheRoomViewShowsItsHotspotsAndEachSceneCoversIt) {
    A2 g;
    g.resumeIn(2);
    for (int n = 9; n <= 15; ++n) {
        SCOPED_TRACE("zoom " + std::to_string(n));
        EXPECT_EQ(g.hotspot(n)->currentLabel(), "a1");
        EXPECT_TRUE(g.hotspot(n)->buttonMode) << "armed";
        g.open(n);
        pf::Rect box = g.scene(n)->boundsOnStage();
        EXPECT_LE(box.x, 0);
        EXPECT_LE(box.y, 0);
        EXPECT_GE(box.x + box.w, 800);
        EXPECT_GE(box.y + box.h, 600);
        const char* target = (n == 9 || n == 10) ? "clickmc" : "hitMc";
        pf::Rect t = g.scene(n)->child(target)->boundsOnStage();
        EXPECT_GE(t.y, 60);
        EXPECT_LE(t.y + t.h, 460);
        g.down();
        EXPECT_EQ(g.hotspot(n)->currentLabel(), "a1");
    }
    ClipPtr tank = g.hotspot(34);
    EXPECT_EQ(tank->currentLabel(), "a1");
    EXPECT_FALSE(tank->buttonMode) << "a room prop never opens";
    pf::Rect t = tank->child("hitMc")->boundsOnStage();
    pf::Rect b = tank->boundsOnStage();
    EXPECT_TRUE(t.x >= b.x && t.y >= b.y && t.x + t.w <= b.x + b.w && t.y + t.h <= b.y + b.h);
}

// ============================================================================ zoom 9: the quiz

// Before the note of zoom 28 has been read: the cover lifts, the stone can be set, but the
// flowers of the first question look like buttons and answer nothing.
TEST(Level2A2Quiz, TheFirstQuestionWaitsForTheNote) {
    A2 g;
    g.resumeIn(2, {}, {36});
    g.open(9);
    ClipPtr s = g.scene(9);
    ASSERT_EQ(s->currentLabel(), "a1");

    // lifting the cover is forgotten when the cabinet closes before the stone is set
    g.tapAt(s->child("clickmc"), "the cover");
    EXPECT_EQ(s->currentLabel(), "a2");
    EXPECT_EQ(g.level().DOWN_CLIP, nullptr) << "no close-up of its own";
    g.down();
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0) << "Down closes the whole cabinet";
    g.open(9);
    s = g.scene(9);
    EXPECT_EQ(s->currentLabel(), "a1");
    g.tapAt(s->child("clickmc"), "the cover");

    g.drag(36, s->child("hitMc"));
    EXPECT_EQ(g.flag(27), 1);
    EXPECT_FALSE(g.holds(36));
    EXPECT_TRUE(g.locked());
    g.waitFor(s, "a3");
    EXPECT_FALSE(g.locked());
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(s->child("f" + std::to_string(i))->buttonMode);
    g.tapAt(s->child("f3"), "the right flower");
    EXPECT_FALSE(g.locked());
    EXPECT_EQ(s->child("f3")->currentFrame(), 1);
    g.wait(600);
    EXPECT_EQ(s->currentLabel(), "a3");
    EXPECT_EQ(g.level().a2.numbr1, 0);

    // the note read (zoom 28), the cabinet opened again: the first question answers
    g.down();
    EXPECT_EQ(g.hotspot(9)->currentLabel(), "a4") << "the stone in its hollow";
    g.flag(26) = 1;
    g.open(9);
    s = g.scene(9);
    EXPECT_EQ(s->currentLabel(), "a3") << "straight to the first question";
    g.tapAt(s->child("f3"), "the right flower");
    EXPECT_EQ(g.level().a2.numbr1, 3);
    g.wait(500);
    EXPECT_EQ(s->currentLabel(), "a4");
}

// Each question: a wrong choice shows pressed for 500 ms under the lock and asks the same
// question again; the third choice passes; the fourth passed, the drawer opens with three items.
TEST(Level2A2Quiz, WrongChoicesFlashAndTheThirdOfEachQuestionPasses) {
    A2 g;
    g.resumeIn(2, {26, 27});
    g.open(9);
    ClipPtr s = g.scene(9);
    struct Question {
        const char* label;
        char prefix;
        double Level2A2::*last;
    };
    const std::vector<Question> questions = {{"a3", 'f', &Level2A2::numbr1},
                                             {"a4", 't', &Level2A2::numbr2},
                                             {"a5", 'a', &Level2A2::numbr3},
                                             {"a6", 'g', &Level2A2::numbr4}};
    Level2A2& a2 = g.level().a2;
    for (const Question& q : questions) {
        SCOPED_TRACE(q.label);
        ASSERT_EQ(s->currentLabel(), q.label);
        auto choice = [&](int i) { return s->child(std::string(1, q.prefix) + std::to_string(i)); };
        for (int wrong : {1, 4, 2}) {
            g.tapAt(choice(wrong), "a wrong choice");
            EXPECT_EQ(a2.*q.last, wrong);
            EXPECT_TRUE(g.locked());
            EXPECT_EQ(choice(wrong)->currentFrame(), 2) << "shown pressed";
            g.wait(490);
            EXPECT_TRUE(g.locked());
            g.wait(10);
            EXPECT_FALSE(g.locked());
            EXPECT_EQ(s->currentLabel(), q.label) << "the same question again";
            EXPECT_EQ(a2.*q.last, 0) << "asked afresh";
            for (int i = 1; i <= 4; ++i) {
                EXPECT_EQ(choice(i)->currentFrame(), 1);
                EXPECT_TRUE(choice(i)->buttonMode);
            }
        }
        std::vector<ClipPtr> asked;
        for (int i = 1; i <= 4; ++i) asked.push_back(choice(i));
        g.tapAt(choice(3), "the right choice");
        g.wait(500);
        for (const ClipPtr& c : asked) EXPECT_FALSE(c->buttonMode) << c->name() << " answered: no button any more";
    }
    EXPECT_EQ(s->currentLabel(), "a7");
    EXPECT_TRUE(g.locked());
    g.waitFor(s, "a8");
    EXPECT_EQ(g.flag(28), 1);
    EXPECT_FALSE(g.locked());
    for (int n : {13, 37, 38}) EXPECT_TRUE(s->child("obj" + std::to_string(n) + "_0")->buttonMode) << n;
    g.tapAt(s->child("obj37_0"), "the pouch");
    g.wait(1000);
    EXPECT_TRUE(g.taken(37));

    // closed with two things left: the open cabinet shows them; it opens until all are taken
    g.down();
    ClipPtr m = g.hotspot(9);
    EXPECT_EQ(m->currentLabel(), "a3");
    EXPECT_TRUE(m->child("obj13_0")->visible);
    EXPECT_FALSE(m->child("obj37_0")->visible);
    EXPECT_TRUE(m->buttonMode);
    g.open(9);
    EXPECT_EQ(g.scene(9)->currentLabel(), "a8");
}

// The quiz keeps no progress of its own: closed at the second question, it asks the first again.
TEST(Level2A2Quiz, ClosedInTheMiddleItStartsAgainAtTheFirstQuestion) {
    A2 g;
    g.resumeIn(2, {26, 27});
    g.open(9);
    g.tapAt(g.scene(9)->child("f3"), "the right flower");
    g.wait(500);
    ASSERT_EQ(g.scene(9)->currentLabel(), "a4");
    g.down();
    g.open(9);
    EXPECT_EQ(g.scene(9)->currentLabel(), "a3");
    EXPECT_EQ(g.flag(28), 0);
}

// ============================================================================ zoom 10: the safe

TEST(Level2A2Safe, TheCodeOpensOnlyOnceZoom4ShowedItAndTheSafeClosesItselfOnce) {
    A2 g;
    g.resumeIn(2);
    EXPECT_FALSE(g.clip("UpBtn")->visible);
    g.open(10);
    ClipPtr s = g.scene(10);
    g.tapAt(s->child("clickmc"), "the lock");
    ASSERT_EQ(s->currentLabel(), "a2");
    EXPECT_EQ(g.level().DOWN_CLIP, s);

    // the wheel goes round its numbers
    ClipPtr c1 = s->child("c1");
    for (int i = 0; i < c1->totalFrames(); ++i) g.tapAt(c1, "c1");
    EXPECT_EQ(c1->currentFrame(), 1);

    // the right code before item 19 was used at zoom 4: nothing
    g.dial({5, 2, 4, 3, 1});
    EXPECT_FALSE(g.locked());
    g.wait(500);
    EXPECT_EQ(s->currentLabel(), "a2");
    EXPECT_EQ(g.flag(9), 0);

    // afterwards one more tap that leaves the wheels on the code opens it
    g.flag(5) = 1;
    g.tapAt(s->child("c5"), "c5");
    g.dial({5, 2, 4, 3, 1});
    EXPECT_TRUE(g.locked());
    EXPECT_EQ(s->currentLabel(), "a2");
    g.wait(100);
    EXPECT_EQ(s->currentLabel(), "a3");
    EXPECT_EQ(g.flag(9), 1);
    EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
    EXPECT_FALSE(g.level().DOWN_PRESS);
    g.waitFor(s, "a4");
    EXPECT_FALSE(g.locked());
    EXPECT_EQ(g.flag(10), 1);

    // 300 ms later the zoom closes by itself and the way up shows
    g.wait(290);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 10);
    g.wait(20);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
    EXPECT_EQ(g.stageLabel(), "a2");
    EXPECT_TRUE(g.clip("UpBtn")->visible);
    EXPECT_EQ(g.hotspot(10)->currentLabel(), "a3");
    EXPECT_FALSE(g.hotspot(10)->buttonMode) << "solved: the safe opens no more";
    g.tap("UpBtn");
    EXPECT_EQ(g.stageLabel(), "a4");
}

TEST(Level2A2Safe, WrongCodesKeepItShut) {
    A2 g;
    g.resumeIn(2, {5});
    g.open(10);
    ClipPtr s = g.scene(10);
    // dialled wheel by wheel from the left; c5 rests on 1, its number of the code, so a code
    // that begins 5 2 4 3 would open the safe on the way
    for (const std::vector<int>& code : {std::vector<int>{1, 2, 4, 3, 5}, {5, 2, 4, 2, 1}, {5, 4, 2, 3, 1},
                                         {2, 5, 4, 3, 1}, {5, 2, 3, 4, 1}, {6, 2, 4, 3, 1}}) {
        g.tapAt(s->child("clickmc"), "the lock");
        EXPECT_EQ(g.wheels(), (std::vector<int>{1, 1, 1, 1, 1})) << "the wheels start afresh";
        g.dial(code);
        EXPECT_EQ(g.wheels(), code);
        EXPECT_FALSE(g.locked());
        g.wait(300);
        EXPECT_EQ(s->currentLabel(), "a2");
        g.down();
        EXPECT_EQ(s->currentLabel(), "a1") << "Down: back to the safe, the zoom still open";
        EXPECT_EQ(g.level().GME_TOPCOUNT, 10);
    }
    EXPECT_EQ(g.flag(9), 0);
}

// Down within the 300 ms closes the zoom at once; the time-out then closes nothing, not even a
// zoom opened meanwhile.
TEST(Level2A2Safe, DownBeforeTheSafeClosesItselfClosesAtOnce) {
    A2 g;
    g.resumeIn(2, {5});
    g.open(10);
    ClipPtr s = g.scene(10);
    g.tapAt(s->child("clickmc"), "the lock");
    g.dial({5, 2, 4, 3, 1});
    g.waitFor(s, "a4");
    g.down();
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
    EXPECT_TRUE(g.clip("UpBtn")->visible);
    EXPECT_EQ(g.level().HIT_ID_ARR[52], 1);
    // a zoom opened before the 300 ms are up stays open
    g.open(12);
    g.wait(400);
    EXPECT_EQ(g.stageLabel(), "a2");
    EXPECT_EQ(g.level().GME_TOPCOUNT, 12);
    g.down();
    EXPECT_TRUE(g.clip("UpBtn")->visible);
}

// While the safe swings open (from "a3" to "a4") a Down does nothing, at whatever moment it
// comes; the safe rests open and closes itself, and the way up shows.
TEST(Level2A2Safe, DownWhileTheSafeSwingsOpenIsRefused) {
    for (int frames : {0, 1, 3, 6}) {
        SCOPED_TRACE("Down " + std::to_string(frames) + " frames into the swing");
        A2 g;
        g.resumeIn(2, {5});
        g.open(10);
        ClipPtr s = g.scene(10);
        g.tapAt(s->child("clickmc"), "the lock");
        g.dial({5, 2, 4, 3, 1});
        g.wait(100);
        ASSERT_EQ(s->currentLabel(), "a3");
        g.waitFrames(frames);
        ASSERT_NE(s->currentLabel(), "a4");
        EXPECT_TRUE(g.locked());
        g.down();
        EXPECT_EQ(g.level().GME_TOPCOUNT, 10) << "the zoom stays open";
        g.waitFor(s, "a4");
        EXPECT_FALSE(g.locked());
        g.wait(310);
        EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
        EXPECT_TRUE(g.clip("UpBtn")->visible);
    }
}

// On a phone the exit dialog frees input, so a Down can still close the zoom mid-swing (flag 9
// set, 10 not): the safe then still counts as unfinished, reopens on the open safe and closes
// itself, and the way up shows, also in the run resumed afterwards.
TEST(Level2A2Safe, ClosedMidSwingItReopensAndTheWayUpStillOpens) {
    A2 g;
    g.resumeIn(2, {5});
    g.open(10);
    ClipPtr s = g.scene(10);
    g.tapAt(s->child("clickmc"), "the lock");
    g.dial({5, 2, 4, 3, 1});
    g.wait(100);
    ASSERT_EQ(s->currentLabel(), "a3");
    g.stage.setInputLocked(false);  // the exit dialog opened and closed
    g.down();
    ASSERT_EQ(g.level().GME_TOPCOUNT, 0);
    EXPECT_EQ(g.flag(9), 1);
    EXPECT_EQ(g.flag(10), 0);
    EXPECT_FALSE(g.clip("UpBtn")->visible);

    g.open(10);
    EXPECT_EQ(g.scene(10)->currentLabel(), "a4");
    g.wait(310);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
    EXPECT_TRUE(g.clip("UpBtn")->visible);
    EXPECT_FALSE(g.hotspot(10)->buttonMode) << "solved: the safe opens no more";

    g.level().SAVE_FUN();
    g.game->dropLevel(2);
    g.game->GAME_MC->gotoAndStop("a4");
    g.enterLevel();
    g.tap("LOADBTN");
    ASSERT_EQ(g.stageLabel(), "a2");
    EXPECT_TRUE(g.clip("UpBtn")->visible);
}

// A run saved while the safe swung open (flag 9 set, 10 not yet): the zoom reopens on the open
// safe and closes itself as it would have.
TEST(Level2A2Safe, ResumedWhileOpeningItClosesItselfAndOpensTheWayUp) {
    A2 g;
    g.enterLevel();
    Level2& l = g.level();
    l.HIT_ID_ARR[5] = l.HIT_ID_ARR[9] = 1;
    l.GME_FRAME = 3;
    l.GME_TOPCOUNT = 10;
    l.SAVE_FUN();
    g.game->dropLevel(2);
    g.game->GAME_MC->gotoAndStop("a4");
    g.enterLevel();
    g.tap("LOADBTN");
    ASSERT_EQ(g.level().GME_TOPCOUNT, 10);
    EXPECT_EQ(g.scene(10)->currentLabel(), "a4");
    EXPECT_EQ(g.flag(10), 1);
    g.wait(300);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
    EXPECT_TRUE(g.clip("UpBtn")->visible);
}

// ============================================================================ zoom 11: three sockets

// The panel takes the disk first, then the crystal, then the chip; any other comes back.
TEST(Level2A2Panel, TakesTheDiskThenTheCrystalThenTheChip) {
    A2 g;
    g.resumeIn(2, {}, {30, 31, 32});
    struct Step {
        int item, flag;
        std::vector<int> refused;
        const char* rest;      // the scene's label after the drop
        const char* closedAs;  // the hotspot's closed look then
    };
    const std::vector<Step> steps = {{30, 36, {32, 31}, "a3", "a4"}, {32, 37, {31}, "a5", "a5"}, {31, 38, {}, "a7", "a3"}};
    for (const Step& st : steps) {
        SCOPED_TRACE("item " + std::to_string(st.item));
        g.open(11);
        ClipPtr s = g.scene(11);
        const std::string waiting = s->currentLabel();
        for (int other : st.refused) {
            g.drag(other, s->child("hitMc"));
            EXPECT_TRUE(g.holds(other)) << "item " << other << " comes back";
            EXPECT_EQ(s->currentLabel(), waiting);
            EXPECT_FALSE(g.locked());
        }
        g.drag(st.item, s->child("hitMc"));
        EXPECT_EQ(g.flag(st.flag), 1);
        EXPECT_FALSE(g.holds(st.item));
        EXPECT_TRUE(g.locked());
        g.waitFor(s, st.rest);
        EXPECT_FALSE(g.locked());
        g.down();
        EXPECT_EQ(g.hotspot(11)->currentLabel(), st.closedAs);
    }
    EXPECT_TRUE(g.hotspot(11)->buttonMode) << "the code stays on show until zoom 16 is solved";
}

// ============================================================================ zoom 15: item 6, two uses

TEST(Level2A2Board, TheMagnetComesBackForItsSecondUseAndLeavesAfterIt) {
    struct Case {
        const char* what;
        std::vector<int> flags;
        bool stays;
    };
    for (const Case& c : std::vector<Case>{{"first used here", {}, true}, {"used at zoom 3 before", {31}, false}}) {
        SCOPED_TRACE(c.what);
        A2 g;
        g.resumeIn(2, {}, {6});
        for (int f : c.flags) g.flag(f) = 1;
        g.open(15);
        ClipPtr s = g.scene(15);
        g.drag(6, s->child("hitMc"));
        EXPECT_EQ(g.flag(30), 1);
        EXPECT_TRUE(g.holds(6)) << "a two-target item keeps its slot";
        EXPECT_FALSE(g.level().ITEM_CLIP(6)->visible) << "hidden while the board plays";
        g.waitFor(s, "a3");
        EXPECT_FALSE(g.locked());
        EXPECT_EQ(g.holds(6), c.stays);
        EXPECT_EQ(g.flag(33), c.stays ? 0 : 1);
        if (c.stays) {
            EXPECT_TRUE(g.level().ITEM_CLIP(6)->visible) << "shown again for zoom 3";
        }
        // opened again: the strip stays as it is
        const std::vector<int> strip = g.level().GME_ARRAY;
        g.down();
        EXPECT_EQ(g.hotspot(15)->currentLabel(), "a3");
        g.open(15);
        EXPECT_EQ(g.scene(15)->currentLabel(), "a3");
        EXPECT_EQ(g.level().GME_ARRAY, strip);
    }
}

// ============================================================================ the tank m34

TEST(Level2A2Tank, TakesTheValveOnlyInTheRoomItselfAndGivesTheKey) {
    A2 g;
    g.resumeIn(2, {}, {29, 34});
    ClipPtr tank = g.hotspot(34);

    // with a zoom open the valve comes back
    g.open(13);
    g.drag(34, tank->child("hitMc"));
    EXPECT_EQ(g.flag(29), 0);
    EXPECT_TRUE(g.holds(34));
    EXPECT_TRUE(g.level().ITEM_CLIP(34)->visible);
    g.down();

    // and with the window open on the crate (item 29)
    g.tapAt(g.level().ITEM_CLIP(29), "md29");
    ASSERT_EQ(g.clip("IN_WIN_PAN")->currentLabel(), "a4");
    g.drag(34, tank->child("hitMc"));
    EXPECT_EQ(g.flag(29), 0);
    EXPECT_TRUE(g.holds(34));
    EXPECT_EQ(tank->currentLabel(), "a1");
    g.tap("CloseBtn");
    ASSERT_EQ(g.clip("IN_WIN_PAN")->currentLabel(), "empty");

    g.drag(34, tank->child("hitMc"));
    EXPECT_EQ(g.flag(29), 1);
    EXPECT_FALSE(g.holds(34));
    EXPECT_TRUE(g.locked());
    g.waitFor(tank, "a3");
    EXPECT_FALSE(g.locked());
    ClipPtr key = tank->child("obj10_0");
    EXPECT_TRUE(key->buttonMode);
    g.tapAt(key, "the key");
    g.wait(1000);
    EXPECT_TRUE(g.taken(10));
    EXPECT_TRUE(g.holds(10));
}

// ============================================================================ a saved game's looks

struct Look {
    const char* what;
    std::vector<int> flags;
    std::vector<int> used;  // items taken and no longer in the strip
    int zoom;               // opened before the check, 0: none
    void (*check)(A2&);
};

const std::vector<Look>& looks() {
    static const std::vector<Look> v{
        {"stone set, quiz not answered", {27}, {}, 0,
         [](A2& g) {
             EXPECT_EQ(g.hotspot(9)->currentLabel(), "a4");
             EXPECT_TRUE(g.hotspot(9)->buttonMode);
         }},
        {"quiz solved, the tin taken", {27, 28}, {13}, 0,
         [](A2& g) {
             ClipPtr m = g.hotspot(9);
             EXPECT_EQ(m->currentLabel(), "a3");
             EXPECT_FALSE(m->child("obj13_0")->visible);
             EXPECT_TRUE(m->child("obj37_0")->visible);
             EXPECT_TRUE(m->child("obj38_0")->visible);
         }},
        {"quiz solved, all three taken", {27, 28}, {13, 37, 38}, 0,
         [](A2& g) { EXPECT_FALSE(g.hotspot(9)->buttonMode) << "finished"; }},
        {"quiz solved, opened", {27, 28}, {13}, 9,
         [](A2& g) {
             EXPECT_EQ(g.scene(9)->currentLabel(), "a8");
             EXPECT_FALSE(g.scene(9)->child("obj13_0")->visible);
             EXPECT_TRUE(g.scene(9)->child("obj38_0")->buttonMode);
         }},
        {"safe open", {5, 9, 10, 52}, {}, 0,
         [](A2& g) {
             EXPECT_EQ(g.hotspot(10)->currentLabel(), "a3");
             EXPECT_FALSE(g.hotspot(10)->buttonMode);
             EXPECT_TRUE(g.clip("UpBtn")->visible);
         }},
        {"one socket filled", {36}, {30}, 0, [](A2& g) { EXPECT_EQ(g.hotspot(11)->currentLabel(), "a4"); }},
        {"two sockets filled, opened", {36, 37}, {30, 32}, 11,
         [](A2& g) { EXPECT_EQ(g.scene(11)->currentLabel(), "a5"); }},
        {"panel complete", {36, 37, 38}, {30, 31, 32}, 0,
         [](A2& g) { EXPECT_EQ(g.hotspot(11)->currentLabel(), "a3"); }},
        {"panel complete, zoom 16 solved", {36, 37, 38, 18}, {30, 31, 32}, 0,
         [](A2& g) { EXPECT_FALSE(g.hotspot(11)->buttonMode); }},
        {"fuse in", {13}, {1}, 0,
         [](A2& g) {
             EXPECT_EQ(g.hotspot(12)->currentLabel(), "a3");
             EXPECT_TRUE(g.hotspot(12)->buttonMode) << "the number stays on show until zoom 20 is solved";
         }},
        {"fuse in, opened", {13}, {1}, 12, [](A2& g) { EXPECT_EQ(g.scene(12)->currentLabel(), "a3"); }},
        {"box open, handle inside", {12}, {23}, 0,
         [](A2& g) {
             EXPECT_EQ(g.hotspot(13)->currentLabel(), "a3");
             EXPECT_TRUE(g.hotspot(13)->child("obj11_0")->visible);
         }},
        {"box open, handle taken", {12}, {23, 11}, 0,
         [](A2& g) {
             EXPECT_FALSE(g.hotspot(13)->child("obj11_0")->visible);
             EXPECT_FALSE(g.hotspot(13)->buttonMode);
         }},
        {"drawer open, battery inside, opened", {11}, {33}, 14,
         [](A2& g) {
             EXPECT_EQ(g.scene(14)->currentLabel(), "a3");
             EXPECT_TRUE(g.scene(14)->child("obj12_0")->buttonMode);
         }},
        {"drawer open, battery taken", {11}, {33, 12}, 0,
         [](A2& g) {
             EXPECT_EQ(g.hotspot(14)->currentLabel(), "a3");
             EXPECT_FALSE(g.hotspot(14)->child("obj12_0")->visible);
         }},
        {"magnet on the board", {30}, {}, 0, [](A2& g) { EXPECT_EQ(g.hotspot(15)->currentLabel(), "a3"); }},
        {"order puzzle solved", {30, 31, 33, 20}, {6}, 0,
         [](A2& g) { EXPECT_FALSE(g.hotspot(15)->buttonMode); }},
        {"tank drained, key inside", {29}, {34}, 0,
         [](A2& g) {
             EXPECT_EQ(g.hotspot(34)->currentLabel(), "a3");
             EXPECT_TRUE(g.hotspot(34)->child("obj10_0")->buttonMode);
             EXPECT_FALSE(g.locked());
         }},
        {"tank drained, key taken", {29}, {34, 10}, 0,
         [](A2& g) { EXPECT_FALSE(g.hotspot(34)->child("obj10_0")->visible); }},
    };
    return v;
}

class Level2A2Looks : public ::testing::TestWithParam<int> {};

TEST_P(Level2A2Looks, RoomShowsWhatTheFlagsSay) {
    const Look& look = looks()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(look.what);
    A2 g;
    g.enterLevel();
    Level2& l = g.level();
    for (int f : look.flags) l.HIT_ID_ARR[static_cast<std::size_t>(f)] = 1;
    for (int n : look.used) l.OBJECTTAKE_ARR[static_cast<std::size_t>(n)][1] = 1;
    if (std::find(look.flags.begin(), look.flags.end(), 52) != look.flags.end()) l.GME_BTNARR[3][3] = 1;
    l.GME_FRAME = 3;
    l.SAVE_FUN();
    g.game->dropLevel(2);
    g.game->GAME_MC->gotoAndStop("a4");
    g.enterLevel();
    g.tap("LOADBTN");
    ASSERT_EQ(g.stageLabel(), "a2");
    if (look.zoom) g.open(look.zoom);
    look.check(g);
}

INSTANTIATE_TEST_SUITE_P(Saved, Level2A2Looks, ::testing::Range(0, static_cast<int>(looks().size())));

}  // namespace
