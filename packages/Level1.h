#pragma once
// Level 1: the first level's content on the level engine, for the stage clip MainGameMc1.
//
// This class holds the level's starting tables (DATA), the room-view hooks, the four
// inspection-window entries and the clip references of its hotspots. The zoom scenes of each
// room view live in their own classes (Level1A1 .. Level1A4), members of the level, which
// reach the level's tables and engine calls through their reference to it.

#include <cstdint>
#include <vector>

#include "Clip.h"
#include "LevelEngine.h"
#include "Level1A1.h"
#include "Level1A2.h"
#include "Level1A3.h"
#include "Level1A4.h"

// The glow that marks a selected tile in the swap puzzles of zooms 6 and 13.
struct GlowFilter {
    std::uint32_t color = 0xFFFFFF;
    double alpha = 1;
    double blurX = 5, blurY = 5;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    void apply(const pf::ClipPtr& clip) const {
        if (clip) clip->setGlow(true);
    }
    void remove(const pf::ClipPtr& clip) const {
        if (clip) clip->setGlow(false);
    }
};

class Level1 : public LevelEngine {
public:
    Level1(MainClass& root, const pf::ClipPtr& stage) : LevelEngine(root, stage, DATA()) {}

    // The level's starting tables: the values at creation and after every reset.
    static LevelData DATA();

    // ------------------------------------------------------------------ room views
    // Room view a1 shows its Right arrow once zoom 6's swap puzzle is solved (flag 41), once
    // for good (flag 74 marks it done).
    void ROOM_UNLOCK_FUN(int n) override;
    // Room view a2: `fall` shows "a1" once zoom 14's tap is made (flag 13), "a2" before.
    void ROOM_EXTRA_FUN(int n) override;
    void ZOOM_SHOTS_FUN_1() override;  // a1.Z_1_FUN .. a1.Z_10_FUN
    void ZOOM_SHOTS_FUN_2() override;  // a2.Z_11_FUN .. a2.Z_16_FUN, a2.Z_33_FUN
    void ZOOM_SHOTS_FUN_3() override;  // a3.Z_17_FUN .. a3.Z_23_FUN
    void ZOOM_SHOTS_FUN_4() override;  // a4.Z_24_FUN .. a4.Z_32_FUN

    // ------------------------------------------------------------------ inspection window
    // The window's labels "a1" .. "a4": IN_WIN_1_FUN .. IN_WIN_4_FUN.
    void IN_WIN_FUN(int k) override;
    void IN_WIN_1_FUN();
    void IN_WIN_2_FUN();
    void IN_WIN_3_FUN();
    void IN_WIN_4_FUN();
    // Entry 1 (item 20): waits for item 4, then offers item 35.
    void IN_WIN_1_FUN_1();
    void IN_WIN_1_FUN_2();
    void IN_WIN_1_FUN_3();
    // Entry 2 (item 5): a tap, then offers item 34.
    void IN_WIN_2_FUN_1();
    void IN_WIN_2_FUN_2();
    void IN_WIN_2_FUN_3();
    void Z_IN_2_CLIP_CLICK();
    // Entry 3 (item 31): item 11, two taps, item 19, then offers item 29.
    void IN_WIN_3_FUN_1();
    void IN_WIN_3_FUN_2();
    void IN_WIN_3_FUN_3();
    void IN_WIN_3_FUN_4();
    void IN_WIN_3_FUN_5();
    void IN_WIN_3_FUN_6();
    void IN_WIN_3_FUN_7();
    void IN_WIN_3_FUN_8();
    void IN_WIN_3_FUN_9();
    void Z_in_3_CLIP_CLICK();
    void Z_in_3_CLIP_CLICK1();
    // Entry 4 (item 7): waits for item 8, then shows the clue of zoom 4's dial.
    void IN_WIN_4_FUN_1();
    void IN_WIN_4_FUN_2();
    void IN_WIN_4_FUN_3();
    // in_<k> of the window (null while the window does not show entry k).
    pf::ClipPtr IN_CLIP(int k) const;

    // ------------------------------------------------------------------ references
    // Z_CLIP[N] is Z_<N>_CLIP: the clip m<N> of its room view's Clip<n>, set by Z_<N>_FUN.
    std::vector<pf::ClipPtr> Z_CLIP = std::vector<pf::ClipPtr>(34);
    GlowFilter glow;
    // Gives the clip the shared glow, or takes it away.
    void setGlow(const pf::ClipPtr& clip, bool on) const {
        if (on)
            glow.apply(clip);
        else
            glow.remove(clip);
    }

    // ------------------------------------------------------------------ the room views' scenes
    Level1A1 a1{*this};
    Level1A2 a2{*this};
    Level1A3 a3{*this};
    Level1A4 a4{*this};
};
