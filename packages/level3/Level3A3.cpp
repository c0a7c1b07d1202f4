// Level 3, room view a3: the close-ups of the hotspots m13 .. m20 and the prop m21.
#include "Level3A3.h"

#include <string>
#include <utility>
#include <vector>

#include "Level3.h"
#include "LevelScripts.h"

using namespace level3;
using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;
using scripts::tapped;

namespace {

constexpr int ROOM = 3;  // Clip3, room view a3

}  // namespace

Level3A3::Level3A3(Level3& level)
    : RoomScripts(level, level.Z_CLIP, 3), L(level), Z_20_CLIP_swap(level, Z20_TILES, "Z_20_CLIP_fun1") {}

// ============================================================================ zoom 13: the socket

void Level3A3::Z_13_FUN() { bindHotspot(13, {&Level3A3::Z_13_CLIP_FUN_1, &Level3A3::Z_13_CLIP_FUN_2}); }

void Level3A3::Z_13_CLIP_FUN_1() { closedLookAt(13, hit(F_M13_CLOSED) ? "a2" : "a1"); }

void Level3A3::Z_13_CLIP_FUN_2() {
    openScene(13, {&Level3A3::Z_13_CLIP_SUB_FUN_1, &Level3A3::Z_13_CLIP_SUB_FUN_2, &Level3A3::Z_13_CLIP_SUB_FUN_3});
}

void Level3A3::Z_13_CLIP_SUB_FUN_1() { waitFor(scene(13), F_PLUG_IN, "a3"); }  // waits for item 18

void Level3A3::Z_13_CLIP_SUB_FUN_2() { lock(); }

void Level3A3::Z_13_CLIP_SUB_FUN_3() {
    goTo(scene(13), "a3");
    closeWhenDone(13, F_M13_CLOSED, ZOOM_OUT_MS);
}

// ============================================================================ zoom 14: the machine

void Level3A3::Z_14_FUN() { bindHotspot(14, {&Level3A3::Z_14_CLIP_FUN_1, &Level3A3::Z_14_CLIP_FUN_2}); }

void Level3A3::Z_14_CLIP_FUN_1() {
    if (hit(F_SPRING_IN))
        closedLookAt(14, "a3", 13);
    else
        closedLookAt(14, hit(F_DISC_IN) ? "a2" : "a1");
}

void Level3A3::Z_14_CLIP_FUN_2() {
    openScene(14, {&Level3A3::Z_14_CLIP_SUB_FUN_1, &Level3A3::Z_14_CLIP_SUB_FUN_2, &Level3A3::Z_14_CLIP_SUB_FUN_3,
                   &Level3A3::Z_14_CLIP_SUB_FUN_4, &Level3A3::Z_14_CLIP_SUB_FUN_5});
}

void Level3A3::Z_14_CLIP_SUB_FUN_1() { waitFor(scene(14), F_DISC_IN, "a3"); }  // waits for item 7

void Level3A3::Z_14_CLIP_SUB_FUN_2() { lock(); }

void Level3A3::Z_14_CLIP_SUB_FUN_3() {
    if (hit(F_SPRING_IN)) {
        goTo(scene(14), "a5");
        return;
    }
    goTo(scene(14), "a3");
    unlock();  // waits for item 20
}

void Level3A3::Z_14_CLIP_SUB_FUN_4() { lock(); }

void Level3A3::Z_14_CLIP_SUB_FUN_5() { rest(14, "a5", {13}); }

// ============================================================================ zoom 15: the clockwork

void Level3A3::Z_15_FUN() { bindHotspot(15, {&Level3A3::Z_15_CLIP_FUN_1, &Level3A3::Z_15_CLIP_FUN_2}); }

void Level3A3::Z_15_CLIP_FUN_1() {
    if (hit(F_OIL_IN))
        closedLookAt(15, "a2", 14);
    else
        closedLookAt(15, "a1");
}

void Level3A3::Z_15_CLIP_FUN_2() {
    openScene(15, {&Level3A3::Z_15_CLIP_SUB_FUN_1, &Level3A3::Z_15_CLIP_SUB_FUN_2, &Level3A3::Z_15_CLIP_SUB_FUN_3,
                   &Level3A3::Z_15_CLIP_SUB_FUN_4, &Level3A3::Z_15_CLIP_SUB_FUN_5, &Level3A3::Z_15_CLIP_SUB_FUN_6});
}

// Idle until zoom 13 has closed itself.
void Level3A3::Z_15_CLIP_SUB_FUN_1() { waitFor(scene(15), F_M13_CLOSED, "a2"); }

// Awake: the clockwork runs once, later openings go straight on.
void Level3A3::Z_15_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(15);
    if (!s) return;
    if (hit(F_CLOCK_RAN))
        s->gotoAndStop("a4");
    else
        s->gotoAndPlay("a3");
}

void Level3A3::Z_15_CLIP_SUB_FUN_3() {
    setHit(F_CLOCK_RAN);
    lock();
}

void Level3A3::Z_15_CLIP_SUB_FUN_4() {
    if (hit(F_OIL_IN)) {
        goTo(scene(15), "a6");
        return;
    }
    unlock();
    goTo(scene(15), "a4");  // waits for item 25
}

void Level3A3::Z_15_CLIP_SUB_FUN_5() { lock(); }

void Level3A3::Z_15_CLIP_SUB_FUN_6() { rest(15, "a6", {14}); }

// ============================================================================ zoom 16: the lock

void Level3A3::Z_16_FUN() { bindHotspot(16, {&Level3A3::Z_16_CLIP_FUN_1, &Level3A3::Z_16_CLIP_FUN_2}); }

void Level3A3::Z_16_CLIP_FUN_1() {
    if (hit(F_KEY_IN_M16))
        closedLookAt(16, "a2", 16);
    else
        closedLookAt(16, "a1");
}

void Level3A3::Z_16_CLIP_FUN_2() {
    openScene(16, {&Level3A3::Z_16_CLIP_SUB_FUN_1, &Level3A3::Z_16_CLIP_SUB_FUN_2, &Level3A3::Z_16_CLIP_SUB_FUN_3});
}

void Level3A3::Z_16_CLIP_SUB_FUN_1() { waitFor(scene(16), F_KEY_IN_M16, "a3"); }  // waits for item 12

void Level3A3::Z_16_CLIP_SUB_FUN_2() { lock(); }

// The key's second use takes it out of the strip (whichever of zooms 1 and 16 sees both uses
// first); after its first use it shows in the strip again.
void Level3A3::Z_16_CLIP_SUB_FUN_3() {
    goTo(scene(16), "a3");
    if (hit(F_KEY_IN_M1) && hit(F_KEY_IN_M16) && !hit(F_KEY_GONE_M16)) {
        setHit(F_KEY_GONE_M16);
        L.OBJECT_SPLICE_FUN(12);
    } else if (ClipPtr md = L.ITEM_CLIP(12)) {
        md->visible = true;
    }
    unlock();
    offer(16, 16);
}

// ============================================================================ zoom 17: the slot

void Level3A3::Z_17_FUN() { bindHotspot(17, {&Level3A3::Z_17_CLIP_FUN_1, &Level3A3::Z_17_CLIP_FUN_2}); }

void Level3A3::Z_17_CLIP_FUN_1() {
    if (hit(F_LEVER_IN))
        closedLookAt(17, "a2", 17);
    else
        closedLookAt(17, "a1");
}

void Level3A3::Z_17_CLIP_FUN_2() {
    openScene(17, {&Level3A3::Z_17_CLIP_SUB_FUN_1, &Level3A3::Z_17_CLIP_SUB_FUN_2, &Level3A3::Z_17_CLIP_SUB_FUN_3});
}

void Level3A3::Z_17_CLIP_SUB_FUN_1() { waitFor(scene(17), F_LEVER_IN, "a3"); }  // waits for item 1

void Level3A3::Z_17_CLIP_SUB_FUN_2() { lock(); }

void Level3A3::Z_17_CLIP_SUB_FUN_3() { rest(17, "a3", {17}); }

// ============================================================================ zoom 18: the picture

void Level3A3::Z_18_FUN() { bindHotspot(18, {&Level3A3::Z_18_CLIP_FUN_1, &Level3A3::Z_18_CLIP_FUN_2}); }

// No closed look of its own: the covered picture hangs as it is.
void Level3A3::Z_18_CLIP_FUN_1() { goTo(hotspot(18), "a1"); }

void Level3A3::Z_18_CLIP_FUN_2() { openScene(18, {&Level3A3::Z_18_CLIP_SUB_FUN_1, &Level3A3::Z_18_CLIP_SUB_FUN_2}); }

// Covered on every opening: a tap lifts the cover.
void Level3A3::Z_18_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(18);
    if (!s) return;
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_18_CLIP_CLICK", [this](const MouseEvent& e) { Z_18_CLIP_CLICK(e); });
}

void Level3A3::Z_18_CLIP_SUB_FUN_2() {
    goTo(scene(18), "a2");
    setHit(F_PICTURE_SEEN);
}

void Level3A3::Z_18_CLIP_CLICK(const MouseEvent&) {
    tapMoves(18, "Z_18_CLIP_CLICK");
}

// ============================================================================ zoom 19: the mount and the door

void Level3A3::Z_19_FUN() { bindHotspot(19, {&Level3A3::Z_19_CLIP_FUN_1, &Level3A3::Z_19_CLIP_FUN_2}); }

void Level3A3::Z_19_CLIP_FUN_1() {
    ClipPtr m = hotspot(19);
    if (!m) return;
    m->gotoAndStop("a1");
    ClipPtr look = m->child("m19_2");
    if (!hit(F_M19_CLOSED)) {
        look->gotoAndStop("a1");
        return;
    }
    look->gotoAndStop("a2");
    // The door: it opens once, and stands open on every later showing.
    ClipPtr door = look->child("door");
    bindLabels(door, {&Level3A3::Z_19_CLIP_door_FUN_1, &Level3A3::Z_19_CLIP_door_FUN_2,
                      &Level3A3::Z_19_CLIP_door_FUN_3});
}

void Level3A3::Z_19_CLIP_FUN_2() {
    openScene(19, {&Level3A3::Z_19_CLIP_SUB_FUN_1, &Level3A3::Z_19_CLIP_SUB_FUN_2, &Level3A3::Z_19_CLIP_SUB_FUN_3});
}

void Level3A3::Z_19_CLIP_SUB_FUN_1() { waitFor(scene(19), F_WHEEL_IN, "a3"); }  // waits for item 17

void Level3A3::Z_19_CLIP_SUB_FUN_2() { lock(); }

// The wheel is on: the zoom closes by itself and the door takes over; input stays locked
// until the door stands open.
void Level3A3::Z_19_CLIP_SUB_FUN_3() {
    goTo(scene(19), "a3");
    closeWhenDone(19, F_M19_CLOSED, ZOOM_OUT_MS, true);
}

static ClipPtr doorOf(const ClipPtr& m19) {
    ClipPtr look = m19 ? m19->findChild("m19_2") : nullptr;
    return look ? look->findChild("door") : nullptr;
}

void Level3A3::Z_19_CLIP_door_FUN_1() {
    ClipPtr door = doorOf(hotspot(19));
    if (!door) return;
    if (hit(F_DOOR_OPENING))
        door->gotoAndStop("a3");
    else
        door->gotoAndPlay("a2");
}

void Level3A3::Z_19_CLIP_door_FUN_2() {
    setHit(F_DOOR_OPENING);
    lock();
}

void Level3A3::Z_19_CLIP_door_FUN_3() {
    goTo(doorOf(hotspot(19)), "a3");
    unlock();
    if (!hit(F_DOOR_OPEN)) {
        setHit(F_DOOR_OPEN);
        L.GME_BTNARR.at(4).at(1) = 1;  // the Right arrow of room view a3 (stage frame 4)
        L.BTN_VISIBLE_FUN();
    }
}

// ============================================================================ zoom 20: the tiles

void Level3A3::Z_20_FUN() { bindHotspot(20, {&Level3A3::Z_20_CLIP_FUN_1, &Level3A3::Z_20_CLIP_FUN_2}); }

void Level3A3::Z_20_CLIP_FUN_1() {
    if (hit(F_TILES_SOLVED))
        closedLookAt(20, "a2", 28);
    else
        closedLookAt(20, "a1");
}

void Level3A3::Z_20_CLIP_FUN_2() {
    openScene(20, {&Level3A3::Z_20_CLIP_SUB_FUN_1, &Level3A3::Z_20_CLIP_SUB_FUN_2, &Level3A3::Z_20_CLIP_SUB_FUN_3,
                   &Level3A3::Z_20_CLIP_SUB_FUN_4});
}

void Level3A3::Z_20_CLIP_SUB_FUN_1() {
    waitForTap(20, "a1", F_TILES_SOLVED, "a4", "Z_20_CLIP_CLICK", [this] { Z_20_CLIP_CLICK({}); });
}

void Level3A3::Z_20_CLIP_CLICK(const MouseEvent&) {
    // the tiles' close-up: Down now closes the cabinet's front instead of the zoom
    tapOpensCloseUp(20, "Z_20_CLIP_CLICK");
}

void Level3A3::Z_20_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(20);
    if (!s) return;
    if (hit(F_TILES_SOLVED)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a2");
    Z_20_CLIP_MoveFun1();
}

// Solved: the front swings open. Input is still locked by the goal test.
void Level3A3::Z_20_CLIP_SUB_FUN_3() {
    setHit(F_TILES_SOLVED);
    closeCloseUp();
}

void Level3A3::Z_20_CLIP_SUB_FUN_4() { rest(20, "a4", {28}); }

void Level3A3::Z_20_CLIP_MoveFun1() { Z_20_CLIP_swap.deal(scene(20), tap(&Level3A3::Z_20_CLIP_fun1)); }

void Level3A3::Z_20_CLIP_fun1(const MouseEvent& e) {
    Z_20_CLIP_swap.tap(tapped(e), call(&Level3A3::Z_20_CLIP_checkFun));
}

// Counts only once zoom 18's picture has been seen.
void Level3A3::Z_20_CLIP_checkFun() {
    ClipPtr s = scene(20);
    if (!hit(F_PICTURE_SEEN) || !Z_20_CLIP_swap.solved(s)) return;
    lock();
    Z_20_CLIP_swap.disarm(s);
    play(s, "a3");
}

// ============================================================================ prop m21

void Level3A3::Z_21_FUN() {
    bindHotspot(21, {&Level3A3::Z_21_CLIP_FUN_1, &Level3A3::Z_21_CLIP_FUN_2, &Level3A3::Z_21_CLIP_FUN_3});
}

// Waits for item 11, dropped on it in the room.
void Level3A3::Z_21_CLIP_FUN_1() { closedLook(21, F_HANDLE_ON_M21); }

void Level3A3::Z_21_CLIP_FUN_2() {
    m21Turning_ = true;
    lock();
}

void Level3A3::Z_21_CLIP_FUN_3() {
    // The end of its own animation unlocks input. Shown again with the room view, it leaves
    // the lock alone: the door of zoom 19 may be swinging open under it at that moment.
    goTo(hotspot(21), "a3");
    if (std::exchange(m21Turning_, false)) unlock();
    if (!hit(F_M18_UNLOCKED)) {
        setHit(F_M18_UNLOCKED);
        L.COMPLETE_ARR.at(18) = 0;
        L.ZOOM_CALL_FUN(L.ROOM_CLIP(ROOM), 13, 20);  // zoom 18 opens from now on
    }
}
