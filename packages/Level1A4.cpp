// Level 1, room view a4: the close-ups m24 .. m32 and the way out through the door m25.
#include "Level1A4.h"

#include <string>
#include <vector>

#include "Level1.h"
#include "LevelScripts.h"
#include "Scheduler.h"
#include "Stage.h"

using pf::ClipPtr;
using pf::MouseEvent;

namespace {

constexpr int kRoom = 4;           // Clip4, room view a4
constexpr double kFlashMs = 300;   // a door button's flash; the pauses before the scene goes on
constexpr double kTokenSeconds = 0.3;

// Hit flags and items of this room view.
enum Flag : int {
    F_DOOR_CLUE = 13,      // zoom 14 shows the door's order
    F_POSTER = 27,         // zoom 24 seen: zoom 17's order can be entered
    F_MACHINE_1 = 25,      // item 33 in zoom 30
    F_MACHINE_2 = 26,      // item 9 in zoom 30
    F_BOX = 28,            // item 35 in zoom 26
    F_READER = 29,         // item 28 in zoom 32
    F_CABINET = 30,        // zoom 27 opened
    F_DOOR_CODE = 32,      // zoom 25's order entered
    F_DOOR_WHEEL = 33,     // item 14 in zoom 25
    F_DOOR_READY = 35,     // zoom 25 closed itself: the door may open
    F_DOOR_OPEN = 36,      // the door has opened
    F_FRAME_1 = 55,        // first piece of item 12 in zoom 31
    F_FRAME_2 = 56,
    F_FRAME_DONE = 57,
    F_STAND_36 = 58,       // item 36 on zoom 29's stand
    F_STAND_16 = 59,       // item 16
    F_STAND_DONE = 60,
    F_TRAY_1 = 67,         // first piece of item 15 in zoom 28
    F_TRAY_2 = 68,
    F_TRAY_DONE = 69,
    F_TRACK_DONE = 70,     // zoom 28's tokens at the ends of their tracks
    F_TRAY_OPEN = 76,      // zoom 28's drawer shown open
};

}  // namespace

// ============================================================================ helpers

ClipPtr Level1A4::bindHotspot(int n) {
    ClipPtr room = L.ROOM_CLIP(kRoom);
    ClipPtr m = room ? room->child("m" + std::to_string(n)) : nullptr;
    L.Z_CLIP[static_cast<std::size_t>(n)] = m;
    return m;
}

ClipPtr Level1A4::hotspot(int n) const { return scripts::hotspot(L.Z_CLIP, n); }

ClipPtr Level1A4::scene(int n) const { return scripts::zoomScene(hotspot(n), n); }

ClipPtr Level1A4::sceneChild(int n, const char* name) const { return scripts::zoomSceneChild(hotspot(n), n, name); }

int Level1A4::hit(int flag) const { return scripts::hit(L, flag); }

void Level1A4::setHit(int flag) { scripts::setHit(L, flag); }

bool Level1A4::taken(int item) const { return scripts::taken(L, item); }

void Level1A4::showChild(const ClipPtr& clip, const std::string& name, bool on) {
    if (!clip) return;
    if (ClipPtr c = clip->findChild(name)) c->visible = on;
}

void Level1A4::hideTakenCopy(int n, int item) {
    if (taken(item)) showChild(hotspot(n), "obj" + std::to_string(item) + "_0", false);
}

void Level1A4::offer(int n, std::initializer_list<int> items) {
    if (ClipPtr s = scene(n)) L.SINGLE_OBJECT_PROC_FUN(s, std::vector<int>(items));
}

// ============================================================================ zoom 24: the poster

void Level1A4::Z_24_FUN() {
    ClipPtr m = bindHotspot(24);
    L.BIND_LABEL(m, "a1", [this] { Z_24_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_24_CLIP_FUN_2(); });
}

void Level1A4::Z_24_CLIP_FUN_1() { hotspot(24)->gotoAndStop("a1"); }

void Level1A4::Z_24_CLIP_FUN_2() {
    hotspot(24)->gotoAndStop("a2");
    L.BIND_LABEL(scene(24), "a1", [this] { Z_24_CLIP_SUB_FUN_1(); });
}

// Seeing the poster is what lets zoom 17's buttons count.
void Level1A4::Z_24_CLIP_SUB_FUN_1() {
    scene(24)->gotoAndStop("a1");
    setHit(F_POSTER);
}

// ============================================================================ zoom 25: the door

void Level1A4::Z_25_FUN() {
    ClipPtr m = bindHotspot(25);
    L.BIND_LABEL(m, "a1", [this] { Z_25_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_25_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_25_CLIP_FUN_3(); });
    L.BIND_LABEL(m, "a4", [this] { Z_25_CLIP_FUN_4(); });
    L.BIND_LABEL(m, "a5", [this] { Z_25_CLIP_FUN_5(); });
    L.BIND_LABEL(m, "a6", [this] { Z_25_CLIP_FUN_6(); });
}

// The closed door: unlocked once its order is entered; its wheel shows once fitted.
void Level1A4::Z_25_CLIP_FUN_1() {
    ClipPtr m = hotspot(25);
    if (hit(F_DOOR_CODE) == 1)
        m->gotoAndStop("a3");
    else
        m->gotoAndStop("a1");
    if (hit(F_DOOR_WHEEL) == 1) showChild(m, "wheel", true);
}

void Level1A4::Z_25_CLIP_FUN_2() {
    hotspot(25)->gotoAndStop("a2");
    ClipPtr s = scene(25);
    L.BIND_LABEL(s, "a1", [this] { Z_25_CLIP_SUB_FUN_1(); });
    L.BIND_LABEL(s, "a2", [this] { Z_25_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a3", [this] { Z_25_CLIP_SUB_FUN_3(); });
    L.BIND_LABEL(s, "a4", [this] { Z_25_CLIP_SUB_FUN_4(); });
    L.BIND_LABEL(s, "a5", [this] { Z_25_CLIP_SUB_FUN_5(); });
}

// The unlocked door. Once the zoom has closed itself the door opens; a door that opened in an
// earlier session shows open and the level goes straight on to its final page.
void Level1A4::Z_25_CLIP_FUN_3() {
    ClipPtr m = hotspot(25);
    m->gotoAndStop("a3");
    if (hit(F_DOOR_OPEN) == 1) {
        m->gotoAndStop("a6");
    } else if (hit(F_DOOR_READY) == 1) {
        L.DisabledFunc();
        m->gotoAndPlay("a3");
    }
}

// Half open: the level is complete. The door plays on, also when the room view's set-up
// stopped it here.
void Level1A4::Z_25_CLIP_FUN_4() {
    hotspot(25)->gotoAndPlay("a4");
    setHit(F_DOOR_OPEN);
    L.DisabledFunc();
    L.ROOT.LevelCompletbg = true;
}

// Wide open: the root's end-of-level overlay takes over.
void Level1A4::Z_25_CLIP_FUN_5() {
    L.DisabledFunc();
    hotspot(25)->gotoAndStop("a5");
    ClipPtr overlay = L.ROOT.GAME_MC->child("nMc");
    overlay->visible = true;
    overlay->gotoAndStop("a2");  // the root's handler there gets the overlay's animation ready
    if (L.ROOT.ADS_SUBCLIP) L.ROOT.ADS_SUBCLIP->gotoAndPlay("a2");
}

// The door found open when the room view is set up (a finished run resumed): the final page
// follows without the overlay.
void Level1A4::Z_25_CLIP_FUN_6() {
    L.DisabledFunc();
    hotspot(25)->gotoAndStop("a6");
    L.AFTER(kFlashMs, [this] {
        L.REMOVE_LIST();
        L.EnabledFunc();
        L.GAME_LEVEL->gotoAndStop("FinalPage");
    });
}

void Level1A4::Z_25_CLIP_SUB_FUN_1() {
    L.EnabledFunc();
    ClipPtr s = scene(25);
    if (hit(F_DOOR_WHEEL) == 1)
        s->gotoAndStop("a3");
    else
        s->gotoAndStop("a1");  // waits for item 14, the wheel
}

void Level1A4::Z_25_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A4::z25Buttons(bool arm) {
    for (int k = 1; k <= 4; ++k) {
        ClipPtr b = sceneChild(25, ("c" + std::to_string(k)).c_str());
        if (arm) {
            b->num = k;
            b->gotoAndStop(1);
            L.ARM(b, "Z25_ORDER_CLICK", [this](const MouseEvent& e) { Z25_ORDER_CLICK(e); });
        } else {
            L.DISARM(b, "Z25_ORDER_CLICK");
        }
    }
}

// The four buttons: every attempt is eleven presses, judged only at its end.
void Level1A4::Z_25_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    ClipPtr s = scene(25);
    if (hit(F_DOOR_CODE) == 1) {
        s->gotoAndStop("a5");
        return;
    }
    s->gotoAndStop("a3");
    Z25_CLICK_COUNT = 0;
    Z25_ORDER_COUNT = 0;
    z25Buttons(true);
}

void Level1A4::Z25_ORDER_CLICK(const MouseEvent& e) {
    ClipPtr b = scripts::tapped(e);
    if (!b) return;
    if (b->currentFrame() == 1) {
        // a flash: the button lights up for a moment, input held meanwhile
        b->gotoAndStop(2);
        L.DisabledFunc();
        L.AFTER(kFlashMs, [this, b] {
            b->gotoAndStop(1);
            L.EnabledFunc();
        });
        ++Z25_CLICK_COUNT;
        if (Z25_CLICK_COUNT <= Z25_PRESSES && Z25_ORDER_ARR[static_cast<std::size_t>(Z25_CLICK_COUNT)] == b->num &&
            hit(F_DOOR_CLUE) == 1)
            ++Z25_ORDER_COUNT;
    }
    if (Z25_CLICK_COUNT == Z25_PRESSES && Z25_ORDER_COUNT == Z25_PRESSES) {
        z25Buttons(false);
        setHit(F_DOOR_CODE);
        L.DisabledFunc();
        L.AFTER(kFlashMs, [this] {
            if (ClipPtr s = scene(25)) s->gotoAndPlay("a4");
        });
    } else if (Z25_CLICK_COUNT >= Z25_PRESSES) {
        for (int k = 1; k <= 4; ++k) sceneChild(25, ("c" + std::to_string(k)).c_str())->gotoAndStop(1);
        Z25_CLICK_COUNT = 0;
        Z25_ORDER_COUNT = 0;
    }
}

void Level1A4::Z_25_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

// The lock is open: the zoom closes by itself, once, and the door takes over. Input stays
// locked until the final page.
void Level1A4::Z_25_CLIP_SUB_FUN_5() {
    scene(25)->gotoAndStop("a5");
    if (hit(F_DOOR_READY) == 0) {
        setHit(F_DOOR_READY);
        L.AFTER(kFlashMs, [this] { nex1(); });
    }
}

void Level1A4::nex1() { L.DOWN_SET_FUN(); }

// ============================================================================ zoom 26: the box

void Level1A4::Z_26_FUN() {
    ClipPtr m = bindHotspot(26);
    L.BIND_LABEL(m, "a1", [this] { Z_26_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_26_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_26_CLIP_FUN_3(); });
}

void Level1A4::Z_26_CLIP_FUN_1() { hotspot(26)->gotoAndStop(hit(F_BOX) == 1 ? "a3" : "a1"); }

void Level1A4::Z_26_CLIP_FUN_2() {
    hotspot(26)->gotoAndStop("a2");
    ClipPtr s = scene(26);
    L.BIND_LABEL(s, "a1", [this] { Z_26_CLIP_SUB_FUN_1(); });
    L.BIND_LABEL(s, "a2", [this] { Z_26_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a3", [this] { Z_26_CLIP_SUB_FUN_3(); });
}

void Level1A4::Z_26_CLIP_FUN_3() {
    hotspot(26)->gotoAndStop("a3");
    hideTakenCopy(26, 25);
}

void Level1A4::Z_26_CLIP_SUB_FUN_1() { scene(26)->gotoAndStop(hit(F_BOX) == 1 ? "a3" : "a1"); }

void Level1A4::Z_26_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A4::Z_26_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    scene(26)->gotoAndStop("a3");
    offer(26, {25});
}

// ============================================================================ zoom 27: the cabinet

void Level1A4::Z_27_FUN() {
    ClipPtr m = bindHotspot(27);
    L.BIND_LABEL(m, "a1", [this] { Z_27_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_27_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_27_CLIP_FUN_3(); });
}

void Level1A4::Z_27_CLIP_FUN_1() { hotspot(27)->gotoAndStop(hit(F_CABINET) == 1 ? "a3" : "a1"); }

void Level1A4::Z_27_CLIP_FUN_2() {
    hotspot(27)->gotoAndStop("a2");
    ClipPtr s = scene(27);
    L.BIND_LABEL(s, "a1", [this] { Z_27_CLIP_SUB_FUN_1(); });
    L.BIND_LABEL(s, "a2", [this] { Z_27_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a3", [this] { Z_27_CLIP_SUB_FUN_3(); });
}

void Level1A4::Z_27_CLIP_FUN_3() {
    hotspot(27)->gotoAndStop("a3");
    hideTakenCopy(27, 26);
}

void Level1A4::Z_27_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(27);
    if (hit(F_CABINET) == 1) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_27_CLIP_CLICK", [this](const MouseEvent& e) { Z_27_CLIP_CLICK(e); });
}

void Level1A4::Z_27_CLIP_CLICK(const MouseEvent&) {
    setHit(F_CABINET);
    L.DISARM(sceneChild(27, "clickmc"), "Z_27_CLIP_CLICK");
    scene(27)->gotoAndPlay("a2");
}

void Level1A4::Z_27_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A4::Z_27_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    scene(27)->gotoAndStop("a3");
    offer(27, {26});
}

// ============================================================================ zoom 28: the tray

void Level1A4::Z_28_FUN() {
    ClipPtr m = bindHotspot(28);
    L.BIND_LABEL(m, "a1", [this] { Z_28_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_28_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_28_CLIP_FUN_3(); });
}

void Level1A4::Z_28_CLIP_FUN_1() {
    ClipPtr m = hotspot(28);
    if (hit(F_TRACK_DONE) == 1) {
        m->gotoAndStop("a3");
        return;
    }
    m->gotoAndStop("a1");
    showChild(m, "s1", hit(F_TRAY_1) == 1);
    showChild(m, "s2", hit(F_TRAY_2) == 1);
}

void Level1A4::Z_28_CLIP_FUN_2() {
    hotspot(28)->gotoAndStop("a2");
    ClipPtr s = scene(28);
    L.BIND_LABEL(s, "a1", [this] { Z_28_CLIP_SUB_FUN_1(); });
    L.BIND_LABEL(s, "a2", [this] { Z_28_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a3", [this] { Z_28_CLIP_SUB_FUN_3(); });
    L.BIND_LABEL(s, "a4", [this] { Z_28_CLIP_SUB_FUN_4(); });
}

void Level1A4::Z_28_CLIP_FUN_3() {
    hotspot(28)->gotoAndStop("a3");
    hideTakenCopy(28, 28);
}

// Waits for the two halves of item 15; each shows in the next free slot.
void Level1A4::Z_28_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(28);
    if (hit(F_TRAY_DONE) == 1) {
        s->gotoAndStop("a2");
        return;
    }
    s->gotoAndStop("a1");
    showChild(s, "s1", hit(F_TRAY_1) == 1);
    showChild(s, "s2", hit(F_TRAY_2) == 1);
}

void Level1A4::Z_28_CLIP_SUB_FUN_2() {
    L.EnabledFunc();
    setHit(F_TRAY_DONE);
    ClipPtr s = scene(28);
    if (hit(F_TRACK_DONE) == 1) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a2");
    NumberFun();
}

void Level1A4::Z_28_CLIP_SUB_FUN_3() { L.DisabledFunc(); }

void Level1A4::Z_28_CLIP_SUB_FUN_4() {
    setHit(F_TRAY_OPEN);
    scene(28)->gotoAndStop("a4");
    L.EnabledFunc();
    offer(28, {28});
}

// Both tokens back on their first places, every time the track is shown.
void Level1A4::NumberFun() {
    L.EnabledFunc();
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
    ClipPtr marker = sceneChild(28, (markerPrefix + std::to_string(count)).c_str());
    L.DisabledFunc();
    // Owned by the level, like its time-outs: a dropped level's tween is cancelled with it.
    const LevelEngine& owner = L;
    L.ROOT.stage().scheduler().tween(token, kTokenSeconds, marker->x, marker->y, pf::Easing::Default,
                                     L.GUARD([this] { checkfun(); }), &owner);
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
    L.EnabledFunc();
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
    ClipPtr m = bindHotspot(29);
    L.BIND_LABEL(m, "a1", [this] { Z_29_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_29_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_29_CLIP_FUN_3(); });
}

void Level1A4::Z_29_CLIP_FUN_1() {
    ClipPtr m = hotspot(29);
    m->gotoAndStop(hit(F_STAND_DONE) == 1 ? "a3" : "a1");
    if (hit(F_STAND_36) == 1) showChild(m, "s_36", true);
    if (hit(F_STAND_16) == 1) showChild(m, "s_16", true);
}

void Level1A4::Z_29_CLIP_FUN_2() {
    hotspot(29)->gotoAndStop("a2");
    ClipPtr s = scene(29);
    L.BIND_LABEL(s, "a1", [this] { Z_29_CLIP_SUB_FUN_1(); });
    L.BIND_LABEL(s, "a2", [this] { Z_29_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a3", [this] { Z_29_CLIP_SUB_FUN_3(); });
}

void Level1A4::Z_29_CLIP_FUN_3() {
    hotspot(29)->gotoAndStop("a3");
    hideTakenCopy(29, 27);
}

void Level1A4::Z_29_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(29);
    if (hit(F_STAND_DONE) == 1) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");
    showChild(s, "s_36", hit(F_STAND_36) == 1);
    showChild(s, "s_16", hit(F_STAND_16) == 1);
}

void Level1A4::Z_29_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A4::Z_29_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    scene(29)->gotoAndStop("a3");
    offer(29, {27});
}

// ============================================================================ zoom 30: the machine

void Level1A4::Z_30_FUN() {
    ClipPtr m = bindHotspot(30);
    L.BIND_LABEL(m, "a1", [this] { Z_30_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_30_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_30_CLIP_FUN_3(); });
}

// Open once both items are in; half fitted ("a4", a look of its own) after item 33 alone.
void Level1A4::Z_30_CLIP_FUN_1() {
    ClipPtr m = hotspot(30);
    if (hit(F_MACHINE_2) == 1)
        m->gotoAndStop("a3");
    else if (hit(F_MACHINE_1) == 1)
        m->gotoAndStop("a4");
    else
        m->gotoAndStop("a1");
}

void Level1A4::Z_30_CLIP_FUN_2() {
    hotspot(30)->gotoAndStop("a2");
    ClipPtr s = scene(30);
    L.BIND_LABEL(s, "a1", [this] { Z_30_CLIP_SUB_FUN_1(); });
    L.BIND_LABEL(s, "a2", [this] { Z_30_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a3", [this] { Z_30_CLIP_SUB_FUN_3(); });
    L.BIND_LABEL(s, "a4", [this] { Z_30_CLIP_SUB_FUN_4(); });
    L.BIND_LABEL(s, "a5", [this] { Z_30_CLIP_SUB_FUN_5(); });
}

void Level1A4::Z_30_CLIP_FUN_3() {
    hotspot(30)->gotoAndStop("a3");
    hideTakenCopy(30, 21);
}

void Level1A4::Z_30_CLIP_SUB_FUN_1() { scene(30)->gotoAndStop(hit(F_MACHINE_1) == 1 ? "a3" : "a1"); }

void Level1A4::Z_30_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A4::Z_30_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    scene(30)->gotoAndStop(hit(F_MACHINE_2) == 1 ? "a5" : "a3");
}

void Level1A4::Z_30_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

void Level1A4::Z_30_CLIP_SUB_FUN_5() {
    L.EnabledFunc();
    scene(30)->gotoAndStop("a5");
    offer(30, {21});
}

// ============================================================================ zoom 31: the frame

void Level1A4::Z_31_FUN() {
    ClipPtr m = bindHotspot(31);
    L.BIND_LABEL(m, "a1", [this] { Z_31_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_31_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_31_CLIP_FUN_3(); });
}

void Level1A4::Z_31_CLIP_FUN_1() {
    ClipPtr m = hotspot(31);
    if (hit(F_FRAME_DONE) == 1) {
        m->gotoAndStop("a3");
        return;
    }
    m->gotoAndStop("a1");
    showChild(m, "s1", hit(F_FRAME_1) == 1);
    showChild(m, "s2", hit(F_FRAME_2) == 1);
}

void Level1A4::Z_31_CLIP_FUN_2() {
    hotspot(31)->gotoAndStop("a2");
    ClipPtr s = scene(31);
    L.BIND_LABEL(s, "a1", [this] { Z_31_CLIP_SUB_FUN_1(); });
    L.BIND_LABEL(s, "a2", [this] { Z_31_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a3", [this] { Z_31_CLIP_SUB_FUN_3(); });
}

void Level1A4::Z_31_CLIP_FUN_3() {
    hotspot(31)->gotoAndStop("a3");
    hideTakenCopy(31, 22);
    hideTakenCopy(31, 23);
}

void Level1A4::Z_31_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(31);
    if (hit(F_FRAME_DONE) == 1) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");
    showChild(s, "s1", hit(F_FRAME_1) == 1);
    showChild(s, "s2", hit(F_FRAME_2) == 1);
}

void Level1A4::Z_31_CLIP_SUB_FUN_2() {
    L.DisabledFunc();
    setHit(F_FRAME_DONE);
}

void Level1A4::Z_31_CLIP_SUB_FUN_3() {
    scene(31)->gotoAndStop("a3");
    L.EnabledFunc();
    offer(31, {22, 23});
}

// ============================================================================ zoom 32: the card reader

void Level1A4::Z_32_FUN() {
    ClipPtr m = bindHotspot(32);
    L.BIND_LABEL(m, "a1", [this] { Z_32_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_32_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_32_CLIP_FUN_3(); });
}

void Level1A4::Z_32_CLIP_FUN_1() { hotspot(32)->gotoAndStop(hit(F_READER) == 1 ? "a3" : "a1"); }

void Level1A4::Z_32_CLIP_FUN_2() {
    hotspot(32)->gotoAndStop("a2");
    ClipPtr s = scene(32);
    L.BIND_LABEL(s, "a1", [this] { Z_32_CLIP_SUB_FUN_1(); });
    L.BIND_LABEL(s, "a2", [this] { Z_32_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a3", [this] { Z_32_CLIP_SUB_FUN_3(); });
}

void Level1A4::Z_32_CLIP_FUN_3() {
    hotspot(32)->gotoAndStop("a3");
    hideTakenCopy(32, 24);
}

void Level1A4::Z_32_CLIP_SUB_FUN_1() { scene(32)->gotoAndStop(hit(F_READER) == 1 ? "a3" : "a1"); }

void Level1A4::Z_32_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A4::Z_32_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    scene(32)->gotoAndStop("a3");
    offer(32, {24});
}
