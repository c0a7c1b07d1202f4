/*
 * Builds a small four-room level whose tables give every drop kind a row, and binds the label
 * handlers that bring its clips to life. DATA fills the tables the engine is constructed with; the
 * per-room ZOOM_SHOTS functions then bind hotspots, and an opened hotspot binds its scene.
 * Progress lives in the shared flag tables: handlers read HIT_ID_ARR to choose a resting label,
 * and COMPLETE_ARR and GME_BTNARR to lock zooms and show arrows.
 */
#include "TestLevel.h"

using pf::ClipPtr;

LevelVariant TestLevel::testVariant() {
    LevelVariant v;
    v.level = 1;
    v.storeName = "Zorvi1";
    v.knowsHitArea = v.subClipTakes6Is2 = v.knowsWindowGroup = v.knowsGatedRoom = v.knowsTwoPlace =
        v.knowsZoomOrRoom = true;
    return v;
}

LevelEnding TestLevel::testEnding() { return LevelEnding{{"DownBtn"}, 0}; }

LevelData TestLevel::DATA(LevelVariant variant, LevelEnding ending) {
    LevelData d;
    d.variant = std::move(variant);
    d.ENDING = std::move(ending);
    d.GME_TOTAL = 16;
    //                 R  L  U  D
    d.GME_BTNARR = {{}, {}, {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}};
    // Rows go by stage frame, so room view n is row n + 1: from a1 (row 2) right leads to a2, left
    // to a4 and up to a3.
    d.GME_LBLARR = {{}, {}, {"", "a2", "a4", "a3"}, {"", "a3", "a1", "0"}, {"", "a4", "a2", "0"}, {"", "a1", "a3", "0"}};
    d.OBJECTTAKE_ARR.assign(17, {0, 0});
    d.OBJECTTAKE_ARR[0] = {};
    // Items 3 and 16 come in two and three pieces; slot 0 is a filler, hence rows of 3 and 4.
    d.OBJECTTAKE_ARR[3] = {0, 0, 0};
    d.OBJECTTAKE_ARR[16] = {0, 0, 0, 0};
    d.HIT_ID_ARR.assign(25, 0);
    d.COMPLETE_ARR.assign(11, 0);
    d.COMPLETE_ARR[6] = 1;  // locked at the start
    using Z = ZoomCond;
    d.ZOOM_COND_ARR = {{},          {Z::hit(1)}, {Z::hit(5), Z::hit(6)}, {}, {Z::hit(18)}, {Z::hit(23)},
                       {Z::take(9)}, {},          {},                      {}, {}};
    // Items 8 and 9 keep this default, as no row below replaces it.
    d.OBJECT_PROC_ARR.assign(17, NoDrop{});
    auto& r = d.OBJECT_PROC_ARR;
    r[1] = ZoomDrop{{0, 1}, {0, 1}, {"", "a1"}};
    r[2] = RoomDrop{{0, 2}, {0, 9}, {"", "a1"}, {0, 3}};
    r[3] = PieceDrop{{0, 3, 4}, {"", "s", "s"}, {0, 2, 2}, {"", "a1", "a1"}, 5};
    r[4] = SubClipDrop{1, {0, 6}, {0, 2}, {"", "a1"}, {"", "a1"}};
    r[5] = GroupDrop{{0, 7}, {0, 3}, {"", "a1"}, {0, 9}, {7, 8}};
    r[6] = GroupDrop{{0, 8}, {0, 3}, {"", "a1"}, {0, 9}, {7, 8}};
    r[7] = HitAreaDrop{{0, 10}, {0, 3}, {"", "a1"}, {"", "a1"}, {0, 1}};
    r[10] = WindowDrop{{0, 11}, {0, 1}, {"", "a1"}};
    r[11] = WindowGroupDrop{{0, 12}, {0, 1}, {"", "a1"}, {12}};
    r[12] = GatedRoomDrop{{0, 13}, {0, 10}, {"", "a1"}, {0, 3}, {0, 1}};
    r[13] = TwoPlaceDrop{1, 1, 1, {0, 14}, {0, 1}, {"", "a1"}, {0, 15}, {0, 4}, {"", "a1"}};
    r[14] = ZoomOrRoomDrop{1, 1, 1, {0, 17}, {0, 9}, {"", "a1"}, {0, 16}, {0, 4}, {"", "a1"}, {0, 3}};
    r[15] = ZoomDrop{{0, 18, 19}, {0, 4, 5}, {"", "a1", "a1"}};
    r[16] = PieceDrop{{0, 20, 21, 22}, {"", "s", "s", "s"}, {0, 5, 5, 5}, {"", "a1", "a1", "a1"}, 23};
    d.GME_IN_WIN_ARR = {0, 8};
    d.GME_IN_WIN_OBJ_ARR = {{}, {{0}, {"9"}}};
    d.ROOMS.resize(5);
    // The first two numbers are the room's first and last zoom and agree with the Z_FUN calls for
    // that room.
    d.ROOMS[1] = RoomView{1, 3, {1, 2, 4, 5, 6, 7, 8}, {3}, {{1, 2}}, false};
    d.ROOMS[2] = RoomView{4, 4, {10, 11, 12, 13, 14, 15}, {}, {}, false};
    d.ROOMS[3] = RoomView{5, 6, {}, {16}, {{1, 2, 3, 3}}, true};
    d.ROOMS[4] = RoomView{7, 8, {}, {}, {}, false};
    return d;
}

TestLevel::TestLevel(LevelHost& root, const ClipPtr& stage, LevelVariant variant, LevelEnding ending)
    : LevelEngine(root, stage, DATA(std::move(variant), std::move(ending))) {}

void TestLevel::ZOOM_SHOTS_FUN_1() {
    // Read before any binding, so it records whether the pick-up was armed by the time the binders
    // ran.
    pickUpArmedAtShots[1] = ROOM_CLIP(1)->child("obj1_0")->buttonMode;
    for (int n : {1, 2, 3}) Z_FUN(n, 1);
}
void TestLevel::ZOOM_SHOTS_FUN_2() {
    Z_FUN(4, 2);
    PROP_FUN(9);
    PROP_FUN(10);
}
void TestLevel::ZOOM_SHOTS_FUN_3() {
    pickUpArmedAtShots[3] = ROOM_CLIP(3)->child("obj16_1")->buttonMode;
    for (int n : {5, 6}) Z_FUN(n, 3);
}
void TestLevel::ZOOM_SHOTS_FUN_4() { for (int n : {7, 8}) Z_FUN(n, 4); }

void TestLevel::ROOM_UNLOCK_FUN(int n) {
    // Flag 2 comes from item 2's drop; the test for 0 makes the Up arrow of a1 appear just once.
    if (n == 1 && HIT_ID_ARR[2] == 1 && GME_BTNARR[2][3] == 0) {
        GME_BTNARR[2][3] = 1;
        BTN_VISIBLE_FUN();
    }
}

// A clip that waits on "a1" and, once played on, rests on "a2" and unlocks input.
void TestLevel::waitAndRest(const ClipPtr& clip) {
    pf::Clip* c = clip.get();  // a clip owns its handlers: they hold it by a plain pointer
    BIND_LABEL(clip, "a1", [c] { c->gotoAndStop("a1"); });
    BIND_LABEL(clip, "a2", [this, c] {
        c->gotoAndStop("a2");
        EnabledFunc();
    });
}

void TestLevel::Z_FUN(int n, int room) {
    ClipPtr hot = ROOM_CLIP(room)->child("m" + std::to_string(n));
    pf::Clip* m = hot.get();
    BIND_LABEL(hot, "a1", [m] { m->gotoAndStop("a1"); });
    BIND_LABEL(hot, "a2", [this, m, n] {
        // The scene is looked up only once the hotspot rests on its open frame, which holds it.
        m->gotoAndStop("a2");
        sceneLabels(n, m->child("m" + std::to_string(n) + "_1"));
    });
}

void TestLevel::sceneLabels(int n, const ClipPtr& sceneClip) {
    pf::Clip* scene = sceneClip.get();
    BIND_LABEL(sceneClip, "a3", [scene] { scene->gotoAndStop("a3"); });
    BIND_LABEL(sceneClip, "a2", [this, scene, n] {
        scene->gotoAndStop("a2");
        EnabledFunc();
        if (n == 4 || n == 5) {  // the two-target item 15
            // Item 15 has a target in zoom 4 (flag 18) and one in zoom 5 (flag 19), in either
            // order. With 18 set and 19 still 0 its clip is shown again for the second drop; with
            // both set it is spliced out.
            if (HIT_ID_ARR[18] == 1 && HIT_ID_ARR[19] == 1)
                OBJECT_SPLICE_FUN(15);
            else if (auto md = ITEM_CLIP(15))
                md->visible = true;
        }
    });
    BIND_LABEL(sceneClip, "a1", [this, scene, n] {
        scene->gotoAndStop("a1");
        if (n == 3) {
            ARM(scene->child("lid"), "lid", [this, scene] {
                // Both fields are set together so that Down first returns this scene to a1 and
                // only the next press closes the zoom.
                DOWN_CLIP = scene->shared_from_this();
                DOWN_PRESS = true;
                scene->gotoAndStop("a3");
            });
        }
        if (n == 7) ARM(scene->child("exitBtn"), "exit", [this] { ENDING_FUN(); });
    });
    // Not every scene has these sub-clips, so findChild is used and its result tested, where child
    // would throw.
    for (const char* sub : {"s_4", "s_7"})
        if (auto c = scene->findChild(sub)) waitAndRest(c);
}

void TestLevel::PROP_FUN(int m) {
    ClipPtr propClip = ROOM_CLIP(2)->child("m" + std::to_string(m));
    pf::Clip* prop = propClip.get();
    // the resting label re-derives the prop's state from the flags
    BIND_LABEL(propClip, "a1", [this, prop, m] {
        // Prop 9 is done by either flag, 2 (item 2) or 17 (item 14); prop 10 only by 13 (item 12).
        const bool done = m == 9 ? HIT_ID_ARR[2] == 1 || HIT_ID_ARR[17] == 1 : HIT_ID_ARR[13] == 1;
        prop->gotoAndStop(done ? "a2" : "a1");
    });
    BIND_LABEL(propClip, "a2", [this, prop, m] {
        prop->gotoAndStop("a2");
        EnabledFunc();
        if (m == 9) COMPLETE_ARR[6] = 0;  // prop 9 done unlocks zoom 6
    });
}

void TestLevel::IN_WIN_FUN(int k) {
    // The window moves to its label first, so in_1 is looked up on that frame.
    Z_IN_WIN_CLIP->gotoAndStop("a" + std::to_string(k));
    ClipPtr entry = Z_IN_WIN_CLIP->child("in_1");
    pf::Clip* in = entry.get();
    BIND_LABEL(entry, "a2", [this, in] {
        in->gotoAndStop("a2");
        EnabledFunc();
    });
    BIND_LABEL(entry, "a1", [this, in] {
        in->gotoAndStop("a1");
        SINGLE_OBJECT_PROC_FUN(in->shared_from_this(), {9});
    });
}

void TestLevel::ROOM_EXTRA_FUN(int n) {
    // No drop row names flag 24, the last slot of HIT_ID_ARR.
    if (n == 1 && HIT_ID_ARR[24] == 1) FINISHED_RUN_FUN();
}

void TestLevel::ENDING_FUN() {
    LEVEL_COMPLETE_FUN();
    END_OVERLAY_FUN();
}
