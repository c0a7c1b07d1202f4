// Level 1, room view a2: the scripts of the hotspots m11 .. m16 and of the cupboard m33.
//
// Every binder keeps its clip in Z_CLIP[N] and binds the clip's labels, the highest first,
// so that when the binding of the label the clip stands on runs its handler, every label that
// handler may send the clip to already has its own handler. The scene m<N>_1 of an opened
// hotspot is bound the same way by the hotspot's "a2" handler.

#include "Level1A2.h"

#include <string>

#include "Level1.h"
#include "LevelScripts.h"

using pf::ClipPtr;
using pf::MouseEvent;

namespace {

constexpr int kRoom = 2;  // Clip2

}  // namespace

using scripts::hit;
using scripts::numbered;
using scripts::roomClip;
using scripts::setHit;
using scripts::taken;
using scripts::tapped;

// ============================================================================ helpers

ClipPtr Level1A2::hotspot(int n) const {
    // A hotspot that has not been bound yet ends in an exception that names it, so callers use the
    // result without a null test. The binder that fills Z_CLIP[n] therefore has to run before any
    // handler of hotspot n.
    ClipPtr m = scripts::hotspot(L.Z_CLIP, n);
    if (!m) throw pf::ClipError("level 1: m" + std::to_string(n) + " of Clip2 used before its binder ran");
    return m;
}

// Goes to scripts::hotspot directly, so the exception of hotspot(n) does not apply here. The tap
// handlers, delayed calls and final checks that ask for a scene test it for null; the label
// handlers do not, since they run for the very scene they ask for.
ClipPtr Level1A2::scene(int n) const { return scripts::zoomScene(scripts::hotspot(L.Z_CLIP, n), n); }

// ============================================================================ binders

void Level1A2::Z_11_FUN() {
    ClipPtr m = roomClip(L, kRoom)->child("m11");
    // Stored before any label is bound, because a binding may run its handler at once and that
    // handler fetches the clip through hotspot(11), which throws on an empty slot. Example: the
    // clip stands on a1 and flag 15 is set. Binding a1 runs Z_11_CLIP_FUN_1, which moves the clip
    // to a3, where Z_11_CLIP_FUN_3 is already bound and hides item 32 if it was taken.
    L.Z_CLIP[11] = m;
    L.BIND_LABEL(m, "a3", [this] { Z_11_CLIP_FUN_3(); });
    L.BIND_LABEL(m, "a2", [this] { Z_11_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a1", [this] { Z_11_CLIP_FUN_1(); });
}

void Level1A2::Z_12_FUN() {
    ClipPtr m = roomClip(L, kRoom)->child("m12");
    L.Z_CLIP[12] = m;
    L.BIND_LABEL(m, "a3", [this] { Z_12_CLIP_FUN_3(); });
    L.BIND_LABEL(m, "a2", [this] { Z_12_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a1", [this] { Z_12_CLIP_FUN_1(); });
}

void Level1A2::Z_13_FUN() {
    ClipPtr m = roomClip(L, kRoom)->child("m13");
    L.Z_CLIP[13] = m;
    L.BIND_LABEL(m, "a3", [this] { Z_13_CLIP_FUN_3(); });
    L.BIND_LABEL(m, "a2", [this] { Z_13_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a1", [this] { Z_13_CLIP_FUN_1(); });
}

void Level1A2::Z_14_FUN() {
    ClipPtr m = roomClip(L, kRoom)->child("m14");
    L.Z_CLIP[14] = m;
    L.BIND_LABEL(m, "a3", [this] { Z_14_CLIP_FUN_3(); });
    L.BIND_LABEL(m, "a2", [this] { Z_14_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a1", [this] { Z_14_CLIP_FUN_1(); });
}

void Level1A2::Z_15_FUN() {
    ClipPtr m = roomClip(L, kRoom)->child("m15");
    L.Z_CLIP[15] = m;
    L.BIND_LABEL(m, "a3", [this] { Z_15_CLIP_FUN_3(); });
    L.BIND_LABEL(m, "a2", [this] { Z_15_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a1", [this] { Z_15_CLIP_FUN_1(); });
    // the lamp stays lit for good once the shelf is complete
    if (hit(L, 51)) TMC_FUN();
}

void Level1A2::Z_16_FUN() {
    ClipPtr m = roomClip(L, kRoom)->child("m16");
    L.Z_CLIP[16] = m;
    L.BIND_LABEL(m, "a3", [this] { Z_16_CLIP_FUN_3(); });
    L.BIND_LABEL(m, "a2", [this] { Z_16_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a1", [this] { Z_16_CLIP_FUN_1(); });
}

// The cupboard has no zoom scene of its own; its five looks are bound on the prop itself. With the
// clip on a1 and flags 37 and 38 set, binding a1 carries it through to the end: Z_33_CLIP_FUN_1
// picks a3 and Z_33_CLIP_FUN_3 then picks a5.
void Level1A2::Z_33_FUN() {
    ClipPtr m = roomClip(L, kRoom)->child("m33");
    L.Z_CLIP[33] = m;
    L.BIND_LABEL(m, "a5", [this] { Z_33_CLIP_FUN_5(); });
    L.BIND_LABEL(m, "a4", [this] { Z_33_CLIP_FUN_4(); });
    L.BIND_LABEL(m, "a3", [this] { Z_33_CLIP_FUN_3(); });
    L.BIND_LABEL(m, "a2", [this] { Z_33_CLIP_FUN_2(); });
    L.BIND_LABEL(m, "a1", [this] { Z_33_CLIP_FUN_1(); });
}

// ============================================================================ zoom 11: the number lock

void Level1A2::Z_11_CLIP_FUN_1() {
    ClipPtr m = hotspot(11);
    m->gotoAndStop(hit(L, 15) ? "a3" : "a1");
}

void Level1A2::Z_11_CLIP_FUN_2() {
    ClipPtr m = hotspot(11);
    // The hotspot goes to its open look first; only then is the scene m11_1 fetched from it and
    // bound. If flag 15 is set, the scene's a1 handler sends it straight on to a4 and the lock is
    // skipped.
    m->gotoAndStop("a2");
    ClipPtr s = m->child("m11_1");
    L.BIND_LABEL(s, "a4", [this] { Z_11_CLIP_SUB_FUN_4(); });
    L.BIND_LABEL(s, "a3", [this] { Z_11_CLIP_SUB_FUN_3(); });
    L.BIND_LABEL(s, "a2", [this] { Z_11_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a1", [this] { Z_11_CLIP_SUB_FUN_1(); });
}

void Level1A2::Z_11_CLIP_FUN_3() {
    ClipPtr m = hotspot(11);
    m->gotoAndStop("a3");
    if (taken(L, 32)) m->child("obj32_0")->visible = false;
}

void Level1A2::Z_11_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(11);
    if (hit(L, 15)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_11_CLIP_CLICK", [this](const MouseEvent& e) { Z_11_CLIP_CLICK(e); });
}

void Level1A2::Z_11_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(11);
    if (!s) return;
    // the lock's close-up is open: Down brings the box back
    L.DOWN_CLIP = s;
    // DOWN_CLIP and DOWN_PRESS go as a pair: both are set here and both are cleared in
    // Z_11_CLIP_SUB_FUN_3, when the lock opens.
    L.DOWN_PRESS = true;
    // Disarmed while the scene is still on a1, since the lookup by name may not find clickmc once
    // the scene stands on a2.
    L.DISARM(s->child("clickmc"), "Z_11_CLIP_CLICK");
    s->gotoAndStop("a2");
}

void Level1A2::Z_11_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(11);
    if (hit(L, 15)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a2");
    for (int i = 1; i <= 4; ++i) {
        ClipPtr wheel = s->child(numbered("c", i));
        // Each entry puts the four wheels back on their first frame, so a half-set combination is
        // not kept when the player leaves the close-up.
        wheel->gotoAndStop(1);
        L.ARM(wheel, "CLICK_FUNCTION12", [this](const MouseEvent& e) { CLICK_FUNCTION12(e); });
    }
}

// One handler serves all four wheels; tapped(e) tells which one was hit. The wrap goes by the
// wheel's own totalFrames, so it holds for any length: with 10 frames, frame 9 goes to 10 and
// frame 10 goes to 1.
void Level1A2::CLICK_FUNCTION12(const MouseEvent& e) {
    ClipPtr wheel = tapped(e);
    if (!wheel) return;
    // the wheel turns one step; past its last number it comes round to the first
    if (wheel->currentFrame() >= wheel->totalFrames())
        wheel->gotoAndStop(1);
    else
        wheel->gotoAndStop(wheel->currentFrame() + 1);
    // Checked after every turn, so there is no separate confirm step: the tap that sets the last
    // wheel right also opens the lock.
    Final_Function12();
}

// Compares wheel c1 with FINAL_ARR1[1] and so on up to c4 with FINAL_ARR1[4]; slot 0 is not read.
// The first wheel that is missing or wrong ends the check. It runs only from a wheel tap, so if
// flag 23 is gained while the wheels already stand right, nothing opens until a tap leads to this
// check again.
void Level1A2::Final_Function12() {
    ClipPtr s = scene(11);
    if (!s) return;
    for (int i = 1; i <= 4; ++i) {
        ClipPtr wheel = s->findChild(numbered("c", i));
        if (!wheel || wheel->currentFrame() != FINAL_ARR1[static_cast<std::size_t>(i)]) return;
    }
    // the right numbers open the lock only once the clue has been found
    if (!hit(L, 23)) return;
    // Input is off during the wait, so no wheel can be turned away from the right number before
    // the scene plays.
    L.DisabledFunc();
    L.AFTER(100, [this] {
        // The scene is fetched again because the zoom may be gone after the wait. The unlock
        // stands outside this test, so input comes back either way.
        if (ClipPtr open = scene(11)) open->gotoAndPlay("a3");
        L.EnabledFunc();
    });
}

// Flag 15 is recorded here, when the opening starts, and not in Final_Function12. From then on the
// hotspot and the scene both choose their opened look. The Down target is dropped too, so Down no
// longer leads back to the closed box.
void Level1A2::Z_11_CLIP_SUB_FUN_3() {
    L.DisabledFunc();
    setHit(L, 15);
    L.DOWN_CLIP = nullptr;
    L.DOWN_PRESS = false;
}

// Reached at the end of the opening and also directly, when flag 15 was set before the zoom was
// opened. The item offered here, 32, is the key that the cupboard m33 waits for.
void Level1A2::Z_11_CLIP_SUB_FUN_4() {
    ClipPtr s = scene(11);
    s->gotoAndStop("a4");
    L.EnabledFunc();
    L.SINGLE_OBJECT_PROC_FUN(s, {32});
}

// ============================================================================ zoom 12: the two slots

void Level1A2::Z_12_CLIP_FUN_1() {
    ClipPtr m = hotspot(12);
    if (hit(L, 54)) {
        m->gotoAndStop("a3");
        return;
    }
    m->gotoAndStop("a1");
    // Visibility is assigned both ways, so a slot whose flag is not set is hidden: with flag 52
    // set and 53 not, s1 shows and s2 does not.
    m->child("s1")->visible = hit(L, 52);
    m->child("s2")->visible = hit(L, 53);
}

void Level1A2::Z_12_CLIP_FUN_2() {
    ClipPtr m = hotspot(12);
    m->gotoAndStop("a2");
    ClipPtr s = m->child("m12_1");
    L.BIND_LABEL(s, "a3", [this] { Z_12_CLIP_SUB_FUN_3(); });
    L.BIND_LABEL(s, "a2", [this] { Z_12_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a1", [this] { Z_12_CLIP_SUB_FUN_1(); });
}

void Level1A2::Z_12_CLIP_FUN_3() {
    ClipPtr m = hotspot(12);
    m->gotoAndStop("a3");
    // The two pieces of item 12 are tested one by one, so taking one leaves the other in view.
    if (taken(L, 12, 1)) m->child("obj12_1")->visible = false;
    if (taken(L, 12, 2)) m->child("obj12_2")->visible = false;
}

void Level1A2::Z_12_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(12);
    if (hit(L, 54)) {
        s->gotoAndStop("a3");
        return;
    }
    // waits for the two halves of item 13; each fills the next free slot
    s->gotoAndStop("a1");
    s->child("s1")->visible = hit(L, 52);
    s->child("s2")->visible = hit(L, 53);
}

// Flag 54 is saved as the animation starts, so a later visit goes to a3 even if this one was cut
// short. Input stays off until Z_12_CLIP_SUB_FUN_3.
void Level1A2::Z_12_CLIP_SUB_FUN_2() {
    L.DisabledFunc();
    setHit(L, 54);
}

void Level1A2::Z_12_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(12);
    s->gotoAndStop("a3");
    L.EnabledFunc();
    // The first list names the item, the second its pieces 1 and 2, the same pair that
    // Z_12_CLIP_FUN_3 tests with taken.
    L.MULTIPLE_OBJECT_PROC_FUN(s, {12}, {{1, 2}});
}

// ============================================================================ zoom 13: sockets, then the ring

void Level1A2::Z_13_CLIP_FUN_1() {
    ClipPtr m = hotspot(13);
    m->gotoAndStop(hit(L, 47) ? "a3" : "a1");
}

void Level1A2::Z_13_CLIP_FUN_2() {
    ClipPtr m = hotspot(13);
    m->gotoAndStop("a2");
    ClipPtr s = m->child("m13_1");
    L.BIND_LABEL(s, "a4", [this] { Z_13_CLIP_SUB_FUN_4(); });
    L.BIND_LABEL(s, "a3", [this] { Z_13_CLIP_SUB_FUN_3(); });
    L.BIND_LABEL(s, "a2", [this] { Z_13_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a1", [this] { Z_13_CLIP_SUB_FUN_1(); });
}

void Level1A2::Z_13_CLIP_FUN_3() {
    ClipPtr m = hotspot(13);
    m->gotoAndStop("a3");
    if (taken(L, 11)) m->child("obj11_0")->visible = false;
}

void Level1A2::Z_13_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(13);
    // Flag 46 marks the sockets as done, so the scene skips them and goes to the ring on a2. The
    // a2 handler then looks at flag 47, which takes a solved ring on to a4.
    if (hit(L, 46)) {
        s->gotoAndStop("a2");
        return;
    }
    // waits for items 18 and 24; each shows in its socket
    s->gotoAndStop("a1");
    s->child("s_18")->visible = hit(L, 44);
    s->child("s_24")->visible = hit(L, 45);
}

void Level1A2::Z_13_CLIP_SUB_FUN_2() {
    ClipPtr s = scene(13);
    L.EnabledFunc();
    // Reaching a2 is itself what records the sockets as filled. An unsolved ring is laid out
    // afresh by Z_13_CLIP_MoveFun1 on each entry, so a half-finished order is not kept.
    setHit(L, 46);
    if (hit(L, 47)) {
        s->gotoAndStop("a4");
        return;
    }
    s->gotoAndStop("a2");
    Z_13_CLIP_MoveFun1();
}

// Locks input for the opening that Z_13_CLIP_checkFun starts; Z_13_CLIP_SUB_FUN_4 gives it back on
// a4.
void Level1A2::Z_13_CLIP_SUB_FUN_3() {
    setHit(L, 47);
    L.DisabledFunc();
}

void Level1A2::Z_13_CLIP_SUB_FUN_4() {
    ClipPtr s = scene(13);
    L.EnabledFunc();
    s->gotoAndStop("a4");
    L.SINGLE_OBJECT_PROC_FUN(s, {11});
}

// Forgets the pair in hand. An empty Z_13_CLIP_temp makes Z_13_CLIP_fun1 take the next tap as the
// first of a pair, and a zero Z_13_CLIP_correctCount makes Z_13_CLIP_endFun wait for two slides,
// so this has to run before each new pair.
void Level1A2::Z_13_CLIP_clear() {
    Z_13_CLIP_temp = nullptr;
    Z_13_CLIP_clip = nullptr;
    Z_13_CLIP_secondclip = nullptr;
    Z_13_CLIP_correctCount = 0;
    Z_13_CLIP_GlowCount = 0;
    Z_13_CLIP_tempFm = 0;
    Z_13_CLIP_secondFm = 0;
}

void Level1A2::Z_13_CLIP_MoveFun1() {
    ClipPtr s = scene(13);
    Z_13_CLIP_clear();
    for (int i = 1; i <= 5; ++i) {
        ClipPtr tile = s->child(numbered("m", i));  // the ring's tile, not the hotspot of Clip1
        // The arrays of the ring are read from index 1, to match the tile names m1 to m5. The
        // frame is the picture a tile shows; num is its fixed place.
        tile->gotoAndStop(Z_13_CLIP_frmArr[static_cast<std::size_t>(i)]);
        tile->num = i;
        // Where the tile stands now becomes its home, to which Z_13_CLIP_endFun returns it after a
        // slide. The tiles therefore have to be in their places when this runs.
        tile->dx = tile->x;
        tile->dy = tile->y;
        L.glow.remove(tile);
        L.ARM(tile, "Z_13_CLIP_fun1", [this](const MouseEvent& e) { Z_13_CLIP_fun1(e); });
    }
}

void Level1A2::Z_13_CLIP_fun1(const MouseEvent& e) {
    ClipPtr tile = tapped(e);
    if (!tile) return;
    if (!Z_13_CLIP_temp) {
        // the first tap of a pair picks the tile
        Z_13_CLIP_temp = tile;
        Z_13_CLIP_GlowCount = 1;
        L.glow.apply(tile);
        return;
    }
    Z_13_CLIP_clip = tile;
    Z_13_CLIP_GlowCount = 2;
    // The table is read by num, which is a place and not a picture, so it stays right however
    // often the pictures have been swapped.
    const auto& [left, right] = Z_13_CLIP_nextArr[static_cast<std::size_t>(Z_13_CLIP_temp->num)];
    if (tile->num == left || tile->num == right) {
        // a neighbour: the two tiles slide into each other's places
        ClipPtr first = Z_13_CLIP_temp;
        Z_13_CLIP_secondclip = tile;
        L.glow.apply(tile);
        // Both frames are noted now, because the swap changes the first tile before it sets the
        // second, and the second needs the first one's old frame.
        Z_13_CLIP_tempFm = first->currentFrame();
        Z_13_CLIP_secondFm = tile->currentFrame();
        L.DisabledFunc();
        pf::Scheduler& time = L.ROOT.stage().scheduler();
        const pf::Owner owner = static_cast<const LevelEngine*>(&L);
        // Copied before either tween starts, so the second tile's target does not depend on
        // whether the first has already moved.
        const double fx = first->x, fy = first->y;
        time.tween(first, 0.4, tile->x, tile->y, pf::Easing::Default, L.GUARD([this] { Z_13_CLIP_endFun(); }),
                   owner);
        time.tween(tile, 0.4, fx, fy, pf::Easing::Default, L.GUARD([this] { Z_13_CLIP_endFun(); }), owner);
        return;
    }
    // not a neighbour (or the picked tile itself): nothing swaps and the pick is let go
    L.DisabledFunc();
    // Input is off for this pause, since a tap now would still find the old pick and be paired
    // with it.
    L.AFTER(50, [this] {
        L.EnabledFunc();
        // The glow has to go first: clearing drops the only pointer kept to the picked tile.
        L.glow.remove(Z_13_CLIP_temp);
        Z_13_CLIP_clear();
    });
}

// Called by each of the two slides; the first call raises the count to 1 and leaves, the second
// does the swap. Example: tile 2 with frame 4 and tile 3 with frame 1 change places. Both return
// home, then tile 2 shows frame 1 and tile 3 shows frame 4. The ring looks as if the tiles had
// moved, while their names, num and home positions stay tied to their places.
void Level1A2::Z_13_CLIP_endFun() {
    if (++Z_13_CLIP_correctCount < 2) return;
    ClipPtr first = Z_13_CLIP_temp;
    ClipPtr second = Z_13_CLIP_secondclip;
    const int firstFm = Z_13_CLIP_tempFm;
    const int secondFm = Z_13_CLIP_secondFm;
    if (first && second) {
        // both tiles jump home and take each other's picture
        first->x = first->dx;
        first->y = first->dy;
        second->x = second->dx;
        second->y = second->dy;
        L.glow.remove(first);
        L.glow.remove(second);
        first->gotoAndStop(secondFm);
        second->gotoAndStop(firstFm);
    }
    L.EnabledFunc();
    Z_13_CLIP_clear();
    Z_13_CLIP_checkFun();
}

void Level1A2::Z_13_CLIP_checkFun() {
    ClipPtr s = scene(13);
    if (!s) return;
    for (int i = 1; i <= 5; ++i) {
        ClipPtr tile = s->findChild(numbered("m", i));
        if (!tile || tile->currentFrame() != Z13_FIN_ARR[static_cast<std::size_t>(i)]) return;
    }
    // The tiles are disarmed before the opening plays, so a solved ring cannot be swapped apart
    // again.
    for (int i = 1; i <= 5; ++i) L.DISARM(s->child(numbered("m", i)), "Z_13_CLIP_fun1");
    setHit(L, 47);
    s->gotoAndPlay("a3");
}

// ============================================================================ zoom 14: the board

void Level1A2::Z_14_CLIP_FUN_1() {
    ClipPtr m = hotspot(14);
    m->gotoAndStop(hit(L, 13) ? "a3" : "a1");
}

void Level1A2::Z_14_CLIP_FUN_2() {
    ClipPtr m = hotspot(14);
    m->gotoAndStop("a2");
    ClipPtr s = m->child("m14_1");
    L.BIND_LABEL(s, "a3", [this] { Z_14_CLIP_SUB_FUN_3(); });
    L.BIND_LABEL(s, "a2", [this] { Z_14_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a1", [this] { Z_14_CLIP_SUB_FUN_1(); });
}

// Zoom 14 offers no item, so unlike the other opened looks this one has no copy to hide.
void Level1A2::Z_14_CLIP_FUN_3() { hotspot(14)->gotoAndStop("a3"); }

void Level1A2::Z_14_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(14);
    if (hit(L, 13)) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_14_CLIP_CLICK", [this](const MouseEvent& e) { Z_14_CLIP_CLICK(e); });
}

void Level1A2::Z_14_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(14);
    if (!s) return;
    // Saved before the animation starts, so the board counts as opened even if the scene is left
    // while a2 plays.
    setHit(L, 13);
    L.DISARM(s->child("clickmc"), "Z_14_CLIP_CLICK");
    s->gotoAndPlay("a2");
}

void Level1A2::Z_14_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A2::Z_14_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    scene(14)->gotoAndStop("a3");
}

// ============================================================================ zoom 15: the shelf

void Level1A2::Z_15_CLIP_FUN_1() {
    ClipPtr m = hotspot(15);
    m->gotoAndStop(hit(L, 51) ? "a3" : "a1");
    // the closed shelf shows what has been put on it (and hides nothing)
    if (hit(L, 48)) m->child("s_17")->visible = true;
    if (hit(L, 49)) m->child("s_23")->visible = true;
    if (hit(L, 50)) m->child("s_22")->visible = true;
}

void Level1A2::Z_15_CLIP_FUN_2() {
    ClipPtr m = hotspot(15);
    m->gotoAndStop("a2");
    ClipPtr s = m->child("m15_1");
    L.BIND_LABEL(s, "a3", [this] { Z_15_CLIP_SUB_FUN_3(); });
    L.BIND_LABEL(s, "a2", [this] { Z_15_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a1", [this] { Z_15_CLIP_SUB_FUN_1(); });
}

void Level1A2::Z_15_CLIP_FUN_3() {
    ClipPtr m = hotspot(15);
    m->gotoAndStop("a3");
    if (taken(L, 14)) m->child("obj14_0")->visible = false;
}

void Level1A2::Z_15_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(15);
    if (hit(L, 51)) {
        s->gotoAndStop("a3");
        return;
    }
    // waits for items 17, 23 and 22; each shows in its socket
    s->gotoAndStop("a1");
    s->child("s_17")->visible = hit(L, 48);
    s->child("s_23")->visible = hit(L, 49);
    s->child("s_22")->visible = hit(L, 50);
}

void Level1A2::Z_15_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A2::Z_15_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(15);
    L.EnabledFunc();
    s->gotoAndStop("a3");
    // Lights the lamp at once when the shelf is complete. Z_15_FUN repeats this from flag 51 when
    // the hotspot is bound, so the lamp does not depend on opening the zoom again.
    TMC_FUN();
    L.SINGLE_OBJECT_PROC_FUN(s, {14});
}

// The lamp hangs on the room clip and not on m15, so it can be reached whatever look the hotspot
// has.
void Level1A2::TMC_FUN() { roomClip(L, kRoom)->child("tmc")->gotoAndStop("a1"); }

// ============================================================================ zoom 16: the chest

void Level1A2::Z_16_CLIP_FUN_1() {
    ClipPtr m = hotspot(16);
    m->gotoAndStop(hit(L, 14) ? "a3" : "a1");
}

void Level1A2::Z_16_CLIP_FUN_2() {
    ClipPtr m = hotspot(16);
    m->gotoAndStop("a2");
    ClipPtr s = m->child("m16_1");
    L.BIND_LABEL(s, "a3", [this] { Z_16_CLIP_SUB_FUN_3(); });
    L.BIND_LABEL(s, "a2", [this] { Z_16_CLIP_SUB_FUN_2(); });
    L.BIND_LABEL(s, "a1", [this] { Z_16_CLIP_SUB_FUN_1(); });
}

void Level1A2::Z_16_CLIP_FUN_3() {
    ClipPtr m = hotspot(16);
    m->gotoAndStop("a3");
    if (taken(L, 15, 1)) m->child("obj15_1")->visible = false;
    if (taken(L, 15, 2)) m->child("obj15_2")->visible = false;
}

void Level1A2::Z_16_CLIP_SUB_FUN_1() {
    ClipPtr s = scene(16);
    if (hit(L, 14)) {
        s->gotoAndStop("a3");
        return;
    }
    s->gotoAndStop("a1");
    L.ARM(s->child("clickmc"), "Z_16_CLIP_CLICK", [this](const MouseEvent& e) { Z_16_CLIP_CLICK(e); });
}

void Level1A2::Z_16_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(16);
    if (!s) return;
    // Flag, disarm, then play, in the same order as the board of zoom 14.
    setHit(L, 14);
    L.DISARM(s->child("clickmc"), "Z_16_CLIP_CLICK");
    s->gotoAndPlay("a2");
}

void Level1A2::Z_16_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level1A2::Z_16_CLIP_SUB_FUN_3() {
    ClipPtr s = scene(16);
    L.EnabledFunc();
    s->gotoAndStop("a3");
    L.MULTIPLE_OBJECT_PROC_FUN(s, {15}, {{1, 2}});
}

// ============================================================================ room prop m33: the cupboard

void Level1A2::Z_33_CLIP_FUN_1() {
    ClipPtr m = hotspot(33);
    // locked, it waits for the key (item 32) dropped on its keyhole
    m->gotoAndStop(hit(L, 37) ? "a3" : "a1");
}

void Level1A2::Z_33_CLIP_FUN_2() { L.DisabledFunc(); }

// Entered after a2 has played, when the unlock is needed, or straight from a1 once flag 37 is set.
// A door already opened (flag 38) goes on to a5.
void Level1A2::Z_33_CLIP_FUN_3() {
    ClipPtr m = hotspot(33);
    L.EnabledFunc();
    if (hit(L, 38)) {
        m->gotoAndStop("a5");
        return;
    }
    m->gotoAndStop("a3");
    L.ARM(m->child("clickmc"), "Z_33_CLIP_CLICK", [this](const MouseEvent& e) { Z_33_CLIP_CLICK(e); });
}

void Level1A2::Z_33_CLIP_CLICK(const MouseEvent&) {
    // No null test as in the tap handlers of the zooms: hotspot(33) throws instead of giving back
    // an empty clip.
    ClipPtr m = hotspot(33);
    setHit(L, 38);
    L.DISARM(m->child("clickmc"), "Z_33_CLIP_CLICK");
    m->gotoAndPlay("a4");
}

// Input is off while the door opens; Z_33_CLIP_FUN_5 turns it on again and offers item 36 on the
// prop itself.
void Level1A2::Z_33_CLIP_FUN_4() { L.DisabledFunc(); }

void Level1A2::Z_33_CLIP_FUN_5() {
    ClipPtr m = hotspot(33);
    L.EnabledFunc();
    m->gotoAndStop("a5");
    L.SINGLE_OBJECT_PROC_FUN(m, {36});
}
