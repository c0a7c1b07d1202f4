// Level 2, room view a3: the close-ups behind the hotspots m16 .. m22.
#include "Level2A3.h"

#include <memory>
#include <string>

#include "Level2.h"
#include "LevelScripts.h"

using pf::ClipPtr;
using pf::MouseEvent;
using scripts::numbered;
using scripts::tapped;

// ============================================================================ helpers

ClipPtr Level2A3::scene(int n) const { return scripts::zoomScene(scripts::hotspot(L.Z_CLIP, n), n); }

int Level2A3::hit(int flag) const { return scripts::hit(L, flag); }

void Level2A3::setHit(int flag) { scripts::setHit(L, flag); }

bool Level2A3::taken(int item) const { return scripts::taken(L, item); }

void Level2A3::bindHotspot(int n, void (Level2A3::*f1)(), void (Level2A3::*f2)(), void (Level2A3::*f3)()) {
    ClipPtr room = L.ROOM_CLIP(3);
    if (!room) return;
    ClipPtr hotspot = room->child("m" + std::to_string(n));
    L.Z_CLIP.at(static_cast<std::size_t>(n)) = hotspot;
    L.BIND_LABEL(hotspot, "a1", [this, f1] { (this->*f1)(); });
    L.BIND_LABEL(hotspot, "a2", [this, f2] { (this->*f2)(); });
    L.BIND_LABEL(hotspot, "a3", [this, f3] { (this->*f3)(); });
}

void Level2A3::openScene(int n, const std::vector<void (Level2A3::*)()>& handlers) {
    const ClipPtr& hotspot = L.Z_CLIP.at(static_cast<std::size_t>(n));
    if (!hotspot) return;
    hotspot->gotoAndStop("a2");
    ClipPtr s = hotspot->child("m" + std::to_string(n) + "_1");
    for (std::size_t k = 0; k < handlers.size(); ++k) {
        auto f = handlers[k];
        L.BIND_LABEL(s, "a" + std::to_string(k + 1), [this, f] { (this->*f)(); });
    }
}

void Level2A3::closedLook(int n, bool done) {
    const ClipPtr& hotspot = L.Z_CLIP.at(static_cast<std::size_t>(n));
    if (!hotspot) return;
    hotspot->gotoAndStop(done ? "a3" : "a1");
}

void Level2A3::openLook(int n, const std::vector<int>& items) {
    const ClipPtr& hotspot = L.Z_CLIP.at(static_cast<std::size_t>(n));
    if (!hotspot) return;
    hotspot->gotoAndStop("a3");
    // The pictures only show what the scene gives; they are never armed.
    for (int item : items)
        if (taken(item))
            if (ClipPtr picture = hotspot->findChild("obj" + std::to_string(item) + "_0")) picture->visible = false;
}

// The scene's inner close-up is open: Down brings the scene back to its "a1".
void Level2A3::setDown(const ClipPtr& sceneClip) {
    L.DOWN_CLIP = sceneClip;
    L.DOWN_PRESS = true;
}

void Level2A3::clearDown() {
    L.DOWN_CLIP = nullptr;
    L.DOWN_PRESS = false;
}

// ============================================================================ binders

void Level2A3::Z_16_FUN() { bindHotspot(16, &Level2A3::Z_16_CLIP_FUN_1, &Level2A3::Z_16_CLIP_FUN_2, &Level2A3::Z_16_CLIP_FUN_3); }
void Level2A3::Z_17_FUN() { bindHotspot(17, &Level2A3::Z_17_CLIP_FUN_1, &Level2A3::Z_17_CLIP_FUN_2, &Level2A3::Z_17_CLIP_FUN_3); }
void Level2A3::Z_18_FUN() { bindHotspot(18, &Level2A3::Z_18_CLIP_FUN_1, &Level2A3::Z_18_CLIP_FUN_2, &Level2A3::Z_18_CLIP_FUN_3); }
void Level2A3::Z_19_FUN() { bindHotspot(19, &Level2A3::Z_19_CLIP_FUN_1, &Level2A3::Z_19_CLIP_FUN_2, &Level2A3::Z_19_CLIP_FUN_3); }
void Level2A3::Z_20_FUN() { bindHotspot(20, &Level2A3::Z_20_CLIP_FUN_1, &Level2A3::Z_20_CLIP_FUN_2, &Level2A3::Z_20_CLIP_FUN_3); }
void Level2A3::Z_21_FUN() { bindHotspot(21, &Level2A3::Z_21_CLIP_FUN_1, &Level2A3::Z_21_CLIP_FUN_2, &Level2A3::Z_21_CLIP_FUN_3); }
void Level2A3::Z_22_FUN() { bindHotspot(22, &Level2A3::Z_22_CLIP_FUN_1, &Level2A3::Z_22_CLIP_FUN_2, &Level2A3::Z_22_CLIP_FUN_3); }

// ============================================================================ the dials (zooms 16, 20)
// The lock's cover (clickmc) opens a close-up of its wheels; each tap turns one wheel on by
// one number, round from the last to the first. The right numbers open it only once the
// player has been shown them (the clue flag); before that the wheels just turn.

// Scene "a1" tap: the close-up opens; Down now brings the scene back to "a1".
void Level2A3::dialOpen(int n, const char* key) {
    ClipPtr s = scene(n);
    if (!s) return;
    setDown(s);
    L.DISARM(s->findChild("clickmc"), key);
    s->gotoAndStop("a2");
}

// Scene "a2": every wheel back on its first number, armed.
void Level2A3::dialArm(int n, int wheels, const char* key, void (Level2A3::*tap)(const MouseEvent&)) {
    ClipPtr s = scene(n);
    if (!s) return;
    s->gotoAndStop("a2");
    for (int i = 1; i <= wheels; ++i) {
        ClipPtr wheel = s->child(numbered("c", i));
        wheel->gotoAndStop(1);
        L.ARM(wheel, key, [this, tap](const MouseEvent& e) { (this->*tap)(e); });
    }
}

void Level2A3::dialTurn(int n, int wheels, const MouseEvent& e) {
    ClipPtr s = scene(n);
    ClipPtr wheel = tapped(e);
    const int i = scripts::numberInName(wheel);
    if (!s || i < 1 || i > wheels || s->findChild(numbered("c", i)) != wheel) return;
    if (wheel->currentFrame() >= wheel->totalFrames())
        wheel->gotoAndStop(1);
    else
        wheel->gotoAndStop(wheel->currentFrame() + 1);
}

void Level2A3::dialCheck(int n, const std::vector<int>& target, int clueFlag) {
    ClipPtr s = scene(n);
    if (!s) return;
    for (std::size_t i = 1; i < target.size(); ++i) {
        ClipPtr wheel = s->findChild(numbered("c", static_cast<int>(i)));
        if (!wheel || wheel->currentFrame() != target[i]) return;
    }
    if (!hit(clueFlag)) return;  // the right numbers, but nothing has shown them yet
    L.DisabledFunc();
    L.AFTER(100, [this, n] {
        if (ClipPtr sc = scene(n)) sc->gotoAndPlay("a3");
        // The lock springs open with input on again: this unlock follows the lock of "a3".
        L.EnabledFunc();
    });
}

// Scene "a3": the lock opens for good; the close-up is over.
void Level2A3::dialSolved(int solvedFlag) {
    L.DisabledFunc();
    setHit(solvedFlag);
    clearDown();
}

// Scene "a4": open, offering its item.
void Level2A3::dialOpened(int n, int item) {
    ClipPtr s = scene(n);
    if (!s) return;
    s->gotoAndStop("a4");
    L.EnabledFunc();
    L.SINGLE_OBJECT_PROC_FUN(s, {item});
}

// ============================================================================ zoom 16
// A strongbox with a lock of three wheels; its code (5, 4, 2) shows at zoom 11 once item 31
// is in it (clue flag 38). Solved: flag 18; gives item 14.

void Level2A3::Z_16_CLIP_FUN_1() { closedLook(16, hit(18)); }

void Level2A3::Z_16_CLIP_FUN_2() {
    openScene(16, {&Level2A3::Z_16_CLIP_SUB_FUN_1, &Level2A3::Z_16_CLIP_SUB_FUN_2, &Level2A3::Z_16_CLIP_SUB_FUN_3,
                   &Level2A3::Z_16_CLIP_SUB_FUN_4});
}

void Level2A3::Z_16_CLIP_FUN_3() { openLook(16, {14}); }

void Level2A3::Z_16_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(16);
    if (!s) return;
    if (hit(18)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_16_CLIP_CLICK", [this](const MouseEvent& e) { Z_16_CLIP_CLICK(e); });
}

void Level2A3::Z_16_CLIP_CLICK(const MouseEvent&) { dialOpen(16, "Z_16_CLIP_CLICK"); }

void Level2A3::Z_16_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(16);
    if (!s) return;
    if (hit(18)) {
        s->gotoAndStop("a4");
        return;
    }
    dialArm(16, 3, "CLICK_FUNCTION16", &Level2A3::CLICK_FUNCTION16);
}

void Level2A3::CLICK_FUNCTION16(const MouseEvent& e) {
    dialTurn(16, 3, e);
    Final_Function16();
}

void Level2A3::Final_Function16() { dialCheck(16, Z16_FINAL_ARR1, 38); }

void Level2A3::Z_16_CLIP_SUB_FUN_3() { dialSolved(18); }

void Level2A3::Z_16_CLIP_SUB_FUN_4() { dialOpened(16, 14); }

// ============================================================================ zoom 17
// A cabinet whose panel (clickmc) opens a close-up of two buttons. Eight presses make a
// series; it opens only for c1 three times and then c2 five times, and only once both
// boards that show the whole series, zooms 3 and 15, have been lit (clue flags 30 and 31).
// Solved: flag 20; gives item 15.

void Level2A3::Z_17_CLIP_FUN_1() { closedLook(17, hit(20)); }

void Level2A3::Z_17_CLIP_FUN_2() {
    openScene(17, {&Level2A3::Z_17_CLIP_SUB_FUN_1, &Level2A3::Z_17_CLIP_SUB_FUN_2, &Level2A3::Z_17_CLIP_SUB_FUN_3,
                   &Level2A3::Z_17_CLIP_SUB_FUN_4});
}

void Level2A3::Z_17_CLIP_FUN_3() { openLook(17, {15}); }

void Level2A3::Z_17_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(17);
    if (!s) return;
    if (hit(20)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_17_CLIP_M9_CLICK", [this](const MouseEvent& e) { Z_17_CLIP_M9_CLICK(e); });
}

void Level2A3::Z_17_CLIP_M9_CLICK(const MouseEvent&) {
    ClipPtr s = scene(17);
    if (!s) return;
    setDown(s);
    L.DISARM(s->findChild("clickmc"), "Z_17_CLIP_M9_CLICK");
    s->gotoAndStop("a2");
}

void Level2A3::Z_17_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(17);
    if (!s) return;
    if (hit(20)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a2");
    Z17_ORDER_COUNT = 0;
    Z17_CLICK_COUNT = 0;
    for (int i = 1; i <= 2; ++i) {
        ClipPtr button = s->child(numbered("c", i));
        button->num = i;
        button->gotoAndStop(1);
        L.ARM(button, "Z17_ORDER_CLICK", [this](const MouseEvent& e) { Z17_ORDER_CLICK(e); });
    }
}

void Level2A3::Z17_ORDER_CLICK(const MouseEvent& e) {
    ClipPtr s = scene(17);
    ClipPtr button = tapped(e);
    if (!s || !button) return;
    const int presses = static_cast<int>(Z17_ORDER_ARR.size()) - 1;
    if (button->currentFrame() == 1) {
        // The button goes down for 300 ms, with input off.
        button->gotoAndStop(2);
        L.DisabledFunc();
        std::weak_ptr<pf::Clip> pressed = button;
        L.AFTER(300, [this, pressed] {
            if (ClipPtr b = pressed.lock()) b->gotoAndStop(1);
            L.EnabledFunc();
        });
        ++Z17_CLICK_COUNT;
        if (Z17_CLICK_COUNT <= presses && Z17_ORDER_ARR[static_cast<std::size_t>(Z17_CLICK_COUNT)] == button->num &&
            hit(30) && hit(31))
            ++Z17_ORDER_COUNT;
    }
    if (Z17_ORDER_COUNT == presses && Z17_CLICK_COUNT == presses) {
        for (int i = 1; i <= 2; ++i) L.DISARM(s->child(numbered("c", i)), "Z17_ORDER_CLICK");
        setHit(20);
        L.DisabledFunc();
        // Started after the press's time-out of the same length, so it runs after it.
        L.AFTER(300, [this] {
            if (ClipPtr sc = scene(17)) sc->gotoAndPlay("a3");
        });
    } else if (Z17_CLICK_COUNT >= presses) {
        // A wrong series shows itself only after its eighth press: both buttons up, a new
        // series from the first press.
        for (int i = 1; i <= 2; ++i) s->child(numbered("c", i))->gotoAndStop(1);
        Z17_CLICK_COUNT = 0;
        Z17_ORDER_COUNT = 0;
    }
}

void Level2A3::Z_17_CLIP_SUB_FUN_3() {
    L.DisabledFunc();
    clearDown();
}

void Level2A3::Z_17_CLIP_SUB_FUN_4() {
    ClipPtr s = scene(17);
    if (!s) return;
    s->gotoAndStop("a4");
    L.EnabledFunc();
    L.SINGLE_OBJECT_PROC_FUN(s, {15});
}

// ============================================================================ zoom 18
// A shelf with item 16 on it.

void Level2A3::Z_18_CLIP_FUN_1() { closedLook(18, taken(16)); }

void Level2A3::Z_18_CLIP_FUN_2() { openScene(18, {&Level2A3::Z_18_CLIP_SUB_FUN_1}); }

void Level2A3::Z_18_CLIP_FUN_3() {
    if (const ClipPtr& h = L.Z_CLIP[18]) h->gotoAndStop("a3");
}

void Level2A3::Z_18_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(18);
    if (!s) return;
    L.EnabledFunc();
    s->gotoAndStop("a1");
    L.SINGLE_OBJECT_PROC_FUN(s, {16});
}

// ============================================================================ zoom 19
// A machine that takes item 5 (flag 15) and then item 22 (flag 16), and gives item 17.

void Level2A3::Z_19_CLIP_FUN_1() { closedLook(19, hit(16)); }

void Level2A3::Z_19_CLIP_FUN_2() {
    openScene(19, {&Level2A3::Z_19_CLIP_SUB_FUN_1, &Level2A3::Z_19_CLIP_SUB_FUN_2, &Level2A3::Z_19_CLIP_SUB_FUN_3,
                   &Level2A3::Z_19_CLIP_SUB_FUN_4, &Level2A3::Z_19_CLIP_SUB_FUN_5});
}

void Level2A3::Z_19_CLIP_FUN_3() { openLook(19, {17}); }

void Level2A3::Z_19_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(19);
    if (!s) return;
    if (hit(15)) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");  // waits for item 5 on hitMc (flag 15)
}

void Level2A3::Z_19_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level2A3::Z_19_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(19);
    if (!s) return;
    L.EnabledFunc();
    if (hit(16)) {
        s->gotoAndStop("a5");
        return;
    }
    s->gotoAndStop("a3");  // waits for item 22 on hitMc (flag 16)
}

void Level2A3::Z_19_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

void Level2A3::Z_19_CLIP_SUB_FUN_5() {
    ClipPtr s = scene(19);
    if (!s) return;
    L.EnabledFunc();
    s->gotoAndStop("a5");
    L.SINGLE_OBJECT_PROC_FUN(s, {17});
}

// ============================================================================ zoom 20
// A locker with a lock of one wheel; its number (3) shows at zoom 12 once item 1 is in it
// (clue flag 13). Solved: flag 19; gives item 18.

void Level2A3::Z_20_CLIP_FUN_1() { closedLook(20, hit(19)); }

void Level2A3::Z_20_CLIP_FUN_2() {
    openScene(20, {&Level2A3::Z_20_CLIP_SUB_FUN_1, &Level2A3::Z_20_CLIP_SUB_FUN_2, &Level2A3::Z_20_CLIP_SUB_FUN_3,
                   &Level2A3::Z_20_CLIP_SUB_FUN_4});
}

void Level2A3::Z_20_CLIP_FUN_3() { openLook(20, {18}); }

void Level2A3::Z_20_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(20);
    if (!s) return;
    if (hit(19)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_20_CLIP_CLICK", [this](const MouseEvent& e) { Z_20_CLIP_CLICK(e); });
}

void Level2A3::Z_20_CLIP_CLICK(const MouseEvent&) { dialOpen(20, "Z_20_CLIP_CLICK"); }

void Level2A3::Z_20_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(20);
    if (!s) return;
    if (hit(19)) {
        s->gotoAndStop("a4");
        return;
    }
    dialArm(20, 1, "CLICK_FUNCTION20", &Level2A3::CLICK_FUNCTION20);
}

void Level2A3::CLICK_FUNCTION20(const MouseEvent& e) {
    dialTurn(20, 1, e);
    Final_Function20();
}

void Level2A3::Final_Function20() { dialCheck(20, Z20_FINAL_ARR1, 13); }

void Level2A3::Z_20_CLIP_SUB_FUN_3() { dialSolved(19); }

void Level2A3::Z_20_CLIP_SUB_FUN_4() { dialOpened(20, 18); }

// ============================================================================ zoom 21
// A case that takes item 35 (flag 14) and gives item 19.

void Level2A3::Z_21_CLIP_FUN_1() { closedLook(21, hit(14)); }

void Level2A3::Z_21_CLIP_FUN_2() {
    openScene(21, {&Level2A3::Z_21_CLIP_SUB_FUN_1, &Level2A3::Z_21_CLIP_SUB_FUN_2, &Level2A3::Z_21_CLIP_SUB_FUN_3});
}

void Level2A3::Z_21_CLIP_FUN_3() { openLook(21, {19}); }

void Level2A3::Z_21_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(21);
    if (!s) return;
    if (hit(14)) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");  // waits for item 35 on hitMc (flag 14)
}

void Level2A3::Z_21_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level2A3::Z_21_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(21);
    if (!s) return;
    L.EnabledFunc();
    s->gotoAndStop("a3");
    L.SINGLE_OBJECT_PROC_FUN(s, {19});
}

// ============================================================================ zoom 22
// A chest that takes item 4 (flag 17) and gives items 21 and 22.

void Level2A3::Z_22_CLIP_FUN_1() { closedLook(22, hit(17)); }

void Level2A3::Z_22_CLIP_FUN_2() {
    openScene(22, {&Level2A3::Z_22_CLIP_SUB_FUN_1, &Level2A3::Z_22_CLIP_SUB_FUN_2, &Level2A3::Z_22_CLIP_SUB_FUN_3});
}

void Level2A3::Z_22_CLIP_FUN_3() { openLook(22, {21, 22}); }

void Level2A3::Z_22_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(22);
    if (!s) return;
    if (hit(17)) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");  // waits for item 4 on hitMc (flag 17)
}

void Level2A3::Z_22_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level2A3::Z_22_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(22);
    if (!s) return;
    L.EnabledFunc();
    s->gotoAndStop("a3");
    L.SINGLE_OBJECT_PROC_FUN(s, {21, 22});
}
