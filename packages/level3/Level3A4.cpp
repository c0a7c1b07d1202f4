// Level 3, room view a4: the close-ups m22 .. m26, the bars m27 and the way out m28.
#include "Level3A4.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Level3.h"
#include "LevelScripts.h"

using namespace level3;
using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;
using scripts::tapped;

namespace {

constexpr int ROOM = 4;  // Clip4, room view a4

}  // namespace

const std::array<Level3A4::DropZoom, 3> Level3A4::DROP_ZOOMS{{
    {24, 28, F_GEM_IN, F_M24_CLOSED},
    {25, 21, F_CRYSTAL_IN, F_M25_CLOSED},
    {26, 14, F_GOLDKEY_IN, F_M26_CLOSED},
}};

const Level3A4::DropZoom& Level3A4::dropZoom(int n) {
    for (const DropZoom& z : DROP_ZOOMS)
        if (z.zoom == n) return z;
    throw std::logic_error("level 3, room view a4: zoom " + std::to_string(n) + " does not close itself");
}

Level3A4::Level3A4(Level3& level) : RoomScripts(level, level.Z_CLIP, 4), L(level) {}

// ============================================================================ zoom 22: the safe

void Level3A4::Z_22_FUN() { bindHotspot(22, {&Level3A4::Z_22_CLIP_FUN_1, &Level3A4::Z_22_CLIP_FUN_2}); }

void Level3A4::Z_22_CLIP_FUN_1() {
    if (hit(F_DIAL_SOLVED))
        closedLookAt(22, "a2", 18);
    else
        closedLookAt(22, "a1");
}

void Level3A4::Z_22_CLIP_FUN_2() {
    openScene(22, {&Level3A4::Z_22_CLIP_SUB_FUN_1, &Level3A4::Z_22_CLIP_SUB_FUN_2, &Level3A4::Z_22_CLIP_SUB_FUN_3,
                   &Level3A4::Z_22_CLIP_SUB_FUN_4});
}

void Level3A4::Z_22_CLIP_SUB_FUN_1() {
    waitForTap(22, "a1", F_DIAL_SOLVED, "a4", "Z_22_CLIP_CLICK", [this] { Z_22_CLIP_CLICK({}); });
}

void Level3A4::Z_22_CLIP_CLICK(const MouseEvent&) {
    // the dial's close-up: Down now closes the safe's front instead of the zoom
    tapOpensCloseUp(22, "Z_22_CLIP_CLICK");
}

// The dial, dealt afresh on every visit: all four wheels on 1.
void Level3A4::Z_22_CLIP_SUB_FUN_2() {
    showDial(22, "a2", Z22_DIAL, F_DIAL_SOLVED, "a4", "NUM_CHANGE_FUN_22", tap(&Level3A4::NUM_CHANGE_FUN_22));
}

// The code counts only once zoom 8 has shown it.
void Level3A4::NUM_CHANGE_FUN_22(const MouseEvent& e) {
    turnDial(22, e, Z22_DIAL, F_CODE_SHOWN, "NUM_CHANGE_FUN_22", Z22_OPEN_DELAY_MS);
}

void Level3A4::Z_22_CLIP_SUB_FUN_3() { closeUpSolved(F_DIAL_SOLVED); }

void Level3A4::Z_22_CLIP_SUB_FUN_4() { rest(22, "a4", {18}); }

// ============================================================================ zoom 23: the three-stage lock

void Level3A4::Z_23_FUN() { bindHotspot(23, {&Level3A4::Z_23_CLIP_FUN_1, &Level3A4::Z_23_CLIP_FUN_2}); }

void Level3A4::Z_23_CLIP_FUN_1() {
    if (hit(F_CHIP_IN))
        closedLookAt(23, "a4", 21);
    else if (hit(F_COIN_IN))
        closedLookAt(23, "a3");
    else
        closedLookAt(23, hit(F_TOKEN_IN) ? "a2" : "a1");
}

void Level3A4::Z_23_CLIP_FUN_2() {
    openScene(23, {&Level3A4::Z_23_CLIP_SUB_FUN_1, &Level3A4::Z_23_CLIP_SUB_FUN_2, &Level3A4::Z_23_CLIP_SUB_FUN_3,
                   &Level3A4::Z_23_CLIP_SUB_FUN_4, &Level3A4::Z_23_CLIP_SUB_FUN_5, &Level3A4::Z_23_CLIP_SUB_FUN_6,
                   &Level3A4::Z_23_CLIP_SUB_FUN_7});
}

void Level3A4::Z_23_CLIP_SUB_FUN_1() { waitFor(scene(23), F_TOKEN_IN, "a3"); }  // waits for item 9

void Level3A4::Z_23_CLIP_SUB_FUN_2() { lock(); }

void Level3A4::Z_23_CLIP_SUB_FUN_3() {
    if (hit(F_COIN_IN)) {
        goTo(scene(23), "a5");
        return;
    }
    unlock();
    goTo(scene(23), "a3");  // waits for item 23
}

void Level3A4::Z_23_CLIP_SUB_FUN_4() { lock(); }

void Level3A4::Z_23_CLIP_SUB_FUN_5() {
    if (hit(F_CHIP_IN)) {
        goTo(scene(23), "a7");
        return;
    }
    unlock();
    goTo(scene(23), "a5");  // waits for item 13
}

void Level3A4::Z_23_CLIP_SUB_FUN_6() { lock(); }

void Level3A4::Z_23_CLIP_SUB_FUN_7() { rest(23, "a7", {21}); }

// ============================================================================ zooms 24 .. 26

void Level3A4::dropClosed(int n) { closedLookAt(n, hit(dropZoom(n).dropFlag) ? "a2" : "a1"); }

void Level3A4::dropWaits(int n) { goTo(scene(n), hit(dropZoom(n).dropFlag) ? "a3" : "a1"); }

void Level3A4::dropRests(int n) {
    goTo(scene(n), "a3");
    closeWhenDone(n, dropZoom(n).endFlag, ZOOM_OUT_MS);  // closing shows room view a4 afresh
}

void Level3A4::Z_24_FUN() { bindHotspot(24, {&Level3A4::Z_24_CLIP_FUN_1, &Level3A4::Z_24_CLIP_FUN_2}); }
void Level3A4::Z_24_CLIP_FUN_1() { dropClosed(24); }
void Level3A4::Z_24_CLIP_FUN_2() {
    openScene(24, {&Level3A4::Z_24_CLIP_SUB_FUN_1, &Level3A4::Z_24_CLIP_SUB_FUN_2, &Level3A4::Z_24_CLIP_SUB_FUN_3});
}
void Level3A4::Z_24_CLIP_SUB_FUN_1() { dropWaits(24); }  // waits for item 28
void Level3A4::Z_24_CLIP_SUB_FUN_2() { lock(); }
void Level3A4::Z_24_CLIP_SUB_FUN_3() { dropRests(24); }

void Level3A4::Z_25_FUN() { bindHotspot(25, {&Level3A4::Z_25_CLIP_FUN_1, &Level3A4::Z_25_CLIP_FUN_2}); }
void Level3A4::Z_25_CLIP_FUN_1() { dropClosed(25); }
void Level3A4::Z_25_CLIP_FUN_2() {
    openScene(25, {&Level3A4::Z_25_CLIP_SUB_FUN_1, &Level3A4::Z_25_CLIP_SUB_FUN_2, &Level3A4::Z_25_CLIP_SUB_FUN_3});
}
void Level3A4::Z_25_CLIP_SUB_FUN_1() { dropWaits(25); }  // waits for item 21
void Level3A4::Z_25_CLIP_SUB_FUN_2() { lock(); }
void Level3A4::Z_25_CLIP_SUB_FUN_3() { dropRests(25); }

void Level3A4::Z_26_FUN() { bindHotspot(26, {&Level3A4::Z_26_CLIP_FUN_1, &Level3A4::Z_26_CLIP_FUN_2}); }
void Level3A4::Z_26_CLIP_FUN_1() { dropClosed(26); }
void Level3A4::Z_26_CLIP_FUN_2() {
    openScene(26, {&Level3A4::Z_26_CLIP_SUB_FUN_1, &Level3A4::Z_26_CLIP_SUB_FUN_2, &Level3A4::Z_26_CLIP_SUB_FUN_3});
}
void Level3A4::Z_26_CLIP_SUB_FUN_1() { dropWaits(26); }  // waits for item 14
void Level3A4::Z_26_CLIP_SUB_FUN_2() { lock(); }
void Level3A4::Z_26_CLIP_SUB_FUN_3() { dropRests(26); }

// ============================================================================ prop m27: the bars

void Level3A4::Z_27_FUN() {
    bindHotspot(27, {&Level3A4::Z_27_CLIP_FUN_1, &Level3A4::Z_27_CLIP_FUN_2, &Level3A4::Z_27_CLIP_FUN_3});
}

// At rest until zooms 24 and 25 have both closed themselves; then the bars slide away, once.
void Level3A4::Z_27_CLIP_FUN_1() {
    ClipPtr m = hotspot(27);
    if (!m) return;
    if (hit(F_BARS_MOVING)) {
        m->gotoAndStop("a3");
        return;
    }
    m->gotoAndStop("a1");
    if (!hit(F_BARS_MOVING) && hit(F_M24_CLOSED) && hit(F_M25_CLOSED)) m->gotoAndPlay("a2");
}

void Level3A4::Z_27_CLIP_FUN_2() {
    lock();
    setHit(F_BARS_MOVING);
}

void Level3A4::Z_27_CLIP_FUN_3() {
    goTo(hotspot(27), "a3");
    unlock();
    if (!hit(F_M26_UNLOCKED)) {
        setHit(F_M26_UNLOCKED);
        L.COMPLETE_ARR.at(26) = 0;
        L.ZOOM_CALL_FUN(L.ROOM_CLIP(ROOM), 22, 26);  // zoom 26 opens from now on
    }
}

// ============================================================================ prop m28: the way out

void Level3A4::Z_28_FUN() {
    bindHotspot(28, {&Level3A4::Z_28_CLIP_FUN_1, &Level3A4::Z_28_CLIP_FUN_2, &Level3A4::Z_28_CLIP_FUN_3,
                  &Level3A4::Z_28_CLIP_FUN_4});
}

// At rest until zoom 26 has closed itself; then the escape. Found under way already (a run
// resumed after it had started), the level goes straight on to its final page.
void Level3A4::Z_28_CLIP_FUN_1() {
    ClipPtr m = hotspot(28);
    if (!m) return;
    if (hit(F_ESCAPE)) {
        m->gotoAndStop("a4");
        return;
    }
    m->gotoAndStop("a1");
    if (!hit(F_ESCAPE) && hit(F_M26_CLOSED)) m->gotoAndPlay("a2");
}

// The escape: no input and no arrows until the root's overlay has handed over.
void Level3A4::Z_28_CLIP_FUN_2() {
    setHit(F_ESCAPE);
    L.LEVEL_COMPLETE_FUN();
}

// Out: the root's end-of-level overlay takes over and ends the run on the final page.
void Level3A4::Z_28_CLIP_FUN_3() {
    goTo(hotspot(28), "a3");
    L.END_OVERLAY_FUN();
}

void Level3A4::Z_28_CLIP_FUN_4() {
    goTo(hotspot(28), "a4");
    L.FINISHED_RUN_FUN();
}
