#pragma once
// Level 3, room view a3 (Clip3): the close-ups behind the hotspots m13 .. m20 and the room
// prop m21.
//
//  m13  a socket: takes item 18, closes by itself and wakes zoom 15
//  m14  a two-stage machine: takes item 7, then item 20; gives item 13
//  m15  a clockwork: idle until zoom 13 has closed itself, then runs once; takes item 25
//       and gives item 14, the key of the way out
//  m16  a lock: takes the key (item 12, whose other use is zoom 1); gives item 16
//  m17  a slot: takes item 1; gives item 17
//  m18  a covered picture (locked until item 11 is on m21): a tap lifts the cover and shows
//       the goal of zoom 20's tiles (clue flag 26)
//  m19  a wheel mount: takes item 17 and closes by itself; the door in its closed look then
//       opens and a3's Right arrow to room view a4 shows
//  m20  a cabinet whose front opens in a close-up (clickmc) with twenty tiles in six rows;
//       a tile swaps with its left or right neighbour; the goal counts only once zoom 18's
//       picture was seen; gives item 28
//  m21  a prop on the wall: item 11 dropped on it in the room unlocks zoom 18
//
// Every closed look is the hotspot's child m<N>_2 on its frame "a1"; every scene is the
// opened hotspot's child m<N>_1. Every handler reaches its hotspot through L.Z_CLIP[N] and
// binds, arms and waits only through the level (BIND_LABEL, ARM, AFTER), so that nothing of
// a dropped level acts.

#include <array>
#include <initializer_list>
#include <vector>

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level3;

class Level3A3 : public RoomScripts<Level3A3> {
public:
    explicit Level3A3(Level3& level);

    Level3& L;  // the level: its tables, engine calls and clip references

    // ---- binders, called by ZOOM_SHOTS_FUN_3 in this order
    void Z_13_FUN();
    void Z_14_FUN();
    void Z_15_FUN();
    void Z_16_FUN();
    void Z_17_FUN();
    void Z_18_FUN();
    void Z_19_FUN();
    void Z_20_FUN();
    void Z_21_FUN();

    // ---- zoom 13: the socket (item 18), closes by itself
    void Z_13_CLIP_FUN_1();
    void Z_13_CLIP_FUN_2();
    void Z_13_CLIP_SUB_FUN_1();
    void Z_13_CLIP_SUB_FUN_2();
    void Z_13_CLIP_SUB_FUN_3();

    // ---- zoom 14: the machine (items 7 and 20, gives item 13)
    void Z_14_CLIP_FUN_1();
    void Z_14_CLIP_FUN_2();
    void Z_14_CLIP_SUB_FUN_1();
    void Z_14_CLIP_SUB_FUN_2();
    void Z_14_CLIP_SUB_FUN_3();
    void Z_14_CLIP_SUB_FUN_4();
    void Z_14_CLIP_SUB_FUN_5();

    // ---- zoom 15: the clockwork (woken by zoom 13; item 25, gives item 14)
    void Z_15_CLIP_FUN_1();
    void Z_15_CLIP_FUN_2();
    void Z_15_CLIP_SUB_FUN_1();
    void Z_15_CLIP_SUB_FUN_2();
    void Z_15_CLIP_SUB_FUN_3();
    void Z_15_CLIP_SUB_FUN_4();
    void Z_15_CLIP_SUB_FUN_5();
    void Z_15_CLIP_SUB_FUN_6();

    // ---- zoom 16: the lock (item 12, gives item 16)
    void Z_16_CLIP_FUN_1();
    void Z_16_CLIP_FUN_2();
    void Z_16_CLIP_SUB_FUN_1();
    void Z_16_CLIP_SUB_FUN_2();
    void Z_16_CLIP_SUB_FUN_3();

    // ---- zoom 17: the slot (item 1, gives item 17)
    void Z_17_CLIP_FUN_1();
    void Z_17_CLIP_FUN_2();
    void Z_17_CLIP_SUB_FUN_1();
    void Z_17_CLIP_SUB_FUN_2();
    void Z_17_CLIP_SUB_FUN_3();

    // ---- zoom 18: the covered picture, the tiles' goal
    void Z_18_CLIP_FUN_1();
    void Z_18_CLIP_FUN_2();
    void Z_18_CLIP_SUB_FUN_1();
    void Z_18_CLIP_SUB_FUN_2();
    void Z_18_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- zoom 19: the wheel mount (item 17), closes by itself; the door to room view a4
    void Z_19_CLIP_FUN_1();
    void Z_19_CLIP_FUN_2();
    void Z_19_CLIP_SUB_FUN_1();
    void Z_19_CLIP_SUB_FUN_2();
    void Z_19_CLIP_SUB_FUN_3();
    void Z_19_CLIP_door_FUN_1();
    void Z_19_CLIP_door_FUN_2();
    void Z_19_CLIP_door_FUN_3();

    // ---- zoom 20: the cabinet and its twenty tiles (gives item 28)
    void Z_20_CLIP_FUN_1();
    void Z_20_CLIP_FUN_2();
    void Z_20_CLIP_SUB_FUN_1();
    void Z_20_CLIP_SUB_FUN_2();
    void Z_20_CLIP_SUB_FUN_3();
    void Z_20_CLIP_SUB_FUN_4();
    void Z_20_CLIP_CLICK(const pf::MouseEvent& e);
    void Z_20_CLIP_MoveFun1();                      // deals the tiles
    void Z_20_CLIP_fun1(const pf::MouseEvent& e);   // a tile's tap
    void Z_20_CLIP_checkFun();                      // the goal test, after each swap

    // The face (frame 1 or 2) each tile m1 .. m20 shows when dealt (each of the six rows
    // holds one tile on face 1), the tiles each tile swaps with (its left and right
    // neighbours in its row, 0: none; rows 1-3, 4-6, 7-9, 10-12, 13-16, 17-20), and the face
    // each must show. A tile slides for 0.4 s; a second tap that is no neighbour lets the
    // first tile go after 100 ms.
    static inline const puzzle::Swap Z20_TILES{
        {0, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 2, 1, 1, 2, 2, 2},
        {{0, 0},
         {2, 0}, {1, 3}, {2, 0},                // 1 .. 3
         {5, 0}, {4, 6}, {5, 0},                // 4 .. 6
         {8, 0}, {7, 9}, {8, 0},                // 7 .. 9
         {11, 0}, {10, 12}, {11, 0},            // 10 .. 12
         {14, 0}, {13, 15}, {14, 16}, {15, 0},  // 13 .. 16
         {18, 0}, {17, 19}, {18, 20}, {19, 0}}, // 17 .. 20
        {0, 1, 2, 2, 1, 2, 2, 2, 1, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2, 2, 2},
        0.4,
        100};
    puzzle::TileSwap Z_20_CLIP_swap;  // the swap under way (dealt afresh each time the tiles are shown)

    // After the last item of a self-closing zoom has played, the zoom closes this long after.
    static constexpr double ZOOM_OUT_MS = 100;

    // ---- room prop m21 (item 11), unlocks zoom 18
    void Z_21_CLIP_FUN_1();
    void Z_21_CLIP_FUN_2();
    void Z_21_CLIP_FUN_3();

private:

    bool m21Turning_ = false;  // m21 plays its own animation, from "a2" on
};
