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
#include <functional>
#include <string>
#include <vector>

#include "Level3.h"

using pf::ClipPtr;

ClipPtr Level3::IN_CLIP(int k) const {
    return Z_IN_WIN_CLIP ? Z_IN_WIN_CLIP->findChild("in_" + std::to_string(k)) : nullptr;
}

void Level3::IN_WIN_FUN(int k) {
    switch (k) {
    case 1: IN_WIN_1_FUN(); break;
    case 2: IN_WIN_2_FUN(); break;
    case 3: IN_WIN_3_FUN(); break;
    default: LevelEngine::IN_WIN_FUN(k); break;
    }
}

namespace {

// The labels of an entry's scene, bound from the last to the first: the entry shows on its
// first label, so binding "a1" last runs its handler with every later handler in place, and
// it goes on through the states the flags have passed.
void bindEntry(Level3& level, const ClipPtr& in, const std::vector<std::function<void()>>& handlers) {
    if (!in) return;
    for (int j = static_cast<int>(handlers.size()); j >= 1; --j)
        level.BIND_LABEL(in, "a" + std::to_string(j), handlers[static_cast<std::size_t>(j - 1)]);
}

}  // namespace

// ============================================================================ the shared form

// "a1" resting: the item in place goes on to "a3", else stops and waits for the item.
void Level3::entryRest(int k, int dropFlag) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    if (HIT_ID_ARR[static_cast<std::size_t>(dropFlag)] == 1) {
        in->gotoAndStop("a3");
        return;
    }
    in->gotoAndStop("a1");  // waits for the entry's item
}

// "a3" resting: stops, unlocks input and offers the pick-up (hidden once taken).
void Level3::entryOffer(int k, int item) {
    ClipPtr in = IN_CLIP(k);
    if (!in) return;
    in->gotoAndStop("a3");
    EnabledFunc();
    SINGLE_OBJECT_PROC_FUN(in, {item});
}

// ============================================================================ entry 1, item 22

void Level3::IN_WIN_1_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a1");
    bindEntry(*this, IN_CLIP(1),
              {[this] { IN_WIN_1_FUN_1(); }, [this] { IN_WIN_1_FUN_2(); }, [this] { IN_WIN_1_FUN_3(); }});
}

void Level3::IN_WIN_1_FUN_1() { entryRest(1, 49); }
void Level3::IN_WIN_1_FUN_2() { DisabledFunc(); }
void Level3::IN_WIN_1_FUN_3() { entryOffer(1, 23); }

// ============================================================================ entry 2, item 8

void Level3::IN_WIN_2_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a2");
    bindEntry(*this, IN_CLIP(2),
              {[this] { IN_WIN_2_FUN_1(); }, [this] { IN_WIN_2_FUN_2(); }, [this] { IN_WIN_2_FUN_3(); }});
}

void Level3::IN_WIN_2_FUN_1() { entryRest(2, 50); }
void Level3::IN_WIN_2_FUN_2() { DisabledFunc(); }
void Level3::IN_WIN_2_FUN_3() { entryOffer(2, 24); }

// ============================================================================ entry 3, item 15

void Level3::IN_WIN_3_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a3");
    bindEntry(*this, IN_CLIP(3),
              {[this] { IN_WIN_3_FUN_1(); }, [this] { IN_WIN_3_FUN_2(); }, [this] { IN_WIN_3_FUN_3(); }});
}

void Level3::IN_WIN_3_FUN_1() { entryRest(3, 51); }
void Level3::IN_WIN_3_FUN_2() { DisabledFunc(); }
void Level3::IN_WIN_3_FUN_3() { entryOffer(3, 25); }
