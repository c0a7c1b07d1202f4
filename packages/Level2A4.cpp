// Level 2, room view a4: the close-ups m23 .. m28 and the way out through the door m27.
#include "Level2A4.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Level2.h"
#include "LevelScripts.h"
#include "Stage.h"

using pf::ClipPtr;
using pf::MouseEvent;

namespace {

constexpr int kRoom = 4;  // Clip4, room view a4

// Hit flags of this room view.
enum Flag : int {
    F_KEY_IN_LOCK = 25,   // item 25 turned in the door's lock
    F_BOOK_OPEN = 26,     // zoom 28's book opened: zoom 9's quiz can be answered
    F_DOOR_CLOSED = 50,   // the door's zoom has closed itself (or is about to): the door opens
    F_LEVEL_DONE = 51,    // the door stood open: the level is complete
};

}  // namespace

// ============================================================================ helpers

ClipPtr Level2A4::bindHotspot(int n) {
    ClipPtr room = L.ROOM_CLIP(kRoom);
    ClipPtr m = room ? room->child("m" + std::to_string(n)) : nullptr;
    L.Z_CLIP[static_cast<std::size_t>(n)] = m;
    return m;
}

ClipPtr Level2A4::hotspot(int n) const { return scripts::hotspot(L.Z_CLIP, n); }

ClipPtr Level2A4::scene(int n) const { return scripts::zoomScene(hotspot(n), n); }

int Level2A4::hit(int flag) const { return scripts::hit(L, flag); }

void Level2A4::setHit(int flag) { scripts::setHit(L, flag); }

bool Level2A4::taken(int item) const { return scripts::taken(L, item); }

const Level2A4::DropZoom& Level2A4::dropZoom(int n) {
    for (const DropZoom& z : DROP_ZOOMS)
        if (z.zoom == n) return z;
    throw std::logic_error("level 2, room view a4: zoom " + std::to_string(n) + " takes no item");
}

// ============================================================================ zooms 23 .. 26

// The closed hotspot: open once its item is in.
void Level2A4::dropClosed(int n) { hotspot(n)->gotoAndStop(hit(dropZoom(n).flag) == 1 ? "a3" : "a1"); }

void Level2A4::dropOpened(int n) {
    hotspot(n)->gotoAndStop("a2");
    ClipPtr s = scene(n);
    switch (n) {
    case 23:
        L.BIND_LABEL(s, "a1", [this] { Z_23_CLIP_SUB_FUN_1(); });
        L.BIND_LABEL(s, "a2", [this] { Z_23_CLIP_SUB_FUN_2(); });
        L.BIND_LABEL(s, "a3", [this] { Z_23_CLIP_SUB_FUN_3(); });
        break;
    case 24:
        L.BIND_LABEL(s, "a1", [this] { Z_24_CLIP_SUB_FUN_1(); });
        L.BIND_LABEL(s, "a2", [this] { Z_24_CLIP_SUB_FUN_2(); });
        L.BIND_LABEL(s, "a3", [this] { Z_24_CLIP_SUB_FUN_3(); });
        break;
    case 25:
        L.BIND_LABEL(s, "a1", [this] { Z_25_CLIP_SUB_FUN_1(); });
        L.BIND_LABEL(s, "a2", [this] { Z_25_CLIP_SUB_FUN_2(); });
        L.BIND_LABEL(s, "a3", [this] { Z_25_CLIP_SUB_FUN_3(); });
        break;
    case 26:
        L.BIND_LABEL(s, "a1", [this] { Z_26_CLIP_SUB_FUN_1(); });
        L.BIND_LABEL(s, "a2", [this] { Z_26_CLIP_SUB_FUN_2(); });
        L.BIND_LABEL(s, "a3", [this] { Z_26_CLIP_SUB_FUN_3(); });
        break;
    default:
        break;
    }
}

// The open look shows a picture of what lies inside until it is taken.
void Level2A4::dropClosedOpen(int n) {
    ClipPtr m = hotspot(n);
    m->gotoAndStop("a3");
    const int item = dropZoom(n).offer;
    if (taken(item))
        if (ClipPtr pic = m->findChild("obj" + std::to_string(item) + "_0")) pic->visible = false;
}

// Waits for its item; the drop plays the scene on.
void Level2A4::dropWaits(int n) { scene(n)->gotoAndStop(hit(dropZoom(n).flag) == 1 ? "a3" : "a1"); }

void Level2A4::dropPlays() { L.DisabledFunc(); }

void Level2A4::dropGives(int n) {
    L.EnabledFunc();
    ClipPtr s = scene(n);
    s->gotoAndStop("a3");
    L.SINGLE_OBJECT_PROC_FUN(s, std::vector<int>{dropZoom(n).offer});
}

void Level2A4::Z_23_FUN() {
    ClipPtr m = bindHotspot(23);
    L.BIND_LABEL(m, "a1", [this] { Z_23_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_23_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_23_CLIP_FUN_3(); });
}
void Level2A4::Z_23_CLIP_FUN_1() { dropClosed(23); }
void Level2A4::Z_23_CLIP_FUN_2() { dropOpened(23); }
void Level2A4::Z_23_CLIP_FUN_3() { dropClosedOpen(23); }
void Level2A4::Z_23_CLIP_SUB_FUN_1() { dropWaits(23); }
void Level2A4::Z_23_CLIP_SUB_FUN_2() { dropPlays(); }
void Level2A4::Z_23_CLIP_SUB_FUN_3() { dropGives(23); }

void Level2A4::Z_24_FUN() {
    ClipPtr m = bindHotspot(24);
    L.BIND_LABEL(m, "a1", [this] { Z_24_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_24_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_24_CLIP_FUN_3(); });
}
void Level2A4::Z_24_CLIP_FUN_1() { dropClosed(24); }
void Level2A4::Z_24_CLIP_FUN_2() { dropOpened(24); }
void Level2A4::Z_24_CLIP_FUN_3() { dropClosedOpen(24); }
void Level2A4::Z_24_CLIP_SUB_FUN_1() { dropWaits(24); }
void Level2A4::Z_24_CLIP_SUB_FUN_2() { dropPlays(); }
void Level2A4::Z_24_CLIP_SUB_FUN_3() { dropGives(24); }

void Level2A4::Z_25_FUN() {
    ClipPtr m = bindHotspot(25);
    L.BIND_LABEL(m, "a1", [this] { Z_25_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_25_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_25_CLIP_FUN_3(); });
}
void Level2A4::Z_25_CLIP_FUN_1() { dropClosed(25); }
void Level2A4::Z_25_CLIP_FUN_2() { dropOpened(25); }
void Level2A4::Z_25_CLIP_FUN_3() { dropClosedOpen(25); }
void Level2A4::Z_25_CLIP_SUB_FUN_1() { dropWaits(25); }
void Level2A4::Z_25_CLIP_SUB_FUN_2() { dropPlays(); }
void Level2A4::Z_25_CLIP_SUB_FUN_3() { dropGives(25); }

void Level2A4::Z_26_FUN() {
    ClipPtr m = bindHotspot(26);
    L.BIND_LABEL(m, "a1", [this] { Z_26_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_26_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_26_CLIP_FUN_3(); });
}
void Level2A4::Z_26_CLIP_FUN_1() { dropClosed(26); }
void Level2A4::Z_26_CLIP_FUN_2() { dropOpened(26); }
void Level2A4::Z_26_CLIP_FUN_3() { dropClosedOpen(26); }
void Level2A4::Z_26_CLIP_SUB_FUN_1() { dropWaits(26); }
void Level2A4::Z_26_CLIP_SUB_FUN_2() { dropPlays(); }
void Level2A4::Z_26_CLIP_SUB_FUN_3() { dropGives(26); }

// ============================================================================ zoom 27: the door

void Level2A4::Z_27_FUN() {
    ClipPtr m = bindHotspot(27);
    L.BIND_LABEL(m, "a1", [this] { Z_27_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_27_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_27_CLIP_FUN_3(); });
    L.BIND_LABEL(m, "a4", [this] { Z_27_CLIP_FUN_4(); });
    L.BIND_LABEL(m, "a5", [this] { Z_27_CLIP_FUN_5(); });
}

// The closed door: open for good once the level was completed, unlocked once the key turned.
void Level2A4::Z_27_CLIP_FUN_1() {
    ClipPtr m = hotspot(27);
    if (hit(F_LEVEL_DONE) == 1)
        m->gotoAndStop("a5");
    else if (hit(F_KEY_IN_LOCK) == 1)
        m->gotoAndStop("a3");
    else
        m->gotoAndStop("a1");
}

void Level2A4::Z_27_CLIP_FUN_2() {
    hotspot(27)->gotoAndStop("a2");
    ClipPtr s = scene(27);
    L.BIND_LABEL(s, "a1", [this] { Z_27_CLIP_SUB_FUN_1(); });
    L.BIND_LABEL(s, "a2", [this] { Z_27_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a3", [this] { Z_27_CLIP_SUB_FUN_3(); });
}

// The unlocked door. Once its zoom has closed itself the door swings open, also when the room
// view's set-up has just stopped it here; no input reaches the level while it does.
void Level2A4::Z_27_CLIP_FUN_3() {
    ClipPtr m = hotspot(27);
    m->gotoAndStop("a3");
    if (hit(F_DOOR_CLOSED) == 1 && hit(F_LEVEL_DONE) == 0) {
        L.DisabledFunc();
        m->gotoAndPlay("a3");
    }
}

// Wide open: the level is complete and the root's end-of-level overlay takes over.
void Level2A4::Z_27_CLIP_FUN_4() {
    L.ROOT.LevelCompletbg = true;
    setHit(F_LEVEL_DONE);
    hotspot(27)->gotoAndStop("a4");
    ClipPtr overlay = L.ROOT.GAME_MC ? L.ROOT.GAME_MC->findChild("nMc") : nullptr;
    if (overlay) {
        overlay->visible = true;
        overlay->gotoAndStop("a2");  // the root's handler there gets the overlay's animation ready
    }
    if (L.ROOT.ADS_SUBCLIP) L.ROOT.ADS_SUBCLIP->gotoAndPlay("a2");
}

// The door found open when the room view is set up (a finished run resumed): the final page
// follows without the overlay. Input is held until it shows.
void Level2A4::Z_27_CLIP_FUN_5() {
    hotspot(27)->gotoAndStop("a5");
    setHit(F_LEVEL_DONE);
    L.DisabledFunc();
    // The room view's set-up binds this label while the door stands on it: one time-out only.
    if (L.ROOT.stage().scheduler().pending(finalTimer_)) return;
    finalTimer_ = L.AFTER(FINAL_PAGE_MS, [this] {
        L.REMOVE_LIST();
        L.EnabledFunc();
        L.GAME_LEVEL->gotoAndStop("FinalPage");
    });
}

// Waits for the key.
void Level2A4::Z_27_CLIP_SUB_FUN_1() { scene(27)->gotoAndStop(hit(F_KEY_IN_LOCK) == 1 ? "a3" : "a1"); }

void Level2A4::Z_27_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

// The key has turned: the zoom closes by itself, once, and the door takes over. Input stays
// locked until the final page.
void Level2A4::Z_27_CLIP_SUB_FUN_3() {
    scene(27)->gotoAndStop("a3");
    if (hit(F_DOOR_CLOSED) == 0) {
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
    ClipPtr m = bindHotspot(28);
    L.BIND_LABEL(m, "a1", [this] { Z_28_CLIP_FUN_1(); });
    L.BIND_LABEL(m, "a2", [this] { Z_28_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a3", [this] { Z_28_CLIP_FUN_3(); });
}

void Level2A4::Z_28_CLIP_FUN_1() { hotspot(28)->gotoAndStop(hit(F_BOOK_OPEN) == 1 ? "a3" : "a1"); }

void Level2A4::Z_28_CLIP_FUN_2() {
    hotspot(28)->gotoAndStop("a2");
    ClipPtr s = scene(28);
    L.BIND_LABEL(s, "a1", [this] { Z_28_CLIP_SUB_FUN_1(); });
    L.BIND_LABEL(s, "a2", [this] { Z_28_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a3", [this] { Z_28_CLIP_SUB_FUN_3(); });
}

void Level2A4::Z_28_CLIP_FUN_3() { hotspot(28)->gotoAndStop("a3"); }

void Level2A4::Z_28_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(28);
    if (hit(F_BOOK_OPEN) == 1) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_28_CLIP_CLICK", [this](const MouseEvent& e) { Z_28_CLIP_CLICK(e); });
}

void Level2A4::Z_28_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(28);
    if (!s) return;
    setHit(F_BOOK_OPEN);
    L.DISARM(s->findChild("clickmc"), "Z_28_CLIP_CLICK");
    s->gotoAndPlay("a2");
}

void Level2A4::Z_28_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

// The open book: the answers are on the page; nothing to take.
void Level2A4::Z_28_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    scene(28)->gotoAndStop("a3");
}
