#pragma once
// A small level of our own on the engine: four room views, eight zooms, two room props, one
// window entry and a row of every rule kind (art: tests/fixtures/engine/testlevel.json).
//
// Items (hit flags in brackets):
//   1 zoom m1 [1]            2 room prop m9 of a2 [2]   3 two pieces into m2's s1, s2 [3, 4; final 5]
//   4 sub-clip s_4 of m2 [6] 5, 6 group in m3 [7, 8; final 9]   7 hit area hitMc1 of m3 [10]
//   8 window item (entry 1, used up by taking item 9 inside it)   9 taken inside entry 1
//  10 window entry 1 [11]   11 window group [12]       12 gated on prop m10, needs flag 1 [13]
//  13 two-place: window entry 1 [14] or zoom m4 [15]   14 zoom-or-room: zoom m4 [16] or prop m9 [17]
//  15 two targets: zoom m4 [18] and zoom m5 [19]        16 three pieces into m5's s1..s3 [20..22; final 23]
// Zooms: a1 1..3, a2 4, a3 5..6 (6 locked until prop m9 is done), a4 7..8. Zoom 1 finishes with
// flag 1, zoom 2 with flags 5 and 6, zoom 3 and 8 never, zoom 4 with 18, zoom 5 with 23.
// The Up arrow of room view a1 (to a3) opens once flag 2 is set. Tapping "lid" in zoom 3 opens an
// inner close-up; tapping "exitBtn" in zoom 7 is the level's last step.

#include <map>

#include "LevelEngine.h"

class TestLevel : public LevelEngine {
public:
    TestLevel(LevelHost& root, const pf::ClipPtr& stage, LevelVariant variant = testVariant(),
              LevelEnding ending = testEnding());

    // Level 1's slot and store, knowing every rule kind and moving with Up.
    static LevelVariant testVariant();
    // Down hidden once the escape is under way (the last step is made in zoom 7); a finished
    // run resumed goes to its final page at once.
    static LevelEnding testEnding();
    static LevelData DATA(LevelVariant variant, LevelEnding ending = testEnding());

    void ZOOM_SHOTS_FUN_1() override;
    void ZOOM_SHOTS_FUN_2() override;
    void ZOOM_SHOTS_FUN_3() override;
    void ZOOM_SHOTS_FUN_4() override;
    void ROOM_UNLOCK_FUN(int n) override;
    void IN_WIN_FUN(int k) override;
    // A finished run (flag 24) resumed in room view a1 goes straight on to the final page.
    void ROOM_EXTRA_FUN(int n) override;

    // The level's last step: the root's end-of-level overlay takes over.
    void ENDING_FUN();

    int roomViewsShown = 0;
    // Per room view a1, a3: whether its first pick-up (obj1_0, obj16_1) was armed when its
    // binders ran, the last time it was shown.
    std::map<int, bool> pickUpArmedAtShots;
    void CLIP_1_FUN() override { ++roomViewsShown; LevelEngine::CLIP_1_FUN(); }

private:
    void Z_FUN(int n, int room);
    void PROP_FUN(int m);
    void sceneLabels(int n, const pf::ClipPtr& scene);
    void waitAndRest(const pf::ClipPtr& clip);
};
