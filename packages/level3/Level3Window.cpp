// Level 3: the three entries of the inspection window.
//
// Each entry k is the window's frame "a<k>" with its own small scene in_<k>. All three work
// alike: "a1" waits for one item (or, with the item in place, goes straight on to "a3"), "a2"
// plays with input locked, "a3" unlocks and offers one item. Taking that item uses up the
// item that opened the entry (the engine's window check).
//
//  entry  opened by  takes at "a1"     offers at "a3"
//  1      22 POUCH   27 KNIFE (49)     23 COIN
//  2      8  BOX     26 PIN (50)       24 CARD
//  3      15 BOOK    4  CANDLE (51)    25 OIL
#include "Level3.h"

using namespace level3;
using pf::ClipPtr;

void Level3::IN_WIN_FUN(int k) {
    switch (k) {
    case 1: IN_WIN_1_FUN(); break;
    case 2: IN_WIN_2_FUN(); break;
    case 3: IN_WIN_3_FUN(); break;
    default: LevelEngine::IN_WIN_FUN(k); break;
    }
}

// ============================================================================ the shared form

// ============================================================================ entry 1, item 22

void Level3::IN_WIN_1_FUN() {
    OPEN_ENTRY(1, {[this] { IN_WIN_1_FUN_1(); }, [this] { IN_WIN_1_FUN_2(); }, [this] { IN_WIN_1_FUN_3(); }});
}

void Level3::IN_WIN_1_FUN_1() { entries.waitFor(IN_CLIP(1), F_KNIFE_IN, "a3"); }
void Level3::IN_WIN_1_FUN_2() { DisabledFunc(); }
void Level3::IN_WIN_1_FUN_3() { entries.rest(IN_CLIP(1), "a3", {23}); }

// ============================================================================ entry 2, item 8

void Level3::IN_WIN_2_FUN() {
    OPEN_ENTRY(2, {[this] { IN_WIN_2_FUN_1(); }, [this] { IN_WIN_2_FUN_2(); }, [this] { IN_WIN_2_FUN_3(); }});
}

void Level3::IN_WIN_2_FUN_1() { entries.waitFor(IN_CLIP(2), F_PIN_IN, "a3"); }
void Level3::IN_WIN_2_FUN_2() { DisabledFunc(); }
void Level3::IN_WIN_2_FUN_3() { entries.rest(IN_CLIP(2), "a3", {24}); }

// ============================================================================ entry 3, item 15

void Level3::IN_WIN_3_FUN() {
    OPEN_ENTRY(3, {[this] { IN_WIN_3_FUN_1(); }, [this] { IN_WIN_3_FUN_2(); }, [this] { IN_WIN_3_FUN_3(); }});
}

void Level3::IN_WIN_3_FUN_1() { entries.waitFor(IN_CLIP(3), F_CANDLE_IN, "a3"); }
void Level3::IN_WIN_3_FUN_2() { DisabledFunc(); }
void Level3::IN_WIN_3_FUN_3() { entries.rest(IN_CLIP(3), "a3", {25}); }
