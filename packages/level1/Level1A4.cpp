// Level 1, room view a4: the close-ups m24 .. m32 and the way out through the door m25.
#include "Level1A4.h"

#include <string>
#include <vector>

#include "Level1.h"
#include "LevelScripts.h"

using namespace level1;
using pf::ClipPtr;
using pf::MouseEvent;

namespace {

constexpr double FLASH_MS = 300;   // a door button's flash; the pauses before the scene goes on
constexpr double TOKEN_SECONDS = 0.3;

}  // namespace

Level1A4::Level1A4(Level1& level) : RoomScripts(level, level.Z_CLIP, 4), L(level) {}

// ============================================================================ zoom 24: the poster

void Level1A4::Z_24_FUN() {
    bindHotspot(24, {&Level1A4::Z_24_CLIP_FUN_1, &Level1A4::Z_24_CLIP_FUN_2});
}

void Level1A4::Z_24_CLIP_FUN_1() { goTo(hotspot(24), "a1"); }

void Level1A4::Z_24_CLIP_FUN_2() {
    openScene(24, {&Level1A4::Z_24_CLIP_SUB_FUN_1});
}

// Seeing the poster is what lets zoom 17's buttons count.
void Level1A4::Z_24_CLIP_SUB_FUN_1() {
    goTo(scene(24), "a1");
    setHit(F_POSTER);
}

// ============================================================================ zoom 25: the door

void Level1A4::Z_25_FUN() {
    bindHotspot(25, {&Level1A4::Z_25_CLIP_FUN_1, &Level1A4::Z_25_CLIP_FUN_2, &Level1A4::Z_25_CLIP_FUN_3,
                     &Level1A4::Z_25_CLIP_FUN_4, &Level1A4::Z_25_CLIP_FUN_5, &Level1A4::Z_25_CLIP_FUN_6});
}

// The closed door: unlocked once its order is entered; its wheel shows once fitted.
void Level1A4::Z_25_CLIP_FUN_1() {
    closedLook(25, F_DOOR_CODE);
    if (hit(F_DOOR_WHEEL)) show(hotspot(25), "wheel", true);
}

void Level1A4::Z_25_CLIP_FUN_2() {
    openScene(25, {&Level1A4::Z_25_CLIP_SUB_FUN_1, &Level1A4::Z_25_CLIP_SUB_FUN_2, &Level1A4::Z_25_CLIP_SUB_FUN_3,
                   &Level1A4::Z_25_CLIP_SUB_FUN_4, &Level1A4::Z_25_CLIP_SUB_FUN_5});
}

// The unlocked door. Once the zoom has closed itself the door opens; a door that opened in an
// earlier session shows open and the level goes straight on to its final page.
void Level1A4::Z_25_CLIP_FUN_3() {
    ClipPtr m = hotspot(25);
    goTo(m, "a3");
    if (hit(F_DOOR_OPEN)) {
        goTo(m, "a6");
    } else if (hit(F_DOOR_READY)) {
        lock();
        play(m, "a3");
    }
}

// Half open: the level is complete. The door plays on, also when the room view's set-up
// stopped it here.
void Level1A4::Z_25_CLIP_FUN_4() {
    hotspot(25)->gotoAndPlay("a4");
    setHit(F_DOOR_OPEN);
    L.LEVEL_COMPLETE_FUN();
}

// Wide open: the root's end-of-level overlay takes over.
void Level1A4::Z_25_CLIP_FUN_5() {
    lock();
    hotspot(25)->gotoAndStop("a5");
    L.END_OVERLAY_FUN();
}

// The door found open when the room view is set up (a finished run resumed): the final page
// follows without the overlay.
void Level1A4::Z_25_CLIP_FUN_6() {
    hotspot(25)->gotoAndStop("a6");
    L.FINISHED_RUN_FUN();
}

void Level1A4::Z_25_CLIP_SUB_FUN_1() {
    unlock();
    waitFor(scene(25), F_DOOR_WHEEL, "a3");  // waits for item 14, the wheel
}

void Level1A4::Z_25_CLIP_SUB_FUN_2() { lock(); }

// The four buttons: every attempt is eleven presses, judged only at its end.
void Level1A4::Z_25_CLIP_SUB_FUN_3() {
    unlock();
    ClipPtr s = scene(25);
    if (!waitFor(s, F_DOOR_CODE, "a5", "a3")) return;
    puzzle::arm(E, s, Z25_ORDER_ARR, Z25_COUNT, "Z25_ORDER_CLICK", tap(&Level1A4::Z25_ORDER_CLICK));
}

// a press flashes the button, input held meanwhile; the press counts once the door's
// order has been shown
void Level1A4::Z25_ORDER_CLICK(const MouseEvent& e) {
    if (puzzle::press(E, scene(25), scripts::tapped(e), Z25_ORDER_ARR, Z25_COUNT, hit(F_DOOR_CLUE),
                      "Z25_ORDER_CLICK") != puzzle::Press::Solved)
        return;
    setHit(F_DOOR_CODE);
    playSceneAfter(25, FLASH_MS, "a4", false);
}

void Level1A4::Z_25_CLIP_SUB_FUN_4() { lock(); }

// The lock is open: the zoom closes by itself, once, and the door takes over. Input stays
// locked until the final page.
void Level1A4::Z_25_CLIP_SUB_FUN_5() {
    goTo(scene(25), "a5");
    if (!hit(F_DOOR_READY)) {
        setHit(F_DOOR_READY);
        L.AFTER(FLASH_MS, [this] { nex1(); });
    }
}

void Level1A4::nex1() { L.DOWN_SET_FUN(); }

// ============================================================================ zoom 26: the box

void Level1A4::Z_26_FUN() {
    bindHotspot(26, {&Level1A4::Z_26_CLIP_FUN_1, &Level1A4::Z_26_CLIP_FUN_2, &Level1A4::Z_26_CLIP_FUN_3});
}

void Level1A4::Z_26_CLIP_FUN_1() { closedLook(26, F_BOX); }

void Level1A4::Z_26_CLIP_FUN_2() {
    openScene(26, {&Level1A4::Z_26_CLIP_SUB_FUN_1, &Level1A4::Z_26_CLIP_SUB_FUN_2, &Level1A4::Z_26_CLIP_SUB_FUN_3});
}

void Level1A4::Z_26_CLIP_FUN_3() { doneLook(26, {25}); }

void Level1A4::Z_26_CLIP_SUB_FUN_1() { waitFor(scene(26), F_BOX, "a3"); }

void Level1A4::Z_26_CLIP_SUB_FUN_2() { lock(); }

void Level1A4::Z_26_CLIP_SUB_FUN_3() { rest(26, "a3", {25}); }

// ============================================================================ zoom 27: the cabinet

void Level1A4::Z_27_FUN() {
    bindHotspot(27, {&Level1A4::Z_27_CLIP_FUN_1, &Level1A4::Z_27_CLIP_FUN_2, &Level1A4::Z_27_CLIP_FUN_3});
}

void Level1A4::Z_27_CLIP_FUN_1() { closedLook(27, F_CABINET); }

void Level1A4::Z_27_CLIP_FUN_2() {
    openScene(27, {&Level1A4::Z_27_CLIP_SUB_FUN_1, &Level1A4::Z_27_CLIP_SUB_FUN_2, &Level1A4::Z_27_CLIP_SUB_FUN_3});
}

void Level1A4::Z_27_CLIP_FUN_3() { doneLook(27, {26}); }

void Level1A4::Z_27_CLIP_SUB_FUN_1() {
    waitForTap(27, "a1", F_CABINET, "a3", "Z_27_CLIP_CLICK", [this] { Z_27_CLIP_CLICK({}); });
}

void Level1A4::Z_27_CLIP_CLICK(const MouseEvent&) {
    setHit(F_CABINET);
    L.DISARM(sceneChild(27, "clickmc"), "Z_27_CLIP_CLICK");
    play(scene(27), "a2");
}

void Level1A4::Z_27_CLIP_SUB_FUN_2() { lock(); }

void Level1A4::Z_27_CLIP_SUB_FUN_3() { rest(27, "a3", {26}); }

// ============================================================================ zoom 28: the tray

void Level1A4::Z_28_FUN() {
    bindHotspot(28, {&Level1A4::Z_28_CLIP_FUN_1, &Level1A4::Z_28_CLIP_FUN_2, &Level1A4::Z_28_CLIP_FUN_3});
}

void Level1A4::Z_28_CLIP_FUN_1() {
    waitForSlots(hotspot(28), F_TRACK_DONE, "a3", {{"s1", F_TRAY_1}, {"s2", F_TRAY_2}});
}

void Level1A4::Z_28_CLIP_FUN_2() {
    openScene(28, {&Level1A4::Z_28_CLIP_SUB_FUN_1, &Level1A4::Z_28_CLIP_SUB_FUN_2, &Level1A4::Z_28_CLIP_SUB_FUN_3,
                   &Level1A4::Z_28_CLIP_SUB_FUN_4});
}

void Level1A4::Z_28_CLIP_FUN_3() { doneLook(28, {28}); }

// Waits for the two halves of item 15; each shows in the next free slot.
void Level1A4::Z_28_CLIP_SUB_FUN_1() {
    waitForSlots(scene(28), F_TRAY_DONE, "a2", {{"s1", F_TRAY_1}, {"s2", F_TRAY_2}});
}

void Level1A4::Z_28_CLIP_SUB_FUN_2() {
    unlock();
    setHit(F_TRAY_DONE);
    if (!waitFor(scene(28), F_TRACK_DONE, "a4", "a2")) return;
    NumberFun();
}

void Level1A4::Z_28_CLIP_SUB_FUN_3() { lock(); }

void Level1A4::Z_28_CLIP_SUB_FUN_4() {
    setHit(F_TRAY_OPEN);
    goTo(scene(28), "a4");
    unlock();
    offer(28, 28);
}

// Both tokens back on their first places, every time the track is shown.
void Level1A4::NumberFun() {
    unlock();
    Count1 = 1;
    Count2 = 1;
    Fclip1 = nullptr;
    Fclip2 = nullptr;
    L.ARM(sceneChild(28, "d1"), "FunCall_1", [this](const MouseEvent& e) { FunCall_1(e); });
    L.ARM(sceneChild(28, "d2"), "FunCall_2", [this](const MouseEvent& e) { FunCall_2(e); });
}

void Level1A4::FunCall_1(const MouseEvent& e) {
    Fclip1 = scripts::tapped(e);
    NumberFunDone1();
}

void Level1A4::FunCall_2(const MouseEvent& e) {
    Fclip2 = scripts::tapped(e);
    NumberFunDone2();
}

void Level1A4::moveToken(const ClipPtr& token, const char* markerPrefix, int count) {
    ClipPtr marker = sceneChild(28, markerPrefix + std::to_string(count));
    if (!token || !marker) return;
    lock();
    // Owned by the level, like its time-outs: a dropped level's tween is cancelled with it.
    L.TWEEN(token, TOKEN_SECONDS, marker->x, marker->y, [this] { checkfun(); });
}

void Level1A4::NumberFunDone1() {
    if (!Fclip1 || Count1 >= TRACK_END) return;  // at the end of its track: stays there
    ++Count1;
    moveToken(Fclip1, "c", Count1);
}

void Level1A4::NumberFunDone2() {
    if (!Fclip2 || Count2 >= TRACK_END) return;
    ++Count2;
    moveToken(Fclip2, "t", Count2);
}

void Level1A4::checkfun() {
    unlock();
    ClipPtr s = scene(28);
    if (s && Count1 == TRACK_END && Count2 == TRACK_END) {
        L.DISARM(s->child("d1"), "FunCall_1");
        L.DISARM(s->child("d2"), "FunCall_2");
        setHit(F_TRACK_DONE);
        s->gotoAndPlay("a3");
    }
}

// ============================================================================ zoom 29: the stand

void Level1A4::Z_29_FUN() {
    bindHotspot(29, {&Level1A4::Z_29_CLIP_FUN_1, &Level1A4::Z_29_CLIP_FUN_2, &Level1A4::Z_29_CLIP_FUN_3});
}

void Level1A4::Z_29_CLIP_FUN_1() {
    closedLook(29, F_STAND_DONE);
    ClipPtr m = hotspot(29);
    if (hit(F_STAND_36)) show(m, "s_36", true);
    if (hit(F_STAND_16)) show(m, "s_16", true);
}

void Level1A4::Z_29_CLIP_FUN_2() {
    openScene(29, {&Level1A4::Z_29_CLIP_SUB_FUN_1, &Level1A4::Z_29_CLIP_SUB_FUN_2, &Level1A4::Z_29_CLIP_SUB_FUN_3});
}

void Level1A4::Z_29_CLIP_FUN_3() { doneLook(29, {27}); }

void Level1A4::Z_29_CLIP_SUB_FUN_1() {
    waitForSlots(scene(29), F_STAND_DONE, "a3", {{"s_36", F_STAND_36}, {"s_16", F_STAND_16}});
}

void Level1A4::Z_29_CLIP_SUB_FUN_2() { lock(); }

void Level1A4::Z_29_CLIP_SUB_FUN_3() { rest(29, "a3", {27}); }

// ============================================================================ zoom 30: the machine

void Level1A4::Z_30_FUN() {
    bindHotspot(30, {&Level1A4::Z_30_CLIP_FUN_1, &Level1A4::Z_30_CLIP_FUN_2, &Level1A4::Z_30_CLIP_FUN_3});
}

// Open once both items are in; half fitted ("a4", a look of its own) after item 33 alone.
void Level1A4::Z_30_CLIP_FUN_1() {
    closedLook(30, {{F_MACHINE_2, "a3"}, {F_MACHINE_1, "a4"}});
}

void Level1A4::Z_30_CLIP_FUN_2() {
    openScene(30, {&Level1A4::Z_30_CLIP_SUB_FUN_1, &Level1A4::Z_30_CLIP_SUB_FUN_2, &Level1A4::Z_30_CLIP_SUB_FUN_3,
                   &Level1A4::Z_30_CLIP_SUB_FUN_4, &Level1A4::Z_30_CLIP_SUB_FUN_5});
}

void Level1A4::Z_30_CLIP_FUN_3() { doneLook(30, {21}); }

void Level1A4::Z_30_CLIP_SUB_FUN_1() { waitFor(scene(30), F_MACHINE_1, "a3"); }

void Level1A4::Z_30_CLIP_SUB_FUN_2() { lock(); }

void Level1A4::Z_30_CLIP_SUB_FUN_3() {
    unlock();
    waitFor(scene(30), F_MACHINE_2, "a5", "a3");
}

void Level1A4::Z_30_CLIP_SUB_FUN_4() { lock(); }

void Level1A4::Z_30_CLIP_SUB_FUN_5() { rest(30, "a5", {21}); }

// ============================================================================ zoom 31: the frame

void Level1A4::Z_31_FUN() {
    bindHotspot(31, {&Level1A4::Z_31_CLIP_FUN_1, &Level1A4::Z_31_CLIP_FUN_2, &Level1A4::Z_31_CLIP_FUN_3});
}

void Level1A4::Z_31_CLIP_FUN_1() {
    waitForSlots(hotspot(31), F_FRAME_DONE, "a3", {{"s1", F_FRAME_1}, {"s2", F_FRAME_2}});
}

void Level1A4::Z_31_CLIP_FUN_2() {
    openScene(31, {&Level1A4::Z_31_CLIP_SUB_FUN_1, &Level1A4::Z_31_CLIP_SUB_FUN_2, &Level1A4::Z_31_CLIP_SUB_FUN_3});
}

void Level1A4::Z_31_CLIP_FUN_3() { doneLook(31, {22, 23}); }

void Level1A4::Z_31_CLIP_SUB_FUN_1() {
    waitForSlots(scene(31), F_FRAME_DONE, "a3", {{"s1", F_FRAME_1}, {"s2", F_FRAME_2}});
}

void Level1A4::Z_31_CLIP_SUB_FUN_2() {
    lock();
    setHit(F_FRAME_DONE);
}

void Level1A4::Z_31_CLIP_SUB_FUN_3() {
    goTo(scene(31), "a3");
    unlock();
    offer(31, {22, 23});
}

// ============================================================================ zoom 32: the card reader

void Level1A4::Z_32_FUN() {
    bindHotspot(32, {&Level1A4::Z_32_CLIP_FUN_1, &Level1A4::Z_32_CLIP_FUN_2, &Level1A4::Z_32_CLIP_FUN_3});
}

void Level1A4::Z_32_CLIP_FUN_1() { closedLook(32, F_READER); }

void Level1A4::Z_32_CLIP_FUN_2() {
    openScene(32, {&Level1A4::Z_32_CLIP_SUB_FUN_1, &Level1A4::Z_32_CLIP_SUB_FUN_2, &Level1A4::Z_32_CLIP_SUB_FUN_3});
}

void Level1A4::Z_32_CLIP_FUN_3() { doneLook(32, {24}); }

void Level1A4::Z_32_CLIP_SUB_FUN_1() { waitFor(scene(32), F_READER, "a3"); }

void Level1A4::Z_32_CLIP_SUB_FUN_2() { lock(); }

void Level1A4::Z_32_CLIP_SUB_FUN_3() { rest(32, "a3", {24}); }
