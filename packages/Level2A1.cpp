// Level 2, room view a1: the close-ups of the hotspots m1 .. m8 and the statue m33.
#include "Level2A1.h"

#include <string>
#include <vector>

#include "Level2.h"
#include "LevelScripts.h"

using pf::ClipPtr;
using pf::MouseEvent;

using scripts::numbered;
using scripts::numberInName;
using scripts::tapped;

// ============================================================================ helpers

ClipPtr Level2A1::hotspot(int n) const { return scripts::hotspot(L.Z_CLIP, n); }

ClipPtr Level2A1::scene(int n) const { return scripts::zoomScene(hotspot(n), n); }

int Level2A1::hit(int flag) const { return scripts::hit(L, flag); }

void Level2A1::setHit(int flag) { scripts::setHit(L, flag); }

bool Level2A1::taken(int item) const { return scripts::taken(L, item); }

void Level2A1::goTo(const ClipPtr& clip, const char* label) {
    if (clip) clip->gotoAndStop(label);
}

void Level2A1::hideTakenPicture(int n, int item) {
    ClipPtr m = hotspot(n);
    if (!m || !taken(item)) return;
    m->child(numbered("obj", item) + "_0")->visible = false;
}

void Level2A1::offer(int n, std::initializer_list<int> items) {
    if (ClipPtr s = scene(n)) L.SINGLE_OBJECT_PROC_FUN(s, std::vector<int>(items));
}

void Level2A1::bindHotspot(int n, std::initializer_list<LabelHandler> labels) {
    ClipPtr room = L.ROOM_CLIP(1);
    if (!room) throw pf::ClipError("level 2: the stage clip has no Clip1 for m" + std::to_string(n));
    ClipPtr m = room->child(numbered("m", n));
    L.Z_CLIP.at(static_cast<std::size_t>(n)) = m;
    const LabelHandler* first = nullptr;
    for (const LabelHandler& l : labels) {
        if (std::string(l.label) == "a1") {
            first = &l;
            continue;
        }
        L.BIND_LABEL(m, l.label, [this, fn = l.fn] { (this->*fn)(); });
    }
    if (first) L.BIND_LABEL(m, "a1", [this, fn = first->fn] { (this->*fn)(); });
}

void Level2A1::openScene(int n, std::initializer_list<Handler> handlers) {
    ClipPtr m = hotspot(n);
    if (!m) return;
    m->gotoAndStop("a2");
    ClipPtr s = m->child(numbered("m", n) + "_1");
    const std::vector<Handler> list(handlers);
    // The later states first: the "a1" handler runs at once and may go straight on to them.
    for (std::size_t k = list.size(); k-- > 1;)
        L.BIND_LABEL(s, numbered("a", static_cast<int>(k) + 1), [this, fn = list[k]] { (this->*fn)(); });
    if (!list.empty()) L.BIND_LABEL(s, "a1", [this, fn = list[0]] { (this->*fn)(); });
}

// ============================================================================ zoom 1: the ticket box

void Level2A1::Z_1_FUN() {
    bindHotspot(1, {{"a1", &Level2A1::Z_1_CLIP_FUN_1},
                    {"a2", &Level2A1::Z_1_CLIP_FUN_2},
                    {"a3", &Level2A1::Z_1_CLIP_FUN_3}});
}

void Level2A1::Z_1_CLIP_FUN_1() {
    if (hit(2))
        goTo(hotspot(1), "a3");
    else if (hit(1))
        goTo(hotspot(1), "a4");  // the badge in its reader, the coin slot lit
    else
        goTo(hotspot(1), "a1");
}

void Level2A1::Z_1_CLIP_FUN_3() {
    goTo(hotspot(1), "a3");
    hideTakenPicture(1, 1);
}

void Level2A1::Z_1_CLIP_FUN_2() {
    openScene(1, {&Level2A1::Z_1_CLIP_SUB_FUN_1, &Level2A1::Z_1_CLIP_SUB_FUN_2, &Level2A1::Z_1_CLIP_SUB_FUN_3,
                  &Level2A1::Z_1_CLIP_SUB_FUN_4, &Level2A1::Z_1_CLIP_SUB_FUN_5});
}

void Level2A1::Z_1_CLIP_SUB_FUN_1() { goTo(scene(1), hit(1) ? "a3" : "a1"); }  // waits for the badge, item 15

void Level2A1::Z_1_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level2A1::Z_1_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(1), hit(2) ? "a5" : "a3");  // waits for the coin, item 20
}

void Level2A1::Z_1_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

void Level2A1::Z_1_CLIP_SUB_FUN_5() {
    L.EnabledFunc();
    goTo(scene(1), "a5");
    offer(1, {1});
}

// ============================================================================ zoom 2: the chest

void Level2A1::Z_2_FUN() {
    bindHotspot(2, {{"a1", &Level2A1::Z_2_CLIP_FUN_1},
                    {"a2", &Level2A1::Z_2_CLIP_FUN_2},
                    {"a3", &Level2A1::Z_2_CLIP_FUN_3}});
}

void Level2A1::Z_2_CLIP_FUN_1() { goTo(hotspot(2), hit(3) ? "a3" : "a1"); }

void Level2A1::Z_2_CLIP_FUN_3() {
    goTo(hotspot(2), "a3");
    hideTakenPicture(2, 3);
}

void Level2A1::Z_2_CLIP_FUN_2() {
    openScene(2, {&Level2A1::Z_2_CLIP_SUB_FUN_1, &Level2A1::Z_2_CLIP_SUB_FUN_2, &Level2A1::Z_2_CLIP_SUB_FUN_3});
}

void Level2A1::Z_2_CLIP_SUB_FUN_1() {
    if (hit(3)) {
        goTo(scene(2), "a3");
        return;
    }
    ClipPtr s = scene(2);
    goTo(s, "a1");
    L.ARM(s->child("clickmc"), "Z_2_CLIP_CLICK", [this](const MouseEvent& e) { Z_2_CLIP_CLICK(e); });
}

void Level2A1::Z_2_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(2);
    if (!s) return;
    setHit(3);
    L.DISARM(s->child("clickmc"), "Z_2_CLIP_CLICK");
    s->gotoAndPlay("a2");
}

void Level2A1::Z_2_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level2A1::Z_2_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(2), "a3");
    offer(2, {3});
}

// ============================================================================ zoom 3: the magnet panel

void Level2A1::Z_3_FUN() {
    bindHotspot(3, {{"a1", &Level2A1::Z_3_CLIP_FUN_1},
                    {"a2", &Level2A1::Z_3_CLIP_FUN_2},
                    {"a3", &Level2A1::Z_3_CLIP_FUN_3}});
}

void Level2A1::Z_3_CLIP_FUN_1() { goTo(hotspot(3), hit(31) ? "a3" : "a1"); }

void Level2A1::Z_3_CLIP_FUN_3() { goTo(hotspot(3), "a3"); }

void Level2A1::Z_3_CLIP_FUN_2() {
    openScene(3, {&Level2A1::Z_3_CLIP_SUB_FUN_1, &Level2A1::Z_3_CLIP_SUB_FUN_2, &Level2A1::Z_3_CLIP_SUB_FUN_3});
}

void Level2A1::Z_3_CLIP_SUB_FUN_1() { goTo(scene(3), hit(31) ? "a3" : "a1"); }  // waits for the magnet, item 6

void Level2A1::Z_3_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level2A1::Z_3_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(3), "a3");
    // The magnet serves here and at zoom 15: it leaves the strip after its second use, and
    // after its first it comes back into view for the other one.
    if (hit(30) && hit(31) && !hit(32)) {
        setHit(32);
        L.OBJECT_SPLICE_FUN(6);
    } else if (ClipPtr magnet = L.ITEM_CLIP(6)) {
        magnet->visible = true;
    }
}

// ============================================================================ zoom 4: the radio set

void Level2A1::Z_4_FUN() {
    bindHotspot(4, {{"a1", &Level2A1::Z_4_CLIP_FUN_1},
                    {"a2", &Level2A1::Z_4_CLIP_FUN_2},
                    {"a3", &Level2A1::Z_4_CLIP_FUN_3}});
}

void Level2A1::Z_4_CLIP_FUN_1() {
    if (hit(5))
        goTo(hotspot(4), "a3");
    else if (hit(4))
        goTo(hotspot(4), "a4");  // the crank in place, the wire still missing
    else
        goTo(hotspot(4), "a1");
}

void Level2A1::Z_4_CLIP_FUN_3() { goTo(hotspot(4), "a3"); }

void Level2A1::Z_4_CLIP_FUN_2() {
    openScene(4, {&Level2A1::Z_4_CLIP_SUB_FUN_1, &Level2A1::Z_4_CLIP_SUB_FUN_2, &Level2A1::Z_4_CLIP_SUB_FUN_3,
                  &Level2A1::Z_4_CLIP_SUB_FUN_4, &Level2A1::Z_4_CLIP_SUB_FUN_5});
}

void Level2A1::Z_4_CLIP_SUB_FUN_1() { goTo(scene(4), hit(4) ? "a3" : "a1"); }  // waits for the crank, item 3

void Level2A1::Z_4_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level2A1::Z_4_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(4), hit(5) ? "a5" : "a3");  // waits for the wire, item 19
}

void Level2A1::Z_4_CLIP_SUB_FUN_4() { L.DisabledFunc(); }

void Level2A1::Z_4_CLIP_SUB_FUN_5() {
    L.EnabledFunc();
    goTo(scene(4), "a5");  // the dial shows the code of zoom 10's lock
}

// ============================================================================ zoom 5: the winch

void Level2A1::Z_5_FUN() {
    bindHotspot(5, {{"a1", &Level2A1::Z_5_CLIP_FUN_1},
                    {"a2", &Level2A1::Z_5_CLIP_FUN_2},
                    {"a3", &Level2A1::Z_5_CLIP_FUN_3},
                    {"a4", &Level2A1::Z_5_CLIP_FUN_4}});
}

void Level2A1::Z_5_CLIP_FUN_1() {
    if (hit(35))
        goTo(hotspot(5), "a3");
    else if (hit(34))
        goTo(hotspot(5), "a4");
    else
        goTo(hotspot(5), "a1");
}

void Level2A1::Z_5_CLIP_FUN_3() {
    goTo(hotspot(5), "a3");
    hideTakenPicture(5, 5);
}

void Level2A1::Z_5_CLIP_FUN_4() {
    goTo(hotspot(5), "a4");
    hideTakenPicture(5, 4);
}

void Level2A1::Z_5_CLIP_FUN_2() {
    openScene(5, {&Level2A1::Z_5_CLIP_SUB_FUN_1, &Level2A1::Z_5_CLIP_SUB_FUN_2, &Level2A1::Z_5_CLIP_SUB_FUN_3,
                  &Level2A1::Z_5_CLIP_SUB_FUN_4, &Level2A1::Z_5_CLIP_SUB_FUN_5, &Level2A1::Z_5_CLIP_SUB_FUN_6});
}

void Level2A1::Z_5_CLIP_SUB_FUN_1() { goTo(scene(5), hit(34) ? "a3" : "a1"); }  // waits for the rope, item 27

void Level2A1::Z_5_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level2A1::Z_5_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    if (taken(4)) {
        goTo(scene(5), "a4");
        return;
    }
    // Taking the gear leaves the scene here: the oil cap shows the next time the zoom opens.
    goTo(scene(5), "a3");
    offer(5, {4});
}

void Level2A1::Z_5_CLIP_SUB_FUN_4() {
    L.EnabledFunc();
    goTo(scene(5), hit(35) ? "a6" : "a4");  // waits for the oil, item 21
}

void Level2A1::Z_5_CLIP_SUB_FUN_5() { L.DisabledFunc(); }

void Level2A1::Z_5_CLIP_SUB_FUN_6() {
    L.EnabledFunc();
    goTo(scene(5), "a6");
    offer(5, {5});
}

// ============================================================================ zoom 6: the safe

void Level2A1::Z_6_FUN() {
    bindHotspot(6, {{"a1", &Level2A1::Z_6_CLIP_FUN_1},
                    {"a2", &Level2A1::Z_6_CLIP_FUN_2},
                    {"a3", &Level2A1::Z_6_CLIP_FUN_3}});
}

void Level2A1::Z_6_CLIP_FUN_1() { goTo(hotspot(6), hit(8) ? "a3" : "a1"); }

void Level2A1::Z_6_CLIP_FUN_3() {
    goTo(hotspot(6), "a3");
    hideTakenPicture(6, 6);
}

void Level2A1::Z_6_CLIP_FUN_2() {
    openScene(6, {&Level2A1::Z_6_CLIP_SUB_FUN_1, &Level2A1::Z_6_CLIP_SUB_FUN_2, &Level2A1::Z_6_CLIP_SUB_FUN_3,
                  &Level2A1::Z_6_CLIP_SUB_FUN_4});
}

void Level2A1::Z_6_CLIP_SUB_FUN_1() {
    if (hit(8)) {
        goTo(scene(6), "a4");
        return;
    }
    ClipPtr s = scene(6);
    goTo(s, "a1");
    L.ARM(s->child("Click_mc"), "Z_6_CLIP_CLICK", [this](const MouseEvent& e) { Z_6_CLIP_CLICK(e); });
}

void Level2A1::Z_6_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(6);
    if (!s) return;
    // the lamps' close-up: Down now brings the safe's door back instead of closing the zoom
    L.DOWN_CLIP = s;
    L.DOWN_PRESS = true;
    L.DISARM(s->child("Click_mc"), "Z_6_CLIP_CLICK");
    goTo(s, "a2");
}

void Level2A1::Z_6_CLIP_SUB_FUN_2() {
    if (hit(8)) {
        goTo(scene(6), "a4");
        return;
    }
    ClipPtr s = scene(6);
    goTo(s, "a2");
    for (int i = 1; i <= Z6_LAMPS; ++i) {
        ClipPtr c = s->child(numbered("c", i));
        c->gotoAndStop(1);
        L.ARM(c, "CLICK_FUNCTION12", [this](const MouseEvent& e) { CLICK_FUNCTION12(e); });
    }
}

void Level2A1::Z_6_CLIP_SUB_FUN_3() {
    L.DisabledFunc();
    setHit(8);
    L.OBJECT_SPLICE_FUN(28);  // the photo has done its work
    L.DOWN_CLIP = nullptr;
    L.DOWN_PRESS = false;
}

void Level2A1::Z_6_CLIP_SUB_FUN_4() {
    goTo(scene(6), "a4");
    L.EnabledFunc();
    offer(6, {6});
}

void Level2A1::CLICK_FUNCTION12(const MouseEvent& e) {
    ClipPtr target = tapped(e);
    ClipPtr s = scene(6);
    if (!target || !s) return;
    const int i = numberInName(target->name());
    if (i < 1 || i > Z6_LAMPS) return;
    ClipPtr c = s->child(numbered("c", i));
    c->gotoAndStop(c->currentFrame() < c->totalFrames() ? c->currentFrame() + 1 : 1);
    Final_Function12();
}

void Level2A1::Final_Function12() {
    ClipPtr s = scene(6);
    if (!s || !LevelEngine::AT_LABEL(s, "a2")) return;
    for (int i = 1; i <= Z6_LAMPS; ++i)
        if (s->child(numbered("c", i))->currentFrame() != FINAL_ARR1[static_cast<std::size_t>(i)]) return;
    // The right pattern only counts once the photo has shown it.
    if (!hit(42)) return;
    L.DisabledFunc();
    L.AFTER(Z6_OPEN_DELAY_MS, [this] {
        if (ClipPtr safe = scene(6)) safe->gotoAndPlay("a3");
        L.EnabledFunc();
    });
}

// ============================================================================ zoom 7: the locker

void Level2A1::Z_7_FUN() {
    bindHotspot(7, {{"a1", &Level2A1::Z_7_CLIP_FUN_1},
                    {"a2", &Level2A1::Z_7_CLIP_FUN_2},
                    {"a3", &Level2A1::Z_7_CLIP_FUN_3}});
}

void Level2A1::Z_7_CLIP_FUN_1() { goTo(hotspot(7), hit(6) ? "a3" : "a1"); }

void Level2A1::Z_7_CLIP_FUN_3() {
    goTo(hotspot(7), "a3");
    for (int item : {7, 8, 9}) hideTakenPicture(7, item);
}

void Level2A1::Z_7_CLIP_FUN_2() {
    openScene(7, {&Level2A1::Z_7_CLIP_SUB_FUN_1, &Level2A1::Z_7_CLIP_SUB_FUN_2, &Level2A1::Z_7_CLIP_SUB_FUN_3});
}

void Level2A1::Z_7_CLIP_SUB_FUN_1() { goTo(scene(7), hit(6) ? "a3" : "a1"); }  // waits for the hook, item 26

void Level2A1::Z_7_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level2A1::Z_7_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(7), "a3");
    offer(7, {7, 8, 9});
}

// ============================================================================ zoom 8: the drawer

void Level2A1::Z_8_FUN() {
    bindHotspot(8, {{"a1", &Level2A1::Z_8_CLIP_FUN_1},
                    {"a2", &Level2A1::Z_8_CLIP_FUN_2},
                    {"a3", &Level2A1::Z_8_CLIP_FUN_3}});
}

void Level2A1::Z_8_CLIP_FUN_1() { goTo(hotspot(8), hit(7) ? "a3" : "a1"); }

void Level2A1::Z_8_CLIP_FUN_3() {
    goTo(hotspot(8), "a3");
    hideTakenPicture(8, 35);
}

void Level2A1::Z_8_CLIP_FUN_2() {
    openScene(8, {&Level2A1::Z_8_CLIP_SUB_FUN_1, &Level2A1::Z_8_CLIP_SUB_FUN_2, &Level2A1::Z_8_CLIP_SUB_FUN_3});
}

void Level2A1::Z_8_CLIP_SUB_FUN_1() {
    if (hit(7)) {
        goTo(scene(8), "a3");
        return;
    }
    ClipPtr s = scene(8);
    goTo(s, "a1");
    L.ARM(s->child("clickmc"), "Z_8_CLIP_CLICK", [this](const MouseEvent& e) { Z_8_CLIP_CLICK(e); });
}

void Level2A1::Z_8_CLIP_CLICK(const MouseEvent&) {
    ClipPtr s = scene(8);
    if (!s) return;
    setHit(7);
    L.DISARM(s->child("clickmc"), "Z_8_CLIP_CLICK");
    s->gotoAndPlay("a2");
}

void Level2A1::Z_8_CLIP_SUB_FUN_2() { L.DisabledFunc(); }

void Level2A1::Z_8_CLIP_SUB_FUN_3() {
    L.EnabledFunc();
    goTo(scene(8), "a3");
    offer(8, {35});
}

// ============================================================================ room prop m33: the statue

void Level2A1::Z_33_FUN() {
    // m33 has no scene and never opens: its own labels are its states
    bindHotspot(33, {{"a1", &Level2A1::Z_33_CLIP_FUN_1},
                     {"a2", &Level2A1::Z_33_CLIP_FUN_2},
                     {"a3", &Level2A1::Z_33_CLIP_FUN_3}});
}

void Level2A1::Z_33_CLIP_FUN_1() { goTo(hotspot(33), hit(43) ? "a3" : "a1"); }  // waits for the plug, item 16

void Level2A1::Z_33_CLIP_FUN_2() {
    L.DisabledFunc();
    L.OBJECT_SPLICE_FUN(17);  // the scroll is used up together with the plug
}

void Level2A1::Z_33_CLIP_FUN_3() {
    L.EnabledFunc();
    ClipPtr m = hotspot(33);
    goTo(m, "a3");
    if (m) L.SINGLE_OBJECT_PROC_FUN(m, {36});
}
