// Level 1, room view a3: the close-ups behind the hotspots m17 .. m23.
#include "Level1A3.h"

#include <string>

#include "Level1.h"
#include "LevelScripts.h"

using pf::ClipPtr;
using pf::MouseEvent;
using scripts::numbered;
using scripts::tapped;

// ============================================================================ helpers

ClipPtr Level1A3::scene(int n) const { return scripts::zoomScene(scripts::hotspot(L.Z_CLIP, n), n); }

// Comes back as an int, but the callers here use it only as true or false.
int Level1A3::hit(int flag) const { return scripts::hit(L, flag); }

void Level1A3::setHit(int flag) { scripts::setHit(L, flag); }

// Whole items are asked for by number alone, as in taken(17); items in pieces also name the piece,
// as in taken(13, 2).
bool Level1A3::taken(int item, int piece) const { return scripts::taken(L, item, piece); }

// Binds in rising order, so a handler may send the clip only forward: if Z_17_CLIP_FUN_1 moves it
// from a1 to a3, the later binding of a3 finds it there and runs Z_17_CLIP_FUN_3. The lambdas hold
// this object's pointer, so it has to outlive the bindings.
void Level1A3::bindHotspot(int n, void (Level1A3::*f1)(), void (Level1A3::*f2)(), void (Level1A3::*f3)()) {
    ClipPtr room = L.ROOM_CLIP(3);
    // Without the room clip nothing is bound and the slot in Z_CLIP keeps what it had.
    if (!room) return;
    ClipPtr hotspot = room->child("m" + std::to_string(n));
    // Stored before the bindings, because a handler run by its own binding reads L.Z_CLIP[n] with
    // no null test.
    L.Z_CLIP.at(static_cast<std::size_t>(n)) = hotspot;
    L.BIND_LABEL(hotspot, "a1", [this, f1] { (this->*f1)(); });
    L.BIND_LABEL(hotspot, "a2", [this, f2] { (this->*f2)(); });
    L.BIND_LABEL(hotspot, "a3", [this, f3] { (this->*f3)(); });
}

// Handler k serves label a(k+1): in zoom 20's list of four, k = 3 gives a4. The order rises as in
// bindHotspot, so when the a1 handler finds the puzzle solved and jumps ahead, the handler of the
// label it jumped to runs when its turn to be bound comes.
void Level1A3::openScene(int n, const std::vector<void (Level1A3::*)()>& handlers) {
    const ClipPtr& hotspot = L.Z_CLIP.at(static_cast<std::size_t>(n));
    if (!hotspot) return;
    // The hotspot has to be on its open look before the scene m<n>_1 is fetched from it.
    hotspot->gotoAndStop("a2");
    ClipPtr s = hotspot->child("m" + std::to_string(n) + "_1");
    for (std::size_t k = 0; k < handlers.size(); ++k) {
        // Copied out of the list, because callers pass a braced list that is gone after the call
        // while the lambda lives on.
        auto f = handlers[k];
        L.BIND_LABEL(s, "a" + std::to_string(k + 1), [this, f] { (this->*f)(); });
    }
}

// Hides the hotspot's own picture of an item that was taken. With hide false it leaves the copy as
// it is and does not show it again, and a copy that the current look does not have is passed over.
void Level1A3::hideCopy(int n, const char* name, bool hide) {
    const ClipPtr& hotspot = L.Z_CLIP.at(static_cast<std::size_t>(n));
    if (!hotspot || !hide) return;
    if (ClipPtr copy = hotspot->findChild(name)) copy->visible = false;
}

// The scene's inner close-up is open: Down brings the scene back to its "a1".
void Level1A3::setDown(const ClipPtr& sceneClip) {
    // The two Down fields are set and cleared together; zooms 20 and 23 use them for their inner
    // close-ups.
    L.DOWN_CLIP = sceneClip;
    L.DOWN_PRESS = true;
}

// Called when the inner puzzle has been solved, so that Down no longer leads back to the closed
// scene.
void Level1A3::clearDown() {
    L.DOWN_CLIP = nullptr;
    L.DOWN_PRESS = false;
}

// ============================================================================ binders

void Level1A3::Z_17_FUN() { bindHotspot(17, &Level1A3::Z_17_CLIP_FUN_1, &Level1A3::Z_17_CLIP_FUN_2, &Level1A3::Z_17_CLIP_FUN_3); }
void Level1A3::Z_18_FUN() { bindHotspot(18, &Level1A3::Z_18_CLIP_FUN_1, &Level1A3::Z_18_CLIP_FUN_2, &Level1A3::Z_18_CLIP_FUN_3); }
void Level1A3::Z_19_FUN() { bindHotspot(19, &Level1A3::Z_19_CLIP_FUN_1, &Level1A3::Z_19_CLIP_FUN_2, &Level1A3::Z_19_CLIP_FUN_3); }
void Level1A3::Z_20_FUN() { bindHotspot(20, &Level1A3::Z_20_CLIP_FUN_1, &Level1A3::Z_20_CLIP_FUN_2, &Level1A3::Z_20_CLIP_FUN_3); }
void Level1A3::Z_21_FUN() { bindHotspot(21, &Level1A3::Z_21_CLIP_FUN_1, &Level1A3::Z_21_CLIP_FUN_2, &Level1A3::Z_21_CLIP_FUN_3); }
void Level1A3::Z_22_FUN() { bindHotspot(22, &Level1A3::Z_22_CLIP_FUN_1, &Level1A3::Z_22_CLIP_FUN_2, &Level1A3::Z_22_CLIP_FUN_3); }
void Level1A3::Z_23_FUN() { bindHotspot(23, &Level1A3::Z_23_CLIP_FUN_1, &Level1A3::Z_23_CLIP_FUN_2, &Level1A3::Z_23_CLIP_FUN_3); }

// ============================================================================ zoom 17
// A drawer locked by fourteen numbered buttons. Nine presses make an attempt; it opens only
// when all nine followed the order and the player has seen the order (clue flag 27).

void Level1A3::Z_17_CLIP_FUN_1() {
    if (hit(20))
        L.Z_CLIP[17]->gotoAndStop("a3");
    else
        L.Z_CLIP[17]->gotoAndStop("a1");
}

void Level1A3::Z_17_CLIP_FUN_2() {
    openScene(17, {&Level1A3::Z_17_CLIP_SUB_FUN_1, &Level1A3::Z_17_CLIP_SUB_FUN_2, &Level1A3::Z_17_CLIP_SUB_FUN_3});
}

void Level1A3::Z_17_CLIP_FUN_3() {
    L.Z_CLIP[17]->gotoAndStop("a3");
    hideCopy(17, "obj17_0", taken(17));
}

void Level1A3::Z_17_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(17);
    if (!s) return;
    if (hit(20)) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");
    // Counters and buttons start over together: every button out and no press counted. An attempt
    // left halfway is therefore dropped.
    Z17_CLICK_COUNT = 0;
    Z17_ORDER_COUNT = 0;
    for (int i = 1; i <= Z17_TILES; ++i) {
        ClipPtr tile = s->child(numbered("c", i));
        tile->num = i;
        tile->gotoAndStop(1);
        L.ARM(tile, "Z17_ORDER_CLICK", [this](const MouseEvent& e) { Z17_ORDER_CLICK(e); });
    }
}

// A press counts only while the button is still out (frame 1), so tapping a pressed one again adds
// nothing. The order is read from index 1, which is why the number of presses is the array's size
// less one. Each press is compared with its own place in the order. One wrong press among nine
// leaves Z17_ORDER_COUNT at 8 at most, and the ninth press resets everything. Without flag 27 the
// count stays 0, so even the right order fails.
void Level1A3::Z17_ORDER_CLICK(const MouseEvent& e) {
    ClipPtr s = scene(17);
    ClipPtr tile = tapped(e);
    if (!s || !tile) return;
    const int presses = static_cast<int>(Z17_ORDER_ARR.size()) - 1;
    if (tile->currentFrame() == 1) {
        tile->gotoAndStop(2);
        ++Z17_CLICK_COUNT;
        // The bound is tested first, so the array is not read past its end.
        if (Z17_CLICK_COUNT <= presses && Z17_ORDER_ARR[static_cast<std::size_t>(Z17_CLICK_COUNT)] == tile->num &&
            hit(27))
            ++Z17_ORDER_COUNT;
    }
    if (Z17_ORDER_COUNT == presses && Z17_CLICK_COUNT == presses) {
        // Disarmed before the wait, so the solved buttons take no more taps.
        for (int i = 1; i <= Z17_TILES; ++i) L.DISARM(s->child(numbered("c", i)), "Z17_ORDER_CLICK");
        // Saved on the last right press and not when the drawer moves, so the hotspot and the
        // scene choose their opened look from now on.
        setHit(20);
        L.DisabledFunc();
        L.AFTER(300, [this] {
            if (ClipPtr sc = scene(17)) sc->gotoAndPlay("a2");
        });
    } else if (Z17_CLICK_COUNT >= presses) {
        // A wrong attempt shows itself only now: every button pops back out.
        for (int i = 1; i <= Z17_TILES; ++i) s->child(numbered("c", i))->gotoAndStop(1);
        // Only the counters and the buttons' frames go back. The buttons stay armed, so the next
        // attempt can start at once.
        Z17_CLICK_COUNT = 0;
        Z17_ORDER_COUNT = 0;
    }
}

// Input is off while the drawer opens; Z_17_CLIP_SUB_FUN_3 turns it on again before it offers item
// 17.
void Level1A3::Z_17_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A3::Z_17_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(17);
    if (!s) return;
    s->gotoAndStop("a3");
    L.EnabledFunc();
    L.SINGLE_OBJECT_PROC_FUN(s, {17});
}

// ============================================================================ zoom 18
// A shelf with item 18 on it.

void Level1A3::Z_18_CLIP_FUN_1() {
    // No flag is needed here: the look follows from whether item 18 was taken.
    if (taken(18))
        L.Z_CLIP[18]->gotoAndStop("a3");
    else
        L.Z_CLIP[18]->gotoAndStop("a1");
}

// The scene has a single look, so the list has one entry and only a1 gets a handler.
void Level1A3::Z_18_CLIP_FUN_2() { openScene(18, {&Level1A3::Z_18_CLIP_SUB_FUN_1}); }

void Level1A3::Z_18_CLIP_FUN_3() { L.Z_CLIP[18]->gotoAndStop("a3"); }

void Level1A3::Z_18_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(18);
    if (!s) return;
    L.EnabledFunc();
    s->gotoAndStop("a1");
    L.SINGLE_OBJECT_PROC_FUN(s, {18});
}

// ============================================================================ zoom 19
// A projector waiting for item 1; once it holds it, it shows the code of zoom 11's dial.

void Level1A3::Z_19_CLIP_FUN_1() {
    // Flag 23 is also the one that Level1A2::Final_Function12 asks for: the number lock of zoom 11
    // stays shut until this projector holds its item.
    if (hit(23))
        L.Z_CLIP[19]->gotoAndStop("a3");
    else
        L.Z_CLIP[19]->gotoAndStop("a1");
}

void Level1A3::Z_19_CLIP_FUN_2() {
    openScene(19, {&Level1A3::Z_19_CLIP_SUB_FUN_1, &Level1A3::Z_19_CLIP_SUB_FUN_2, &Level1A3::Z_19_CLIP_SUB_FUN_3});
}

// Nothing can be taken from the projector, so there is no copy to hide.
void Level1A3::Z_19_CLIP_FUN_3() { L.Z_CLIP[19]->gotoAndStop("a3"); }

void Level1A3::Z_19_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(19);
    if (!s) return;
    if (hit(23))
        s->gotoAndStop("a3");
    else
        s->gotoAndStop("a1");  // waits for item 1 on hitMc (flag 23)
}

void Level1A3::Z_19_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

// Serves both the end of a2, whose lock it lifts, and a visit that finds flag 23 already set.
void Level1A3::Z_19_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(19);
    if (!s) return;
    L.EnabledFunc();
    s->gotoAndStop("a3");
}

// ============================================================================ zoom 20
// A safe. Its dial panel (Click_mc) opens a close-up of four wheels; set to the code that
// zoom 8 shows (clue flag 73), the door swings open on both pieces of item 13.

void Level1A3::Z_20_CLIP_FUN_1() {
    if (hit(24))
        L.Z_CLIP[20]->gotoAndStop("a3");
    else
        L.Z_CLIP[20]->gotoAndStop("a1");
}

void Level1A3::Z_20_CLIP_FUN_2() {
    openScene(20, {&Level1A3::Z_20_CLIP_SUB_FUN_1, &Level1A3::Z_20_CLIP_SUB_FUN_2, &Level1A3::Z_20_CLIP_SUB_FUN_3,
                   &Level1A3::Z_20_CLIP_SUB_FUN_4});
}

void Level1A3::Z_20_CLIP_FUN_3() {
    L.Z_CLIP[20]->gotoAndStop("a3");
    // Each piece has a copy of its own, so taking one leaves the other in view.
    hideCopy(20, "obj13_1", taken(13, 1));
    hideCopy(20, "obj13_2", taken(13, 2));
}

void Level1A3::Z_20_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(20);
    if (!s) return;
    // With the safe already open both the panel and the wheels are skipped. Z_20_CLIP_SUB_FUN_2
    // makes the same test for a scene that arrives on a2.
    if (hit(24)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("Click_mc"), "Z_20_CLIP_CLICK", [this](const MouseEvent& e) { Z_20_CLIP_CLICK(e); });
}

void Level1A3::Z_20_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(20);
    if (!s) return;
    // From here Down leads out of the close-up, until Z_20_CLIP_SUB_FUN_3 clears it.
    setDown(s);
    L.DISARM(s->findChild("Click_mc"), "Z_20_CLIP_CLICK");
    s->gotoAndStop("a2");
}

void Level1A3::Z_20_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(20);
    if (!s) return;
    if (hit(24)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a2");
    for (int i = 1; i <= 4; ++i) {
        ClipPtr wheel = s->child(numbered("c", i));
        // The wheels start from frame 1 on each entry, so a partly set code is lost when the
        // player goes back.
        wheel->gotoAndStop(1);
        L.ARM(wheel, "CLICK_FUNCTION20", [this](const MouseEvent& e) { CLICK_FUNCTION20(e); });
    }
}

// Moves the tapped wheel one frame on, from the last back to the first, and then tests the whole
// code, so the last right tap opens the safe without a confirm button.
void Level1A3::CLICK_FUNCTION20(const MouseEvent& e) {
    ClipPtr wheel = tapped(e);
    if (!wheel) return;
    // The wheel's number is its name without the first letter; it only names the wheel here.
    if (wheel->currentFrame() >= wheel->totalFrames())
        wheel->gotoAndStop(1);
    else
        wheel->gotoAndStop(wheel->currentFrame() + 1);
    Final_Function20();
}

void Level1A3::Final_Function20() {
    ClipPtr s = scene(20);
    if (!s) return;
    // Slot 0 is a filler that lets c1 to c4 use their own number as index. From frame 1 the wheels
    // need 2, 1, 4 and 3 taps to reach frames 3, 2, 5 and 4, so ten taps at the least open the
    // safe.
    const std::vector<int> FINAL_ARR1{0, 3, 2, 5, 4};
    for (int i = 1; i <= 4; ++i) {
        ClipPtr wheel = s->findChild(numbered("c", i));
        if (!wheel || wheel->currentFrame() != FINAL_ARR1[static_cast<std::size_t>(i)]) return;
    }
    if (!hit(73)) return;  // the right code, but nobody has told the player yet
    // Keeps the wheels from being turned off the code during the wait.
    L.DisabledFunc();
    L.AFTER(100, [this] {
        if (ClipPtr sc = scene(20)) sc->gotoAndPlay("a3");
        // The door swings open with input on: the unlock follows the lock of "a3".
        L.EnabledFunc();
    });
}

// Here the flag is set as the door starts to open, while the drawer of zoom 17 sets its flag on
// the last press. Until this runs, the scene still counts as closed.
void Level1A3::Z_20_CLIP_SUB_FUN_3() {
    L.DisabledFunc();
    setHit(24);
    clearDown();
}

void Level1A3::Z_20_CLIP_SUB_FUN_4() {
    ClipPtr s = scene(20);
    if (!s) return;
    s->gotoAndStop("a4");
    L.EnabledFunc();
    // Item 13 is offered as pieces 1 and 2, the same two that Z_20_CLIP_FUN_3 hides on the hotspot
    // once they are taken.
    L.MULTIPLE_OBJECT_PROC_FUN(s, {13}, {{1, 2}});
}

// ============================================================================ zoom 21
// A cupboard that opens with a tap on item 20.

void Level1A3::Z_21_CLIP_FUN_1() {
    // Flag 21 says that the cupboard is open, not that item 20 is gone; whether the item still
    // shows is settled by Z_21_CLIP_FUN_3.
    if (hit(21))
        L.Z_CLIP[21]->gotoAndStop("a3");
    else
        L.Z_CLIP[21]->gotoAndStop("a1");
}

void Level1A3::Z_21_CLIP_FUN_2() {
    openScene(21, {&Level1A3::Z_21_CLIP_SUB_FUN_1, &Level1A3::Z_21_CLIP_SUB_FUN_2, &Level1A3::Z_21_CLIP_SUB_FUN_3});
}

void Level1A3::Z_21_CLIP_FUN_3() {
    L.Z_CLIP[21]->gotoAndStop("a3");
    hideCopy(21, "obj20_0", taken(20));
}

void Level1A3::Z_21_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(21);
    if (!s) return;
    if (hit(21)) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_21_CLIP_CLICK", [this](const MouseEvent& e) { Z_21_CLIP_CLICK(e); });
}

void Level1A3::Z_21_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(21);
    if (!s) return;
    // Set before the animation, so a visit cut short while a2 plays still finds the cupboard open
    // next time.
    setHit(21);
    L.DISARM(s->findChild("clickmc"), "Z_21_CLIP_CLICK");
    s->gotoAndPlay("a2");
}

// Locks input until the scene reaches a3, where Z_21_CLIP_SUB_FUN_3 unlocks it and offers item 20.
void Level1A3::Z_21_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A3::Z_21_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(21);
    if (!s) return;
    L.EnabledFunc();
    s->gotoAndStop("a3");
    L.SINGLE_OBJECT_PROC_FUN(s, {20});
}

// ============================================================================ zoom 22
// A chest under four covers, one tap each (flags 16 .. 19); the last one uncovers item 16.

void Level1A3::Z_22_CLIP_FUN_1() {
    // The flags are tested from the last cover to the first, because the earlier ones stay set.
    // With 16 and 17 set the answer is a5; testing 16 first would stop at a6 for good.
    const ClipPtr& h = L.Z_CLIP[22];
    // The looks "a4" .. "a6" (three, two, one cover opened) have no handler of their own.
    if (hit(19))
        h->gotoAndStop("a3");
    else if (hit(18))
        h->gotoAndStop("a4");
    else if (hit(17))
        h->gotoAndStop("a5");
    else if (hit(16))
        h->gotoAndStop("a6");
    else
        h->gotoAndStop("a1");
}

// The nine looks alternate. On a1, a3, a5 and a7 the scene waits for a tap, on a2, a4, a6 and a8 a
// cover opens with input off, and a9 offers the item. Reopened with flags 16 and 17 set, the scene
// runs from a1 to a3 to a5 while the labels are being bound, and waits there for the third cover.
void Level1A3::Z_22_CLIP_FUN_2() {
    openScene(22, {&Level1A3::Z_22_CLIP_SUB_FUN_1, &Level1A3::Z_22_CLIP_SUB_FUN_2, &Level1A3::Z_22_CLIP_SUB_FUN_3,
                   &Level1A3::Z_22_CLIP_SUB_FUN_4, &Level1A3::Z_22_CLIP_SUB_FUN_5, &Level1A3::Z_22_CLIP_SUB_FUN_6,
                   &Level1A3::Z_22_CLIP_SUB_FUN_7, &Level1A3::Z_22_CLIP_SUB_FUN_8, &Level1A3::Z_22_CLIP_SUB_FUN_9});
}

void Level1A3::Z_22_CLIP_FUN_3() {
    L.Z_CLIP[22]->gotoAndStop("a3");
    hideCopy(22, "obj16_0", taken(16));
}

void Level1A3::Z_22_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(22);
    if (!s) return;
    if (hit(16)) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_22_CLIP_CLICK", [this](const MouseEvent& e) { Z_22_CLIP_CLICK(e); });
}

void Level1A3::Z_22_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(22);
    if (!s) return;
    // Each cover saves its flag before its animation, so covers already opened stay open when the
    // zoom is left.
    setHit(16);
    L.DISARM(s->findChild("clickmc"), "Z_22_CLIP_CLICK");
    s->gotoAndPlay("a2");
}

void Level1A3::Z_22_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

// Ends the first cover's animation and is also a stop on the way in. If flag 17 is set, it passes
// the scene on without arming the second cover.
void Level1A3::Z_22_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(22);
    if (!s) return;
    L.EnabledFunc();
    if (hit(17)) {
        s->gotoAndStop("a5");
        return;
    }
    s->gotoAndStop("a3");
    // Each waiting look arms clickmc under its own handler name, and the tap handler has to disarm
    // that same name.
    L.ARM(s->child("clickmc"), "Z_22_CLIP_CLICK1", [this](const MouseEvent& e) { Z_22_CLIP_CLICK1(e); });
}

void Level1A3::Z_22_CLIP_CLICK1(const MouseEvent&) {
    ClipPtr s = scene(22);
    if (!s) return;
    setHit(17);
    L.DISARM(s->findChild("clickmc"), "Z_22_CLIP_CLICK1");
    s->gotoAndPlay("a4");
}

void Level1A3::Z_22_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

void Level1A3::Z_22_CLIP_SUB_FUN_5() {
    ClipPtr s = scene(22);
    if (!s) return;
    // Lifts the lock of a4. On a reopened scene it does no harm, since the third cover or a later
    // look needs input anyway.
    L.EnabledFunc();
    if (hit(18)) {
        s->gotoAndStop("a7");
        return;
    }
    s->gotoAndStop("a5");
    L.ARM(s->child("clickmc"), "Z_22_CLIP_CLICK2", [this](const MouseEvent& e) { Z_22_CLIP_CLICK2(e); });
}

void Level1A3::Z_22_CLIP_CLICK2(const MouseEvent&) {
    ClipPtr s = scene(22);
    if (!s) return;
    setHit(18);
    L.DISARM(s->findChild("clickmc"), "Z_22_CLIP_CLICK2");
    s->gotoAndPlay("a6");
}

void Level1A3::Z_22_CLIP_SUB_FUN_6() { L.DisabledFunc(); }

void Level1A3::Z_22_CLIP_SUB_FUN_7() {
    ClipPtr s = scene(22);
    if (!s) return;
    L.EnabledFunc();
    // The last link of the chain: with all four covers open the scene goes on to a9.
    if (hit(19)) {
        s->gotoAndStop("a9");
        return;
    }
    s->gotoAndStop("a7");
    L.ARM(s->child("clickmc"), "Z_22_CLIP_CLICK3", [this](const MouseEvent& e) { Z_22_CLIP_CLICK3(e); });
}

void Level1A3::Z_22_CLIP_CLICK3(const MouseEvent&) {
    ClipPtr s = scene(22);
    if (!s) return;
    // Flag 19 is also the one that turns the hotspot to a3, where Z_22_CLIP_FUN_3 hides the item's
    // copy if it was taken.
    setHit(19);
    L.DISARM(s->findChild("clickmc"), "Z_22_CLIP_CLICK3");
    s->gotoAndPlay("a8");
}

void Level1A3::Z_22_CLIP_SUB_FUN_8() { L.DisabledFunc(); }

// Reached after the fourth cover or through the chain on a later visit, so item 16 can still be
// picked up if it was left behind.
void Level1A3::Z_22_CLIP_SUB_FUN_9() {
    ClipPtr s = scene(22);
    if (!s) return;
    L.EnabledFunc();
    s->gotoAndStop("a9");
    L.SINGLE_OBJECT_PROC_FUN(s, {16});
}

// ============================================================================ zoom 23
// A wall panel; behind its cover (clickmc) eight numbered buttons, pressed 1 to 8.

void Level1A3::Z_23_CLIP_FUN_1() {
    if (hit(22))
        L.Z_CLIP[23]->gotoAndStop("a3");
    else
        L.Z_CLIP[23]->gotoAndStop("a1");
}

void Level1A3::Z_23_CLIP_FUN_2() {
    openScene(23, {&Level1A3::Z_23_CLIP_SUB_FUN_1, &Level1A3::Z_23_CLIP_SUB_FUN_2, &Level1A3::Z_23_CLIP_SUB_FUN_3,
                   &Level1A3::Z_23_CLIP_SUB_FUN_4});
}

void Level1A3::Z_23_CLIP_FUN_3() {
    L.Z_CLIP[23]->gotoAndStop("a3");
    hideCopy(23, "obj19_0", taken(19));
}

void Level1A3::Z_23_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(23);
    if (!s) return;
    // Flag 22 is set by the last right press, so a solved panel goes to a4 without showing its
    // cover or buttons.
    if (hit(22)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_23_CLIP_M9_CLICK", [this](const MouseEvent& e) { Z_23_CLIP_M9_CLICK(e); });
}

void Level1A3::Z_23_CLIP_M9_CLICK(const MouseEvent&) {
    ClipPtr s = scene(23);
    if (!s) return;
    // Down leads back to the covered panel until Z_23_CLIP_SUB_FUN_3 clears it.
    setDown(s);
    L.DISARM(s->findChild("clickmc"), "Z_23_CLIP_M9_CLICK");
    s->gotoAndStop("a2");
}

void Level1A3::Z_23_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(23);
    if (!s) return;
    if (hit(22)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a2");
    // Every entry begins a new attempt, with both counters at 0 and all buttons out.
    Z23_CLICK_COUNT = 0;
    Z23_ORDER_COUNT = 0;
    for (int i = 1; i <= Z23_TILES; ++i) {
        ClipPtr tile = s->child(numbered("c", i));
        tile->num = i;
        tile->gotoAndStop(1);
        L.ARM(tile, "Z23_ORDER_CLICK", [this](const MouseEvent& e) { Z23_ORDER_CLICK(e); });
    }
}

// Works like the drawer of zoom 17, but asks for no clue flag, so the right order alone is enough.
// With the order 1 to 8, pressing 2, 1 and then 3 to 8 gives eight presses and six matches, and
// all the buttons pop out again.
void Level1A3::Z23_ORDER_CLICK(const MouseEvent& e) {
    ClipPtr s = scene(23);
    ClipPtr tile = tapped(e);
    if (!s || !tile) return;
    const int presses = static_cast<int>(Z23_ORDER_ARR.size()) - 1;
    if (tile->currentFrame() == 1) {
        tile->gotoAndStop(2);
        ++Z23_CLICK_COUNT;
        if (Z23_CLICK_COUNT <= presses && Z23_ORDER_ARR[static_cast<std::size_t>(Z23_CLICK_COUNT)] == tile->num)
            ++Z23_ORDER_COUNT;
    }
    if (Z23_ORDER_COUNT == presses && Z23_CLICK_COUNT == presses) {
        for (int i = 1; i <= Z23_TILES; ++i) L.DISARM(s->child(numbered("c", i)), "Z23_ORDER_CLICK");
        // The flag is saved before the wait; the delayed call only plays the opening.
        setHit(22);
        L.DisabledFunc();
        L.AFTER(300, [this] {
            if (ClipPtr sc = scene(23)) sc->gotoAndPlay("a3");
        });
    } else if (Z23_CLICK_COUNT >= presses) {
        // The reset comes with the last press and not with the first mistake, so the player is not
        // told which press was wrong.
        for (int i = 1; i <= Z23_TILES; ++i) s->child(numbered("c", i))->gotoAndStop(1);
        Z23_CLICK_COUNT = 0;
        Z23_ORDER_COUNT = 0;
    }
}

// Sets no flag, unlike a3 of zoom 20, because Z23_ORDER_CLICK has already set flag 22. Only the
// lock and the Down target are left to deal with.
void Level1A3::Z_23_CLIP_SUB_FUN_3() {
    L.DisabledFunc();
    clearDown();
}

// Ends the opening and gives input back before item 19 is offered; later visits come here directly
// from a1.
void Level1A3::Z_23_CLIP_SUB_FUN_4() {
    ClipPtr s = scene(23);
    if (!s) return;
    s->gotoAndStop("a4");
    L.EnabledFunc();
    L.SINGLE_OBJECT_PROC_FUN(s, {19});
}
