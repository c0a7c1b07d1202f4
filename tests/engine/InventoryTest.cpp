// The inventory strip: pages, layout, piece counts, pick-ups and the window (IN_WIN_PAN).
#include "EngineHarness.h"

using enginetest::Harness;

TEST(Inventory, TheStripReachesFivePagesAndStopsAtBothEnds) {
    Harness h;
    h.startRun();
    RUN_OK(h, R"(
tap LEFTARR
expect unlocked
expect CONT_MC at 180 490
tap RIGHTARR
expect locked
wait 300
expect unlocked
expect CONT_MC at -215 490
tap RIGHTARR
wait 300
tap RIGHTARR
wait 300
tap RIGHTARR
wait 300
expect CONT_MC at -1400 490
tap RIGHTARR
expect unlocked
wait 300
expect CONT_MC at -1400 490
tap LEFTARR
wait 300
expect CONT_MC at -1005 490
)");
}

TEST(Inventory, APickUpSlidesTheStripBackAndLaysTheNewItemFirstWhenItLands) {
    Harness h;
    h.startRun();
    RUN_OK(h, R"(
tap Clip1/obj2_0
wait 600
tap RIGHTARR
wait 300
tap Clip1/obj1_0
expect locked
expect Clip1/obj1_0 hidden
wait 250
expect CONT_MC at 180 490
expect md2 at 184 492
wait 300
expect unlocked
expect md1 at 184 492
expect md2 at 263 492
expect called at 1000 800
)");
    EXPECT_EQ(h.level().GME_ARRAY, (std::vector<int>{1, 2}));
    EXPECT_EQ(h.level().OBJECTTAKE_ARR[1][1], 1);
}

TEST(Inventory, PiecesCountUpAndASecondPieceJoinsWithoutAFlight) {
    Harness h;
    h.startRun();
    RUN_OK(h, R"(
tap Clip1/obj3_1
expect locked
wait 600
expect md3 at 184 492
expect md3/stxt visible
expect md3/stxt text "1"
tap Clip1/obj3_2
expect unlocked
expect md3/stxt text "2"
)");
    // armed twice, or listed twice, an object keeps one binding
    RUN_OK(h, "tap RightBtn\ntap RightBtn\n");
    h.level().ZOOM_SHOTS_FUN_3();
    h.level().MULTIPLE_OBJECT_PROC_FUN(h.clip("Clip3"), {16}, {{3, 3}});
    h.tap("Clip3/obj16_3");
    h.wait(600);
    EXPECT_EQ(h.level().GME_ARRAY.front(), 16);
    EXPECT_EQ(h.clip("PAN_MC/CONT_MC/md16/stxt")->text(), "1");
    // a single item shows no count
    RUN_OK(h, "tap LeftBtn\ntap LeftBtn\ntap Clip1/obj1_0\nwait 600\nexpect md1/stxt hidden\n");
}

// The count is the number of pieces held, whatever order they were picked up in: pieces
// taken minus piece slots filled. A count from the piece numbers would offer a piece that
// is not there once piece 3 has filled slot 1.
TEST(Inventory, AThreePieceItemPickedOutOfOrderCountsThePiecesHeld) {
    Harness h;
    h.startRun();
    RUN_OK(h, R"(
tap LeftBtn
tap LeftBtn
expect MainGameMc1 label a3
tap Clip3/obj16_3
wait 600
tap Clip3/m5
drag md16 m5_1/hitMc
wait 100
expect m5_1/s1 visible
expect unlocked
tap DownBtn
tap Clip3/obj16_2
wait 600
expect md16/stxt text "1"
tap Clip3/obj16_1
expect md16/stxt text "2"
tap Clip3/m5
drag md16 m5_1/hitMc
wait 100
expect md16/stxt text "1"
drag md16 m5_1/hitMc
wait 100
expect m5_1/s3 visible
expect m5_1 label a2
)");
    EXPECT_EQ(h.level().HIT_ID_ARR[23], 1);
    EXPECT_TRUE(h.level().GME_ARRAY.empty());
    EXPECT_EQ(h.level().PIECE_COUNT(16), 0);
}

TEST(Inventory, RemovalPutsTheItemBackAtItsDesignPositionAndTheOthersMoveUp) {
    Harness h;
    h.startRun();
    RUN_OK(h, "tap Clip1/obj1_0\nwait 600\ntap Clip1/obj2_0\nwait 600\ntap Clip1/obj4_0\nwait 600\n");
    h.level().OBJECT_SPLICE_FUN(2);
    h.level().OBJECT_SPLICE_FUN(2);  // not held: nothing
    EXPECT_EQ(h.level().GME_ARRAY, (std::vector<int>{4, 1}));
    RUN_OK(h, "expect md2 at -820 492\nexpect md4 at 184 492\nexpect md1 at 263 492\nexpect md2 visible\n");
}

TEST(Inventory, AnWindowItemOpensItsEntryAndIsUsedUpByItsLastPickUp) {
    Harness h;
    h.startRun();
    RUN_OK(h, R"(
tap Clip1/obj1_0
wait 600
tap Clip1/obj8_0
wait 600
press md8
release md8
expect IN_WIN_PAN label a1
expect CloseBtn visible
expect md8 visible
expect called at 1000 800
press md8
release md8
expect IN_WIN_PAN label a1
tap in_1/obj9_0
expect md8 at -820 492
expect md1 at 184 492
wait 600
expect md9 at 184 492
expect md1 at 263 492
expect IN_WIN_PAN label a1
tap CloseBtn
expect IN_WIN_PAN label empty
expect CloseBtn hidden
)");
    EXPECT_EQ(h.level().GME_ARRAY, (std::vector<int>{9, 1}));
    EXPECT_EQ(h.level().GME_IN_WIN_NUM, 0);
}

// The window keeps its way out: a room change or a zoom hides the close button only while
// the window is closed, so the window can be closed after its item has left the strip.
TEST(Inventory, TheCloseButtonStaysWhileTheWindowIsOpen) {
    Harness h;
    h.startRun();
    RUN_OK(h, R"(
tap Clip1/obj8_0
wait 600
press md8
release md8
tap in_1/obj9_0
wait 600
expect md8 at -820 492
tap RightBtn
expect CloseBtn visible
tap CloseBtn
expect IN_WIN_PAN label empty
tap Clip2/m4
expect CloseBtn hidden
)");
}
