// Level 4, room view a4: the drawer m19, the locks m20, m21, m23 and the card reader m22.
#include "Level4A4.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Level4.h"
#include "LevelScripts.h"

using namespace level4;
using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;

namespace {

const std::array<Level4A4::Dial, 3> DIALS{{
    {20, 4, 11, F_BULB_IN, F_DIAL20_SOLVED, 9, 0, Level4A4::Z20_FIN_ARR.data()},
    {21, 8, 3, F_CARD_IN, F_SWITCHES_SOLVED, 20, 0, Level4A4::Z21_FIN_ARR.data()},
    {23, 3, 6, F_ENTRY6_TAPPED, F_DIAL23_SOLVED, 21, 20, Level4A4::Z23_FIN_ARR.data()},
}};

}  // namespace

const Level4A4::Dial& Level4A4::dial(int zoom) {
    for (const Dial& d : DIALS)
        if (d.zoom == zoom) return d;
    throw std::logic_error("level 4, room view a4: zoom " + std::to_string(zoom) + " has no dial");
}

void Level4A4::closedLook(int n, bool used, int item) {
    ClipPtr m = hotspot(n);
    if (!m) return;
    m->gotoAndStop("a1");
    ClipPtr c = m->child(numbered("m", n) + "_2");
    c->gotoAndStop(used ? "a2" : "a1");
    if (used && item > 0 && taken(item))
        if (ClipPtr picture = c->findChild(numbered("obj", item) + "_0")) picture->visible = false;
}

Level4A4::Level4A4(Level4& level) : RoomScripts(level, level.Z_CLIP, 4), L(level) {}

// ============================================================================ the dials
// The lock's cover (clickmc) opens a close-up of its wheels or switches; each tap turns one
// on by one, round from the last position to the first. The right setting opens it only once
// the clue has been seen; before that the elements just turn. There is no tap limit.

void Level4A4::dialOpen(int n, const char* clickKey) {
    ClipPtr s = scene(n);
    if (!s) return;
    L.DISARM(s->findChild("clickmc"), clickKey);
    openCloseUp(s);
    s->gotoAndStop("a2");
}

// "a2": every element back on frame 1, armed.
void Level4A4::dialArm(int n, const char* key, Tap onTap) {
    ClipPtr s = scene(n);
    if (!s) return;
    const Dial& d = dial(n);
    if (hit(d.solved) == 1) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a2");
    for (int i = 1; i <= d.elements; ++i) {
        ClipPtr element = s->child(numbered("c", i));
        element->num = i;
        element->gotoAndStop(1);
        L.ARM(element, key, tap(onTap));
    }
}

void Level4A4::dialTurn(int n, const char* key, const MouseEvent& e) {
    ClipPtr s = scene(n);
    ClipPtr element = e.currentTarget;
    if (!s || !element) return;
    const Dial& d = dial(n);
    int next = element->currentFrame() + 1;
    if (next >= d.wrap) next = 1;
    element->gotoAndStop(next);
    int matching = 0;
    for (int i = 1; i <= d.elements; ++i)
        if (s->child(numbered("c", i))->currentFrame() == d.target[i]) ++matching;
    if (matching != d.elements || hit(d.clue) != 1) return;
    for (int i = 1; i <= d.elements; ++i) L.DISARM(s->child(numbered("c", i)), key);
    lock();
    if (d.usedUp > 0) L.OBJECT_SPLICE_FUN(d.usedUp);
    L.AFTER(SOLVED_MS, [this, n] {
        if (ClipPtr sc = scene(n)) sc->gotoAndPlay("a3");
    });
}

// "a3": the lock springs open; the close-up is over.
void Level4A4::dialSolved(int n) {
    setHit(dial(n).solved);
    closeCloseUp();
    lock();
}

// "a4": open, offering its item.
void Level4A4::dialGives(int n) {
    ClipPtr s = scene(n);
    if (!s) return;
    s->gotoAndStop("a4");
    unlock();
    L.SINGLE_OBJECT_PROC_FUN(s, {dial(n).prize});
}

// ============================================================================ binders

void Level4A4::Z_19_FUN() { bindHotspot(19, {&Level4A4::Z_19_CLIP_FUN_1, &Level4A4::Z_19_CLIP_FUN_2}); }
void Level4A4::Z_20_FUN() { bindHotspot(20, {&Level4A4::Z_20_CLIP_FUN_1, &Level4A4::Z_20_CLIP_FUN_2}); }
void Level4A4::Z_21_FUN() { bindHotspot(21, {&Level4A4::Z_21_CLIP_FUN_1, &Level4A4::Z_21_CLIP_FUN_2}); }
void Level4A4::Z_22_FUN() { bindHotspot(22, {&Level4A4::Z_22_CLIP_FUN_1, &Level4A4::Z_22_CLIP_FUN_2}); }
void Level4A4::Z_23_FUN() { bindHotspot(23, {&Level4A4::Z_23_CLIP_FUN_1, &Level4A4::Z_23_CLIP_FUN_2}); }

// ============================================================================ zoom 19
// A drawer opened with a tap; the bulb (item 16) lies in it.

void Level4A4::Z_19_CLIP_FUN_1() { closedLook(19, hit(F_DRAWER_OPEN)); }

void Level4A4::Z_19_CLIP_FUN_2() {
    openScene(19, {&Level4A4::Z_19_CLIP_SUB_FUN_1, &Level4A4::Z_19_CLIP_SUB_FUN_2, &Level4A4::Z_19_CLIP_SUB_FUN_3});
}

void Level4A4::Z_19_CLIP_SUB_FUN_1() {
    waitForTap(19, "a1", F_DRAWER_OPEN, "a3", "Z_19_CLIP_CLICK", [this] { Z_19_CLIP_CLICK({}); });
}

void Level4A4::Z_19_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(19);
    if (!s) return;
    L.DISARM(s->findChild("clickmc"), "Z_19_CLIP_CLICK");
    s->gotoAndPlay("a2");
}

void Level4A4::Z_19_CLIP_SUB_FUN_2() {
    setHit(F_DRAWER_OPEN);
    lock();
}

void Level4A4::Z_19_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(19);
    if (!s) return;
    s->gotoAndStop("a3");
    unlock();
    L.SINGLE_OBJECT_PROC_FUN(s, {I_BULB});
}

// ============================================================================ zooms 20, 21, 23

void Level4A4::dialClosed(int n) {
    ClipPtr s = scene(n);
    if (!s) return;
    if (hit(dial(n).solved) == 1) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a1");
    switch (n) {
    case 20:
        L.ARM(s->child("clickmc"), "Z_20_CLIP_CLICK", [this](const MouseEvent& e) { Z_20_CLIP_CLICK(e); });
        break;
    case 21:
        L.ARM(s->child("clickmc"), "Z_21_CLIP_CLICK", [this](const MouseEvent& e) { Z_21_CLIP_CLICK(e); });
        break;
    case 23:
        L.ARM(s->child("clickmc"), "Z_23_CLIP_CLICK", [this](const MouseEvent& e) { Z_23_CLIP_CLICK(e); });
        break;
    default:
        break;
    }
}

// Zoom 20: four wheels, 1 to 10 each; the code 8, 5, 4, 7 shows in zoom 11. Gives item 9.
void Level4A4::Z_20_CLIP_FUN_1() { closedLook(20, hit(dial(20).solved) == 1, dial(20).prize); }

void Level4A4::Z_20_CLIP_FUN_2() {
    openScene(20, {&Level4A4::Z_20_CLIP_SUB_FUN_1, &Level4A4::Z_20_CLIP_SUB_FUN_2, &Level4A4::Z_20_CLIP_SUB_FUN_3,
                   &Level4A4::Z_20_CLIP_SUB_FUN_4});
}

void Level4A4::Z_20_CLIP_SUB_FUN_1() { dialClosed(20); }
void Level4A4::Z_20_CLIP_CLICK(const MouseEvent&) { dialOpen(20, "Z_20_CLIP_CLICK"); }
void Level4A4::Z_20_CLIP_SUB_FUN_2() { dialArm(20, "NUM_CHANGE_FUN_20", &Level4A4::NUM_CHANGE_FUN_20); }
void Level4A4::NUM_CHANGE_FUN_20(const MouseEvent& e) { dialTurn(20, "NUM_CHANGE_FUN_20", e); }
void Level4A4::Z_20_CLIP_SUB_FUN_3() { dialSolved(20); }
void Level4A4::Z_20_CLIP_SUB_FUN_4() { dialGives(20); }

// Zoom 21: eight switches, each 1 (up) or 2 (down); the pattern shows in zoom 22. Gives
// item 20.
void Level4A4::Z_21_CLIP_FUN_1() { closedLook(21, hit(dial(21).solved) == 1, dial(21).prize); }

void Level4A4::Z_21_CLIP_FUN_2() {
    openScene(21, {&Level4A4::Z_21_CLIP_SUB_FUN_1, &Level4A4::Z_21_CLIP_SUB_FUN_2, &Level4A4::Z_21_CLIP_SUB_FUN_3,
                   &Level4A4::Z_21_CLIP_SUB_FUN_4});
}

void Level4A4::Z_21_CLIP_SUB_FUN_1() { dialClosed(21); }
void Level4A4::Z_21_CLIP_CLICK(const MouseEvent&) { dialOpen(21, "Z_21_CLIP_CLICK"); }
void Level4A4::Z_21_CLIP_SUB_FUN_2() { dialArm(21, "NUM_CHANGE_FUN_21", &Level4A4::NUM_CHANGE_FUN_21); }
void Level4A4::NUM_CHANGE_FUN_21(const MouseEvent& e) { dialTurn(21, "NUM_CHANGE_FUN_21", e); }
void Level4A4::Z_21_CLIP_SUB_FUN_3() { dialSolved(21); }
void Level4A4::Z_21_CLIP_SUB_FUN_4() { dialGives(21); }

// Zoom 23: three wheels, 1 to 5 each; the code 5, 3, 2 is on the map (item 20), which the
// opened lock uses up. Gives item 21, the golden key.
void Level4A4::Z_23_CLIP_FUN_1() { closedLook(23, hit(dial(23).solved) == 1, dial(23).prize); }

void Level4A4::Z_23_CLIP_FUN_2() {
    openScene(23, {&Level4A4::Z_23_CLIP_SUB_FUN_1, &Level4A4::Z_23_CLIP_SUB_FUN_2, &Level4A4::Z_23_CLIP_SUB_FUN_3,
                   &Level4A4::Z_23_CLIP_SUB_FUN_4});
}

void Level4A4::Z_23_CLIP_SUB_FUN_1() { dialClosed(23); }
void Level4A4::Z_23_CLIP_CLICK(const MouseEvent&) { dialOpen(23, "Z_23_CLIP_CLICK"); }
void Level4A4::Z_23_CLIP_SUB_FUN_2() { dialArm(23, "NUM_CHANGE_FUN_23", &Level4A4::NUM_CHANGE_FUN_23); }
void Level4A4::NUM_CHANGE_FUN_23(const MouseEvent& e) { dialTurn(23, "NUM_CHANGE_FUN_23", e); }
void Level4A4::Z_23_CLIP_SUB_FUN_3() { dialSolved(23); }
void Level4A4::Z_23_CLIP_SUB_FUN_4() { dialGives(23); }

// ============================================================================ zoom 22
// A card reader that takes the card (item 19); with the card in, its screen shows the
// pattern of zoom 21's switches, on every opening until they are set.

void Level4A4::Z_22_CLIP_FUN_1() { closedLook(22, hit(F_CARD_IN)); }

void Level4A4::Z_22_CLIP_FUN_2() {
    openScene(22, {&Level4A4::Z_22_CLIP_SUB_FUN_1, &Level4A4::Z_22_CLIP_SUB_FUN_2, &Level4A4::Z_22_CLIP_SUB_FUN_3});
}

void Level4A4::Z_22_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(22);
    if (!s) return;
    s->gotoAndStop(hit(F_CARD_IN) ? "a3" : "a1");
}

void Level4A4::Z_22_CLIP_SUB_FUN_2() {
    setHit(F_CARD_IN);
    lock();
}

void Level4A4::Z_22_CLIP_SUB_FUN_3() {
    unlock();
    if (ClipPtr s = scene(22)) s->gotoAndStop("a3");
}
