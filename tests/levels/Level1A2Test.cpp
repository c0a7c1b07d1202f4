// Level 1, room view a2: the number lock of zoom 11, the ring of zoom 13, the cupboard m33, and
// the looks that the flags of a saved game give the room's hotspots.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Art.h"
#include "Driver.h"
#include "Level1.h"
#include "Level1Harness.h"

namespace {

using pf::ClipPtr;

// The game on a stage with recording fakes, level 1 entered from level select: its play page.
class Room2 : public ::testing::Test, public l1::Game {
public:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(enterLevel()); }
    Level1& L() { return level(); }

    // A run that starts in room view a2 with the given progress, as a resumed game does.
    void enterRoom2(const std::vector<int>& flags = {}, const std::vector<std::pair<int, int>>& taken = {}) {
        L().GAME_RESET_FUN();
        for (int f : flags) L().HIT_ID_ARR[static_cast<std::size_t>(f)] = 1;
        for (auto [item, piece] : taken)
            L().OBJECTTAKE_ARR[static_cast<std::size_t>(item)][static_cast<std::size_t>(piece)] = 1;
        // as the load button resumes a run: the saved room view, then the start of the run
        L().GME_FRAME = 3;
        L().GAME_LEVEL->gotoAndStop(L().GME_FRAME);
        ASSERT_EQ(L().stageLabel(), "a2");
        L().INIT_FUN();
        L().OBJ_ARRANGE_FUN();
    }

    // Turns the wheels c1 .. c4 of the lock from where they stand to the given numbers.
    void dial(const ClipPtr& lock, const std::vector<int>& numbers) {
        for (int i = 1; i <= 4; ++i) {
            ClipPtr wheel = lock->child("c" + std::to_string(i));
            const int want = numbers[static_cast<std::size_t>(i - 1)];
            for (int guard = 0; guard < 20 && wheel->currentFrame() != want; ++guard) tap(wheel);
        }
    }
};

// ------------------------------------------------------------------ zoom 11: the number lock

TEST_F(Room2, NumberLockOpensOnlyWithItsCodeOnceTheClueIsFound) {
    enterRoom2();
    open(11);
    ClipPtr box = scene(11);
    EXPECT_EQ(box->currentLabel(), "a1");
    ASSERT_TRUE(tap(box->child("clickmc")));
    ASSERT_EQ(box->currentLabel(), "a2");
    EXPECT_EQ(L().DOWN_CLIP, box);

    // A wheel goes once round its nine numbers and comes back to the first.
    ClipPtr c1 = box->child("c1");
    EXPECT_EQ(c1->totalFrames(), 9);
    for (int i = 0; i < 9; ++i) tap(c1);
    EXPECT_EQ(c1->currentFrame(), 1);

    // The right numbers before the clue is found: nothing happens, the wheels keep turning.
    dial(box, {2, 9, 4, 3});
    EXPECT_FALSE(locked());
    wait(500);
    EXPECT_EQ(box->currentLabel(), "a2");
    EXPECT_EQ(flag(15), 0);
    tap(box->child("c4"));
    EXPECT_EQ(box->child("c4")->currentFrame(), 4);

    // Down leaves the close-up: the box again, the zoom still open.
    down();
    EXPECT_EQ(box->currentLabel(), "a1");
    EXPECT_EQ(L().DOWN_CLIP, nullptr);
    EXPECT_EQ(L().GME_TOPCOUNT, 11);

    // With the clue (item 1 placed in zoom 19) the wheels start again from 1 and the code opens it.
    L().HIT_ID_ARR[23] = 1;
    ASSERT_TRUE(tap(box->child("clickmc")));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(box->child("c" + std::to_string(i))->currentFrame(), 1);
    dial(box, {2, 9, 4, 3});
    EXPECT_TRUE(locked());
    EXPECT_EQ(box->currentLabel(), "a2");
    wait(100);
    EXPECT_EQ(box->currentLabel(), "a3");
    EXPECT_EQ(flag(15), 1);
    EXPECT_EQ(L().DOWN_CLIP, nullptr);
    EXPECT_FALSE(locked());
    wait(1000);
    ASSERT_EQ(box->currentLabel(), "a4");
    EXPECT_FALSE(box->isPlaying());

    // The key inside goes into the strip.
    ClipPtr key = box->child("obj32_0");
    EXPECT_TRUE(key->buttonMode);
    ASSERT_TRUE(tap(key));
    wait(600);
    EXPECT_EQ(L().OBJECTTAKE_ARR[32][1], 1);
    ASSERT_FALSE(L().GME_ARRAY.empty());
    EXPECT_EQ(L().GME_ARRAY.front(), 32);
}

TEST_F(Room2, WrongCodesKeepTheLockShut) {
    enterRoom2({23});
    open(11);
    ClipPtr box = scene(11);
    // each code dialled from a fresh close-up, whose wheels start at 1
    for (const std::vector<int>& code :
         {std::vector<int>{3, 9, 4, 2}, {2, 9, 4, 2}, {2, 8, 4, 3}, {1, 9, 4, 3}, {9, 2, 3, 4}}) {
        const std::string name = std::to_string(code[0]) + std::to_string(code[1]) + std::to_string(code[2]) +
                                 std::to_string(code[3]);
        ASSERT_TRUE(tap(box->child("clickmc"))) << name;
        dial(box, code);
        EXPECT_FALSE(locked()) << name;
        wait(300);
        EXPECT_EQ(box->currentLabel(), "a2") << name;
        down();
    }
    EXPECT_EQ(flag(15), 0);
}

// ------------------------------------------------------------------ zoom 13: the ring of tiles

std::vector<int> ringFrames(const ClipPtr& ring) {
    std::vector<int> v;
    for (int i = 1; i <= 5; ++i) v.push_back(ring->child("m" + std::to_string(i))->currentFrame());
    return v;
}

TEST_F(Room2, RingSwapsOnlyNeighboursAndOpensWhenItMatchesThePicture) {
    // a saved game: both sockets filled, the ring not yet solved
    enterRoom2({44, 45, 46});
    open(13);
    ClipPtr ring = scene(13);
    ASSERT_EQ(ring->currentLabel(), "a2");
    EXPECT_FALSE(locked());
    EXPECT_EQ(ringFrames(ring), (std::vector<int>{1, 2, 3, 4, 5}));
    auto tile = [&](int i) { return ring->child("m" + std::to_string(i)); };

    // Pairs that do not swap: tiles apart on the ring, and the picked tile itself.
    for (auto [a, b] : {std::pair{1, 3}, {2, 5}, {4, 1}, {2, 2}}) {
        tap(tile(a));
        EXPECT_TRUE(tile(a)->glow) << a << "," << b;
        tap(tile(b));
        EXPECT_TRUE(locked()) << a << "," << b;
        wait(50);
        EXPECT_FALSE(locked()) << a << "," << b;
        EXPECT_FALSE(tile(a)->glow) << a << "," << b;
        EXPECT_EQ(ringFrames(ring), (std::vector<int>{1, 2, 3, 4, 5})) << a << "," << b;
    }

    // Tiles 5 and 1 are neighbours: they slide into each other's places and swap pictures.
    const double x1 = tile(1)->x, y1 = tile(1)->y, x5 = tile(5)->x, y5 = tile(5)->y;
    tap(tile(5));
    tap(tile(1));
    EXPECT_TRUE(locked());
    EXPECT_TRUE(tile(1)->glow);
    EXPECT_TRUE(tile(5)->glow);
    wait(200);
    EXPECT_NE(tile(5)->x, x5);
    wait(250);
    EXPECT_EQ(ringFrames(ring), (std::vector<int>{5, 2, 3, 4, 1}));
    EXPECT_EQ(tile(1)->x, x1);
    EXPECT_EQ(tile(1)->y, y1);
    EXPECT_EQ(tile(5)->x, x5);
    EXPECT_EQ(tile(5)->y, y5);
    EXPECT_FALSE(tile(1)->glow || tile(5)->glow);
    EXPECT_FALSE(locked());

    // Opened again, the ring is dealt afresh.
    down();
    open(13);
    ring = scene(13);
    EXPECT_EQ(ringFrames(ring), (std::vector<int>{1, 2, 3, 4, 5}));

    // Five swaps bring it to 3, 5, 1, 2, 4: the last one solves it at once. (The tiles give way to
    // the opening drawer as soon as it is solved.)
    const std::vector<std::pair<int, int>> swaps{{1, 2}, {2, 3}, {5, 1}, {1, 2}, {4, 5}};
    for (auto [a, b] : swaps) {
        EXPECT_EQ(flag(47), 0);
        EXPECT_EQ(ring->currentLabel(), "a2");
        tap(tile(a));
        tap(tile(b));
        wait(400);
    }
    EXPECT_EQ(flag(47), 1);
    EXPECT_EQ(ring->currentLabel(), "a3");
    EXPECT_TRUE(locked());
    wait(1500);
    ASSERT_EQ(ring->currentLabel(), "a4");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(ring->child("obj11_0")->buttonMode);
}

// ------------------------------------------------------------------ the cupboard m33

TEST_F(Room2, TheKeyDroppedOnTheCupboardOpensIt) {
    // the key in the strip
    enterRoom2({}, {{32, 1}});
    L().GME_ARRAY = {32};
    L().OBJ_ARRANGE_FUN();
    waitFrames(1);
    ClipPtr cupboard = hotspot(33);
    ASSERT_EQ(cupboard->currentLabel(), "a1");

    // dragged from the strip onto the keyhole
    ClipPtr key = L().ITEM_CLIP(32);
    pf::Point from, to;
    std::string why;
    ASSERT_TRUE(pf::ScriptDriver::visibleCentre(*key, stage, from, why)) << why;
    ASSERT_TRUE(pf::ScriptDriver::visibleCentre(*cupboard->child("hitMc"), stage, to, why)) << why;
    stage.pointerMove(from.x, from.y);
    stage.pointerDown(from.x, from.y);
    for (int i = 1; i <= 10; ++i) {
        stage.pointerMove(from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10);
        waitFrames(1);
    }
    waitFrames(10);
    stage.pointerUp(to.x, to.y);
    EXPECT_EQ(flag(37), 1);
    EXPECT_TRUE(L().GME_ARRAY.empty());
    EXPECT_TRUE(locked());
    wait(1000);
    ASSERT_EQ(cupboard->currentLabel(), "a3");
    EXPECT_FALSE(locked());

    // a tap opens the door; the gear inside goes into the strip
    ASSERT_TRUE(tap(cupboard->child("clickmc")));
    EXPECT_EQ(flag(38), 1);
    wait(1000);
    ASSERT_EQ(cupboard->currentLabel(), "a5");
    EXPECT_FALSE(locked());
    ASSERT_TRUE(tap(cupboard->child("obj36_0")));
    wait(600);
    EXPECT_EQ(L().OBJECTTAKE_ARR[36][1], 1);
}

// ------------------------------------------------------------------ a saved game's looks

struct Look {
    const char* what;
    std::vector<int> flags;
    std::vector<std::pair<int, int>> taken;  // item, piece
    int zoom;                                // opened before the check, 0: none
    std::function<void(Room2&, const ClipPtr& room)> check;
};

class Room2Looks : public Room2, public ::testing::WithParamInterface<int> {};

std::string at(const ClipPtr& c) { return c->currentLabel(); }
bool shown(const ClipPtr& c, const char* name) { return c->child(name)->visible; }

const std::vector<Look>& looks() {
    static const std::vector<Look> v{
        {"lock solved, key still inside", {15, 23}, {}, 0,
         [](Room2&, const ClipPtr& r) {
             EXPECT_EQ(at(r->child("m11")), "a3");
             EXPECT_TRUE(shown(r->child("m11"), "obj32_0"));
         }},
        {"lock solved, key taken", {15, 23}, {{32, 1}}, 0,
         [](Room2&, const ClipPtr& r) {
             EXPECT_EQ(at(r->child("m11")), "a3");
             EXPECT_FALSE(shown(r->child("m11"), "obj32_0"));
         }},
        {"one half in the frame", {52}, {}, 0,
         [](Room2&, const ClipPtr& r) {
             ClipPtr m = r->child("m12");
             EXPECT_EQ(at(m), "a1");
             EXPECT_TRUE(shown(m, "s1"));
             EXPECT_FALSE(shown(m, "s2"));
         }},
        {"frame open, one stone taken", {52, 53, 54}, {{12, 1}}, 0,
         [](Room2&, const ClipPtr& r) {
             ClipPtr m = r->child("m12");
             EXPECT_EQ(at(m), "a3");
             EXPECT_FALSE(shown(m, "obj12_1"));
             EXPECT_TRUE(shown(m, "obj12_2"));
         }},
        {"ring solved, card taken", {44, 45, 46, 47}, {{11, 1}}, 0,
         [](Room2&, const ClipPtr& r) {
             EXPECT_EQ(at(r->child("m13")), "a3");
             EXPECT_FALSE(shown(r->child("m13"), "obj11_0"));
         }},
        {"one socket of the panel filled", {45}, {}, 13,
         [](Room2&, const ClipPtr& r) {
             ClipPtr s = r->child("m13")->child("m13_1");
             EXPECT_EQ(at(s), "a1");
             EXPECT_FALSE(shown(s, "s_18"));
             EXPECT_TRUE(shown(s, "s_24"));
         }},
        {"board uncovered", {13}, {}, 0, [](Room2&, const ClipPtr& r) { EXPECT_EQ(at(r->child("m14")), "a3"); }},
        {"two figures on the shelf", {48, 50}, {}, 0,
         [](Room2&, const ClipPtr& r) {
             ClipPtr m = r->child("m15");
             EXPECT_EQ(at(m), "a1");
             EXPECT_TRUE(shown(m, "s_17"));
             EXPECT_FALSE(shown(m, "s_23"));
             EXPECT_TRUE(shown(m, "s_22"));
             EXPECT_NE(at(r->child("tmc")), "a1");
         }},
        {"two figures on the shelf, opened", {48, 49}, {}, 15,
         [](Room2&, const ClipPtr& r) {
             ClipPtr s = r->child("m15")->child("m15_1");
             EXPECT_EQ(at(s), "a1");
             EXPECT_TRUE(shown(s, "s_17"));
             EXPECT_TRUE(shown(s, "s_23"));
             EXPECT_FALSE(shown(s, "s_22"));
         }},
        {"shelf complete", {48, 49, 50, 51}, {}, 0,
         [](Room2&, const ClipPtr& r) {
             EXPECT_EQ(at(r->child("m15")), "a3");
             EXPECT_TRUE(shown(r->child("m15"), "obj14_0"));
             EXPECT_EQ(at(r->child("tmc")), "a1");
         }},
        {"chest open, second rail taken", {14}, {{15, 2}}, 0,
         [](Room2&, const ClipPtr& r) {
             ClipPtr m = r->child("m16");
             EXPECT_EQ(at(m), "a3");
             EXPECT_TRUE(shown(m, "obj15_1"));
             EXPECT_FALSE(shown(m, "obj15_2"));
         }},
        {"cupboard unlocked", {37}, {}, 0,
         [](Room2& t, const ClipPtr& r) {
             EXPECT_EQ(at(r->child("m33")), "a3");
             EXPECT_TRUE(r->child("m33")->child("clickmc")->buttonMode);
             EXPECT_FALSE(t.stage.inputLocked());
         }},
        {"cupboard open", {37, 38}, {}, 0,
         [](Room2&, const ClipPtr& r) {
             EXPECT_EQ(at(r->child("m33")), "a5");
             EXPECT_TRUE(r->child("m33")->child("obj36_0")->buttonMode);
         }},
    };
    return v;
}

TEST_P(Room2Looks, RoomShowsWhatTheFlagsSay) {
    const Look& look = looks()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(look.what);
    enterRoom2(look.flags, look.taken);
    if (look.zoom) open(look.zoom);
    look.check(*this, room(2));
}

INSTANTIATE_TEST_SUITE_P(Saved, Room2Looks, ::testing::Range(0, static_cast<int>(looks().size())));

// ------------------------------------------------------------------ the art

// Every child that the scripts reach exists on the frame of the label where they reach it.
TEST(Level1A2Art, ScriptedChildrenStandOnTheirLabels) {
    struct Need {
        const char* symbol;
        const char* label;
        std::vector<const char*> children;
    };
    const std::vector<Need> needs{
        {"L1_m11", "a2", {"m11_1"}},         {"L1_m11", "a3", {"obj32_0"}},
        {"L1_m11_1", "a1", {"clickmc"}},     {"L1_m11_1", "a2", {"c1", "c2", "c3", "c4"}},
        {"L1_m11_1", "a4", {"obj32_0"}},     {"L1_m12", "a1", {"s1", "s2"}},
        {"L1_m12", "a2", {"m12_1"}},         {"L1_m12", "a3", {"obj12_1", "obj12_2"}},
        {"L1_m12_1", "a1", {"hitMc", "s1", "s2"}},
        {"L1_m12_1", "a3", {"obj12_1", "obj12_2"}},
        {"L1_m13", "a2", {"m13_1"}},         {"L1_m13", "a3", {"obj11_0"}},
        {"L1_m13_1", "a1", {"hitMc", "s_18", "s_24"}},
        {"L1_m13_1", "a2", {"m1", "m2", "m3", "m4", "m5"}},
        {"L1_m13_1", "a4", {"obj11_0"}},     {"L1_m14", "a2", {"m14_1"}},
        {"L1_m14_1", "a1", {"clickmc"}},     {"L1_m15", "a1", {"s_17", "s_23", "s_22"}},
        {"L1_m15", "a2", {"m15_1"}},         {"L1_m15", "a3", {"s_17", "s_23", "s_22", "obj14_0"}},
        {"L1_m15_1", "a1", {"hitMc", "s_17", "s_23", "s_22"}},
        {"L1_m15_1", "a3", {"obj14_0"}},     {"L1_m16", "a2", {"m16_1"}},
        {"L1_m16", "a3", {"obj15_1", "obj15_2"}},
        {"L1_m16_1", "a1", {"clickmc"}},     {"L1_m16_1", "a3", {"obj15_1", "obj15_2"}},
        {"L1_m33", "a1", {"hitMc"}},         {"L1_m33", "a3", {"clickmc"}},
        {"L1_m33", "a5", {"obj36_0"}},
    };
    const pf::Art& art = *l1::gameArt();
    for (const Need& n : needs) {
        const pf::Symbol& s = art.get(n.symbol);
        const auto frame = s.frameOfLabel(n.label);
        ASSERT_TRUE(frame) << n.symbol << " has no label " << n.label;
        for (const char* name : n.children) {
            bool found = false;
            for (const pf::Placement& p : s.children)
                found = found || (p.name == name && p.from <= *frame && (p.toEnd || *frame <= p.to));
            EXPECT_TRUE(found) << n.symbol << " at " << n.label << " lacks " << name;
        }
    }
    // The lock's wheels have room for the code's 9.
    EXPECT_GE(art.get("L1_m11_wheel").frames, 9);
    EXPECT_EQ(art.get("L1_m13_tile").frames, 5);
}

}  // namespace
