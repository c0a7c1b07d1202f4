// Level 2, room view a2: the scripts of the hotspots m9 .. m15 and of the tank m34.
//
// Every binder keeps its clip in Z_CLIP[N] and binds the clip's labels, the highest first,
// so that when the binding of the label the clip stands on runs its handler, every label that
// handler may send the clip to already has its own handler. The scene m<N>_1 of an opened
// hotspot is bound the same way by the hotspot's "a2" handler.

#include "Level2A2.h"

#include <memory>
#include <string>

#include "Level2.h"
#include "LevelScripts.h"

using namespace level2;
using pf::ClipPtr;
using pf::MouseEvent;

namespace {

using scripts::numbered;
using scripts::tapped;

// The number in a child's name after its leading letter: c3 -> 3, f2 -> 2.
int numberOf(const ClipPtr& c) {
    const std::string& name = c->name();
    if (name.size() < 2) throw pf::ClipError(c->path() + ": no number in its name");
    return std::stoi(name.substr(1));
}

}  // namespace

Level2A2::Level2A2(Level2& level) : RoomScripts(level, level.Z_CLIP, 2), L(level) {}


// ============================================================================ binders

void Level2A2::Z_9_FUN() {
    bindHotspot(9, {&Level2A2::Z_9_CLIP_FUN_1, &Level2A2::Z_9_CLIP_FUN_2, &Level2A2::Z_9_CLIP_FUN_3});
}

void Level2A2::Z_10_FUN() {
    bindHotspot(10, {&Level2A2::Z_10_CLIP_FUN_1, &Level2A2::Z_10_CLIP_FUN_2, &Level2A2::Z_10_CLIP_FUN_3});
}

void Level2A2::Z_11_FUN() {
    bindHotspot(11, {&Level2A2::Z_11_CLIP_FUN_1, &Level2A2::Z_11_CLIP_FUN_2, &Level2A2::Z_11_CLIP_FUN_3});
}

void Level2A2::Z_12_FUN() {
    bindHotspot(12, {&Level2A2::Z_12_CLIP_FUN_1, &Level2A2::Z_12_CLIP_FUN_2, &Level2A2::Z_12_CLIP_FUN_3});
}

void Level2A2::Z_13_FUN() {
    bindHotspot(13, {&Level2A2::Z_13_CLIP_FUN_1, &Level2A2::Z_13_CLIP_FUN_2, &Level2A2::Z_13_CLIP_FUN_3});
}

void Level2A2::Z_14_FUN() {
    bindHotspot(14, {&Level2A2::Z_14_CLIP_FUN_1, &Level2A2::Z_14_CLIP_FUN_2, &Level2A2::Z_14_CLIP_FUN_3});
}

void Level2A2::Z_15_FUN() {
    bindHotspot(15, {&Level2A2::Z_15_CLIP_FUN_1, &Level2A2::Z_15_CLIP_FUN_2, &Level2A2::Z_15_CLIP_FUN_3});
}

void Level2A2::Z_34_FUN() {
    bindHotspot(34, {&Level2A2::Z_34_CLIP_FUN_1, &Level2A2::Z_34_CLIP_FUN_2, &Level2A2::Z_34_CLIP_FUN_3});
}

// ============================================================================ zoom 9: the cabinet and its quiz

void Level2A2::Z_9_CLIP_FUN_1() {
    ClipPtr m = hotspot(9);
    if (hit(F_QUIZ_SOLVED)) {
        m->gotoAndStop("a3");
        return;
    }
    // "a4": the cabinet with the stone in its hollow, the quiz not yet answered
    m->gotoAndStop(hit(F_STONE_IN) ? "a4" : "a1");
}

void Level2A2::Z_9_CLIP_FUN_2() {
    openScene(9, {&Level2A2::Z_9_CLIP_SUB_FUN_1, &Level2A2::Z_9_CLIP_SUB_FUN_2, &Level2A2::Z_9_CLIP_SUB_FUN_3,
                  &Level2A2::Z_9_CLIP_SUB_FUN_4, &Level2A2::Z_9_CLIP_SUB_FUN_5, &Level2A2::Z_9_CLIP_SUB_FUN_6,
                  &Level2A2::Z_9_CLIP_SUB_FUN_7, &Level2A2::Z_9_CLIP_SUB_FUN_8});
}

void Level2A2::Z_9_CLIP_FUN_3() {
    ClipPtr m = hotspot(9);
    m->gotoAndStop("a3");
    hideTaken(m, 13);
    hideTaken(m, 37);
    hideTaken(m, 38);
}

void Level2A2::Z_9_CLIP_SUB_FUN_1() {
    waitForTap(9, "a1", F_STONE_IN, "a2", "Z_9_CLIP_CLICKx", [this] { Z_9_CLIP_CLICKx({}); });
}

// the cover lifts; no close-up of its own, so Down closes the whole cabinet
void Level2A2::Z_9_CLIP_CLICKx(const MouseEvent&) { tapMoves(9, "Z_9_CLIP_CLICKx"); }

void Level2A2::Z_9_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(9);
    if (!waitFor(s, F_STONE_IN, "a3", "a2")) return;  // waits for the stone (item 36) in the hollow
}

void Level2A2::Z_9_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(9);
    unlock();
    if (hit(F_QUIZ_SOLVED)) {
        s->gotoAndStop("a8");
        return;
    }
    s->gotoAndStop("a3");
    fun_flower();
}

void Level2A2::Z_9_CLIP_SUB_FUN_4() {
    ClipPtr s = scene(9);
    unlock();
    if (hit(F_QUIZ_SOLVED)) {
        s->gotoAndStop("a8");
        return;
    }
    s->gotoAndStop("a4");
    fun_Tree();
}

void Level2A2::Z_9_CLIP_SUB_FUN_5() {
    ClipPtr s = scene(9);
    unlock();
    if (hit(F_QUIZ_SOLVED)) {
        s->gotoAndStop("a8");
        return;
    }
    s->gotoAndStop("a5");
    fun_Animal();
}

void Level2A2::Z_9_CLIP_SUB_FUN_6() {
    ClipPtr s = scene(9);
    unlock();
    if (hit(F_QUIZ_SOLVED)) {
        s->gotoAndStop("a8");
        return;
    }
    s->gotoAndStop("a6");
    fun_Fruit();
}

void Level2A2::Z_9_CLIP_SUB_FUN_7() { lock(); }

void Level2A2::Z_9_CLIP_SUB_FUN_8() {
    ClipPtr s = scene(9);
    setHit(F_QUIZ_SOLVED);
    unlock();
    s->gotoAndStop("a8");
    L.SINGLE_OBJECT_PROC_FUN(s, {13, 37, 38});
}

// ---- the quiz

void Level2A2::armQuestion(char prefix, const char* key, bool answerable, double& last,
                           void (Level2A2::*click)(const MouseEvent&)) {
    ClipPtr s = scene(9);
    if (!s) return;
    last = 0;
    for (int i = 1; i <= 4; ++i) {
        ClipPtr choice = s->child(std::string(1, prefix) + std::to_string(i));
        choice->gotoAndStop(1);
        if (answerable) {
            L.ARM(choice, key, [this, click](const MouseEvent& e) { (this->*click)(e); });
        } else {
            // looks like a button, but nothing answers it yet
            L.DISARM(choice, key);
            choice->buttonMode = true;
        }
    }
}

void Level2A2::disarmQuestion(char prefix, const char* key) {
    ClipPtr s = scene(9);
    if (!s) return;
    for (int i = 1; i <= 4; ++i) L.DISARM(s->child(std::string(1, prefix) + std::to_string(i)), key);
}

void Level2A2::choose(const MouseEvent& e, double& last, void (Level2A2::*ask)(), void (Level2A2::*pass)()) {
    ClipPtr choice = tapped(e);
    ClipPtr s = scene(9);
    if (!choice || !s) return;
    const std::string question = s->currentLabel();
    last = numberOf(choice);
    lock();
    choice->gotoAndStop(2);
    std::weak_ptr<pf::Clip> pressed = choice;
    L.AFTER(QUIZ_FLASH_MS, [this, pressed, question, &last, ask, pass] {
        ClipPtr c = pressed.lock();
        if (c) c->gotoAndStop(1);
        unlock();
        // the cabinet may have been closed meanwhile: then the question is gone with it
        ClipPtr open = scene(9);
        if (!c || !open || open->currentLabel() != question) return;
        if (last == QUIZ_ANSWER)
            (this->*pass)();
        else
            (this->*ask)();
    });
}

void Level2A2::fun_flower() {
    // the flowers answer only once the note in zoom 28 has been read
    armQuestion('f', "Flower_Click", hit(F_BOOK_OPEN), numbr1, &Level2A2::Flower_Click);
}

void Level2A2::Flower_Click(const MouseEvent& e) { choose(e, numbr1, &Level2A2::fun_flower, &Level2A2::checkFun); }

void Level2A2::checkFun() {
    disarmQuestion('f', "Flower_Click");
    if (ClipPtr s = scene(9)) s->gotoAndStop("a4");
}

void Level2A2::fun_Tree() { armQuestion('t', "Tree_Click", true, numbr2, &Level2A2::Tree_Click); }

void Level2A2::Tree_Click(const MouseEvent& e) { choose(e, numbr2, &Level2A2::fun_Tree, &Level2A2::checkFun1); }

void Level2A2::checkFun1() {
    disarmQuestion('t', "Tree_Click");
    if (ClipPtr s = scene(9)) s->gotoAndStop("a5");
}

void Level2A2::fun_Animal() { armQuestion('a', "Animal_Click", true, numbr3, &Level2A2::Animal_Click); }

void Level2A2::Animal_Click(const MouseEvent& e) {
    choose(e, numbr3, &Level2A2::fun_Animal, &Level2A2::checkFun2);
}

void Level2A2::checkFun2() {
    disarmQuestion('a', "Animal_Click");
    if (ClipPtr s = scene(9)) s->gotoAndStop("a6");
}

void Level2A2::fun_Fruit() { armQuestion('g', "Fruit_Click", true, numbr4, &Level2A2::Fruit_Click); }

void Level2A2::Fruit_Click(const MouseEvent& e) { choose(e, numbr4, &Level2A2::fun_Fruit, &Level2A2::checkFun3); }

void Level2A2::checkFun3() {
    if (!hit(F_BOOK_OPEN)) return;
    disarmQuestion('g', "Fruit_Click");
    if (ClipPtr s = scene(9)) s->gotoAndPlay("a7");
}

// ============================================================================ zoom 10: the safe's lock

void Level2A2::Z_10_CLIP_FUN_1() {
    ClipPtr m = hotspot(10);
    m->gotoAndStop(hit(F_DIAL10_SOLVED) ? "a3" : "a1");
}

void Level2A2::Z_10_CLIP_FUN_2() {
    openScene(10, {&Level2A2::Z_10_CLIP_SUB_FUN_1, &Level2A2::Z_10_CLIP_SUB_FUN_2, &Level2A2::Z_10_CLIP_SUB_FUN_3,
                   &Level2A2::Z_10_CLIP_SUB_FUN_4});
}

void Level2A2::Z_10_CLIP_FUN_3() { hotspot(10)->gotoAndStop("a3"); }

void Level2A2::Z_10_CLIP_SUB_FUN_1() {
    waitForTap(10, "a1", F_DIAL10_SOLVED, "a4", "Z_10_CLIP_CLICK", [this] { Z_10_CLIP_CLICK({}); });
}

void Level2A2::Z_10_CLIP_CLICK(const MouseEvent&) {
    // the lock's close-up is open: Down brings the safe back
    tapOpensCloseUp(10, "Z_10_CLIP_CLICK");
}

void Level2A2::Z_10_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(10);
    if (!waitFor(s, F_DIAL10_SOLVED, "a4", "a2")) return;
    for (int i = 1; i <= 5; ++i) {
        ClipPtr wheel = s->child(numbered("c", i));
        wheel->gotoAndStop(1);
        L.ARM(wheel, "CLICK_FUNCTION10", [this](const MouseEvent& e) { CLICK_FUNCTION10(e); });
    }
}

void Level2A2::CLICK_FUNCTION10(const MouseEvent& e) {
    ClipPtr wheel = tapped(e);
    if (!wheel) return;
    // the wheel turns one step; past its last number it comes round to the first
    if (wheel->currentFrame() >= wheel->totalFrames())
        wheel->gotoAndStop(1);
    else
        wheel->gotoAndStop(wheel->currentFrame() + 1);
    Final_Function10();
}

void Level2A2::Final_Function10() {
    ClipPtr s = scene(10);
    if (!s) return;
    for (int i = 1; i <= 5; ++i) {
        ClipPtr wheel = s->findChild(numbered("c", i));
        if (!wheel || wheel->currentFrame() != FINAL_ARR1[static_cast<std::size_t>(i)]) return;
    }
    // the right numbers open the safe only once the code has been found at zoom 4
    if (!hit(F_WIRE_IN)) return;
    lock();
    L.AFTER(100, [this] {
        // The safe swings open with input locked: "a3" keeps the lock on and "a4" frees it once
        // the safe rests open, so no Down can close the zoom between the two.
        if (ClipPtr open = scene(10))
            open->gotoAndPlay("a3");
        else
            unlock();
    });
}

void Level2A2::Z_10_CLIP_SUB_FUN_3() {
    lock();
    setHit(F_DIAL10_SOLVED);
    closeCloseUp();
}

void Level2A2::Z_10_CLIP_SUB_FUN_4() {
    ClipPtr s = scene(10);
    s->gotoAndStop("a4");
    unlock();
    if (hit(F_DIAL10_CLOSING)) return;
    // the first time the safe stands open, the zoom closes by itself and the way up shows
    setHit(F_DIAL10_CLOSING);
    L.AFTER(300, [this] { nex1(); });
}

void Level2A2::nex1() {
    // Closed with Down meanwhile, the safe needs no zoom-out; and a zoom the player has opened
    // since then is left open.
    if (L.GME_TOPCOUNT != 10) return;
    L.DOWN_SET_FUN();
}

// ============================================================================ zoom 11: the panel with three sockets

void Level2A2::Z_11_CLIP_FUN_1() {
    ClipPtr m = hotspot(11);
    if (hit(F_CHIP_IN))
        m->gotoAndStop("a3");
    else if (hit(F_CRYSTAL_IN))
        m->gotoAndStop("a5");  // two sockets filled
    else if (hit(F_DISK_IN))
        m->gotoAndStop("a4");  // one socket filled
    else
        m->gotoAndStop("a1");
}

void Level2A2::Z_11_CLIP_FUN_2() {
    openScene(11, {&Level2A2::Z_11_CLIP_SUB_FUN_1, &Level2A2::Z_11_CLIP_SUB_FUN_2, &Level2A2::Z_11_CLIP_SUB_FUN_3,
                   &Level2A2::Z_11_CLIP_SUB_FUN_4, &Level2A2::Z_11_CLIP_SUB_FUN_5, &Level2A2::Z_11_CLIP_SUB_FUN_6,
                   &Level2A2::Z_11_CLIP_SUB_FUN_7});
}

void Level2A2::Z_11_CLIP_FUN_3() { hotspot(11)->gotoAndStop("a3"); }

void Level2A2::Z_11_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(11);
    if (!waitFor(s, F_DISK_IN, "a3")) return;  // waits for the disk (item 30)
}

void Level2A2::Z_11_CLIP_SUB_FUN_2() { lock(); }

void Level2A2::Z_11_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(11);
    unlock();
    if (hit(F_CRYSTAL_IN)) {
        s->gotoAndStop("a5");
        return;
    }
    // waits for the crystal (item 32)
    s->gotoAndStop("a3");
}

void Level2A2::Z_11_CLIP_SUB_FUN_4() { lock(); }

void Level2A2::Z_11_CLIP_SUB_FUN_5() {
    ClipPtr s = scene(11);
    unlock();
    if (hit(F_CHIP_IN)) {
        s->gotoAndStop("a7");
        return;
    }
    // waits for the chip (item 31)
    s->gotoAndStop("a5");
}

void Level2A2::Z_11_CLIP_SUB_FUN_6() { lock(); }

void Level2A2::Z_11_CLIP_SUB_FUN_7() {
    unlock();
    scene(11)->gotoAndStop("a7");  // the panel lights up its code
}

// ============================================================================ zooms 12, 13, 14: one item each

void Level2A2::Z_12_CLIP_FUN_1() { closedLook(12, F_FUSE_IN); }

void Level2A2::Z_12_CLIP_FUN_2() {
    openScene(12, {&Level2A2::Z_12_CLIP_SUB_FUN_1, &Level2A2::Z_12_CLIP_SUB_FUN_2, &Level2A2::Z_12_CLIP_SUB_FUN_3});
}

void Level2A2::Z_12_CLIP_FUN_3() { hotspot(12)->gotoAndStop("a3"); }

void Level2A2::Z_12_CLIP_SUB_FUN_1() {
    // waits for the fuse (item 1)
    waitFor(scene(12), F_FUSE_IN, "a3");
}

void Level2A2::Z_12_CLIP_SUB_FUN_2() { lock(); }

void Level2A2::Z_12_CLIP_SUB_FUN_3() {
    unlock();
    scene(12)->gotoAndStop("a3");  // the lit number; nothing to take
}

void Level2A2::Z_13_CLIP_FUN_1() { closedLook(13, F_LEVER_IN); }

void Level2A2::Z_13_CLIP_FUN_2() {
    openScene(13, {&Level2A2::Z_13_CLIP_SUB_FUN_1, &Level2A2::Z_13_CLIP_SUB_FUN_2, &Level2A2::Z_13_CLIP_SUB_FUN_3});
}

void Level2A2::Z_13_CLIP_FUN_3() {
    ClipPtr m = hotspot(13);
    m->gotoAndStop("a3");
    hideTaken(m, 11);
}

void Level2A2::Z_13_CLIP_SUB_FUN_1() {
    // waits for the lever (item 23)
    waitFor(scene(13), F_LEVER_IN, "a3");
}

void Level2A2::Z_13_CLIP_SUB_FUN_2() { lock(); }

void Level2A2::Z_13_CLIP_SUB_FUN_3() {
    rest(13, "a3", {11});
}

void Level2A2::Z_14_CLIP_FUN_1() { closedLook(14, F_PLATE_IN); }

void Level2A2::Z_14_CLIP_FUN_2() {
    openScene(14, {&Level2A2::Z_14_CLIP_SUB_FUN_1, &Level2A2::Z_14_CLIP_SUB_FUN_2, &Level2A2::Z_14_CLIP_SUB_FUN_3});
}

void Level2A2::Z_14_CLIP_FUN_3() {
    ClipPtr m = hotspot(14);
    m->gotoAndStop("a3");
    hideTaken(m, 12);
}

void Level2A2::Z_14_CLIP_SUB_FUN_1() {
    // waits for the plate (item 33)
    waitFor(scene(14), F_PLATE_IN, "a3");
}

void Level2A2::Z_14_CLIP_SUB_FUN_2() { lock(); }

void Level2A2::Z_14_CLIP_SUB_FUN_3() {
    rest(14, "a3", {12});
}

// ============================================================================ zoom 15: the metal board

void Level2A2::Z_15_CLIP_FUN_1() { closedLook(15, F_MAGNET_IN_15); }

void Level2A2::Z_15_CLIP_FUN_2() {
    openScene(15, {&Level2A2::Z_15_CLIP_SUB_FUN_1, &Level2A2::Z_15_CLIP_SUB_FUN_2, &Level2A2::Z_15_CLIP_SUB_FUN_3});
}

void Level2A2::Z_15_CLIP_FUN_3() { hotspot(15)->gotoAndStop("a3"); }

void Level2A2::Z_15_CLIP_SUB_FUN_1() {
    // waits for the magnet (item 6)
    waitFor(scene(15), F_MAGNET_IN_15, "a3");
}

void Level2A2::Z_15_CLIP_SUB_FUN_2() { lock(); }

void Level2A2::Z_15_CLIP_SUB_FUN_3() {
    unlock();
    scene(15)->gotoAndStop("a3");
    if (hit(F_MAGNET_IN_15) && hit(F_MAGNET_IN_3) && !hit(F_MAGNET_GONE_15)) {
        // the magnet's second use: it leaves the strip, once
        setHit(F_MAGNET_GONE_15);
        L.OBJECT_SPLICE_FUN(6);
        return;
    }
    // its first use: the magnet shows in the strip again, for zoom 3
    if (ClipPtr md6 = L.ITEM_CLIP(6)) md6->visible = true;
}

// ============================================================================ room prop m34: the tank

void Level2A2::Z_34_CLIP_FUN_1() {
    // without its valve (item 34) the tank stays shut
    closedLook(34, F_VALVE_IN);
}

void Level2A2::Z_34_CLIP_FUN_2() { lock(); }

void Level2A2::Z_34_CLIP_FUN_3() {
    ClipPtr m = hotspot(34);
    unlock();
    m->gotoAndStop("a3");
    L.SINGLE_OBJECT_PROC_FUN(m, {10});
}
