#pragma once
// Level 1, room view a2 (Clip2): the zoom hotspots m11 .. m16 and the room prop m33.
//
//  m11  a box with a four-wheel number lock (inner close-up); gives the key, item 32
//  m12  a frame with two slots for the halves of item 13; gives both halves of item 12
//  m13  a panel taking items 18 and 24, then a ring of five tiles to swap; gives item 11
//  m14  a covered board; one tap shows the button order of the exit door
//  m15  a shelf with three sockets for items 17, 23 and 22; gives item 14
//  m16  a chest opened by one tap; gives both halves of item 15
//  m33  the cupboard in the room: takes the key (item 32), opens with a tap, gives item 36

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level1;

class Level1A2 : public RoomScripts<Level1A2> {
public:
    explicit Level1A2(Level1& level);

    Level1& L;  // the level: its tables, engine calls and clip references

    // ---- binders, called by ZOOM_SHOTS_FUN_2 in this order
    void Z_11_FUN();
    void Z_12_FUN();
    void Z_13_FUN();
    void Z_14_FUN();
    void Z_15_FUN();
    void Z_16_FUN();
    void Z_33_FUN();

    // ---- zoom 11: the number lock
    void Z_11_CLIP_FUN_1();
    void Z_11_CLIP_FUN_2();
    void Z_11_CLIP_FUN_3();
    void Z_11_CLIP_SUB_FUN_1();
    void Z_11_CLIP_SUB_FUN_2();
    void Z_11_CLIP_SUB_FUN_3();
    void Z_11_CLIP_SUB_FUN_4();
    void Z_11_CLIP_CLICK(const pf::MouseEvent& e);
    void CLICK_FUNCTION12(const pf::MouseEvent& e);  // a tap on a wheel c1 .. c4
    // The frames the wheels c1 .. c4 must show.
    static inline const puzzle::Dial FINAL_ARR1{.code = {0, 2, 9, 4, 3}, .staysArmed = true, .freesInput = true};

    // ---- zoom 12: the two slots
    void Z_12_CLIP_FUN_1();
    void Z_12_CLIP_FUN_2();
    void Z_12_CLIP_FUN_3();
    void Z_12_CLIP_SUB_FUN_1();
    void Z_12_CLIP_SUB_FUN_2();
    void Z_12_CLIP_SUB_FUN_3();

    // ---- zoom 13: the two sockets, then the ring of five tiles
    void Z_13_CLIP_FUN_1();
    void Z_13_CLIP_FUN_2();
    void Z_13_CLIP_FUN_3();
    void Z_13_CLIP_SUB_FUN_1();
    void Z_13_CLIP_SUB_FUN_2();
    void Z_13_CLIP_SUB_FUN_3();
    void Z_13_CLIP_SUB_FUN_4();
    void Z_13_CLIP_MoveFun1();                      // deals the tiles
    void Z_13_CLIP_fun1(const pf::MouseEvent& e);   // a tap on a tile m1 .. m5
    void Z_13_CLIP_checkFun();
    // The frame each tile shows when dealt, its two neighbours on the ring, and the frame it
    // must show for the ring to be solved.
    static inline const puzzle::Swap Z13_RING{{0, 1, 2, 3, 4, 5},
                                              {{0, 0}, {2, 5}, {1, 3}, {2, 4}, {3, 5}, {4, 1}},
                                              {0, 3, 5, 1, 2, 4}};
    puzzle::TileSwap Z_13_CLIP_swap;

    // ---- zoom 14: the board with the door's button order
    void Z_14_CLIP_FUN_1();
    void Z_14_CLIP_FUN_2();
    void Z_14_CLIP_FUN_3();
    void Z_14_CLIP_SUB_FUN_1();
    void Z_14_CLIP_SUB_FUN_2();
    void Z_14_CLIP_SUB_FUN_3();
    void Z_14_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- zoom 15: the shelf with three sockets
    void Z_15_CLIP_FUN_1();
    void Z_15_CLIP_FUN_2();
    void Z_15_CLIP_FUN_3();
    void Z_15_CLIP_SUB_FUN_1();
    void Z_15_CLIP_SUB_FUN_2();
    void Z_15_CLIP_SUB_FUN_3();
    void TMC_FUN();  // the room's lamp tmc lit once the shelf is complete

    // ---- zoom 16: the chest
    void Z_16_CLIP_FUN_1();
    void Z_16_CLIP_FUN_2();
    void Z_16_CLIP_FUN_3();
    void Z_16_CLIP_SUB_FUN_1();
    void Z_16_CLIP_SUB_FUN_2();
    void Z_16_CLIP_SUB_FUN_3();
    void Z_16_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- room prop m33: the cupboard
    void Z_33_CLIP_FUN_1();
    void Z_33_CLIP_FUN_2();
    void Z_33_CLIP_FUN_3();
    void Z_33_CLIP_FUN_4();
    void Z_33_CLIP_FUN_5();
    void Z_33_CLIP_CLICK(const pf::MouseEvent& e);
};
