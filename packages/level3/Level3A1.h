#pragma once
// Level 3, room view a1 (Clip1): the close-ups behind the hotspots m1 .. m6.
//
//  m1   a lock box: takes the key (item 12, whose other use is zoom 16); gives item 1
//  m2   a cabinet whose door opens in a close-up (clickmc) with six toggles c1 .. c6, each
//       tapped between down (frame 1) and up (frame 2); the right pattern, up down up down
//       up down, counts only once item 19 has been used in zoom 3 (flag 5); gives item 2
//  m3   a socket: takes item 19 (whose other use is zoom 5); gives item 3, and item 19 in
//       it is the clue of zoom 2's toggles
//  m4   a frame: takes item 3 and then shows the code of zoom 7's dial, 3 4 1 2
//  m5   a slot: takes item 19; gives item 4
//  m6   a lamp: takes item 10 and then shows zoom 9's button order, 1 1 2 2 3 3
//
// Every closed look is the hotspot's child m<N>_2 on its frame "a1"; every scene is the
// opened hotspot's child m<N>_1. Every handler reaches its hotspot through L.Z_CLIP[N] and
// binds, arms and waits only through the level (BIND_LABEL, ARM, AFTER), so that nothing of
// a dropped level acts.

#include <array>
#include <initializer_list>

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level3;

class Level3A1 : public RoomScripts<Level3A1> {
public:
    explicit Level3A1(Level3& level);

    Level3& L;  // the level: its tables, engine calls and clip references

    // ---- binders, called by ZOOM_SHOTS_FUN_1 in this order
    void Z_1_FUN();
    void Z_2_FUN();
    void Z_3_FUN();
    void Z_4_FUN();
    void Z_5_FUN();
    void Z_6_FUN();

    // ---- zoom 1: the lock box (item 12, gives item 1)
    void Z_1_CLIP_FUN_1();
    void Z_1_CLIP_FUN_2();
    void Z_1_CLIP_SUB_FUN_1();
    void Z_1_CLIP_SUB_FUN_2();
    void Z_1_CLIP_SUB_FUN_3();

    // ---- zoom 2: the cabinet and its six toggles (gives item 2)
    void Z_2_CLIP_FUN_1();
    void Z_2_CLIP_FUN_2();
    void Z_2_CLIP_SUB_FUN_1();
    void Z_2_CLIP_SUB_FUN_2();
    void Z_2_CLIP_SUB_FUN_3();
    void Z_2_CLIP_SUB_FUN_4();
    void Z_2_CLIP_CLICK(const pf::MouseEvent& e);
    void NUM_CHANGE_FUN_2(const pf::MouseEvent& e);
    // The frame each toggle c1 .. c6 must show, 1 down and 2 up (slot 0 unused).
    static inline const puzzle::Dial Z2_DIAL{{0, 2, 1, 2, 1, 2, 1}, 2};
    // From the tap that makes all six match to the door's opening, ms.
    static constexpr double Z2_OPEN_DELAY_MS = 300;

    // ---- zoom 3: the socket (item 19, gives item 3)
    void Z_3_CLIP_FUN_1();
    void Z_3_CLIP_FUN_2();
    void Z_3_CLIP_SUB_FUN_1();
    void Z_3_CLIP_SUB_FUN_2();
    void Z_3_CLIP_SUB_FUN_3();

    // ---- zoom 4: the frame (item 3), the dial's code
    void Z_4_CLIP_FUN_1();
    void Z_4_CLIP_FUN_2();
    void Z_4_CLIP_SUB_FUN_1();
    void Z_4_CLIP_SUB_FUN_2();
    void Z_4_CLIP_SUB_FUN_3();

    // ---- zoom 5: the slot (item 19, gives item 4)
    void Z_5_CLIP_FUN_1();
    void Z_5_CLIP_FUN_2();
    void Z_5_CLIP_SUB_FUN_1();
    void Z_5_CLIP_SUB_FUN_2();
    void Z_5_CLIP_SUB_FUN_3();

    // ---- zoom 6: the lamp (item 10), the buttons' order
    void Z_6_CLIP_FUN_1();
    void Z_6_CLIP_FUN_2();
    void Z_6_CLIP_SUB_FUN_1();
    void Z_6_CLIP_SUB_FUN_2();
    void Z_6_CLIP_SUB_FUN_3();

private:
    // The end of a use of a two-target item: the scene that finds both flags set takes it out
    // of the strip (once, by its own flag); otherwise it shows the item again.
    void twoTargetEnd(int item, int flagA, int flagB, int once);
};
