// Room views, the arrows, zoom hotspots, the Down button and the stacking.
#include "EngineHarness.h"

using enginetest::Harness;

TEST(Rooms, ArrowsWalkTheRoomViewsAndAZoomShowsOnlyDown) {
    Harness h;
    h.startRun();
    RUN_OK(h, R"(
tap RightBtn
expect MainGameMc1 label a2
tap RightBtn
expect MainGameMc1 label a3
tap LeftBtn
expect MainGameMc1 label a2
tap Clip2/m4
expect m4 frame 2
expect RightBtn hidden
expect LeftBtn hidden
expect UpBtn hidden
expect DownBtn visible
expect CloseBtn hidden
tap DownBtn
expect m4 frame 1
expect RightBtn visible
expect LeftBtn visible
expect DownBtn hidden
)");
    EXPECT_EQ(h.level().GME_FRAME, 3);
    EXPECT_EQ(h.level().GME_TOPCOUNT, 0);
    EXPECT_FALSE(h.level().GME_CLIP);
}

// A room view arms its pick-ups before its binders run, or after them where its row says so
// (room view a3 of the test level).
TEST(Rooms, ARoomViewArmsItsPickUpsBeforeOrAfterItsBindersAsItsRowSays) {
    Harness h;
    h.startRun();
    EXPECT_TRUE(h.level().pickUpArmedAtShots.at(1)) << "a1: before";
    RUN_OK(h, "tap RightBtn\ntap RightBtn\nexpect MainGameMc1 label a3\n");
    EXPECT_FALSE(h.level().pickUpArmedAtShots.at(3)) << "a3: after";
    EXPECT_TRUE(h.clip("Clip3/obj16_1")->buttonMode);
}

TEST(Rooms, ClosingAZoomRestoresTheStackingAndAFinishedZoomStaysShut) {
    Harness h;
    h.startRun();
    auto room = h.clip("Clip1");
    std::vector<std::string> before;
    for (auto& c : room->children()) before.push_back(c->name());
    RUN_OK(h, R"(
tap Clip1/obj1_0
wait 600
tap Clip1/m1
expect m1 frame 2
drag md1 m1_1/hitMc
wait 100
expect m1_1 label a2
expect unlocked
tap DownBtn
expect m1 frame 1
tap Clip1/m1
expect m1 frame 1
)");
    std::vector<std::string> after;
    for (auto& c : room->children()) after.push_back(c->name());
    EXPECT_EQ(after, before);
    EXPECT_EQ(h.level().COMPLETE_ARR[1], 1);
    EXPECT_FALSE(room->child("m1")->buttonMode);
}

TEST(Rooms, DownClosesTheInnerCloseUpFirstThenTheZoom) {
    Harness h;
    h.startRun();
    RUN_OK(h, R"(
tap Clip1/m3
tap lid
expect m3_1 label a3
expect DownBtn visible
tap DownBtn
expect m3_1 label a1
expect m3 frame 2
tap DownBtn
expect m3 frame 1
)");
    EXPECT_FALSE(h.level().DOWN_CLIP);
    EXPECT_FALSE(h.level().DOWN_PRESS);
}

TEST(Rooms, AnEmptyConditionRowNeverFinishesAndALockedZoomOpensOnceUnlocked) {
    Harness h;
    h.startRun();
    // zoom 3's row is empty: it opens again and again
    RUN_OK(h, "tap Clip1/m3\ntap DownBtn\ntap Clip1/m3\nexpect m3 frame 2\ntap DownBtn\n");
    // zoom 6 starts locked; prop 9 done (item 2 dropped in room view a2) unlocks it, and the
    // Up arrow of room view a1 opens with the same flag
    RUN_OK(h, R"(
tap Clip1/obj2_0
wait 600
tap RightBtn
tap RightBtn
tap Clip3/m6
expect m6 frame 1
tap LeftBtn
drag md2 Clip2/m9/hitMc
wait 100
expect m9 label a2
tap RightBtn
tap Clip3/m6
expect m6 frame 2
tap DownBtn
tap LeftBtn
tap LeftBtn
expect UpBtn visible
tap UpBtn
expect MainGameMc1 label a3
)");
}

TEST(Rooms, TheFirstLevelsUpArrowDoesNothing) {
    LevelVariant v = TestLevel::testVariant();
    v.upArrowMoves = false;  // as in Level 1
    Harness h(v);
    h.startRun();
    h.level().GME_BTNARR[2][3] = 1;
    h.level().BTN_VISIBLE_FUN();
    RUN_OK(h, "expect UpBtn visible\ntap UpBtn\nexpect MainGameMc1 label a1\n");
}

TEST(Rooms, TheRoomViewLiesBelowTheStripTheArrowsTheDialogsAndTheGhost) {
    Harness h;
    h.startRun();
    auto stage = h.stageClip();
    const int room = stage->childIndex(*stage->child("Clip1"));
    for (const char* name : {"PAN_MC", "IN_WIN_PAN", "CloseBtn", "RightBtn", "DownBtn", "HOME_BTN", "HomeMc",
                             "watch_vid", "popUp"})
        EXPECT_LT(room, stage->childIndex(*stage->child(name))) << name;
    EXPECT_EQ(stage->childIndex(*stage->child("called")), stage->numChildren() - 1);
    // a zoom open over the room: the hotspots under it take no taps
    RUN_OK(h, "tap Clip1/m1\ntap 360 170\nexpect m1 frame 2\nexpect m2 frame 1\n");
}

TEST(Rooms, ThePlayAndFinalPagesCoverTheArrows) {
    Harness h;
    h.enterLevel();
    auto hit = h.stage.hitTest(765, 280);  // where RightBtn stands
    ASSERT_TRUE(hit);
    EXPECT_NE(hit->name(), "RightBtn");
}

TEST(Rooms, TheCompletionSnapshotIsKeptOnlyWhereTheVariantSaysSo) {
    for (bool stores : {true, false}) {
        LevelVariant v = TestLevel::testVariant();
        v.zoomCheckStoresTable = stores;
        Harness h(v);
        h.startRun();
        h.level().HIT_ID_ARR[1] = 1;
        h.level().ZOOM_CHECK_FUN(1);
        EXPECT_EQ(h.level().COMPLETE_ARR[1], 1);
        EXPECT_EQ(h.level().ZOOM_COMPLETE_ARR[1][1], stores ? 1 : 0) << stores;
    }
}
