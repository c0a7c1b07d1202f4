// Level 1: the four entries of the inspection window.
//
// Each entry k is the window's frame "a<k>" with its own small scene in_<k>. Its resting
// labels take their state from the hit flags (a resting label whose step is done goes straight
// on to the next), its animation labels lock input and the resting label after them unlocks.
#include "Level1.h"

using namespace level1;

using pf::ClipPtr;

void Level1::IN_WIN_FUN(int k) {
    switch (k) {
    case 1: IN_WIN_1_FUN(); break;
    case 2: IN_WIN_2_FUN(); break;
    case 3: IN_WIN_3_FUN(); break;
    case 4: IN_WIN_4_FUN(); break;
    default: LevelEngine::IN_WIN_FUN(k); break;
    }
}

// ============================================================================ entry 1, item 20

void Level1::IN_WIN_1_FUN() {
    OPEN_ENTRY(1, {[this] { IN_WIN_1_FUN_1(); }, [this] { IN_WIN_1_FUN_2(); },
                   [this] { IN_WIN_1_FUN_3(); }});
}

void Level1::IN_WIN_1_FUN_1() {
    entries.waitFor(IN_CLIP(1), F_ENTRY1_ITEM, "a3", "a1");  // waits for item 4
}

void Level1::IN_WIN_1_FUN_2() { DisabledFunc(); }

void Level1::IN_WIN_1_FUN_3() { entries.rest(IN_CLIP(1), "a3", {35}); }

// ============================================================================ entry 2, item 5

void Level1::IN_WIN_2_FUN() {
    OPEN_ENTRY(2, {[this] { IN_WIN_2_FUN_1(); }, [this] { IN_WIN_2_FUN_2(); },
                   [this] { IN_WIN_2_FUN_3(); }});
}

void Level1::IN_WIN_2_FUN_1() {
    entries.waitForTap(IN_CLIP(2), "a1", F_ENTRY2_TAPPED, "a3", "Z_IN_2_CLIP_CLICK", [this] { Z_IN_2_CLIP_CLICK(); });
}

void Level1::Z_IN_2_CLIP_CLICK() { entries.tapPlays(IN_CLIP(2), F_ENTRY2_TAPPED, "Z_IN_2_CLIP_CLICK", "a2"); }

void Level1::IN_WIN_2_FUN_2() { DisabledFunc(); }

void Level1::IN_WIN_2_FUN_3() { entries.rest(IN_CLIP(2), "a3", {34}); }

// ============================================================================ entry 3, item 31

void Level1::IN_WIN_3_FUN() {
    OPEN_ENTRY(3, {[this] { IN_WIN_3_FUN_1(); }, [this] { IN_WIN_3_FUN_2(); },
                   [this] { IN_WIN_3_FUN_3(); }, [this] { IN_WIN_3_FUN_4(); }, [this] { IN_WIN_3_FUN_5(); },
              [this] { IN_WIN_3_FUN_6(); }, [this] { IN_WIN_3_FUN_7(); }, [this] { IN_WIN_3_FUN_8(); },
              [this] { IN_WIN_3_FUN_9(); }});
}

void Level1::IN_WIN_3_FUN_1() {
    entries.waitFor(IN_CLIP(3), F_ENTRY3_ITEM, "a3", "a1");  // waits for item 11
}

void Level1::IN_WIN_3_FUN_2() { DisabledFunc(); }

void Level1::IN_WIN_3_FUN_3() {
    entries.unlock();
    entries.waitForTap(IN_CLIP(3), "a3", F_ENTRY3_TAP_1, "a5", "Z_in_3_CLIP_CLICK", [this] { Z_in_3_CLIP_CLICK(); });
}

void Level1::Z_in_3_CLIP_CLICK() { entries.tapPlays(IN_CLIP(3), F_ENTRY3_TAP_1, "Z_in_3_CLIP_CLICK", "a4"); }

void Level1::IN_WIN_3_FUN_4() { DisabledFunc(); }

void Level1::IN_WIN_3_FUN_5() {
    entries.unlock();
    entries.waitForTap(IN_CLIP(3), "a5", F_ENTRY3_TAP_2, "a7", "Z_in_3_CLIP_CLICK1", [this] { Z_in_3_CLIP_CLICK1(); });
}

void Level1::Z_in_3_CLIP_CLICK1() { entries.tapPlays(IN_CLIP(3), F_ENTRY3_TAP_2, "Z_in_3_CLIP_CLICK1", "a6"); }

void Level1::IN_WIN_3_FUN_6() { DisabledFunc(); }

void Level1::IN_WIN_3_FUN_7() {
    entries.unlock();
    entries.waitFor(IN_CLIP(3), F_ENTRY3_ITEM_2, "a9", "a7");  // waits for item 19
}

void Level1::IN_WIN_3_FUN_8() { DisabledFunc(); }

void Level1::IN_WIN_3_FUN_9() { entries.rest(IN_CLIP(3), "a9", {29}); }

// ============================================================================ entry 4, item 7

void Level1::IN_WIN_4_FUN() {
    OPEN_ENTRY(4, {[this] { IN_WIN_4_FUN_1(); }, [this] { IN_WIN_4_FUN_2(); },
                   [this] { IN_WIN_4_FUN_3(); }});
}

void Level1::IN_WIN_4_FUN_1() {
    entries.waitFor(IN_CLIP(4), F_SWITCH_CLUE, "a3", "a1");  // waits for item 8
}

void Level1::IN_WIN_4_FUN_2() { DisabledFunc(); }

// The clue of zoom 4's dial; item 7 stays in the strip to be looked at again.
void Level1::IN_WIN_4_FUN_3() {
    IN_CLIP(4)->gotoAndStop("a3");
    EnabledFunc();
}
