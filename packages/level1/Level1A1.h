#pragma once
// Level 1, room view a1 (Clip1): the close-ups behind the hotspots m1 .. m10.
//
//  m1   a control box: takes the badge (item 29), then three buttons pressed 1, 2, 3;
//       gives the lens, item 1
//  m2   a drawer wound shut: takes the crank (item 26); gives the pin, item 4
//  m3   a chest: takes the coin (item 27); gives the crate, item 5
//  m4   a cabinet whose panel opens in a close-up (clickmc) with ten switches, set to the
//       pattern that the book shows under the lamp (clue flag 66); gives the handle, item 6
//  m5   a painting of the colour ring that m6 must show (clue flag 12); gives the book,
//       item 7
//  m6   the ring door: takes the handle (item 6), then six tiles on a ring whose pictures
//       are swapped between neighbours until they match the painting; then the zoom closes
//       by itself and the way to room view a2 opens
//  m7   a safe with two locks: takes the pliers (item 2), then the wire (item 3); gives the
//       lamp, item 8
//  m8   a machine with three sockets: takes the disk (item 34), the battery (item 21) and
//       the crystal (item 10), then shows the code of the safe dial of m20 (clue flag 73)
//  m9   a clock case: takes the bulb (item 25) and the oil (item 30), then two taps; gives
//       the crystal, item 10
//  m10  a cupboard opened with a tap; gives the fuse, item 9
//
// Every handler reaches its hotspot through L.Z_CLIP[N] and its scene as the hotspot's own
// child m<N>_1 (the tiles m1 .. m6 of m6_1 are looked up in the scene, never in Clip1), and
// binds, arms and waits only through the level (BIND_LABEL, ARM, AFTER and level-owned
// tweens), so that nothing of a dropped level acts.

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level1;

class Level1A1 : public RoomScripts<Level1A1> {
public:
    explicit Level1A1(Level1& level);

    Level1& L;  // the level: its tables, engine calls and clip references

    // ---- binders, called by ZOOM_SHOTS_FUN_1 in this order
    void Z_1_FUN();
    void Z_2_FUN();
    void Z_3_FUN();
    void Z_4_FUN();
    void Z_5_FUN();
    void Z_6_FUN();
    void Z_7_FUN();
    void Z_8_FUN();
    void Z_9_FUN();
    void Z_10_FUN();

    // ---- zoom 1: the badge, then the three buttons
    void Z_1_CLIP_FUN_1();
    void Z_1_CLIP_FUN_2();
    void Z_1_CLIP_FUN_3();
    void Z_1_CLIP_SUB_FUN_1();
    void Z_1_CLIP_SUB_FUN_2();
    void Z_1_CLIP_SUB_FUN_3();
    void Z_1_CLIP_SUB_FUN_4();
    void Z_1_CLIP_SUB_FUN_5();
    void Z1_ORDER_CLICK(const pf::MouseEvent& e);
    // The button expected at the first, second and third press (slot 0 unused).
    static inline const puzzle::Order Z1_ORDER_ARR{{0, 1, 2, 3}, 3, true, 300, true};
    puzzle::OrderCount Z1_COUNT;  // the current attempt

    // ---- zoom 2: the drawer
    void Z_2_CLIP_FUN_1();
    void Z_2_CLIP_FUN_2();
    void Z_2_CLIP_FUN_3();
    void Z_2_CLIP_SUB_FUN_1();
    void Z_2_CLIP_SUB_FUN_2();
    void Z_2_CLIP_SUB_FUN_3();

    // ---- zoom 3: the chest
    void Z_3_CLIP_FUN_1();
    void Z_3_CLIP_FUN_2();
    void Z_3_CLIP_FUN_3();
    void Z_3_CLIP_SUB_FUN_1();
    void Z_3_CLIP_SUB_FUN_2();
    void Z_3_CLIP_SUB_FUN_3();

    // ---- zoom 4: the cabinet and its ten switches
    void Z_4_CLIP_FUN_1();
    void Z_4_CLIP_FUN_2();
    void Z_4_CLIP_FUN_3();
    void Z_4_CLIP_SUB_FUN_1();
    void Z_4_CLIP_SUB_FUN_2();
    void Z_4_CLIP_SUB_FUN_3();
    void Z_4_CLIP_SUB_FUN_4();
    void Z_4_CLIP_CLICK(const pf::MouseEvent& e);
    void CLICK_FUNCTION04(const pf::MouseEvent& e);  // a tap on a switch c1 .. c10
    // The pattern the ten switches must show, frame 1 off and frame 2 on; right, they stay
    // armed and input comes back as the cabinet opens.
    static inline const puzzle::Dial Z4_SWITCHES{
        .code = {0, 2, 2, 1, 2, 1, 2, 1, 2, 1, 1}, .staysArmed = true, .freesInput = true};

    // ---- zoom 5: the painting
    void Z_5_CLIP_FUN_1();
    void Z_5_CLIP_FUN_2();
    void Z_5_CLIP_FUN_3();
    void Z_5_CLIP_SUB_FUN_1();

    // ---- zoom 6: the handle, then the ring of six tiles
    void Z_6_CLIP_FUN_1();
    void Z_6_CLIP_FUN_2();
    void Z_6_CLIP_FUN_3();
    void Z_6_CLIP_FUN_4();
    void Z_6_CLIP_SUB_FUN_1();
    void Z_6_CLIP_SUB_FUN_2();
    void Z_6_CLIP_SUB_FUN_3();
    void Z_6_CLIP_SUB_FUN_4();
    void Z_6_CLIP_SUB_FUN_5();
    void Z_6_CLIP_MoveFun1();                      // deals the tiles
    void Z_6_CLIP_fun1(const pf::MouseEvent& e);   // a tap on a tile m1 .. m6
    void Z_6_CLIP_checkFun();
    // The picture each tile shows when dealt, its two neighbours on the ring, and the
    // picture it must show for the ring to be solved.
    static inline const puzzle::Swap Z6_RING{{0, 1, 2, 3, 4, 5, 6},
                                             {{0, 0}, {2, 6}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {1, 5}},
                                             {0, 5, 6, 1, 2, 4, 3}};
    puzzle::TileSwap Z_6_CLIP_swap;  // the swap under way (dealt afresh each time the ring is shown)

    // ---- zoom 7: the safe with two locks
    void Z_7_CLIP_FUN_1();
    void Z_7_CLIP_FUN_2();
    void Z_7_CLIP_FUN_3();
    void Z_7_CLIP_SUB_FUN_1();
    void Z_7_CLIP_SUB_FUN_2();
    void Z_7_CLIP_SUB_FUN_3();
    void Z_7_CLIP_SUB_FUN_4();
    void Z_7_CLIP_SUB_FUN_5();

    // ---- zoom 8: the machine with three sockets
    void Z_8_CLIP_FUN_1();
    void Z_8_CLIP_FUN_2();
    void Z_8_CLIP_FUN_3();
    void Z_8_CLIP_SUB_FUN_1();
    void Z_8_CLIP_SUB_FUN_2();
    void Z_8_CLIP_SUB_FUN_3();
    void Z_8_CLIP_SUB_FUN_4();
    void Z_8_CLIP_SUB_FUN_5();
    void Z_8_CLIP_SUB_FUN_6();
    void Z_8_CLIP_SUB_FUN_7();

    // ---- zoom 9: the clock case
    void Z_9_CLIP_FUN_1();
    void Z_9_CLIP_FUN_2();
    void Z_9_CLIP_FUN_3();
    void Z_9_CLIP_SUB_FUN_1();
    void Z_9_CLIP_SUB_FUN_2();
    void Z_9_CLIP_SUB_FUN_3();
    void Z_9_CLIP_SUB_FUN_4();
    void Z_9_CLIP_SUB_FUN_5();
    void Z_9_CLIP_SUB_FUN_6();
    void Z_9_CLIP_SUB_FUN_7();
    void Z_9_CLIP_SUB_FUN_8();
    void Z_9_CLIP_SUB_FUN_9();
    void Z_9_CLIP_CLICK1(const pf::MouseEvent& e);
    void Z_9_CLIP_CLICK2(const pf::MouseEvent& e);

    // ---- zoom 10: the cupboard
    void Z_10_CLIP_FUN_1();
    void Z_10_CLIP_FUN_2();
    void Z_10_CLIP_FUN_3();
    void Z_10_CLIP_SUB_FUN_1();
    void Z_10_CLIP_SUB_FUN_2();
    void Z_10_CLIP_SUB_FUN_3();
    void Z_10_CLIP_CLICK(const pf::MouseEvent& e);
};
