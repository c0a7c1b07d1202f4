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
#include "Level4.h"

using namespace level4;
using pf::ClipPtr;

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

// ============================================================================ the shared forms

void Level4::tapEntryClick(int k, const char* clickKey) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    DISARM(in->findChild("clickmc"), clickKey);
    in->gotoAndStop("a2");
}

// ============================================================================ entry 1, item 4

void Level4::IN_WIN_1_FUN() {
    OPEN_ENTRY(1, {[this] { IN_WIN_1_FUN_1(); }, [this] { IN_WIN_1_FUN_2(); }});
}

void Level4::IN_WIN_1_FUN_1() { entries.waitForTap(IN_CLIP(1), "a1", F_ENTRY1_TAPPED, "a2", "Z_IN_WIN_CLIP_CLICK_1", [this] { Z_IN_WIN_CLIP_CLICK_1(); }); }
void Level4::Z_IN_WIN_CLIP_CLICK_1() { tapEntryClick(1, "Z_IN_WIN_CLIP_CLICK_1"); }

void Level4::IN_WIN_1_FUN_2() {
    ClipPtr in = IN_CLIP(1);
    if (!in) return;
    HIT_ID_ARR[F_ENTRY1_TAPPED] = 1;
    in->gotoAndStop("a2");
    SINGLE_OBJECT_PROC_FUN(in, {5});
}

// ============================================================================ entry 2, item 7

void Level4::IN_WIN_2_FUN() {
    OPEN_ENTRY(2, {[this] { IN_WIN_2_FUN_1(); }});
}

// Looking at the note is enough: zoom 14's buttons now have their clue.
void Level4::IN_WIN_2_FUN_1() {
    if (ClipPtr in = IN_CLIP(2)) in->gotoAndStop("a1");
    HIT_ID_ARR[F_NOTE_SEEN] = 1;
}

// ============================================================================ entry 3, item 8

void Level4::IN_WIN_3_FUN() {
    OPEN_ENTRY(3, {[this] { IN_WIN_3_FUN_1(); }, [this] { IN_WIN_3_FUN_2(); }});
}

void Level4::IN_WIN_3_FUN_1() { entries.waitForTap(IN_CLIP(3), "a1", F_ENTRY3_TAPPED, "a2", "Z_IN_WIN_CLIP_CLICK_3", [this] { Z_IN_WIN_CLIP_CLICK_3(); }); }
void Level4::Z_IN_WIN_CLIP_CLICK_3() { tapEntryClick(3, "Z_IN_WIN_CLIP_CLICK_3"); }

void Level4::IN_WIN_3_FUN_2() {
    ClipPtr in = IN_CLIP(3);
    if (!in) return;
    HIT_ID_ARR[F_ENTRY3_TAPPED] = 1;
    in->gotoAndStop("a2");
    SINGLE_OBJECT_PROC_FUN(in, {11});
}

// ============================================================================ entry 4, item 13

void Level4::IN_WIN_4_FUN() {
    OPEN_ENTRY(4, {[this] { IN_WIN_4_FUN_1(); }, [this] { IN_WIN_4_FUN_2(); }, [this] { IN_WIN_4_FUN_3(); }});
}

void Level4::IN_WIN_4_FUN_1() { entries.waitFor(IN_CLIP(4), F_KEY_IN_ENTRY4, "a3"); }

void Level4::IN_WIN_4_FUN_2() {
    HIT_ID_ARR[F_KEY_IN_ENTRY4] = 1;
    DisabledFunc();
}

void Level4::IN_WIN_4_FUN_3() { entries.rest(IN_CLIP(4), "a3", {12}); }

// ============================================================================ entry 5, item 10

void Level4::IN_WIN_5_FUN() {
    OPEN_ENTRY(5, {[this] { IN_WIN_5_FUN_1(); }, [this] { IN_WIN_5_FUN_2(); }, [this] { IN_WIN_5_FUN_3(); }});
}

void Level4::IN_WIN_5_FUN_1() { entries.waitFor(IN_CLIP(5), F_COIN_IN_ENTRY5, "a3"); }

void Level4::IN_WIN_5_FUN_2() {
    DisabledFunc();
    HIT_ID_ARR[F_COIN_IN_ENTRY5] = 1;
}

void Level4::IN_WIN_5_FUN_3() { entries.rest(IN_CLIP(5), "a3", {19}); }

// ============================================================================ entry 6, item 20

void Level4::IN_WIN_6_FUN() {
    OPEN_ENTRY(6, {[this] { IN_WIN_6_FUN_1(); }, [this] { IN_WIN_6_FUN_2(); }});
}

void Level4::IN_WIN_6_FUN_1() { entries.waitForTap(IN_CLIP(6), "a1", F_ENTRY6_TAPPED, "a2", "Z_IN_WIN_CLIP_CLICK_6", [this] { Z_IN_WIN_CLIP_CLICK_6(); }); }
void Level4::Z_IN_WIN_CLIP_CLICK_6() { tapEntryClick(6, "Z_IN_WIN_CLIP_CLICK_6"); }

// The map unfolded: zoom 23's dial now has its clue.
void Level4::IN_WIN_6_FUN_2() {
    if (ClipPtr in = IN_CLIP(6)) in->gotoAndStop("a2");
    HIT_ID_ARR[F_ENTRY6_TAPPED] = 1;
}
