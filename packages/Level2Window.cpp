// Level 2: the seven entries of the inspection window.
//
// Each entry k is the window's frame "a<k>" with its own small scene in_<k>. Its resting
// labels take their state from the hit flags (a resting label whose step is done goes straight
// on to the next), its animation labels lock input and the resting label after them unlocks.
//
//  entry  item  its scene
//  1      37    a tap (flag 44), then item 7 (flag 45); offers item 30
//  2      2     item 10 (flag 39); offers item 33
//  3      17    a tap (flag 40), which lets item 16 into the room prop m33
//  4      29    item 18 (flag 41); offers item 34
//  5      28    the clue of zoom 6's dial: showing it is enough (flag 42)
//  6      38    a tap (flag 46), then item 8 (flag 47); offers item 31
//  7      13    a tap (flag 48), then item 9 (flag 49); offers item 32
#include <functional>
#include <string>
#include <vector>

#include "Level2.h"

using pf::ClipPtr;

ClipPtr Level2::IN_CLIP(int k) const {
    return Z_IN_WIN_CLIP ? Z_IN_WIN_CLIP->findChild("in_" + std::to_string(k)) : nullptr;
}

void Level2::IN_WIN_FUN(int k) {
    switch (k) {
    case 1: IN_WIN_1_FUN(); break;
    case 2: IN_WIN_2_FUN(); break;
    case 3: IN_WIN_3_FUN(); break;
    case 4: IN_WIN_4_FUN(); break;
    case 5: IN_WIN_5_FUN(); break;
    case 6: IN_WIN_6_FUN(); break;
    case 7: IN_WIN_7_FUN(); break;
    default: LevelEngine::IN_WIN_FUN(k); break;
    }
}

namespace {

// The labels of an entry's scene, bound from the last to the first: the entry shows on its
// first label, so binding "a1" last runs its handler with every later handler in place, and
// it goes on through the states the flags have passed.
void bindEntry(Level2& level, const ClipPtr& in, const std::vector<std::function<void()>>& handlers) {
    if (!in) return;
    for (int j = static_cast<int>(handlers.size()); j >= 1; --j)
        level.BIND_LABEL(in, "a" + std::to_string(j), handlers[static_cast<std::size_t>(j - 1)]);
}

}  // namespace

// ============================================================================ the shared forms

// A tap, then a drop, then a pick-up (entries 1, 6 and 7).
//   "a1" resting: the tap made goes on to "a3", else waits for the tap on clickmc
//   "a2" the lid opens (locked)
//   "a3" resting: the item in place goes on to "a5", else waits for the item
//   "a4" the item goes in (locked)
//   "a5" resting: offers the pick-up
void Level2::tapDropEntry1(int k, int tapFlag, const char* clickKey, void (Level2::*click)()) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    if (HIT_ID_ARR[static_cast<std::size_t>(tapFlag)] == 1) {
        in->gotoAndStop("a3");
        return;
    }
    in->gotoAndStop("a1");
    ARM(in->child("clickmc"), clickKey, [this, click] { (this->*click)(); });
}

void Level2::tapDropClick(int k, int tapFlag, const char* clickKey) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    HIT_ID_ARR[static_cast<std::size_t>(tapFlag)] = 1;
    DISARM(in->findChild("clickmc"), clickKey);
    in->gotoAndPlay("a2");
}

void Level2::tapDropEntry3(int k, int dropFlag) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    EnabledFunc();
    if (HIT_ID_ARR[static_cast<std::size_t>(dropFlag)] == 1) {
        in->gotoAndStop("a5");
        return;
    }
    in->gotoAndStop("a3");  // waits for the entry's item
}

// A drop, then a pick-up (entries 2 and 4).
//   "a1" resting: the item in place goes on to "a3", else waits for the item
//   "a2" the item goes in (locked)
//   "a3" resting: offers the pick-up
void Level2::dropEntry1(int k, int dropFlag) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    if (HIT_ID_ARR[static_cast<std::size_t>(dropFlag)] == 1) {
        in->gotoAndStop("a3");
        return;
    }
    in->gotoAndStop("a1");  // waits for the entry's item
}

// The last resting label of an entry: offers its pick-up.
void Level2::dropEntry3(int k, int item) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    const std::string last = k == 2 || k == 4 ? "a3" : "a5";
    in->gotoAndStop(last);
    EnabledFunc();
    SINGLE_OBJECT_PROC_FUN(in, {item});
}

// ============================================================================ entry 1, item 37

void Level2::IN_WIN_1_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a1");
    bindEntry(*this, IN_CLIP(1),
              {[this] { IN_WIN_1_FUN_1(); }, [this] { IN_WIN_1_FUN_2(); }, [this] { IN_WIN_1_FUN_3(); },
               [this] { IN_WIN_1_FUN_4(); }, [this] { IN_WIN_1_FUN_5(); }});
}

void Level2::IN_WIN_1_FUN_1() { tapDropEntry1(1, 44, "Z_in_1_CLIP_CLICK", &Level2::Z_in_1_CLIP_CLICK); }
void Level2::Z_in_1_CLIP_CLICK() { tapDropClick(1, 44, "Z_in_1_CLIP_CLICK"); }
void Level2::IN_WIN_1_FUN_2() { DisabledFunc(); }
void Level2::IN_WIN_1_FUN_3() { tapDropEntry3(1, 45); }
void Level2::IN_WIN_1_FUN_4() { DisabledFunc(); }
void Level2::IN_WIN_1_FUN_5() { dropEntry3(1, 30); }

// ============================================================================ entry 2, item 2

void Level2::IN_WIN_2_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a2");
    bindEntry(*this, IN_CLIP(2),
              {[this] { IN_WIN_2_FUN_1(); }, [this] { IN_WIN_2_FUN_2(); }, [this] { IN_WIN_2_FUN_3(); }});
}

void Level2::IN_WIN_2_FUN_1() { dropEntry1(2, 39); }
void Level2::IN_WIN_2_FUN_2() { DisabledFunc(); }
void Level2::IN_WIN_2_FUN_3() { dropEntry3(2, 33); }

// ============================================================================ entry 3, item 17

void Level2::IN_WIN_3_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a3");
    bindEntry(*this, IN_CLIP(3),
              {[this] { IN_WIN_3_FUN_1(); }, [this] { IN_WIN_3_FUN_2(); }, [this] { IN_WIN_3_FUN_3(); }});
}

void Level2::IN_WIN_3_FUN_1() {
    ClipPtr in = IN_CLIP(3);
    if (!in) return;
    EnabledFunc();
    if (HIT_ID_ARR[40] == 1) {
        in->gotoAndStop("a3");
        return;
    }
    in->gotoAndStop("a1");
    ARM(in->child("clickmc"), "Z_in_3_CLIP_CLICK", [this] { Z_in_3_CLIP_CLICK(); });
}

void Level2::Z_in_3_CLIP_CLICK() {
    ClipPtr in = IN_CLIP(3);
    if (!in) return;
    HIT_ID_ARR[40] = 1;  // the way for item 16 at m33
    DISARM(in->findChild("clickmc"), "Z_in_3_CLIP_CLICK");
    in->gotoAndPlay("a2");
}

void Level2::IN_WIN_3_FUN_2() { DisabledFunc(); }

// Nothing to pick up: item 17 stays in the strip until item 16 is used on m33.
void Level2::IN_WIN_3_FUN_3() {
    ClipPtr in = IN_CLIP(3);
    if (!in) return;
    EnabledFunc();
    in->gotoAndStop("a3");
}

// ============================================================================ entry 4, item 29

void Level2::IN_WIN_4_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a4");
    bindEntry(*this, IN_CLIP(4),
              {[this] { IN_WIN_4_FUN_1(); }, [this] { IN_WIN_4_FUN_2(); }, [this] { IN_WIN_4_FUN_3(); }});
}

void Level2::IN_WIN_4_FUN_1() { dropEntry1(4, 41); }
void Level2::IN_WIN_4_FUN_2() { DisabledFunc(); }
void Level2::IN_WIN_4_FUN_3() { dropEntry3(4, 34); }

// ============================================================================ entry 5, item 28

void Level2::IN_WIN_5_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a5");
    bindEntry(*this, IN_CLIP(5), {[this] { IN_WIN_5_FUN_1(); }});
}

// Looking at it is enough: zoom 6's dial now has its clue.
void Level2::IN_WIN_5_FUN_1() {
    HIT_ID_ARR[42] = 1;
    if (ClipPtr in = IN_CLIP(5)) in->gotoAndStop("a1");
}

// ============================================================================ entry 6, item 38

void Level2::IN_WIN_6_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a6");
    bindEntry(*this, IN_CLIP(6),
              {[this] { IN_WIN_6_FUN_1(); }, [this] { IN_WIN_6_FUN_2(); }, [this] { IN_WIN_6_FUN_3(); },
               [this] { IN_WIN_6_FUN_4(); }, [this] { IN_WIN_6_FUN_5(); }});
}

void Level2::IN_WIN_6_FUN_1() { tapDropEntry1(6, 46, "Z_in_6_CLIP_CLICK", &Level2::Z_in_6_CLIP_CLICK); }
void Level2::Z_in_6_CLIP_CLICK() { tapDropClick(6, 46, "Z_in_6_CLIP_CLICK"); }
void Level2::IN_WIN_6_FUN_2() { DisabledFunc(); }
void Level2::IN_WIN_6_FUN_3() { tapDropEntry3(6, 47); }
void Level2::IN_WIN_6_FUN_4() { DisabledFunc(); }
void Level2::IN_WIN_6_FUN_5() { dropEntry3(6, 31); }

// ============================================================================ entry 7, item 13

void Level2::IN_WIN_7_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a7");
    bindEntry(*this, IN_CLIP(7),
              {[this] { IN_WIN_7_FUN_1(); }, [this] { IN_WIN_7_FUN_2(); }, [this] { IN_WIN_7_FUN_3(); },
               [this] { IN_WIN_7_FUN_4(); }, [this] { IN_WIN_7_FUN_5(); }});
}

void Level2::IN_WIN_7_FUN_1() { tapDropEntry1(7, 48, "Z_in_7_CLIP_CLICK", &Level2::Z_in_7_CLIP_CLICK); }
void Level2::Z_in_7_CLIP_CLICK() { tapDropClick(7, 48, "Z_in_7_CLIP_CLICK"); }
void Level2::IN_WIN_7_FUN_2() { DisabledFunc(); }
void Level2::IN_WIN_7_FUN_3() { tapDropEntry3(7, 49); }
void Level2::IN_WIN_7_FUN_4() { DisabledFunc(); }
void Level2::IN_WIN_7_FUN_5() { dropEntry3(7, 32); }
