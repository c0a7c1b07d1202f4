// Level 4: the six entries of the inspection window.
//
// Each entry k is the window's frame "a<k>" with its own small scene in_<k>. Its resting
// labels take their state from the hit flags (a resting label whose step is done goes straight
// on), its animation label locks input and the resting label after it unlocks.
//
//  entry  item  its scene
//  1      4     a tap opens the book (flag 13); offers item 5
//  2      7     the note: showing it is the clue of zoom 14's buttons (flag 18)
//  3      8     a tap opens the box (flag 20); offers item 11
//  4      13    item 11 opens the chest (flag 21); offers item 12
//  5      10    item 18 opens the purse (flag 31); offers item 19
//  6      20    a tap unfolds the map: the clue of zoom 23's dial (flag 34)
#include <functional>
#include <string>
#include <vector>

#include "Level4.h"

using pf::ClipPtr;

ClipPtr Level4::IN_CLIP(int k) const {
    return Z_IN_WIN_CLIP ? Z_IN_WIN_CLIP->findChild("in_" + std::to_string(k)) : nullptr;
}

void Level4::IN_WIN_FUN(int k) {
    switch (k) {
    case 1: IN_WIN_1_FUN(); break;
    case 2: IN_WIN_2_FUN(); break;
    case 3: IN_WIN_3_FUN(); break;
    case 4: IN_WIN_4_FUN(); break;
    case 5: IN_WIN_5_FUN(); break;
    case 6: IN_WIN_6_FUN(); break;
    default: LevelEngine::IN_WIN_FUN(k); break;
    }
}

namespace {

// The labels of an entry's scene, bound from the last to the first: the entry shows on its
// first label, so binding "a1" last runs its handler with every later handler in place, and
// it goes on through the states the flags have passed.
void bindEntry(Level4& level, const ClipPtr& in, const std::vector<std::function<void()>>& handlers) {
    if (!in) return;
    for (int j = static_cast<int>(handlers.size()); j >= 1; --j)
        level.BIND_LABEL(in, "a" + std::to_string(j), handlers[static_cast<std::size_t>(j - 1)]);
}

}  // namespace

// ============================================================================ the shared forms

// A tap opens the entry (entries 1, 3 and 6).
//   "a1" resting: the tap made goes on to "a2", else waits for the tap on clickmc
//   "a2" resting: opened (the level sets the flag and offers what lies inside)
void Level4::tapEntry1(int k, int tapFlag, const char* clickKey, void (Level4::*click)()) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    if (HIT_ID_ARR[static_cast<std::size_t>(tapFlag)] == 1) {
        in->gotoAndStop("a2");
        return;
    }
    in->gotoAndStop("a1");
    ARM(in->child("clickmc"), clickKey, [this, click] { (this->*click)(); });
}

void Level4::tapEntryClick(int k, const char* clickKey) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    DISARM(in->findChild("clickmc"), clickKey);
    in->gotoAndStop("a2");
}

// An item dropped in opens the entry (entries 4 and 5).
//   "a1" resting: the item in goes on to "a3", else waits for the item
//   "a2" the item goes in (locked)
//   "a3" resting: offers the pick-up
void Level4::dropEntry1(int k, int dropFlag) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    if (HIT_ID_ARR[static_cast<std::size_t>(dropFlag)] == 1) {
        in->gotoAndStop("a3");
        return;
    }
    in->gotoAndStop("a1");  // waits for the entry's item
}

void Level4::dropEntry3(int k, int item) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    in->gotoAndStop("a3");
    EnabledFunc();
    SINGLE_OBJECT_PROC_FUN(in, {item});
}

// ============================================================================ entry 1, item 4

void Level4::IN_WIN_1_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a1");
    bindEntry(*this, IN_CLIP(1), {[this] { IN_WIN_1_FUN_1(); }, [this] { IN_WIN_1_FUN_2(); }});
}

void Level4::IN_WIN_1_FUN_1() { tapEntry1(1, 13, "Z_IN_WIN_CLIP_CLICK_1", &Level4::Z_IN_WIN_CLIP_CLICK_1); }
void Level4::Z_IN_WIN_CLIP_CLICK_1() { tapEntryClick(1, "Z_IN_WIN_CLIP_CLICK_1"); }

void Level4::IN_WIN_1_FUN_2() {
    ClipPtr in = IN_CLIP(1);
    if (!in) return;
    HIT_ID_ARR[13] = 1;
    in->gotoAndStop("a2");
    SINGLE_OBJECT_PROC_FUN(in, {5});
}

// ============================================================================ entry 2, item 7

void Level4::IN_WIN_2_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a2");
    bindEntry(*this, IN_CLIP(2), {[this] { IN_WIN_2_FUN_1(); }});
}

// Looking at the note is enough: zoom 14's buttons now have their clue.
void Level4::IN_WIN_2_FUN_1() {
    if (ClipPtr in = IN_CLIP(2)) in->gotoAndStop("a1");
    HIT_ID_ARR[18] = 1;
}

// ============================================================================ entry 3, item 8

void Level4::IN_WIN_3_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a3");
    bindEntry(*this, IN_CLIP(3), {[this] { IN_WIN_3_FUN_1(); }, [this] { IN_WIN_3_FUN_2(); }});
}

void Level4::IN_WIN_3_FUN_1() { tapEntry1(3, 20, "Z_IN_WIN_CLIP_CLICK_3", &Level4::Z_IN_WIN_CLIP_CLICK_3); }
void Level4::Z_IN_WIN_CLIP_CLICK_3() { tapEntryClick(3, "Z_IN_WIN_CLIP_CLICK_3"); }

void Level4::IN_WIN_3_FUN_2() {
    ClipPtr in = IN_CLIP(3);
    if (!in) return;
    HIT_ID_ARR[20] = 1;
    in->gotoAndStop("a2");
    SINGLE_OBJECT_PROC_FUN(in, {11});
}

// ============================================================================ entry 4, item 13

void Level4::IN_WIN_4_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a4");
    bindEntry(*this, IN_CLIP(4),
              {[this] { IN_WIN_4_FUN_1(); }, [this] { IN_WIN_4_FUN_2(); }, [this] { IN_WIN_4_FUN_3(); }});
}

void Level4::IN_WIN_4_FUN_1() { dropEntry1(4, 21); }

void Level4::IN_WIN_4_FUN_2() {
    HIT_ID_ARR[21] = 1;
    DisabledFunc();
}

void Level4::IN_WIN_4_FUN_3() { dropEntry3(4, 12); }

// ============================================================================ entry 5, item 10

void Level4::IN_WIN_5_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a5");
    bindEntry(*this, IN_CLIP(5),
              {[this] { IN_WIN_5_FUN_1(); }, [this] { IN_WIN_5_FUN_2(); }, [this] { IN_WIN_5_FUN_3(); }});
}

void Level4::IN_WIN_5_FUN_1() { dropEntry1(5, 31); }

void Level4::IN_WIN_5_FUN_2() {
    DisabledFunc();
    HIT_ID_ARR[31] = 1;
}

void Level4::IN_WIN_5_FUN_3() { dropEntry3(5, 19); }

// ============================================================================ entry 6, item 20

void Level4::IN_WIN_6_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a6");
    bindEntry(*this, IN_CLIP(6), {[this] { IN_WIN_6_FUN_1(); }, [this] { IN_WIN_6_FUN_2(); }});
}

void Level4::IN_WIN_6_FUN_1() { tapEntry1(6, 34, "Z_IN_WIN_CLIP_CLICK_6", &Level4::Z_IN_WIN_CLIP_CLICK_6); }
void Level4::Z_IN_WIN_CLIP_CLICK_6() { tapEntryClick(6, "Z_IN_WIN_CLIP_CLICK_6"); }

// The map unfolded: zoom 23's dial now has its clue.
void Level4::IN_WIN_6_FUN_2() {
    if (ClipPtr in = IN_CLIP(6)) in->gotoAndStop("a2");
    HIT_ID_ARR[34] = 1;
}
