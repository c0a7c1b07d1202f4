// Dragging and the drop rules, one rule kind after another.
#include <algorithm>
#include <functional>
#include <vector>

#include "EngineHarness.h"

using enginetest::Harness;

namespace {

// Picks up the items of room view a1 or a2 (by their objects) and waits for the flights.
std::string pick(std::initializer_list<const char*> objects) {
    std::string s;
    for (const char* o : objects) s += std::string("tap ") + o + "\nwait 600\n";
    return s;
}

}  // namespace

TEST(Drop, AZoomDropTakesTheItemAndEveryOtherWayMisses) {
    struct Case {
        const char* what;
        const char* setup;   // after item 1 is held, before the drag
        const char* target;  // where the item is released
        bool takes;
    };
    // All but the first break one condition of the drop each. In the last, the press and release
    // of md8 opens the window while the right zoom is open beneath it.
    const Case cases[] = {
        {"on the open zoom's drop area", "tap Clip1/m1\n", "m1_1/hitMc", true},
        {"beside the drop area", "tap Clip1/m1\n", "600 400", false},
        {"with the zoom closed", "", "Clip1/m1", false},
        {"with another zoom open", "tap Clip1/m2\n", "m2_1/hitMc", false},
        {"with the window open", "tap Clip1/obj8_0\nwait 600\ntap Clip1/m1\npress md8\nrelease md8\n", "m1_1/hitMc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.startRun();
        // Taken or missed, the drag must end with its ghost, the clip named called, parked at 1000
        // 0.
        RUN_OK(h, pick({"Clip1/obj1_0"}) + c.setup + "drag md1 " + c.target + "\nwait 100\nexpect called at 1000 0\n");
        EXPECT_EQ(h.level().HIT_ID_ARR[1], c.takes ? 1 : 0);
        // The strip's clip is visible either way; whether the item is still held shows in
        // GME_ARRAY, not here.
        EXPECT_EQ(h.clip("PAN_MC/CONT_MC/md1")->visible, true);
        if (c.takes) {
            EXPECT_TRUE(h.level().GME_ARRAY.empty() || h.level().GME_ARRAY.front() != 1);
            // A taken drop plays the scene on from label a1 to a2.
            EXPECT_EQ(h.clip("Clip1/m1/m1_1")->currentLabel(), "a2");
            EXPECT_FALSE(h.stage.inputLocked());  // the scene's resting label unlocked
        } else {
            // Searched rather than compared whole, because in the window case item 8 has been
            // picked up as well.
            const auto& held = h.level().GME_ARRAY;
            EXPECT_NE(std::find(held.begin(), held.end(), 1), held.end());
        }
    }
}

TEST(Drop, ATakenDropLocksInputUntilTheTargetUnlocks) {
    Harness h;
    h.startRun();
    // the prop's resting label is reached only when it plays on; hold it on its first frame
    RUN_OK(h, pick({"Clip1/obj2_0"}) + "tap RightBtn\n");
    // Without its handler on frame 2 nothing unlocks the input, so the lock set by the drop can be
    // seen.
    h.clip("Clip2/m9")->unbindFrame(2);
    RUN_OK(h, "drag md2 Clip2/m9/hitMc\nwait 100\nexpect locked\n");
    EXPECT_EQ(h.level().HIT_ID_ARR[2], 1);
}

TEST(Drop, LeavingTheDragBoxEndsTheDragAndTheReleaseMisses) {
    Harness h;
    h.startRun();
    // The move to 400 100 leaves the drag box, so item and ghost are back before any release.
    // Moving on to the drop area does not take the drag up again, and the release there finds
    // nothing to drop.
    RUN_OK(h, pick({"Clip1/obj1_0"}) + R"(
tap Clip1/m1
press md1
expect md1 hidden
move 400 100
wait 200
expect called at 1000 0
expect md1 visible
move m1_1/hitMc
wait 500
expect called at 1000 0
release m1_1/hitMc
expect md1 visible
)");
    EXPECT_EQ(h.level().HIT_ID_ARR[1], 0);
    // The level listens to each frame only while a drag is open; a listener left behind would go
    // on moving the ghost.
    EXPECT_FALSE(h.stage.hasEnterFrame(&h.level()));
}

// The press alone opens a drag, so a release on the same spot has to close it: the item shows
// again and is still the only one held.
TEST(Drop, PressAndReleaseWithoutMovingMisses) {
    Harness h;
    h.startRun();
    RUN_OK(h, pick({"Clip1/obj1_0"}) + "press md1\nrelease md1\nexpect md1 visible\nexpect called at 1000 0\n");
    EXPECT_EQ(h.level().GME_ARRAY, (std::vector<int>{1}));
}

TEST(Drop, ARoomDropNeedsItsRoomViewShownAndNoZoomOpen) {
    Harness h;
    h.startRun();
    // The same drag is made twice. With the zoom m4 open the prop m9 stays at a1; once DownBtn has
    // closed the zoom it goes to a2.
    RUN_OK(h, pick({"Clip1/obj2_0"}) + R"(
tap RightBtn
tap Clip2/m4
drag md2 Clip2/m9/hitMc
wait 100
expect m9 label a1
tap DownBtn
drag md2 Clip2/m9/hitMc
wait 100
expect m9 label a2
)");
    EXPECT_EQ(h.level().HIT_ID_ARR[2], 1);
    EXPECT_TRUE(h.level().GME_ARRAY.empty());
}

// Two slots: the first piece shows s1 and leaves the strip without a lock; the second fills
// s2, sets the final flag and plays the scene on.
TEST(Drop, PieceDropsFillTheSlotsInOrderAndTheLastPlaysTheSceneOn) {
    Harness h;
    h.startRun();
    // Both pieces share the strip item md3. After the first is placed, picking up the second
    // brings md3 back with a count of 1, and only the second drop takes m2_1 from a1 to a2.
    RUN_OK(h, pick({"Clip1/obj3_1"}) + R"(
tap Clip1/m2
drag md3 m2_1/hitMc
wait 100
expect m2_1/s1 visible
expect m2_1/s2 hidden
expect m2_1 label a1
expect unlocked
tap DownBtn
tap Clip1/obj3_2
wait 600
expect md3/stxt text "1"
tap Clip1/m2
drag md3 m2_1/hitMc
wait 100
expect m2_1/s2 visible
expect m2_1 label a2
)");
    // The final flag alone is checked, after the last piece.
    EXPECT_EQ(h.level().HIT_ID_ARR[5], 1);
    EXPECT_TRUE(h.level().GME_ARRAY.empty());
}

TEST(Drop, AnItemHoldingTwoPiecesStaysVisibleWhileOneIsDragged) {
    Harness h;
    h.startRun();
    // With two pieces held, a drag carries one of them away, so md3 must stay in the strip for the
    // other. After the drop its count reads 1 and slot s1 is filled.
    RUN_OK(h, pick({"Clip1/obj3_1"}) + R"(
tap Clip1/obj3_2
tap Clip1/m2
press md3
expect md3 visible
move m2_1/hitMc
wait 400
release m2_1/hitMc
expect md3 visible
expect md3/stxt text "1"
expect m2_1/s1 visible
)");
}

TEST(Drop, ASubClipDropPlaysTheSubClipOn) {
    Harness h;
    h.startRun();
    // Only s_4 goes on to a2; the scene m2_1 around it stays at a1, and the input is not left
    // locked.
    RUN_OK(h, pick({"Clip1/obj4_0"}) + "tap Clip1/m2\ndrag md4 m2_1/hitMc\nwait 100\nexpect m2_1/s_4 label a2\nexpect m2_1 label a1\nexpect unlocked\n");
    EXPECT_EQ(h.level().HIT_ID_ARR[6], 1);
}

TEST(Drop, AGroupPlaysTheSceneOnOnlyWhenItsLastMemberIsPlaced) {
    Harness h;
    h.startRun();
    // Placing item 5 shows s_5 but leaves the scene at a1 and the input free. Item 6 completes the
    // group, and only then does m3_1 go to a2 and flag 9 get set.
    RUN_OK(h, pick({"Clip1/obj5_0", "Clip1/obj6_0"}) + R"(
tap Clip1/m3
drag md5 m3_1/hitMc
wait 100
expect m3_1/s_5 visible
expect m3_1 label a1
expect unlocked
drag md6 m3_1/hitMc
wait 100
expect m3_1/s_6 visible
expect m3_1 label a2
)");
    EXPECT_EQ(h.level().HIT_ID_ARR[9], 1);
    EXPECT_TRUE(h.level().GME_ARRAY.empty());
}

TEST(Drop, AHitAreaDropTestsItsOwnArea) {
    Harness h;
    h.startRun();
    // The scene has two areas: item 7 released on hitMc misses and stays in the strip, released on
    // hitMc1 it is taken.
    RUN_OK(h, pick({"Clip1/obj7_0"}) + R"(
tap Clip1/m3
drag md7 m3_1/hitMc
wait 100
expect md7 visible
drag md7 m3_1/hitMc1
wait 100
expect m3_1/s_7 label a2
)");
    EXPECT_EQ(h.level().HIT_ID_ARR[10], 1);
}

TEST(Drop, ALevelThatDoesNotKnowARuleLetsItsRowMiss) {
    LevelVariant v = TestLevel::testVariant();
    // The drag below is the one that succeeds in the test above; this switch is the only
    // difference, so the miss comes from it.
    v.knowsHitArea = false;  // as in Levels 1 to 3
    Harness h(v);
    h.startRun();
    RUN_OK(h, pick({"Clip1/obj7_0"}) + "tap Clip1/m3\ndrag md7 m3_1/hitMc1\nwait 100\nexpect md7 visible\nexpect m3_1/s_7 label a1\n");
    EXPECT_EQ(h.level().HIT_ID_ARR[10], 0);
}

TEST(Drop, WindowDropsNeedTheirEntryShown) {
    Harness h;
    h.startRun();
    // The first drag of item 10 is made before the window is opened and misses. Pressing and
    // releasing md8 opens it, and then the same item is taken by the entry in_1.
    RUN_OK(h, pick({"Clip1/obj8_0"}) + R"(
tap RightBtn
tap Clip2/obj10_0
wait 600
tap Clip2/obj11_0
wait 600
drag md10 300 200
wait 100
expect md10 visible
press md8
release md8
drag md10 in_1/hitMc
wait 100
expect in_1 label a2
)");
    EXPECT_EQ(h.level().HIT_ID_ARR[11], 1);
    // The window group (one member here) shows its member and plays the entry on.
    Harness g;
    g.startRun();
    RUN_OK(g, pick({"Clip1/obj8_0"}) + "tap RightBtn\ntap Clip2/obj11_0\nwait 600\npress md8\nrelease md8\n"
                                       "drag md11 in_1/hitMc\nwait 100\nexpect in_1/s_11 visible\nexpect in_1 label a2\n");
    EXPECT_EQ(g.level().HIT_ID_ARR[12], 1);
}

TEST(Drop, AGatedRoomDropWaitsForItsPrerequisite) {
    Harness h;
    h.startRun();
    // Item 12 misses on m10 until item 1 has been placed in the zoom m1. The press with the zoom
    // m4 open must then still miss, so the prerequisite does not lift the rule that no zoom may be
    // open.
    RUN_OK(h, pick({"Clip1/obj1_0"}) + R"(
tap RightBtn
tap Clip2/obj12_0
wait 600
drag md12 Clip2/m10/hitMc
wait 100
expect m10 label a1
tap LeftBtn
tap Clip1/m1
drag md1 m1_1/hitMc
wait 100
tap DownBtn
tap RightBtn
tap Clip2/m4
press md12
expect md12 hidden
release md12
expect md12 visible
tap DownBtn
drag md12 Clip2/m10/hitMc
wait 100
expect m10 label a2
)");
    EXPECT_EQ(h.level().HIT_ID_ARR[13], 1);
}

// Two-place and zoom-or-room: a success hides the item, which stays held for the level to
// show again or remove.
TEST(Drop, TwoPlaceAndZoomOrRoomDropsHideTheItemAndKeepItHeld) {
    {
        Harness h;
        h.startRun();
        RUN_OK(h, pick({"Clip1/obj8_0"}) + "tap RightBtn\ntap Clip2/obj13_0\nwait 600\npress md8\nrelease md8\n"
                                           "drag md13 in_1/hitMc\nwait 100\nexpect in_1 label a2\nexpect md13 hidden\n");
        EXPECT_EQ(h.level().HIT_ID_ARR[14], 1);
        // The item is hidden but not gone: 13 still stands at the front of the held items.
        EXPECT_EQ(h.level().GME_ARRAY.front(), 13);
    }
    {
        // The second place of the same item: a zoom drop area instead of the window's entry, with
        // a flag of its own.
        Harness h;
        h.startRun();
        RUN_OK(h, "tap RightBtn\ntap Clip2/obj13_0\nwait 600\ntap Clip2/m4\ndrag md13 m4_1/hitMc\nwait 100\n"
                  "expect m4_1 label a2\nexpect md13 hidden\n");
        EXPECT_EQ(h.level().HIT_ID_ARR[15], 1);
    }
    {
        Harness h;
        h.startRun();
        RUN_OK(h, "tap RightBtn\ntap Clip2/obj14_0\nwait 600\ntap Clip2/m4\ndrag md14 m4_1/hitMc\nwait 100\nexpect md14 hidden\n");
        EXPECT_EQ(h.level().HIT_ID_ARR[16], 1);
        // One item, two flags: the zoom sets 16 and must leave 17, the room's, untouched.
        EXPECT_EQ(h.level().HIT_ID_ARR[17], 0);
    }
    {
        Harness h;
        h.startRun();
        RUN_OK(h, "tap RightBtn\ntap Clip2/obj14_0\nwait 600\ndrag md14 Clip2/m9/hitMc\nwait 100\nexpect m9 label a2\n");
        EXPECT_EQ(h.level().HIT_ID_ARR[17], 1);
    }
    {
        Harness h;  // zoom-or-room with the window open: shown again at once
        h.startRun();
        RUN_OK(h, pick({"Clip1/obj8_0"}) + "tap RightBtn\ntap Clip2/obj14_0\nwait 600\npress md8\nrelease md8\n"
                                           "drag md14 Clip2/m9/hitMc\nwait 100\nexpect md14 visible\nexpect m9 label a1\n");
    }
}

TEST(Drop, ATwoTargetItemIsHiddenAfterItsFirstUseAndRemovedAfterItsSecond) {
    Harness h;
    h.startRun();
    // The item must be visible again after the first drop, since the second drag starts from it.
    // After that one, in another room view, nothing is held any more.
    RUN_OK(h, R"(
tap RightBtn
tap Clip2/obj15_0
wait 600
tap Clip2/m4
drag md15 m4_1/hitMc
wait 100
expect m4_1 label a2
expect md15 visible
tap DownBtn
tap RightBtn
tap Clip3/m5
drag md15 m5_1/hitMc
wait 100
expect m5_1 label a2
)");
    EXPECT_EQ(h.level().HIT_ID_ARR[18], 1);
    EXPECT_EQ(h.level().HIT_ID_ARR[19], 1);
    EXPECT_TRUE(h.level().GME_ARRAY.empty());
}

// A drag whose release never came (the finger lifted outside the window, or the application
// sent away) must not leave its item hidden: the next press ends it, and so does deactivation.
TEST(Drop, ADragWithoutItsReleaseIsEndedByTheNextPressOrByDeactivation) {
    Harness h;
    h.startRun();
    // The release is left out on purpose, so the drag of md1 is still open when md2 is pressed.
    RUN_OK(h, pick({"Clip1/obj1_0", "Clip1/obj2_0"}) + "press md1\nexpect md1 hidden\n");
    EXPECT_TRUE(h.level().dragOpen());
    // The press does two things in turn: it gives md1 back to the strip, then opens a drag of its
    // own, which hides md2.
    RUN_OK(h, "press md2\nexpect md1 visible\nexpect md2 hidden\n");
    h.fakes.app.toBackground();
    EXPECT_FALSE(h.level().dragOpen());
    RUN_OK(h, "expect md2 visible\nexpect called at 1000 0\n");
    EXPECT_FALSE(h.stage.hasEnterFrame(&h.level()));
}

// Wherever the finger is lifted, the drag ends there: the item back in the strip, the ghost
// parked, and no later release counts as its drop.
TEST(Drop, AReleaseThatTheLevelDoesNotHearStillEndsTheDrag) {
    struct Case {
        const char* what;
        std::function<void(Harness&)> release;
    };
    // Each function lifts the finger in its own way and must leave input free and the dialog
    // closed, because the steps after it press in the room again.
    const std::vector<Case> cases{
        {"on the exit dialog",
         [](Harness& h) {
             // The back key during the drag brings the dialog in; it is released on only once it
             // has come to rest at 0 0.
             RUN_OK(h, "key back\nwait 1000\nexpect ext_level at 0 0\nrelease ext_level/exNo\n");
             EXPECT_FALSE(h.level().dragOpen()) << "the release on the dialog left the drag open";
             RUN_OK(h, "tap ext_level/exNo\n");
         }},
        {"under the input lock",
         [](Harness& h) {
             h.stage.setInputLocked(true);
             RUN_OK(h, "release m1_1/hitMc\n");
             // Unlocked again, or the later press and release would go unheard and the last check
             // would prove nothing.
             h.stage.setInputLocked(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(TestLevel::testVariant(), true);
        h.startRun();
        // The zoom m1 is open and the drag is under way inside the box, so a release on m1_1/hitMc
        // would count as a drop if the level still had the drag open.
        RUN_OK(h, pick({"Clip1/obj1_0"}) + "tap Clip1/m1\npress md1\nmove 400 300\nwait 200\nexpect md1 hidden\n");
        c.release(h);
        RUN_OK(h, "expect md1 visible\nexpect called at 1000 0\n");
        EXPECT_FALSE(h.level().dragOpen());
        EXPECT_FALSE(h.stage.hasEnterFrame(&h.level()));
        // A press and release on the drop area itself: the place where a drag left open would
        // score.
        RUN_OK(h, "press m1_1/hitMc\nrelease m1_1/hitMc\nwait 100\n");
        EXPECT_EQ(h.level().HIT_ID_ARR[1], 0) << "a later release was taken as the drop";
    }
}

TEST(Drop, AnItemWithoutARuleDoesNotDrag) {
    Harness h;
    h.startRun();
    // Item 9 comes from inside the window. Pressing it does not hide it, and the ghost stands at
    // 1000 800, not at the 1000 0 where an ended drag parks it.
    RUN_OK(h, pick({"Clip1/obj8_0"}) + "tap RightBtn\ntap Clip2/obj10_0\nwait 600\npress md8\nrelease md8\n"
                                       "tap in_1/obj9_0\nwait 600\npress md9\nexpect md9 visible\nrelease md9\n"
                                       "expect called at 1000 800\n");
    EXPECT_FALSE(h.level().dragOpen());
}
