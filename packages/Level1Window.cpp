// Level 1: the four entries of the inspection window.
//
// Each entry k is the window's frame "a<k>" with its own small scene in_<k>. Its resting
// labels take their state from the hit flags (a resting label whose step is done goes straight
// on to the next), its animation labels lock input and the resting label after them unlocks.
#include <functional>
#include <string>
#include <vector>

#include "Level1.h"

using pf::ClipPtr;

ClipPtr Level1::IN_CLIP(int k) const {
    return Z_IN_WIN_CLIP ? Z_IN_WIN_CLIP->findChild("in_" + std::to_string(k)) : nullptr;
}

void Level1::IN_WIN_FUN(int k) {
    switch (k) {
    case 1: IN_WIN_1_FUN(); break;
    case 2: IN_WIN_2_FUN(); break;
    case 3: IN_WIN_3_FUN(); break;
    case 4: IN_WIN_4_FUN(); break;
    default: LevelEngine::IN_WIN_FUN(k); break;
    }
}

namespace {

// The labels of an entry's scene, bound from the last to the first: the entry shows on its
// first label, so binding "a1" last runs its handler with every later handler in place, and
// it goes on through the states the flags have passed.
template <typename Level, typename... Fns>
void bindEntry(Level& level, const ClipPtr& in, Fns... fns) {
    std::vector<std::function<void()>> handlers{fns...};
    for (int j = static_cast<int>(handlers.size()); j >= 1; --j)
        level.BIND_LABEL(in, "a" + std::to_string(j), handlers[static_cast<std::size_t>(j - 1)]);
}

}  // namespace

// ============================================================================ entry 1, item 20

void Level1::IN_WIN_1_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a1");
    bindEntry(*this, IN_CLIP(1), [this] { IN_WIN_1_FUN_1(); }, [this] { IN_WIN_1_FUN_2(); },
              [this] { IN_WIN_1_FUN_3(); });
}

void Level1::IN_WIN_1_FUN_1() {
    ClipPtr in = IN_CLIP(1);
    if (HIT_ID_ARR[31] == 1) {
        in->gotoAndStop("a3");
        return;
    }
    in->gotoAndStop("a1");  // waits for item 4
}

void Level1::IN_WIN_1_FUN_2() { DisabledFunc(); }

void Level1::IN_WIN_1_FUN_3() {
    ClipPtr in = IN_CLIP(1);
    in->gotoAndStop("a3");
    EnabledFunc();
    SINGLE_OBJECT_PROC_FUN(in, {35});
}

// ============================================================================ entry 2, item 5

void Level1::IN_WIN_2_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a2");
    bindEntry(*this, IN_CLIP(2), [this] { IN_WIN_2_FUN_1(); }, [this] { IN_WIN_2_FUN_2(); },
              [this] { IN_WIN_2_FUN_3(); });
}

void Level1::IN_WIN_2_FUN_1() {
    ClipPtr in = IN_CLIP(2);
    if (HIT_ID_ARR[61] == 1) {
        in->gotoAndStop("a3");
        return;
    }
    in->gotoAndStop("a1");
    ARM(in->child("clickmc"), "Z_IN_2_CLIP_CLICK", [this] { Z_IN_2_CLIP_CLICK(); });
}

void Level1::Z_IN_2_CLIP_CLICK() {
    ClipPtr in = IN_CLIP(2);
    if (!in) return;
    HIT_ID_ARR[61] = 1;
    DISARM(in->findChild("clickmc"), "Z_IN_2_CLIP_CLICK");
    in->gotoAndPlay("a2");
}

void Level1::IN_WIN_2_FUN_2() { DisabledFunc(); }

void Level1::IN_WIN_2_FUN_3() {
    ClipPtr in = IN_CLIP(2);
    in->gotoAndStop("a3");
    EnabledFunc();
    SINGLE_OBJECT_PROC_FUN(in, {34});
}

// ============================================================================ entry 3, item 31

void Level1::IN_WIN_3_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a3");
    bindEntry(*this, IN_CLIP(3), [this] { IN_WIN_3_FUN_1(); }, [this] { IN_WIN_3_FUN_2(); },
              [this] { IN_WIN_3_FUN_3(); }, [this] { IN_WIN_3_FUN_4(); }, [this] { IN_WIN_3_FUN_5(); },
              [this] { IN_WIN_3_FUN_6(); }, [this] { IN_WIN_3_FUN_7(); }, [this] { IN_WIN_3_FUN_8(); },
              [this] { IN_WIN_3_FUN_9(); });
}

void Level1::IN_WIN_3_FUN_1() {
    ClipPtr in = IN_CLIP(3);
    if (HIT_ID_ARR[62] == 1) {
        in->gotoAndStop("a3");
        return;
    }
    in->gotoAndStop("a1");  // waits for item 11
}

void Level1::IN_WIN_3_FUN_2() { DisabledFunc(); }

void Level1::IN_WIN_3_FUN_3() {
    ClipPtr in = IN_CLIP(3);
    EnabledFunc();
    if (HIT_ID_ARR[63] == 1) {
        in->gotoAndStop("a5");
        return;
    }
    in->gotoAndStop("a3");
    ARM(in->child("clickmc"), "Z_in_3_CLIP_CLICK", [this] { Z_in_3_CLIP_CLICK(); });
}

void Level1::Z_in_3_CLIP_CLICK() {
    ClipPtr in = IN_CLIP(3);
    if (!in) return;
    HIT_ID_ARR[63] = 1;
    DISARM(in->findChild("clickmc"), "Z_in_3_CLIP_CLICK");
    in->gotoAndPlay("a4");
}

void Level1::IN_WIN_3_FUN_4() { DisabledFunc(); }

void Level1::IN_WIN_3_FUN_5() {
    ClipPtr in = IN_CLIP(3);
    EnabledFunc();
    if (HIT_ID_ARR[64] == 1) {
        in->gotoAndStop("a7");
        return;
    }
    in->gotoAndStop("a5");
    ARM(in->child("clickmc"), "Z_in_3_CLIP_CLICK1", [this] { Z_in_3_CLIP_CLICK1(); });
}

void Level1::Z_in_3_CLIP_CLICK1() {
    ClipPtr in = IN_CLIP(3);
    if (!in) return;
    HIT_ID_ARR[64] = 1;
    DISARM(in->findChild("clickmc"), "Z_in_3_CLIP_CLICK1");
    in->gotoAndPlay("a6");
}

void Level1::IN_WIN_3_FUN_6() { DisabledFunc(); }

void Level1::IN_WIN_3_FUN_7() {
    ClipPtr in = IN_CLIP(3);
    EnabledFunc();
    if (HIT_ID_ARR[65] == 1) {
        in->gotoAndStop("a9");
        return;
    }
    in->gotoAndStop("a7");  // waits for item 19
}

void Level1::IN_WIN_3_FUN_8() { DisabledFunc(); }

void Level1::IN_WIN_3_FUN_9() {
    ClipPtr in = IN_CLIP(3);
    in->gotoAndStop("a9");
    EnabledFunc();
    SINGLE_OBJECT_PROC_FUN(in, {29});
}

// ============================================================================ entry 4, item 7

void Level1::IN_WIN_4_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a4");
    bindEntry(*this, IN_CLIP(4), [this] { IN_WIN_4_FUN_1(); }, [this] { IN_WIN_4_FUN_2(); },
              [this] { IN_WIN_4_FUN_3(); });
}

void Level1::IN_WIN_4_FUN_1() {
    ClipPtr in = IN_CLIP(4);
    if (HIT_ID_ARR[66] == 1) {
        in->gotoAndStop("a3");
        return;
    }
    in->gotoAndStop("a1");  // waits for item 8
}

void Level1::IN_WIN_4_FUN_2() { DisabledFunc(); }

// The clue of zoom 4's dial; item 7 stays in the strip to be looked at again.
void Level1::IN_WIN_4_FUN_3() {
    IN_CLIP(4)->gotoAndStop("a3");
    EnabledFunc();
}
