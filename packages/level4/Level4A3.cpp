// Level 4, room view a3: the close-ups m13 .. m18, the pedestal m25 and the way out.
#include "Level4A3.h"

#include <memory>
#include <string>
#include <vector>

#include "Level4.h"
#include "LevelScripts.h"

using namespace level4;
using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;

namespace {

constexpr int ROOM = 3;  // Clip3, room view a3


}  // namespace

void Level4A3::playSolved(int n) {
    L.AFTER(SOLVED_MS, [this, n] {
        if (ClipPtr s = scene(n)) s->gotoAndPlay("a3");
    });
}

// "a3" of an order puzzle: it springs open; the close-up is over.
void Level4A3::orderPlays(int) {
    lock();
    closeCloseUp();
}

// "a4": open, offering its item.
void Level4A3::orderGives(int n, int item) {
    ClipPtr s = scene(n);
    if (!s) return;
    s->gotoAndStop("a4");
    unlock();
    L.SINGLE_OBJECT_PROC_FUN(s, {item});
}

Level4A3::Level4A3(Level4& level) : RoomScripts(level, level.Z_CLIP, 3), L(level) {}

// ============================================================================ binders

void Level4A3::Z_13_FUN() { bindHotspot(13, {&Level4A3::Z_13_CLIP_FUN_1, &Level4A3::Z_13_CLIP_FUN_2}); }
void Level4A3::Z_14_FUN() { bindHotspot(14, {&Level4A3::Z_14_CLIP_FUN_1, &Level4A3::Z_14_CLIP_FUN_2}); }
void Level4A3::Z_15_FUN() { bindHotspot(15, {&Level4A3::Z_15_CLIP_FUN_1, &Level4A3::Z_15_CLIP_FUN_2}); }
void Level4A3::Z_16_FUN() { bindHotspot(16, {&Level4A3::Z_16_CLIP_FUN_1, &Level4A3::Z_16_CLIP_FUN_2}); }
void Level4A3::Z_17_FUN() { bindHotspot(17, {&Level4A3::Z_17_CLIP_FUN_1, &Level4A3::Z_17_CLIP_FUN_2}); }
void Level4A3::Z_18_FUN() { bindHotspot(18, {&Level4A3::Z_18_CLIP_FUN_1, &Level4A3::Z_18_CLIP_FUN_2}); }

void Level4A3::Z_25_FUN() {
    bindHotspot(25, {&Level4A3::Z_25_CLIP_FUN_1, &Level4A3::Z_25_CLIP_FUN_2, &Level4A3::Z_25_CLIP_FUN_3,
                     &Level4A3::Z_25_CLIP_FUN_4});
}

// ============================================================================ zoom 13
// The hammer's second place: whichever of zooms 3 and 13 takes it last removes it from the
// strip; the first one gives it back. Gives piece 1 of the tile.

void Level4A3::Z_13_CLIP_FUN_1() { closedLookAt(13, hit(F_HAMMER_IN_13) ? "a2" : "a1", I_TILE, 1); }

void Level4A3::Z_13_CLIP_FUN_2() {
    openScene(13, {&Level4A3::Z_13_CLIP_SUB_FUN_1, &Level4A3::Z_13_CLIP_SUB_FUN_2, &Level4A3::Z_13_CLIP_SUB_FUN_3});
}

// Waits for the hammer.
void Level4A3::Z_13_CLIP_SUB_FUN_1() {
    waitFor(scene(13), F_HAMMER_IN_13, "a3");
}

void Level4A3::Z_13_CLIP_SUB_FUN_2() {
    lock();
    setHit(F_HAMMER_IN_13);
}

void Level4A3::Z_13_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(13);
    if (!s) return;
    s->gotoAndStop("a3");
    unlock();
    if (hit(F_HAMMER_IN_3) && hit(F_HAMMER_IN_13) && !hit(F_HAMMER_GONE_13)) {
        setHit(F_HAMMER_GONE_13);
        L.OBJECT_SPLICE_FUN(I_HAMMER);
    } else {
        // Its first place: the hammer goes back into the strip for the other one.
        unlock();
        if (ClipPtr md = L.ITEM_CLIP(I_HAMMER)) md->visible = true;
    }
    L.MULTIPLE_OBJECT_PROC_FUN(s, {I_TILE}, {{1}});
}

// ============================================================================ zoom 14
// A panel with two buttons. Eight presses make a series, judged only after the eighth; it
// opens for 1, 2, 2, 1, 1, 1, 2, 2 once the note (item 7) has been read. Gives item 8.

void Level4A3::Z_14_CLIP_FUN_1() { closedLookAt(14, hit(F_BUTTONS_DONE) ? "a2" : "a1", I_BOX); }

void Level4A3::Z_14_CLIP_FUN_2() {
    openScene(14, {&Level4A3::Z_14_CLIP_SUB_FUN_1, &Level4A3::Z_14_CLIP_SUB_FUN_2, &Level4A3::Z_14_CLIP_SUB_FUN_3,
                   &Level4A3::Z_14_CLIP_SUB_FUN_4});
}

void Level4A3::Z_14_CLIP_SUB_FUN_1() {
    waitForTap(14, "a1", F_BUTTONS_DONE, "a4", "Z_14_CLIP_CLICK", [this] { Z_14_CLIP_CLICK({}); });
}

void Level4A3::Z_14_CLIP_CLICK(const MouseEvent&) {
    tapOpensCloseUp(14, "Z_14_CLIP_CLICK");
}

void Level4A3::Z_14_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(14);
    if (!s) return;
    if (hit(F_BUTTONS_DONE)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a2");
    Z14_ORDER_COUNT = 0;
    Z14_CLICK_COUNT = 0;
    for (int i = 1; i <= 2; ++i) {
        ClipPtr button = s->child(numbered("c", i));
        button->num = i;
        button->gotoAndStop(1);
        L.ARM(button, "Z14_ORDER_CLICK", [this](const MouseEvent& e) { Z14_ORDER_CLICK(e); });
    }
}

void Level4A3::Z14_ORDER_CLICK(const MouseEvent& e) {
    ClipPtr s = scene(14);
    ClipPtr button = e.currentTarget;
    if (!s || !button) return;
    const int presses = static_cast<int>(Z14_ORDER_ARR.size()) - 1;
    Z14_ORDER_CLIP = button;
    if (button->currentFrame() == 1) {
        // The button goes down for a moment, with input off: one press at a time.
        button->gotoAndStop(2);
        lock();
        std::weak_ptr<pf::Clip> pressed = button;
        L.AFTER(PRESS_MS, [this, pressed] {
            if (ClipPtr b = pressed.lock()) b->gotoAndStop(1);
            unlock();
        });
        ++Z14_CLICK_COUNT;
        if (Z14_CLICK_COUNT <= presses && Z14_ORDER_ARR[static_cast<std::size_t>(Z14_CLICK_COUNT)] == button->num &&
            hit(F_NOTE_SEEN))
            ++Z14_ORDER_COUNT;
    }
    if (Z14_ORDER_COUNT == presses && Z14_CLICK_COUNT == presses) {
        for (int i = 1; i <= 2; ++i) L.DISARM(s->child(numbered("c", i)), "Z14_ORDER_CLICK");
        setHit(F_BUTTONS_DONE);
        L.OBJECT_SPLICE_FUN(I_NOTE);
        lock();
        // Started after the press's own time-out of the same length, so it runs after it.
        playSolved(14);
    } else if (Z14_CLICK_COUNT >= presses) {
        // A wrong series shows itself only after its eighth press: both buttons up, a new
        // series from the first press.
        for (int i = 1; i <= 2; ++i) s->child(numbered("c", i))->gotoAndStop(1);
        Z14_CLICK_COUNT = 0;
        Z14_ORDER_COUNT = 0;
    }
}

void Level4A3::Z_14_CLIP_SUB_FUN_3() { orderPlays(14); }

void Level4A3::Z_14_CLIP_SUB_FUN_4() { orderGives(14, I_BOX); }

// ============================================================================ zoom 15
// A board of 23 cells; a pressed cell stays down. Pressed in the order that zoom 10 shows
// (flag 11) it opens; with every cell down in any other order they all come up again.
// Gives item 4.

void Level4A3::Z_15_CLIP_FUN_1() { closedLookAt(15, hit(F_CELLS_DONE) ? "a2" : "a1", I_BOOK); }

void Level4A3::Z_15_CLIP_FUN_2() {
    openScene(15, {&Level4A3::Z_15_CLIP_SUB_FUN_1, &Level4A3::Z_15_CLIP_SUB_FUN_2, &Level4A3::Z_15_CLIP_SUB_FUN_3,
                   &Level4A3::Z_15_CLIP_SUB_FUN_4});
}

void Level4A3::Z_15_CLIP_SUB_FUN_1() {
    waitForTap(15, "a1", F_CELLS_DONE, "a4", "Z_15_CLIP_CLICK", [this] { Z_15_CLIP_CLICK({}); });
}

void Level4A3::Z_15_CLIP_CLICK(const MouseEvent&) {
    tapOpensCloseUp(15, "Z_15_CLIP_CLICK");
}

void Level4A3::Z_15_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(15);
    if (!s) return;
    if (hit(F_CELLS_DONE)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a2");
    Z15_ORDER_COUNT = 0;
    Z15_CLICK_COUNT = 0;
    const int cells = static_cast<int>(Z15_ORDER_ARR.size()) - 1;
    for (int i = 1; i <= cells; ++i) {
        ClipPtr cell = s->child(numbered("c", i));
        cell->num = i;
        cell->gotoAndStop(1);
        L.ARM(cell, "Z15_ORDER_CLICK", [this](const MouseEvent& e) { Z15_ORDER_CLICK(e); });
    }
}

void Level4A3::Z15_ORDER_CLICK(const MouseEvent& e) {
    ClipPtr s = scene(15);
    ClipPtr cell = e.currentTarget;
    if (!s || !cell) return;
    const int cells = static_cast<int>(Z15_ORDER_ARR.size()) - 1;
    Z15_ORDER_CLIP = cell;
    if (cell->currentFrame() == 1) {
        cell->gotoAndStop(2);
        ++Z15_CLICK_COUNT;
        if (Z15_CLICK_COUNT <= cells && Z15_ORDER_ARR[static_cast<std::size_t>(Z15_CLICK_COUNT)] == cell->num &&
            hit(F_CELLS_CLUE))
            ++Z15_ORDER_COUNT;
    }
    if (Z15_ORDER_COUNT == cells && Z15_CLICK_COUNT == cells) {
        for (int i = 1; i <= cells; ++i) L.DISARM(s->child(numbered("c", i)), "Z15_ORDER_CLICK");
        setHit(F_CELLS_DONE);
        lock();
        playSolved(15);
    } else if (Z15_CLICK_COUNT >= cells) {
        // Every cell down, but not in the right order: they all come up again.
        for (int i = 1; i <= cells; ++i) s->child(numbered("c", i))->gotoAndStop(1);
        Z15_CLICK_COUNT = 0;
        Z15_ORDER_COUNT = 0;
    }
}

void Level4A3::Z_15_CLIP_SUB_FUN_3() { orderPlays(15); }

void Level4A3::Z_15_CLIP_SUB_FUN_4() { orderGives(15, I_BOOK); }

// ============================================================================ zooms 16 and 17

// A crack in the wall with piece 2 of the tile in it.
void Level4A3::Z_16_CLIP_FUN_1() { closedLookAt(16, taken(I_TILE, 2) ? "a2" : "a1"); }

void Level4A3::Z_16_CLIP_FUN_2() { openScene(16, {&Level4A3::Z_16_CLIP_SUB_FUN_1}); }

void Level4A3::Z_16_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(16);
    if (!s) return;
    s->gotoAndStop("a1");
    L.MULTIPLE_OBJECT_PROC_FUN(s, {I_TILE}, {{2}});
}

// A niche behind the pedestal, shut until the gem is in; the rod lies in it.
void Level4A3::Z_17_CLIP_FUN_1() { closedLookAt(17, taken(I_ROD) ? "a2" : "a1"); }

void Level4A3::Z_17_CLIP_FUN_2() { openScene(17, {&Level4A3::Z_17_CLIP_SUB_FUN_1}); }

void Level4A3::Z_17_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(17);
    if (!s) return;
    s->gotoAndStop("a1");
    L.SINGLE_OBJECT_PROC_FUN(s, {I_ROD});
}

// ============================================================================ zoom 18: the gate

// The closed gate: its look runs the escape once the key has turned.
void Level4A3::Z_18_CLIP_FUN_1() {
    ClipPtr m = hotspot(18);
    if (!m) return;
    m->gotoAndStop("a1");
    // The zoom is being closed: the room view's handler runs next and binds the hotspot again.
    // The escape starts only then, after the room view has set its arrows.
    if (L.GME_TOPCOUNT == 18) return;
    bindLabels(m->child("m18_2"), {&Level4A3::Z_18_CLIP_SUB2_FUN_1, &Level4A3::Z_18_CLIP_SUB2_FUN_2,
                                   &Level4A3::Z_18_CLIP_SUB2_FUN_3, &Level4A3::Z_18_CLIP_SUB2_FUN_4});
}

void Level4A3::Z_18_CLIP_FUN_2() {
    openScene(18, {&Level4A3::Z_18_CLIP_SUB_FUN_1, &Level4A3::Z_18_CLIP_SUB_FUN_2, &Level4A3::Z_18_CLIP_SUB_FUN_3});
}

// Waits for the golden key.
void Level4A3::Z_18_CLIP_SUB_FUN_1() {
    waitFor(scene(18), F_KEY_IN, "a3");
}

void Level4A3::Z_18_CLIP_SUB_FUN_2() {
    lock();
    setHit(F_KEY_IN);
}

// The key has turned: a moment later the zoom closes by itself and the gate takes over.
void Level4A3::Z_18_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(18);
    if (!s) return;
    s->gotoAndStop("a3");
    if (hit(F_ESCAPED)) return;
    L.AFTER(GATE_CLOSE_MS, [this] {
        unlock();
        // Unless the zoom has been closed already.
        if (L.GME_TOPCOUNT == 18) L.DOWN_SET_FUN();
    });
}

// The closed look: open for good once the level was completed; the escape starts, under the
// input lock, once the key is in.
void Level4A3::Z_18_CLIP_SUB2_FUN_1() {
    ClipPtr c = lookOf(18);
    if (!c) return;
    if (hit(F_ESCAPED)) {
        c->gotoAndStop("a4");
        return;
    }
    c->gotoAndStop("a1");
    if (hit(F_KEY_IN)) {
        lock();
        c->gotoAndPlay("a2");
    }
}

// The gate swings open: no way back, the level is complete.
void Level4A3::Z_18_CLIP_SUB2_FUN_2() {
    setHit(F_ESCAPED);
    L.LEVEL_COMPLETE_FUN();
}

// Wide open: the root's end-of-level overlay takes over and ends with the final page.
void Level4A3::Z_18_CLIP_SUB2_FUN_3() {
    if (ClipPtr c = lookOf(18)) c->gotoAndStop("a3");
    L.END_OVERLAY_FUN();
}

// The gate found open when the room view is set up (a finished run resumed): the final page
// at once, without the overlay.
void Level4A3::Z_18_CLIP_SUB2_FUN_4() {
    if (ClipPtr c = lookOf(18)) c->gotoAndStop("a4");
    L.FINISHED_RUN_FUN();
}

// ============================================================================ room prop m25
// A pedestal in the room that takes the gem (item 12); the gem in place opens the niche m17.

void Level4A3::Z_25_CLIP_FUN_1() {
    ClipPtr m = hotspot(25);
    if (!m) return;
    m->gotoAndStop(hit(F_GEM_IN) ? "a4" : "a1");
}

void Level4A3::Z_25_CLIP_FUN_2() {
    setHit(F_GEM_IN);
    lock();
}

void Level4A3::Z_25_CLIP_FUN_3() { unlock(); }

void Level4A3::Z_25_CLIP_FUN_4() {
    ClipPtr m = hotspot(25);
    if (!m) return;
    // The end of its own animation unlocks input. Shown again with the room view, it leaves
    // the lock alone: the gate of zoom 18 may be swinging open under it at that moment.
    const bool animated = m->isPlaying();
    m->gotoAndStop("a4");
    if (animated) unlock();
    L.COMPLETE_ARR[17] = 0;
    // The niche opens at once, without leaving the room view.
    L.ZOOM_CALL_FUN(L.ROOM_CLIP(ROOM), 13, 18);
}
