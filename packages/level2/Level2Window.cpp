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
#include "Level2.h"

using namespace level2;
using pf::ClipPtr;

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

// ============================================================================ entry 1, item 37

void Level2::IN_WIN_1_FUN() {
    OPEN_ENTRY(1, {[this] { IN_WIN_1_FUN_1(); }, [this] { IN_WIN_1_FUN_2(); }, [this] { IN_WIN_1_FUN_3(); },
                   [this] { IN_WIN_1_FUN_4(); }, [this] { IN_WIN_1_FUN_5(); }});
}

void Level2::IN_WIN_1_FUN_1() { entries.waitForTap(IN_CLIP(1), "a1", F_ENTRY1_TAPPED, "a3", "Z_in_1_CLIP_CLICK", [this] { Z_in_1_CLIP_CLICK(); }); }
void Level2::Z_in_1_CLIP_CLICK() { entries.tapPlays(IN_CLIP(1), F_ENTRY1_TAPPED, "Z_in_1_CLIP_CLICK"); }
void Level2::IN_WIN_1_FUN_2() { DisabledFunc(); }
void Level2::IN_WIN_1_FUN_3() {
    entries.unlock();
    entries.waitFor(IN_CLIP(1), F_TOKEN_IN, "a5", "a3");
}
void Level2::IN_WIN_1_FUN_4() { DisabledFunc(); }
void Level2::IN_WIN_1_FUN_5() { entries.rest(IN_CLIP(1), "a5", {30}); }

// ============================================================================ entry 2, item 2

void Level2::IN_WIN_2_FUN() {
    OPEN_ENTRY(2, {[this] { IN_WIN_2_FUN_1(); }, [this] { IN_WIN_2_FUN_2(); }, [this] { IN_WIN_2_FUN_3(); }});
}

void Level2::IN_WIN_2_FUN_1() { entries.waitFor(IN_CLIP(2), F_KEY_IN, "a3"); }
void Level2::IN_WIN_2_FUN_2() { DisabledFunc(); }
void Level2::IN_WIN_2_FUN_3() { entries.rest(IN_CLIP(2), "a3", {33}); }

// ============================================================================ entry 3, item 17

void Level2::IN_WIN_3_FUN() {
    OPEN_ENTRY(3, {[this] { IN_WIN_3_FUN_1(); }, [this] { IN_WIN_3_FUN_2(); }, [this] { IN_WIN_3_FUN_3(); }});
}

void Level2::IN_WIN_3_FUN_1() {
    ClipPtr in = IN_CLIP(3);
    if (!in) return;
    EnabledFunc();
    if (HIT_ID_ARR[F_ENTRY3_TAPPED] == 1) {
        in->gotoAndStop("a3");
        return;
    }
    in->gotoAndStop("a1");
    ARM(in->child("clickmc"), "Z_in_3_CLIP_CLICK", [this] { Z_in_3_CLIP_CLICK(); });
}

void Level2::Z_in_3_CLIP_CLICK() {
    ClipPtr in = IN_CLIP(3);
    if (!in) return;
    HIT_ID_ARR[F_ENTRY3_TAPPED] = 1;  // the way for item 16 at m33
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
    OPEN_ENTRY(4, {[this] { IN_WIN_4_FUN_1(); }, [this] { IN_WIN_4_FUN_2(); }, [this] { IN_WIN_4_FUN_3(); }});
}

void Level2::IN_WIN_4_FUN_1() { entries.waitFor(IN_CLIP(4), F_DRIVER_IN, "a3"); }
void Level2::IN_WIN_4_FUN_2() { DisabledFunc(); }
void Level2::IN_WIN_4_FUN_3() { entries.rest(IN_CLIP(4), "a3", {34}); }

// ============================================================================ entry 5, item 28

void Level2::IN_WIN_5_FUN() {
    OPEN_ENTRY(5, {[this] { IN_WIN_5_FUN_1(); }});
}

// Looking at it is enough: zoom 6's dial now has its clue.
void Level2::IN_WIN_5_FUN_1() {
    HIT_ID_ARR[F_ENTRY5_SEEN] = 1;
    if (ClipPtr in = IN_CLIP(5)) in->gotoAndStop("a1");
}

// ============================================================================ entry 6, item 38

void Level2::IN_WIN_6_FUN() {
    OPEN_ENTRY(6, {[this] { IN_WIN_6_FUN_1(); }, [this] { IN_WIN_6_FUN_2(); }, [this] { IN_WIN_6_FUN_3(); },
                   [this] { IN_WIN_6_FUN_4(); }, [this] { IN_WIN_6_FUN_5(); }});
}

void Level2::IN_WIN_6_FUN_1() { entries.waitForTap(IN_CLIP(6), "a1", F_ENTRY6_TAPPED, "a3", "Z_in_6_CLIP_CLICK", [this] { Z_in_6_CLIP_CLICK(); }); }
void Level2::Z_in_6_CLIP_CLICK() { entries.tapPlays(IN_CLIP(6), F_ENTRY6_TAPPED, "Z_in_6_CLIP_CLICK"); }
void Level2::IN_WIN_6_FUN_2() { DisabledFunc(); }
void Level2::IN_WIN_6_FUN_3() {
    entries.unlock();
    entries.waitFor(IN_CLIP(6), F_WEDGE_IN, "a5", "a3");
}
void Level2::IN_WIN_6_FUN_4() { DisabledFunc(); }
void Level2::IN_WIN_6_FUN_5() { entries.rest(IN_CLIP(6), "a5", {31}); }

// ============================================================================ entry 7, item 13

void Level2::IN_WIN_7_FUN() {
    OPEN_ENTRY(7, {[this] { IN_WIN_7_FUN_1(); }, [this] { IN_WIN_7_FUN_2(); }, [this] { IN_WIN_7_FUN_3(); },
                   [this] { IN_WIN_7_FUN_4(); }, [this] { IN_WIN_7_FUN_5(); }});
}

void Level2::IN_WIN_7_FUN_1() { entries.waitForTap(IN_CLIP(7), "a1", F_ENTRY7_TAPPED, "a3", "Z_in_7_CLIP_CLICK", [this] { Z_in_7_CLIP_CLICK(); }); }
void Level2::Z_in_7_CLIP_CLICK() { entries.tapPlays(IN_CLIP(7), F_ENTRY7_TAPPED, "Z_in_7_CLIP_CLICK"); }
void Level2::IN_WIN_7_FUN_2() { DisabledFunc(); }
void Level2::IN_WIN_7_FUN_3() {
    entries.unlock();
    entries.waitFor(IN_CLIP(7), F_PIN_IN, "a5", "a3");
}
void Level2::IN_WIN_7_FUN_4() { DisabledFunc(); }
void Level2::IN_WIN_7_FUN_5() { entries.rest(IN_CLIP(7), "a5", {32}); }
