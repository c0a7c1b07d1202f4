// The room-view kit and the shared puzzles: label binding, close-ups, self-closing zooms,
// dials, order puzzles and tile swaps.
#include <string>
#include <vector>

#include "Art.h"
#include "EngineHarness.h"
#include "TestHost.h"
#include "Puzzles.h"
#include "RoomKit.h"

using enginetest::Harness;
using pf::ClipPtr;

namespace {

// Puzzle parts of our own, on a stage of their own: the engine only arms them and times them.
const char* kPuzzleArt = R"JSON({
  "stage": {"width": 800, "height": 600, "fps": 10, "root": "Board"},
  "symbols": {
    "Wheel": {"frames": 4, "autoplay": false, "draw": [{"rect": [0, 0, 40, 40], "fill": "#888", "hit": true}]},
    "Button": {"frames": 2, "autoplay": false, "draw": [{"rect": [0, 0, 40, 40], "fill": "#888", "hit": true}]},
    "Board": {"children": [
      {"name": "c1", "symbol": "Wheel", "at": [0, 0]},
      {"name": "c2", "symbol": "Wheel", "at": [50, 0]},
      {"name": "c3", "symbol": "Wheel", "at": [100, 0]},
      {"name": "b1", "symbol": "Button", "at": [0, 100]},
      {"name": "m1", "symbol": "Wheel", "at": [0, 200]},
      {"name": "m2", "symbol": "Wheel", "at": [100, 200]},
      {"name": "m3", "symbol": "Wheel", "at": [200, 200]},
      {"name": "m4", "symbol": "Wheel", "at": [300, 200]}
    ]}
  }
})JSON";

struct Parts {
    pf::FakeServices fakes;
    pf::Services services = fakes.services();
    pf::Stage stage{pf::loadArtFromStrings({{"puzzles.json", kPuzzleArt}}), &services};
    ClipPtr board = stage.createRoot();
    ClipPtr at(const std::string& name) { return board->child(name); }
};

// A level on its first room view, with a kit for room view a1: the kit needs nothing of the
// shell, so the level runs on a host of the tests' own.
struct Room {
    enginetest::TestHost h;
    std::vector<ClipPtr> zclips = std::vector<ClipPtr>(9);
    std::unique_ptr<RoomKit> kit;
    Room() {
        h.startRun();
        kit = std::make_unique<RoomKit>(h.level(), zclips, 1);
    }
};

}  // namespace

// ============================================================================ the kit

TEST(RoomKit, LabelsAreBoundLastToFirstSoAHandlerThatGoesOnFindsItsSuccessor) {
    Room r;
    std::string log;
    ClipPtr m1 = r.h.clip("Clip1/m1");
    m1->gotoAndStop("a1");
    ClipPtr bound = r.kit->bindHotspotTo(1, {[&] {
                                                 log += "1";
                                                 m1->gotoAndStop("a2");
                                             },
                                             [&] { log += "2"; }});
    EXPECT_EQ(bound, m1);
    EXPECT_EQ(r.zclips[1], m1) << "the hotspot is kept in the level's table";
    EXPECT_EQ(log, "12") << "a1, bound last, ran at once and went on to a2, already bound";

    // a null handler leaves its label unbound (and the clip's old handler goes with a rebinding)
    log.clear();
    m1->gotoAndStop("a1");
    r.kit->bindHotspotTo(1, {[&] { log += "1"; }, nullptr});
    m1->gotoAndStop("a2");
    EXPECT_EQ(log, "12") << "the earlier a2 handler is still the one bound";
}

TEST(RoomKit, ARoomViewLeftMeanwhileBindsNothingAMissingHotspotIsAClearError) {
    Room r;
    RoomKit otherRoom(r.h.level(), r.zclips, 2);  // Clip2 is not on the frame of room view a1
    bool ran = false;
    EXPECT_EQ(otherRoom.bindHotspotTo(4, {[&] { ran = true; }}), nullptr);
    EXPECT_FALSE(ran);
    EXPECT_EQ(r.zclips[4], nullptr);
    EXPECT_THROW(r.kit->bindHotspotTo(7, {}), pf::ClipError) << "Clip1 holds no m7";
    // nothing bound yet: looks, offers and moves do nothing
    EXPECT_EQ(r.kit->scene(3), nullptr);
    EXPECT_NO_THROW(r.kit->closedLook(3, 1));
    EXPECT_NO_THROW(r.kit->doneLook(3, {1}));
    EXPECT_NO_THROW(r.kit->offer(3, 1));
    EXPECT_NO_THROW(r.kit->rest(3, "a3"));
    EXPECT_EQ(r.kit->openSceneTo(3, {}), nullptr);
    // a flag the tables lack is an error, not a read past the table
    EXPECT_THROW((void)r.kit->hit(9999), std::out_of_range);
    EXPECT_THROW((void)r.kit->taken(9999), std::out_of_range);
}

TEST(RoomKit, AnInnerCloseUpSetsAndClearsBothDownFieldsTogether) {
    Room r;
    LevelEngine& L = r.h.level();
    ClipPtr m3 = r.h.clip("Clip1/m3");
    r.kit->openCloseUp(m3);
    EXPECT_EQ(L.DOWN_CLIP, m3);
    EXPECT_TRUE(L.DOWN_PRESS);
    r.kit->closeCloseUp();
    EXPECT_EQ(L.DOWN_CLIP, nullptr);
    EXPECT_FALSE(L.DOWN_PRESS);
}

TEST(RoomKit, ASelfClosingZoomClosesOnlyItself) {
    Room r;
    LevelEngine& L = r.h.level();
    constexpr int kDone = 5;
    // zoom 1 open when the time-out comes: it closes
    RUN_OK(r.h, "tap Clip1/m1\nexpect m1 frame 2\n");
    ASSERT_EQ(L.GME_TOPCOUNT, 1);
    r.kit->closeWhenDone(1, kDone, 300);
    r.h.wait(400);
    EXPECT_EQ(L.GME_TOPCOUNT, 0);
    // closed by hand and another zoom opened meanwhile: that one stays open
    RUN_OK(r.h, "tap Clip1/m1\n");
    r.kit->closeWhenDone(1, kDone + 1, 300);
    RUN_OK(r.h, "tap DownBtn\ntap Clip1/m2\n");
    ASSERT_EQ(L.GME_TOPCOUNT, 2);
    r.h.wait(400);
    EXPECT_EQ(L.GME_TOPCOUNT, 2);
    EXPECT_EQ(L.HIT_ID_ARR[kDone + 1], 1);
}

// A zoom done whose flag comes first: the flag set at once, input left as it is, the zoom
// closed when its time comes; once the flag is set, nothing closes.
TEST(RoomKit, AZoomDoneFlagFirstSetsItAtOnceAndClosesOnce) {
    Room r;
    LevelEngine& L = r.h.level();
    constexpr int kDone = 5;
    RUN_OK(r.h, "tap Clip1/m1\n");
    L.DisabledFunc();
    r.kit->closeOnceDone(1, kDone, 300);
    EXPECT_EQ(L.HIT_ID_ARR[kDone], 1);
    r.h.wait(290);
    EXPECT_EQ(L.GME_TOPCOUNT, 1);
    r.h.wait(20);
    EXPECT_EQ(L.GME_TOPCOUNT, 0);
    EXPECT_TRUE(r.h.stage().inputLocked());
    L.EnabledFunc();
    RUN_OK(r.h, "tap Clip1/m1\n");
    r.kit->closeOnceDone(1, kDone, 300);
    r.h.wait(400);
    EXPECT_EQ(L.GME_TOPCOUNT, 1);
}

// A zoom whose work is done closes itself once: one close however often its scene is set up
// meanwhile, its flag set when it comes, none at all once the flag is set; a zoom that keeps
// input off keeps it off, and one closed by hand meanwhile still gets its flag.
TEST(RoomKit, AZoomDoneClosesItselfOnceAndSetsItsFlag) {
    Room r;
    LevelEngine& L = r.h.level();
    constexpr int kDone = 5;
    RUN_OK(r.h, "tap Clip1/m1\n");
    ASSERT_EQ(L.GME_TOPCOUNT, 1);
    L.DisabledFunc();
    r.kit->closeWhenDone(1, kDone, 300);
    r.kit->closeWhenDone(1, kDone, 300);  // the scene set up again: no second close
    r.h.wait(290);
    EXPECT_EQ(L.HIT_ID_ARR[kDone], 0);
    EXPECT_EQ(L.GME_TOPCOUNT, 1);
    r.h.wait(20);
    EXPECT_EQ(L.HIT_ID_ARR[kDone], 1);
    EXPECT_EQ(L.GME_TOPCOUNT, 0);
    EXPECT_FALSE(r.h.stage().inputLocked());

    // done already: it stays open
    RUN_OK(r.h, "tap Clip1/m1\n");
    r.kit->closeWhenDone(1, kDone, 300);
    r.h.wait(400);
    EXPECT_EQ(L.GME_TOPCOUNT, 1);
    RUN_OK(r.h, "tap DownBtn\n");

    // input kept off; and a zoom closed by hand meanwhile gets its flag all the same
    RUN_OK(r.h, "tap Clip1/m2\n");
    L.DisabledFunc();
    r.kit->closeWhenDone(2, kDone + 1, 300, true);
    r.h.wait(400);
    EXPECT_EQ(L.GME_TOPCOUNT, 0);
    EXPECT_TRUE(r.h.stage().inputLocked());
    L.EnabledFunc();
    RUN_OK(r.h, "tap Clip1/m3\n");
    r.kit->closeWhenDone(3, kDone + 2, 300);
    RUN_OK(r.h, "tap DownBtn\n");
    r.h.wait(400);
    EXPECT_EQ(L.HIT_ID_ARR[kDone + 2], 1);
    EXPECT_EQ(L.GME_TOPCOUNT, 0);
}

// A close asked for again while one is pending (the scene set up afresh 100 ms on) adds
// none: once the first has closed the zoom, the zoom opened again and the input another
// animation holds stay as they are.
TEST(RoomKit, ACloseAskedForAgainWhileOneIsPendingAddsNone) {
    Room r;
    LevelEngine& L = r.h.level();
    constexpr int kDone = 5;
    RUN_OK(r.h, "tap Clip1/m1\n");
    L.DisabledFunc();
    r.kit->closeWhenDone(1, kDone, 300);
    r.h.wait(100);
    r.kit->closeWhenDone(1, kDone, 300);
    r.h.wait(210);
    ASSERT_EQ(L.GME_TOPCOUNT, 0) << "the first close came";
    ASSERT_FALSE(r.h.stage().inputLocked());
    RUN_OK(r.h, "tap Clip1/m1\n");
    L.DisabledFunc();
    r.h.wait(200);
    EXPECT_EQ(L.GME_TOPCOUNT, 1) << "no second close";
    EXPECT_TRUE(r.h.stage().inputLocked()) << "no second unlock";
}

// ============================================================================ dials

TEST(Dial, AWheelStepsAndComesRoundAtTheEndOfItsTurn) {
    Parts p;
    ClipPtr w = p.at("c1");
    struct Case {
        int turn, from, to;
    };
    for (Case c : {Case{0, 1, 2}, Case{0, 3, 4}, Case{0, 4, 1}, Case{2, 1, 2}, Case{2, 2, 1}, Case{2, 3, 1},
                   Case{3, 3, 1}}) {
        w->gotoAndStop(c.from);
        puzzle::turn(w, puzzle::Dial{{0, 1}, c.turn});
        EXPECT_EQ(w->currentFrame(), c.to) << "turn " << c.turn << " from " << c.from;
    }
    EXPECT_NO_THROW(puzzle::turn(nullptr, puzzle::Dial{{0, 1}}));
}

TEST(Dial, RightOnlyWhenEveryWheelShowsItsFrame) {
    Parts p;
    const puzzle::Dial dial{{0, 2, 4, 1}};
    p.at("c1")->gotoAndStop(2);
    p.at("c2")->gotoAndStop(4);
    p.at("c3")->gotoAndStop(2);
    EXPECT_FALSE(puzzle::solved(p.board, dial));
    p.at("c3")->gotoAndStop(1);
    EXPECT_TRUE(puzzle::solved(p.board, dial));
    EXPECT_FALSE(puzzle::solved(p.board, puzzle::Dial{{0, 2, 4, 1, 1}})) << "a wheel missing";
    EXPECT_FALSE(puzzle::solved(nullptr, dial));
}

TEST(Dial, ArmingPutsEveryWheelBackOnItsFirstFrameAndArmsIt) {
    Room r;
    Parts p;
    const puzzle::Dial dial{{0, 1, 1, 1}};
    p.at("c2")->gotoAndStop(3);
    puzzle::arm(r.h.level(), p.board, dial, "turn", [](const pf::MouseEvent&) {});
    for (const char* name : {"c1", "c2", "c3"}) {
        EXPECT_EQ(p.at(name)->currentFrame(), 1) << name;
        EXPECT_TRUE(p.at(name)->buttonMode) << name;
    }
    EXPECT_EQ(p.at("c3")->num, 3);
    puzzle::disarm(r.h.level(), p.board, dial, "turn");
    EXPECT_FALSE(p.at("c2")->buttonMode);
}

// ============================================================================ order puzzles

TEST(Order, AnAttemptIsJudgedAtItsEndAndAWrongOneStartsAfresh) {
    Room r;
    Parts p;
    LevelEngine& E = r.h.level();
    const puzzle::Order order{{0, 2, 1, 3}, 3};  // buttons stay down once pressed
    puzzle::OrderCount count;
    puzzle::arm(E, p.board, order, count, "press", [](const pf::MouseEvent&) {});

    // wrong first press: nothing shows until the third
    EXPECT_EQ(puzzle::press(E, p.board, p.at("c1"), order, count, true, "press"), puzzle::Press::Going);
    EXPECT_EQ(puzzle::press(E, p.board, p.at("c1"), order, count, true, "press"), puzzle::Press::Going)
        << "a button already down counts nothing";
    EXPECT_EQ(count.clicks, 1);
    EXPECT_EQ(puzzle::press(E, p.board, p.at("c2"), order, count, true, "press"), puzzle::Press::Going);
    EXPECT_EQ(puzzle::press(E, p.board, p.at("c3"), order, count, true, "press"), puzzle::Press::Wrong);
    for (const char* name : {"c1", "c2", "c3"}) EXPECT_EQ(p.at(name)->currentFrame(), 1) << name << " back up";
    EXPECT_EQ(count.clicks, 0);
    EXPECT_EQ(count.matches, 0);

    // the right order before the clue is seen is wrong too
    for (const char* name : {"c2", "c1"}) puzzle::press(E, p.board, p.at(name), order, count, false, "press");
    EXPECT_EQ(puzzle::press(E, p.board, p.at("c3"), order, count, false, "press"), puzzle::Press::Wrong);

    // and right once it is
    for (const char* name : {"c2", "c1"}) puzzle::press(E, p.board, p.at(name), order, count, true, "press");
    EXPECT_EQ(puzzle::press(E, p.board, p.at("c3"), order, count, true, "press"), puzzle::Press::Solved);
    EXPECT_FALSE(p.at("c1")->buttonMode) << "solved, the buttons are disarmed";
}

TEST(Order, AFlashingButtonLightsWithInputHeldAndMayCountWhileLit) {
    Room r;
    Parts p;
    LevelEngine& E = r.h.level();
    puzzle::Order order{{0, 1, 1, 2}, 2, true, 300};
    puzzle::OrderCount count;
    puzzle::arm(E, p.board, order, count, "press", [](const pf::MouseEvent&) {});
    puzzle::press(E, p.board, p.at("c1"), order, count, true, "press");
    EXPECT_EQ(p.at("c1")->currentFrame(), 2);
    EXPECT_TRUE(r.h.stage().inputLocked());
    puzzle::press(E, p.board, p.at("c1"), order, count, true, "press");
    EXPECT_EQ(count.clicks, 1) << "a lit button takes no press";
    r.h.wait(350);
    EXPECT_EQ(p.at("c1")->currentFrame(), 1);
    EXPECT_FALSE(r.h.stage().inputLocked());

    order.countsWhileLit = true;
    puzzle::arm(E, p.board, order, count, "press", [](const pf::MouseEvent&) {});
    puzzle::press(E, p.board, p.at("c1"), order, count, true, "press");
    puzzle::press(E, p.board, p.at("c1"), order, count, true, "press");
    EXPECT_EQ(count.clicks, 2);
    EXPECT_EQ(puzzle::press(E, p.board, p.at("c2"), order, count, true, "press"), puzzle::Press::Solved);
}

// ============================================================================ tile swaps

TEST(TileSwap, NeighboursSlideAndSwapPicturesAnyOtherTapLetsThePickGo) {
    Room r;
    Parts p;
    LevelEngine& E = r.h.level();
    // a row of four: 1-2-3-4, the ends do not touch
    const puzzle::Swap data{{0, 1, 2, 3, 4}, {{0, 0}, {0, 2}, {1, 3}, {2, 4}, {3, 0}}, {0, 2, 1, 3, 4}};
    puzzle::TileSwap swap(E, data, "tile");
    swap.deal(p.board, [](const pf::MouseEvent&) {});
    int swaps = 0;
    auto after = [&] { ++swaps; };

    swap.tap(p.at("m1"), after);
    EXPECT_TRUE(p.at("m1")->glow);
    swap.tap(p.at("m3"), after);  // not a neighbour of m1
    r.h.wait(100);
    EXPECT_FALSE(p.at("m1")->glow);
    EXPECT_EQ(swap.picked, nullptr) << "the pick is let go";
    EXPECT_EQ(p.at("m1")->currentFrame(), 1);

    const double x1 = p.at("m1")->x, x2 = p.at("m2")->x;
    swap.tap(p.at("m1"), after);
    swap.tap(p.at("m2"), after);
    EXPECT_TRUE(r.h.stage().inputLocked()) << "no taps while the tiles slide";
    EXPECT_FALSE(swap.solved(p.board));
    r.h.wait(600);
    EXPECT_EQ(swaps, 1);
    EXPECT_FALSE(r.h.stage().inputLocked());
    EXPECT_EQ(p.at("m1")->currentFrame(), 2);
    EXPECT_EQ(p.at("m2")->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(p.at("m1")->x, x1) << "both tiles back home with each other's picture";
    EXPECT_DOUBLE_EQ(p.at("m2")->x, x2);
    EXPECT_TRUE(swap.solved(p.board));
}
