#pragma once
// Level 4, room view a3 (Clip3): the close-ups behind the hotspots m13 .. m18, the room prop
// m25, and the way out.
//
//  m13  a stone block that takes item 2 (the hammer, its second use); gives piece 1 of item 15
//  m14  a panel of two buttons; eight presses in the order of the note (item 7, entry 2)
//       open it; uses item 7 up and gives item 8
//  m15  a board of 23 cells pressed one by one in the order that zoom 10 shows; gives item 4
//  m16  a crack in the wall; gives piece 2 of item 15
//  m17  a niche, shut until the gem (item 12) sits in m25; gives item 14
//  m18  the exit gate: the golden key (item 21) in its lock closes the zoom by itself, the gate
//       opens in the room and the root's end-of-level overlay takes over; a finished run
//       resumed goes straight on to the final page
//  m25  a pedestal that takes item 12 and opens the niche m17
//
// Every handler reaches its hotspot through L.Z_CLIP[N], its scene as the hotspot's own child
// m<N>_1 and its closed look as m<N>_2, and binds, arms and waits only through the level
// (BIND_LABEL, ARM, AFTER), so that nothing of a dropped level acts.

#include <array>
#include <initializer_list>

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level4;

class Level4A3 : public RoomScripts<Level4A3> {
public:
    explicit Level4A3(Level4& level);

    Level4& L;

    // ---- binders, called by ZOOM_SHOTS_FUN_3 in this order
    void Z_13_FUN();
    void Z_14_FUN();
    void Z_15_FUN();
    void Z_16_FUN();
    void Z_17_FUN();
    void Z_18_FUN();
    void Z_25_FUN();

    // ---- zoom 13: the hammer's second place
    void Z_13_CLIP_FUN_1();
    void Z_13_CLIP_FUN_2();
    void Z_13_CLIP_SUB_FUN_1();
    void Z_13_CLIP_SUB_FUN_2();
    void Z_13_CLIP_SUB_FUN_3();

    // ---- zoom 14: two buttons pressed in order
    void Z_14_CLIP_FUN_1();
    void Z_14_CLIP_FUN_2();
    void Z_14_CLIP_SUB_FUN_1();
    void Z_14_CLIP_SUB_FUN_2();
    void Z_14_CLIP_SUB_FUN_3();
    void Z_14_CLIP_SUB_FUN_4();
    void Z_14_CLIP_CLICK(const pf::MouseEvent& e);
    void Z14_ORDER_CLICK(const pf::MouseEvent& e);

    // ---- zoom 15: 23 cells pressed in order
    void Z_15_CLIP_FUN_1();
    void Z_15_CLIP_FUN_2();
    void Z_15_CLIP_SUB_FUN_1();
    void Z_15_CLIP_SUB_FUN_2();
    void Z_15_CLIP_SUB_FUN_3();
    void Z_15_CLIP_SUB_FUN_4();
    void Z_15_CLIP_CLICK(const pf::MouseEvent& e);
    void Z15_ORDER_CLICK(const pf::MouseEvent& e);

    // ---- zooms 16 and 17: something to take
    void Z_16_CLIP_FUN_1();
    void Z_16_CLIP_FUN_2();
    void Z_16_CLIP_SUB_FUN_1();
    void Z_17_CLIP_FUN_1();
    void Z_17_CLIP_FUN_2();
    void Z_17_CLIP_SUB_FUN_1();

    // ---- zoom 18: the exit gate and the ending
    void Z_18_CLIP_FUN_1();
    void Z_18_CLIP_FUN_2();
    void Z_18_CLIP_SUB_FUN_1();
    void Z_18_CLIP_SUB_FUN_2();
    void Z_18_CLIP_SUB_FUN_3();
    void Z_18_CLIP_SUB2_FUN_1();
    void Z_18_CLIP_SUB2_FUN_2();
    void Z_18_CLIP_SUB2_FUN_3();
    void Z_18_CLIP_SUB2_FUN_4();

    // ---- room prop m25: the pedestal
    void Z_25_CLIP_FUN_1();
    void Z_25_CLIP_FUN_2();
    void Z_25_CLIP_FUN_3();
    void Z_25_CLIP_FUN_4();

    // ---- the order puzzles (one-based; entry i is the number of the i-th press)
    static constexpr std::array<int, 9> Z14_ORDER_ARR{{0, 1, 2, 2, 1, 1, 1, 2, 2}};
    static constexpr std::array<int, 24> Z15_ORDER_ARR{
        {0, 1, 6, 11, 16, 21, 22, 23, 20, 15, 10, 5, 4, 3, 2, 7, 12, 17, 18, 19, 14, 9, 8, 13}};
    // Dealt afresh each time a puzzle's close-up is entered; never saved.
    int Z14_ORDER_COUNT = 0;
    int Z14_CLICK_COUNT = 0;
    pf::ClipPtr Z14_ORDER_CLIP;
    int Z15_ORDER_COUNT = 0;
    int Z15_CLICK_COUNT = 0;
    pf::ClipPtr Z15_ORDER_CLIP;

    // ---- the waits of this room view
    static constexpr double PRESS_MS = 300;       // a button of zoom 14 stays down
    static constexpr double SOLVED_MS = 300;      // a solved puzzle plays on
    static constexpr double GATE_CLOSE_MS = 100;  // the gate's zoom closes itself

private:

    void orderPlays(int n);   // "a3" of an order puzzle
    void orderGives(int n, int item);
    void playSolved(int n);   // the solved puzzle plays on from "a3" a moment later
};
