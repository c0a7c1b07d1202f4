// Level 4, room view a1: the close-ups of the hotspots m1 .. m7.
#include "Level4A1.h"

#include <string>
#include <vector>

#include "Level4.h"
#include "LevelScripts.h"

using namespace level4;
using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;

void Level4A1::showSlots(const ClipPtr& clip) {
    for (int j = 1; j <= Z5_SLOTS; ++j) show(clip, numbered("s", j), hit(F_TILE_SLOT_1 + j - 1));
}

Level4A1::Level4A1(Level4& level) : RoomScripts(level, level.Z_CLIP, 1), L(level) {}

// ============================================================================ binders

void Level4A1::Z_1_FUN() { bindHotspot(1, {&Level4A1::Z_1_CLIP_FUN_1, &Level4A1::Z_1_CLIP_FUN_2}); }
void Level4A1::Z_2_FUN() { bindHotspot(2, {&Level4A1::Z_2_CLIP_FUN_1, &Level4A1::Z_2_CLIP_FUN_2}); }
void Level4A1::Z_3_FUN() { bindHotspot(3, {&Level4A1::Z_3_CLIP_FUN_1, &Level4A1::Z_3_CLIP_FUN_2}); }
void Level4A1::Z_4_FUN() { bindHotspot(4, {&Level4A1::Z_4_CLIP_FUN_1, &Level4A1::Z_4_CLIP_FUN_2}); }
void Level4A1::Z_5_FUN() { bindHotspot(5, {&Level4A1::Z_5_CLIP_FUN_1, &Level4A1::Z_5_CLIP_FUN_2}); }
void Level4A1::Z_6_FUN() { bindHotspot(6, {&Level4A1::Z_6_CLIP_FUN_1, &Level4A1::Z_6_CLIP_FUN_2}); }
void Level4A1::Z_7_FUN() { bindHotspot(7, {&Level4A1::Z_7_CLIP_FUN_1, &Level4A1::Z_7_CLIP_FUN_2}); }

// ============================================================================ zoom 1: the shelf

void Level4A1::Z_1_CLIP_FUN_1() { closedLookAt(1, taken(1) ? "a2" : "a1"); }

void Level4A1::Z_1_CLIP_FUN_2() { openScene(1, {&Level4A1::Z_1_CLIP_SUB_FUN_1}); }

void Level4A1::Z_1_CLIP_SUB_FUN_1() {
    goTo(scene(1), "a1");
    offer(1, 1);
}

// ============================================================================ zoom 2: the cupboard

void Level4A1::Z_2_CLIP_FUN_1() {
    if (!hit(F_WHEEL_IN)) {
        closedLookAt(2, "a1");
        return;
    }
    closedLookAt(2, "a2", 7);
}

void Level4A1::Z_2_CLIP_FUN_2() {
    openScene(2, {&Level4A1::Z_2_CLIP_SUB_FUN_1, &Level4A1::Z_2_CLIP_SUB_FUN_2, &Level4A1::Z_2_CLIP_SUB_FUN_3});
}

void Level4A1::Z_2_CLIP_SUB_FUN_1() { waitFor(scene(2), F_WHEEL_IN, "a3"); }  // waits for the wheel, item 6

void Level4A1::Z_2_CLIP_SUB_FUN_2() {
    setHit(F_WHEEL_IN);
    lock();
}

void Level4A1::Z_2_CLIP_SUB_FUN_3() { rest(2, "a3", {7}); }

// ============================================================================ zoom 3: the crate

void Level4A1::Z_3_CLIP_FUN_1() {
    if (!hit(F_HAMMER_IN_3)) {
        closedLookAt(3, "a1");
        return;
    }
    closedLookAt(3, "a2", 15, 3);
}

void Level4A1::Z_3_CLIP_FUN_2() {
    openScene(3, {&Level4A1::Z_3_CLIP_SUB_FUN_1, &Level4A1::Z_3_CLIP_SUB_FUN_2, &Level4A1::Z_3_CLIP_SUB_FUN_3});
}

void Level4A1::Z_3_CLIP_SUB_FUN_1() { waitFor(scene(3), F_HAMMER_IN_3, "a3"); }  // waits for the hammer, item 2

void Level4A1::Z_3_CLIP_SUB_FUN_2() {
    lock();
    setHit(F_HAMMER_IN_3);
}

void Level4A1::Z_3_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(3);
    goTo(s, "a3");
    unlock();
    // The hammer serves here and at zoom 13: whichever place takes it second sends it away,
    // once; after its first use it shows in the strip again.
    if (hit(F_HAMMER_IN_3) && hit(F_HAMMER_IN_13) && !hit(F_HAMMER_GONE_3)) {
        setHit(F_HAMMER_GONE_3);
        L.OBJECT_SPLICE_FUN(2);
    } else {
        unlock();
        if (ClipPtr md2 = L.ITEM_CLIP(2)) md2->visible = true;
    }
    if (s) L.MULTIPLE_OBJECT_PROC_FUN(s, {15}, {{3}});
}

// ============================================================================ zoom 4: the viewer

void Level4A1::Z_4_CLIP_FUN_1() { closedLookAt(4, hit(F_LENS_IN) ? "a2" : "a1"); }

void Level4A1::Z_4_CLIP_FUN_2() {
    openScene(4, {&Level4A1::Z_4_CLIP_SUB_FUN_1, &Level4A1::Z_4_CLIP_SUB_FUN_2, &Level4A1::Z_4_CLIP_SUB_FUN_3,
                  &Level4A1::Z_4_CLIP_SUB_FUN_4});
}

void Level4A1::Z_4_CLIP_SUB_FUN_1() { waitFor(scene(4), F_LENS_IN, "a3"); }  // waits for the lens, item 5

void Level4A1::Z_4_CLIP_SUB_FUN_2() {
    setHit(F_LENS_IN);
    lock();
}

void Level4A1::Z_4_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(4);
    if (!waitFor(s, F_DIAL9_CLUE, "a4", "a3")) return;
    unlock();
    L.ARM(s->child("clickmc"), "Z_4_CLIP_CLICK", [this](const MouseEvent& e) { Z_4_CLIP_CLICK(e); });
}

void Level4A1::Z_4_CLIP_CLICK(const MouseEvent&) {
    tapMoves(4, "Z_4_CLIP_CLICK", "a4");
}

void Level4A1::Z_4_CLIP_SUB_FUN_4() {
    goTo(scene(4), "a4");
    setHit(F_DIAL9_CLUE);  // the code that zoom 9's wheels need
}

// ============================================================================ zoom 5: the tile frame

void Level4A1::Z_5_CLIP_FUN_1() {
    if (hit(F_TILE_DONE)) {
        closedLookAt(5, "a2", 3);
        return;
    }
    showSlots(closedLookAt(5, "a1"));
}

void Level4A1::Z_5_CLIP_FUN_2() {
    openScene(5, {&Level4A1::Z_5_CLIP_SUB_FUN_1, &Level4A1::Z_5_CLIP_SUB_FUN_2, &Level4A1::Z_5_CLIP_SUB_FUN_3,
                  &Level4A1::Z_5_CLIP_SUB_FUN_4});
}

void Level4A1::Z_5_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(5);
    if (!waitFor(s, F_TILE_DONE, "a4")) return;
    showSlots(s);
    L.ARM(s->child("clickmc"), "Z_5_CLIP_CLICK", [this](const MouseEvent& e) { Z_5_CLIP_CLICK(e); });
}

void Level4A1::Z_5_CLIP_CLICK(const MouseEvent&) {
    // the slots' close-up: Down now brings the frame back instead of closing the zoom
    tapOpensCloseUp(5, "Z_5_CLIP_CLICK");
}

void Level4A1::Z_5_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(5);
    if (!waitFor(s, F_TILE_DONE, "a4", "a2")) return;
    showSlots(s);  // waits for the pieces of the tile, item 15
}

void Level4A1::Z_5_CLIP_SUB_FUN_3() {
    setHit(F_TILE_DONE);
    closeCloseUp();
    lock();
}

void Level4A1::Z_5_CLIP_SUB_FUN_4() { rest(5, "a4", {3}); }

// ============================================================================ zoom 6: the stone block

void Level4A1::Z_6_CLIP_FUN_1() {
    if (!hit(F_CHISEL_IN)) {
        closedLookAt(6, "a1");
        return;
    }
    closedLookAt(6, "a2", 17);
}

void Level4A1::Z_6_CLIP_FUN_2() {
    openScene(6, {&Level4A1::Z_6_CLIP_SUB_FUN_1, &Level4A1::Z_6_CLIP_SUB_FUN_2, &Level4A1::Z_6_CLIP_SUB_FUN_3});
}

void Level4A1::Z_6_CLIP_SUB_FUN_1() { waitFor(scene(6), F_CHISEL_IN, "a3"); }  // waits for the chisel, item 1

void Level4A1::Z_6_CLIP_SUB_FUN_2() {
    lock();
    setHit(F_CHISEL_IN);
}

void Level4A1::Z_6_CLIP_SUB_FUN_3() { rest(6, "a3", {17}); }

// ============================================================================ zoom 7: the machine

void Level4A1::Z_7_CLIP_FUN_1() {
    if (hit(F_GEAR_IN)) {
        closedLookAt(7, "a3", 10);
        return;
    }
    closedLookAt(7, hit(F_FUSE_IN) ? "a2" : "a1");  // "a2": the fuse in, the gear still missing
}

void Level4A1::Z_7_CLIP_FUN_2() {
    openScene(7, {&Level4A1::Z_7_CLIP_SUB_FUN_1, &Level4A1::Z_7_CLIP_SUB_FUN_2, &Level4A1::Z_7_CLIP_SUB_FUN_3,
                  &Level4A1::Z_7_CLIP_SUB_FUN_4});
}

void Level4A1::Z_7_CLIP_SUB_FUN_1() { waitFor(scene(7), F_FUSE_IN, "a2"); }  // waits for the fuse, item 9

void Level4A1::Z_7_CLIP_SUB_FUN_2() {
    setHit(F_FUSE_IN);
    if (!waitFor(scene(7), F_GEAR_IN, "a4", "a2")) return;
    unlock();  // waits for the gear, item 17
}

void Level4A1::Z_7_CLIP_SUB_FUN_3() {
    setHit(F_GEAR_IN);
    lock();
}

void Level4A1::Z_7_CLIP_SUB_FUN_4() { rest(7, "a4", {10}); }
