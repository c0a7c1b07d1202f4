// The play page, a fresh start, a resume and the level save store.
#include <algorithm>

#include "EngineHarness.h"

using enginetest::Harness;
using pf::Value;

namespace {

const std::vector<std::string> kKeys = {"GME_TOPCOUNT", "GME_TOTAL",      "GME_FRAME",  "GME_ID",
                                        "GME_BTNARR",   "GME_ARRAY",      "COMPLETE_ARR", "OBJECTTAKE_ARR",
                                        "HIT_ID_ARR",   "ZOOM_COMPLETE_ARR", "GME_STARTED", "GME_FINKEY",
                                        "TIMECNT",      "Score"};

}  // namespace

TEST(PlayPage, AnEmptyStoreOffersNoResumeAndAPlayStartsInRoomA1) {
    Harness h;
    h.enterLevel();
    RUN_OK(h, R"(
expect MainGameMc1 label PLAYPAGE
expect LOADBTN frame 1
tap LOADBTN
expect MainGameMc1 label PLAYPAGE
expect store Zorvi1 empty
tap Play_level
expect event sound Button
expect MainGameMc1 label a1
expect RightBtn visible
expect LeftBtn visible
expect UpBtn hidden
expect DownBtn hidden
expect store Zorvi1 empty
)");
    EXPECT_TRUE(h.game().GAME_STARTED);
    EXPECT_FALSE(h.game().LevelCompletbg);
    EXPECT_TRUE(h.level().GME_ARRAY.empty());
}

TEST(PlayPage, SaveWritesEveryKeyInOrderAndFlushesOnce) {
    Harness h;
    h.startRun();
    h.level().SAVE_FUN();
    EXPECT_EQ(h.store().keys(), kKeys);
    EXPECT_EQ(h.fakes.stores.flushes("Zorvi1"), 1);
    // Tables are written whole, with their "" slots and empty rows.
    EXPECT_EQ(*h.store().get("GME_BTNARR"),
              Value::parse(R"(["", "", ["",1,1,0,0], ["",1,1,0,0], ["",1,1,0,0], ["",1,1,0,0]])"));
    EXPECT_EQ(*h.store().get("ZOOM_COMPLETE_ARR"),
              Value::parse(R"(["", ["",0], ["",0,0], [""], ["",0], ["",0], ["",0], [""], [""], [""], [""]])"));
    EXPECT_EQ(*h.store().get("OBJECTTAKE_ARR"), [] {
        Value v = Value::parse(R"([""])");
        for (int n = 1; n <= 16; ++n)
            v.push_back(n == 3 ? Value::parse(R"(["",0,0])") : n == 16 ? Value::parse(R"(["",0,0,0])")
                                                                       : Value::parse(R"(["",0])"));
        return v;
    }());
}

TEST(PlayPage, TheFourthLevelsStoreAlsoHoldsLoadPressed) {
    LevelVariant v = TestLevel::testVariant();  // in the test level's slot, with Level 4's store and keys
    v.storeName = "zorvik4";
    v.saveLoadPressed = true;
    Harness h(v);
    h.startRun();
    h.level().SAVE_FUN();
    auto keys = kKeys;
    keys.push_back("LoadPressed");
    EXPECT_EQ(h.fakes.stores.open("zorvik4")->keys(), keys);
    EXPECT_EQ(*h.fakes.stores.open("zorvik4")->get("LoadPressed"), Value(false));
}

// Home, then the same level again: the new object resumes the room view, the open zoom, the
// inventory order, the score and the countdown.
TEST(PlayPage, GoingHomeAndComingBackResumesWhereThePlayerWas) {
    Harness h;
    h.startRun();
    RUN_OK(h, R"(
tap Clip1/obj2_0
wait 600
tap Clip1/obj1_0
wait 600
tap Clip1/obj8_0
wait 600
tap Clip1/m2
expect m2 frame 2
wait 3000
tap HOME_BTN
expect HomeMc visible
tap hmeYesBtn
expect root label a4
expect store Zorvi1 key GME_TOPCOUNT 2
expect store Zorvi1 key GME_ARRAY [8, 1, 2]
expect store Zorvi1 key GME_FRAME 2
)");
    const int score = h.store().get("Score")->get<int>();
    const int timecnt = h.store().get("TIMECNT")->get<int>();
    EXPECT_GT(score, 0);
    EXPECT_LT(timecnt, 480);
    EXPECT_FALSE(h.game().HOME_PRESSED);
    EXPECT_FALSE(h.game().GAME_STARTED);

    h.enterLevel();
    EXPECT_EQ(h.created, 2);
    // The tables already hold the saved state while the page is shown.
    EXPECT_EQ(h.level().GME_ARRAY, (std::vector<int>{8, 1, 2}));
    EXPECT_EQ(h.level().GME_TOPCOUNT, 2);
    RUN_OK(h, R"(
expect LOADBTN frame 2
tap LOADBTN
expect MainGameMc1 label a1
expect m2 frame 2
expect DownBtn visible
expect RightBtn hidden
expect LeftBtn hidden
expect md8 at 184 492
expect md1 at 263 492
expect md2 at 342 492
)");
    EXPECT_EQ(h.level().roomViewsShown, 1);
    // The zoom's hotspot stands on top while open, and goes back to its place when closed.
    auto room = h.clip("Clip1");
    EXPECT_EQ(room->childIndex(*room->child("m2")), room->numChildren() - 1);
    const int savedIndex = h.level().GME_ID;
    h.wait(1000);
    EXPECT_EQ(h.level().Score, score + 7);
    EXPECT_EQ(h.level().TIMECNT, timecnt - 1);
    EXPECT_EQ(h.clip("Scoretxt")->text(), std::to_string(score + 7));
    RUN_OK(h, "tap DownBtn\nexpect m2 frame 1\nexpect RightBtn visible\n");
    EXPECT_EQ(room->childIndex(*room->child("m2")), savedIndex);
}

TEST(PlayPage, PlayOnAStoreThatHoldsAStateDiscardsIt) {
    Harness h;
    h.startRun();
    RUN_OK(h, "tap Clip1/obj1_0\nwait 600\ntap HOME_BTN\ntap hmeYesBtn\n");
    h.enterLevel();
    RUN_OK(h, R"(
expect LOADBTN frame 2
tap Play_level
expect store Zorvi1 empty
expect MainGameMc1 label a1
expect Clip1/obj1_0 visible
)");
    EXPECT_TRUE(h.level().GME_ARRAY.empty());
    EXPECT_EQ(h.level().OBJECTTAKE_ARR[1][1], 0);
}

TEST(PlayPage, ASaveOnThePlayPageWritesTheStartingStateThatResumesInRoomA1) {
    Harness h;
    h.enterLevel();
    h.fakes.app.toBackground();  // the root saves the live level
    h.fakes.app.toForeground();
    EXPECT_EQ(*h.store().get("GME_FRAME"), Value(2));
    EXPECT_EQ(*h.store().get("TIMECNT"), Value(480));
    h.enterLevel();
    EXPECT_EQ(h.created, 2);
    RUN_OK(h, R"(
expect LOADBTN frame 2
tap LOADBTN
expect MainGameMc1 label a1
expect Clip1/obj1_0 visible
)");
    EXPECT_EQ(h.level().Score, 0);
    EXPECT_EQ(h.level().TIMECNT, 480);
    EXPECT_TRUE(h.level().GME_ARRAY.empty());
}

// A store whose content does not load starts the level as from an empty store; the bad
// content is set aside, never thrown away.
TEST(PlayPage, AStoreThatDoesNotLoadStartsAfreshAndSetsTheContentAside) {
    struct Case {
        const char* what;
        std::function<void(pf::KeyValueStore&)> spoil;
        const char* said = "";  // what the message must show
    };
    const std::vector<Case> cases = {
        {"a key missing", [](pf::KeyValueStore& s) {
             auto keep = s.keys();
             std::vector<std::pair<std::string, Value>> values;
             for (auto& k : keep)
                 if (k != "HIT_ID_ARR") values.emplace_back(k, *s.get(k));
             s.clear();
             for (auto& [k, v] : values) s.set(k, v);
         }},
        {"a table of the wrong length", [](pf::KeyValueStore& s) { s.set("HIT_ID_ARR", Value::parse(R"(["",0,1])")); }},
        {"a text where a number goes", [](pf::KeyValueStore& s) { s.set("Score", "lots"); }},
        {"a frame that is no room view", [](pf::KeyValueStore& s) { s.set("GME_FRAME", 9); }},
        {"a row without its slot 0", [](pf::KeyValueStore& s) {
             Value t = *s.get("OBJECTTAKE_ARR");
             t[3] = Value::parse("[0, 0]");
             s.set("OBJECTTAKE_ARR", t);
         }},
        {"an item held twice", [](pf::KeyValueStore& s) { s.set("GME_ARRAY", Value::parse("[1, 1]")); }},
        {"an open zoom of another room view", [](pf::KeyValueStore& s) { s.set("GME_TOPCOUNT", 7); }},
        // Numbers above the signed 64-bit range must not wrap to -1 or to a negative frame.
        {"a score of 2^64-1", [](pf::KeyValueStore& s) { s.set("Score", Value::parse("18446744073709551615")); },
         "18446744073709551615 outside"},
        {"a frame of 2^63", [](pf::KeyValueStore& s) { s.set("GME_FRAME", Value::parse("9223372036854775808")); },
         "9223372036854775808 outside 2..5"},
        {"a flag of 2^64-1", [](pf::KeyValueStore& s) {
             Value t = *s.get("HIT_ID_ARR");
             t[1] = Value::parse("18446744073709551615");
             s.set("HIT_ID_ARR", t);
         }, "outside 0..1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.startRun();
        RUN_OK(h, "tap Clip1/obj1_0\nwait 600\ntap HOME_BTN\ntap hmeYesBtn\n");
        c.spoil(h.store());
        const Value before = [&] {
            Value v = Value::object();
            for (const auto& k : h.store().keys()) v[k] = *h.store().get(k);
            return v;
        }();
        testing::internal::CaptureStderr();
        h.enterLevel();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("level store \"Zorvi1\""), std::string::npos) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(h.clip("LOADBTN")->currentFrame(), 1);
        EXPECT_EQ(h.store().size(), 0u);
        const auto aside = h.fakes.stores.setAside("Zorvi1");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0], before);  // kept whole
        EXPECT_TRUE(h.level().GME_ARRAY.empty());
        EXPECT_EQ(h.level().OBJECTTAKE_ARR[1][1], 0);
        h.tap("Play_level");
        EXPECT_EQ(h.stageClip()->currentLabel(), "a1");
    }
}

// A finished run saved after its final page: the resume leads straight to the final page
// and starts no run (REMOVE_LIST runs on an object whose run never started).
TEST(PlayPage, ResumingAFinishedRunThatEndsAtOnceShowsTheFinalPageAndStartsNoRun) {
    Harness h;
    h.startRun();
    h.level().HIT_ID_ARR[24] = 1;
    h.level().SAVE_FUN();
    h.game().dropLevel(1);
    h.enterLevel();
    RUN_OK(h, "tap LOADBTN\nexpect MainGameMc1 label FinalPage\n");
    const int score = h.level().Score;
    h.wait(3000);
    EXPECT_EQ(h.level().Score, score);
    EXPECT_FALSE(h.game().GAME_STARTED);
    EXPECT_EQ(h.level().gid, 0u);
}
