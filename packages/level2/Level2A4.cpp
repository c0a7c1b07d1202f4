// Level 2, room view a4: the close-ups m23 .. m28 and the way out through the door m27.
#include "Level2A4.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Level2.h"
#include "LevelScripts.h"

using namespace level2;
using pf::ClipPtr;
using pf::MouseEvent;

const std::array<Level2A4::DropZoom, 4> Level2A4::DROP_ZOOMS{{
    {23, 24, F_CARD_IN, 23},
    {24, 12, F_BATTERY_IN, 24},
    {25, 14, F_SPRING_IN, 28},
    {26, 11, F_HANDLE_IN, 25},
}};

const Level2A4::DropZoom& Level2A4::dropZoom(int n) {
    for (const DropZoom& z : DROP_ZOOMS)
        if (z.zoom == n) return z;
    throw std::logic_error("level 2, room view a4: zoom " + std::to_string(n) + " takes no item");
}

Level2A4::Level2A4(Level2& level) : RoomScripts(level, level.Z_CLIP, 4), L(level) {}

// ============================================================================ zooms 23 .. 26

// The closed hotspot: open once its item is in.
void Level2A4::dropClosed(int n) { closedLook(n, dropZoom(n).flag); }

// The open look shows a picture of what lies inside until it is taken.
void Level2A4::dropClosedOpen(int n) { doneLook(n, {dropZoom(n).offer}); }

// Waits for its item; the drop plays the scene on.
void Level2A4::dropWaits(int n) { waitFor(scene(n), dropZoom(n).flag, "a3"); }

void Level2A4::dropPlays() { lock(); }

void Level2A4::dropGives(int n) { rest(n, "a3", {dropZoom(n).offer}); }

void Level2A4::Z_23_FUN() {
    bindHotspot(23, {&Level2A4::Z_23_CLIP_FUN_1, &Level2A4::Z_23_CLIP_FUN_2, &Level2A4::Z_23_CLIP_FUN_3});
}
void Level2A4::Z_23_CLIP_FUN_1() { dropClosed(23); }
void Level2A4::Z_23_CLIP_FUN_2() {
    openScene(23, {&Level2A4::Z_23_CLIP_SUB_FUN_1, &Level2A4::Z_23_CLIP_SUB_FUN_2, &Level2A4::Z_23_CLIP_SUB_FUN_3});
}
void Level2A4::Z_23_CLIP_FUN_3() { dropClosedOpen(23); }
void Level2A4::Z_23_CLIP_SUB_FUN_1() { dropWaits(23); }
void Level2A4::Z_23_CLIP_SUB_FUN_2() { dropPlays(); }
void Level2A4::Z_23_CLIP_SUB_FUN_3() { dropGives(23); }

void Level2A4::Z_24_FUN() {
    bindHotspot(24, {&Level2A4::Z_24_CLIP_FUN_1, &Level2A4::Z_24_CLIP_FUN_2, &Level2A4::Z_24_CLIP_FUN_3});
}
void Level2A4::Z_24_CLIP_FUN_1() { dropClosed(24); }
void Level2A4::Z_24_CLIP_FUN_2() {
    openScene(24, {&Level2A4::Z_24_CLIP_SUB_FUN_1, &Level2A4::Z_24_CLIP_SUB_FUN_2, &Level2A4::Z_24_CLIP_SUB_FUN_3});
}
void Level2A4::Z_24_CLIP_FUN_3() { dropClosedOpen(24); }
void Level2A4::Z_24_CLIP_SUB_FUN_1() { dropWaits(24); }
void Level2A4::Z_24_CLIP_SUB_FUN_2() { dropPlays(); }
void Level2A4::Z_24_CLIP_SUB_FUN_3() { dropGives(24); }

void Level2A4::Z_25_FUN() {
    bindHotspot(25, {&Level2A4::Z_25_CLIP_FUN_1, &Level2A4::Z_25_CLIP_FUN_2, &Level2A4::Z_25_CLIP_FUN_3});
}
void Level2A4::Z_25_CLIP_FUN_1() { dropClosed(25); }
void Level2A4::Z_25_CLIP_FUN_2() {
    openScene(25, {&Level2A4::Z_25_CLIP_SUB_FUN_1, &Level2A4::Z_25_CLIP_SUB_FUN_2, &Level2A4::Z_25_CLIP_SUB_FUN_3});
}
void Level2A4::Z_25_CLIP_FUN_3() { dropClosedOpen(25); }
void Level2A4::Z_25_CLIP_SUB_FUN_1() { dropWaits(25); }
void Level2A4::Z_25_CLIP_SUB_FUN_2() { dropPlays(); }
void Level2A4::Z_25_CLIP_SUB_FUN_3() { dropGives(25); }

void Level2A4::Z_26_FUN() {
    bindHotspot(26, {&Level2A4::Z_26_CLIP_FUN_1, &Level2A4::Z_26_CLIP_FUN_2, &Level2A4::Z_26_CLIP_FUN_3});
}
void Level2A4::Z_26_CLIP_FUN_1() { dropClosed(26); }
void Level2A4::Z_26_CLIP_FUN_2() {
    openScene(26, {&Level2A4::Z_26_CLIP_SUB_FUN_1, &Level2A4::Z_26_CLIP_SUB_FUN_2, &Level2A4::Z_26_CLIP_SUB_FUN_3});
}
void Level2A4::Z_26_CLIP_FUN_3() { dropClosedOpen(26); }
void Level2A4::Z_26_CLIP_SUB_FUN_1() { dropWaits(26); }
void Level2A4::Z_26_CLIP_SUB_FUN_2() { dropPlays(); }
void Level2A4::Z_26_CLIP_SUB_FUN_3() { dropGives(26); }

// ============================================================================ zoom 27: the door

void Level2A4::Z_27_FUN() {
    bindHotspot(27, {&Level2A4::Z_27_CLIP_FUN_1, &Level2A4::Z_27_CLIP_FUN_2, &Level2A4::Z_27_CLIP_FUN_3,
                     &Level2A4::Z_27_CLIP_FUN_4, &Level2A4::Z_27_CLIP_FUN_5});
}

// The closed door: open for good once the level was completed, unlocked once the key turned.
void Level2A4::Z_27_CLIP_FUN_1() {
    closedLook(27, {{F_LEVEL_DONE, "a5"}, {F_KEY_IN_LOCK, "a3"}});
}

void Level2A4::Z_27_CLIP_FUN_2() {
    openScene(27, {&Level2A4::Z_27_CLIP_SUB_FUN_1, &Level2A4::Z_27_CLIP_SUB_FUN_2, &Level2A4::Z_27_CLIP_SUB_FUN_3});
}

// The unlocked door. Once its zoom has closed itself the door swings open, also when the room
// view's set-up has just stopped it here; no input reaches the level while it does.
void Level2A4::Z_27_CLIP_FUN_3() {
    ClipPtr m = hotspot(27);
    goTo(m, "a3");
    if (hit(F_DOOR_CLOSED) && !hit(F_LEVEL_DONE)) {
        lock();
        play(m, "a3");
    }
}

// Wide open: the level is complete and the root's end-of-level overlay takes over.
void Level2A4::Z_27_CLIP_FUN_4() {
    L.LEVEL_COMPLETE_FUN();
    setHit(F_LEVEL_DONE);
    hotspot(27)->gotoAndStop("a4");
    L.END_OVERLAY_FUN();
}

// The door found open when the room view is set up (a finished run resumed): the final page
// follows without the overlay. Input is held until it shows.
void Level2A4::Z_27_CLIP_FUN_5() {
    hotspot(27)->gotoAndStop("a5");
    setHit(F_LEVEL_DONE);
    L.FINISHED_RUN_FUN();  // bound again by each set-up of the room view: one wait only
}

// Waits for the key.
void Level2A4::Z_27_CLIP_SUB_FUN_1() { waitFor(scene(27), F_KEY_IN_LOCK, "a3"); }

void Level2A4::Z_27_CLIP_SUB_FUN_2() { lock(); }

// The key has turned: the zoom closes by itself, once, and the door takes over. Input stays
// locked until the final page.
void Level2A4::Z_27_CLIP_SUB_FUN_3() {
    goTo(scene(27), "a3");
    if (!hit(F_DOOR_CLOSED)) {
        setHit(F_DOOR_CLOSED);
        L.AFTER(EXIT_CLOSE_MS, [this] { nex5(); });
    }
}

// Closes the door's zoom, unless it has been closed already.
void Level2A4::nex5() {
    if (L.GME_TOPCOUNT == 27) L.DOWN_SET_FUN();
}

// ============================================================================ zoom 28: the book

void Level2A4::Z_28_FUN() {
    bindHotspot(28, {&Level2A4::Z_28_CLIP_FUN_1, &Level2A4::Z_28_CLIP_FUN_2, &Level2A4::Z_28_CLIP_FUN_3});
}

void Level2A4::Z_28_CLIP_FUN_1() { closedLook(28, F_BOOK_OPEN); }

void Level2A4::Z_28_CLIP_FUN_2() {
    openScene(28, {&Level2A4::Z_28_CLIP_SUB_FUN_1, &Level2A4::Z_28_CLIP_SUB_FUN_2, &Level2A4::Z_28_CLIP_SUB_FUN_3});
}

void Level2A4::Z_28_CLIP_FUN_3() { doneLook(28); }

void Level2A4::Z_28_CLIP_SUB_FUN_1() {
    waitForTap(28, "a1", F_BOOK_OPEN, "a3", "Z_28_CLIP_CLICK", [this] { Z_28_CLIP_CLICK({}); });
}

void Level2A4::Z_28_CLIP_CLICK(const MouseEvent&) { tapPlays(28, F_BOOK_OPEN, "Z_28_CLIP_CLICK"); }

void Level2A4::Z_28_CLIP_SUB_FUN_2() { lock(); }

// The open book: the answers are on the page; nothing to take.
void Level2A4::Z_28_CLIP_SUB_FUN_3() {
    unlock();
    goTo(scene(28), "a3");
}
