// Level 3, room view a2: the close-ups of the hotspots m7 .. m12.
#include "Level3A2.h"

#include <string>
#include <vector>

#include "Level3.h"
#include "LevelScripts.h"

using namespace level3;
using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;
using scripts::tapped;

Level3A2::Level3A2(Level3& level) : RoomScripts(level, level.Z_CLIP, 2), L(level) {}

// ============================================================================ zoom 7: the strongbox

void Level3A2::Z_7_FUN() { bindHotspot(7, {&Level3A2::Z_7_CLIP_FUN_1, &Level3A2::Z_7_CLIP_FUN_2}); }

void Level3A2::Z_7_CLIP_FUN_1() {
    if (hit(F_DIAL7_SOLVED))
        closedLookAt(7, "a2", 7);
    else
        closedLookAt(7, "a1");
}

void Level3A2::Z_7_CLIP_FUN_2() {
    openScene(7, {&Level3A2::Z_7_CLIP_SUB_FUN_1, &Level3A2::Z_7_CLIP_SUB_FUN_2, &Level3A2::Z_7_CLIP_SUB_FUN_3,
                  &Level3A2::Z_7_CLIP_SUB_FUN_4});
}

void Level3A2::Z_7_CLIP_SUB_FUN_1() {
    waitForTap(7, "a1", F_DIAL7_SOLVED, "a4", "Z_7_CLIP_CLICK", [this] { Z_7_CLIP_CLICK({}); });
}

void Level3A2::Z_7_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(7);
    if (!s) return;
    L.DISARM(s->child("clickmc"), "Z_7_CLIP_CLICK");
    // the dial's close-up: Down now brings the box's front back instead of closing the zoom
    openCloseUp(s);
    goTo(s, "a2");
}

void Level3A2::Z_7_CLIP_SUB_FUN_2() {
    showDial(7, "a2", Z7_DIAL, F_DIAL7_SOLVED, "a4", "NUM_CHANGE_FUN_7", tap(&Level3A2::NUM_CHANGE_FUN_7));
}

void Level3A2::Z_7_CLIP_SUB_FUN_3() { closeUpSolved(F_DIAL7_SOLVED); }

void Level3A2::Z_7_CLIP_SUB_FUN_4() { rest(7, "a4", {7}); }

// A wheel turns on through its frames 1 .. 4. The code counts only once item 3 has shown it in zoom 4.
void Level3A2::NUM_CHANGE_FUN_7(const MouseEvent& e) {
    turnDial(7, e, Z7_DIAL, F_LENS_IN, "NUM_CHANGE_FUN_7", Z7_OPEN_DELAY_MS);
}

// ============================================================================ zoom 8: the panel

void Level3A2::Z_8_FUN() { bindHotspot(8, {&Level3A2::Z_8_CLIP_FUN_1, &Level3A2::Z_8_CLIP_FUN_2}); }

void Level3A2::Z_8_CLIP_FUN_1() { closedLookAt(8, hit(F_CODE_SHOWN) ? "a2" : "a1"); }

void Level3A2::Z_8_CLIP_FUN_2() {
    openScene(8, {&Level3A2::Z_8_CLIP_SUB_FUN_1, &Level3A2::Z_8_CLIP_SUB_FUN_2, &Level3A2::Z_8_CLIP_SUB_FUN_3});
}

void Level3A2::Z_8_CLIP_SUB_FUN_1() { waitFor(scene(8), F_CODE_SHOWN, "a3"); }  // waits for item 2

void Level3A2::Z_8_CLIP_SUB_FUN_2() { lock(); }

void Level3A2::Z_8_CLIP_SUB_FUN_3() {
    goTo(scene(8), "a3");  // the code of zoom 22's dial
    unlock();
}

// ============================================================================ zoom 9: the console

void Level3A2::Z_9_FUN() { bindHotspot(9, {&Level3A2::Z_9_CLIP_FUN_1, &Level3A2::Z_9_CLIP_FUN_2}); }

void Level3A2::Z_9_CLIP_FUN_1() {
    if (hit(F_BUTTONS_SOLVED))
        closedLookAt(9, "a2", 8);
    else
        closedLookAt(9, "a1");
}

void Level3A2::Z_9_CLIP_FUN_2() {
    openScene(9, {&Level3A2::Z_9_CLIP_SUB_FUN_1, &Level3A2::Z_9_CLIP_SUB_FUN_2, &Level3A2::Z_9_CLIP_SUB_FUN_3,
                  &Level3A2::Z_9_CLIP_SUB_FUN_4});
}

void Level3A2::Z_9_CLIP_SUB_FUN_1() {
    waitForTap(9, "a1", F_BUTTONS_SOLVED, "a4", "Z_9_CLIP_m9_CLICK", [this] { Z_9_CLIP_m9_CLICK({}); });
}

void Level3A2::Z_9_CLIP_m9_CLICK(const MouseEvent&) {
    // the buttons' close-up: Down now brings the console's cover back instead of closing the zoom
    tapOpensCloseUp(9, "Z_9_CLIP_m9_CLICK");
}

void Level3A2::Z_9_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(9);
    if (!s) return;
    if (hit(F_BUTTONS_SOLVED)) {
        goTo(s, "a4");
        return;
    }
    goTo(s, "a2");
    Z9_ORDER_COUNT = 0;
    Z9_CLICK_COUNT = 0;
    for (int i = 1; i <= Z9_BUTTONS; ++i) {
        ClipPtr c = s->child(numbered("c", i));
        c->gotoAndStop(1);
        c->num = i;
        L.ARM(c, "Z9_ORDER_CLICK", [this](const MouseEvent& e) { Z9_ORDER_CLICK(e); });
    }
}

void Level3A2::Z_9_CLIP_SUB_FUN_3() {
    // The console opens; the last press's own time-out has given input back already.
    setHit(F_BUTTONS_SOLVED);
    closeCloseUp();
}

void Level3A2::Z_9_CLIP_SUB_FUN_4() { rest(9, "a4", {8}); }

void Level3A2::Z9_ORDER_CLICK(const MouseEvent& e) {
    ClipPtr s = scene(9);
    ClipPtr button = tapped(e);
    if (!s || !button || !LevelEngine::AT_LABEL(s, "a2")) return;
    const int i = button->num;
    if (i < 1 || i > Z9_BUTTONS) return;
    // The press shows for a moment, input locked; the buttons keep their frame.
    Z9_ORDER_CLIP = button;
    lock();
    L.AFTER(Z9_PRESS_MS, [this] { checkfun(); });
    button->setGlow(true);

    ++Z9_CLICK_COUNT;
    // A press matches only once item 10 has shown the order in zoom 6.
    if (Z9_CLICK_COUNT <= Z9_PRESSES && Z9_ORDER_ARR[static_cast<std::size_t>(Z9_CLICK_COUNT)] == i && hit(F_BATTERY_IN))
        ++Z9_ORDER_COUNT;
    if (Z9_CLICK_COUNT == Z9_PRESSES && Z9_ORDER_COUNT == Z9_PRESSES) {
        for (int k = 1; k <= Z9_BUTTONS; ++k) L.DISARM(s->child(numbered("c", k)), "Z9_ORDER_CLICK");
        lock();
        L.AFTER(Z9_PRESS_MS, [this] {
            if (ClipPtr console = scene(9)) console->gotoAndPlay("a3");
        });
    } else if (Z9_CLICK_COUNT >= Z9_PRESSES) {
        // a wrong attempt: the next press begins a new one
        Z9_CLICK_COUNT = 0;
        Z9_ORDER_COUNT = 0;
    }
}

void Level3A2::checkfun() {
    unlock();
    if (Z9_ORDER_CLIP) Z9_ORDER_CLIP->setGlow(false);
    Z9_ORDER_CLIP = nullptr;
}

// ============================================================================ zoom 10: the hatch

void Level3A2::Z_10_FUN() { bindHotspot(10, {&Level3A2::Z_10_CLIP_FUN_1, &Level3A2::Z_10_CLIP_FUN_2}); }

void Level3A2::Z_10_CLIP_FUN_1() {
    ClipPtr m = hotspot(10);
    if (!m) return;
    m->gotoAndStop("a1");
    ClipPtr look = m->child("m10_2");
    if (!hit(F_M10_CLOSED)) {
        look->gotoAndStop("a1");
        return;
    }
    // The open hatch holds item 11 itself, to be picked up in the room.
    look->gotoAndStop("a2");
    L.SINGLE_OBJECT_PROC_FUN(look, std::vector<int>{11});
}

void Level3A2::Z_10_CLIP_FUN_2() {
    openScene(10, {&Level3A2::Z_10_CLIP_SUB_FUN_1, &Level3A2::Z_10_CLIP_SUB_FUN_2, &Level3A2::Z_10_CLIP_SUB_FUN_3});
}

void Level3A2::Z_10_CLIP_SUB_FUN_1() { waitFor(scene(10), F_CRANK_IN, "a3"); }  // waits for item 16

void Level3A2::Z_10_CLIP_SUB_FUN_2() { lock(); }

void Level3A2::Z_10_CLIP_SUB_FUN_3() {
    goTo(scene(10), "a3");
    if (hit(F_M10_CLOSED)) return;
    L.AFTER(Z10_CLOSE_DELAY_MS, [this] {
        if (hit(F_M10_CLOSED)) return;  // closed once already
        setHit(F_M10_CLOSED);
        unlock();
        L.DOWN_SET_FUN();
    });
}

// ============================================================================ zoom 11: the two-stage lock

void Level3A2::Z_11_FUN() { bindHotspot(11, {&Level3A2::Z_11_CLIP_FUN_1, &Level3A2::Z_11_CLIP_FUN_2}); }

void Level3A2::Z_11_CLIP_FUN_1() {
    if (hit(F_BULB_IN))
        closedLookAt(11, "a3", 10);
    else if (hit(F_FUSE_IN))
        closedLookAt(11, "a2");
    else
        closedLookAt(11, "a1");
}

void Level3A2::Z_11_CLIP_FUN_2() {
    openScene(11, {&Level3A2::Z_11_CLIP_SUB_FUN_1, &Level3A2::Z_11_CLIP_SUB_FUN_2, &Level3A2::Z_11_CLIP_SUB_FUN_3,
                   &Level3A2::Z_11_CLIP_SUB_FUN_4, &Level3A2::Z_11_CLIP_SUB_FUN_5});
}

void Level3A2::Z_11_CLIP_SUB_FUN_1() { waitFor(scene(11), F_FUSE_IN, "a3"); }  // waits for item 6

void Level3A2::Z_11_CLIP_SUB_FUN_2() { lock(); }

void Level3A2::Z_11_CLIP_SUB_FUN_3() {
    if (hit(F_BULB_IN)) {
        goTo(scene(11), "a5");
        return;
    }
    goTo(scene(11), "a3");  // waits for item 5
    unlock();
}

void Level3A2::Z_11_CLIP_SUB_FUN_4() { lock(); }

void Level3A2::Z_11_CLIP_SUB_FUN_5() { rest(11, "a5", {10}); }

// ============================================================================ zoom 12: the case

void Level3A2::Z_12_FUN() { bindHotspot(12, {&Level3A2::Z_12_CLIP_FUN_1, &Level3A2::Z_12_CLIP_FUN_2}); }

void Level3A2::Z_12_CLIP_FUN_1() {
    if (hit(F_CARD_IN))
        closedLookAt(12, "a2", 12);
    else
        closedLookAt(12, "a1");
}

void Level3A2::Z_12_CLIP_FUN_2() {
    openScene(12, {&Level3A2::Z_12_CLIP_SUB_FUN_1, &Level3A2::Z_12_CLIP_SUB_FUN_2, &Level3A2::Z_12_CLIP_SUB_FUN_3});
}

void Level3A2::Z_12_CLIP_SUB_FUN_1() { waitFor(scene(12), F_CARD_IN, "a3"); }  // waits for item 24

void Level3A2::Z_12_CLIP_SUB_FUN_2() { lock(); }

void Level3A2::Z_12_CLIP_SUB_FUN_3() { rest(12, "a3", {12}); }
