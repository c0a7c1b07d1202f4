#pragma once
// Level 4, room view a1 (Clip1): the close-ups behind the hotspots m1 .. m7.
//
//  m1   a shelf with the chisel (item 1) lying on it
//  m2   a cupboard with a wheel socket: takes the wheel (item 6), gives the note (item 7)
//  m3   a sealed crate: the hammer (item 2, whose other use is zoom 13) breaks it open and
//       gives the third piece of the tile (item 15)
//  m4   a viewer: takes the lens (item 5); a tap then shows zoom 9's code 4 3 7 2
//  m5   a frame with three tile slots behind a close-up (clickmc): the three pieces of the
//       tile (item 15) placed in s1, s2, s3 give the disc (item 3)
//  m6   a stone block: the chisel (item 1) cuts it open and gives the gear (item 17)
//  m7   a machine: takes the fuse (item 9), then the gear (item 17); gives the purse (item 10)
//
// Every closed look is the hotspot's child m<N>_2, on "a1" while unused and on "a2" once used
// (m7_2 also "a3"); every handler reaches its hotspot through L.Z_CLIP[N] and its scene as the
// hotspot's own child m<N>_1, and binds, arms and waits only through the level (BIND_LABEL,
// ARM, AFTER), so that nothing of a dropped level acts.

#include <initializer_list>
#include <string>

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level4;

class Level4A1 : public RoomScripts<Level4A1> {
public:
    explicit Level4A1(Level4& level);

    Level4& L;  // the level: its tables, engine calls and clip references

    // ---- binders, called by ZOOM_SHOTS_FUN_1 in this order
    void Z_1_FUN();
    void Z_2_FUN();
    void Z_3_FUN();
    void Z_4_FUN();
    void Z_5_FUN();
    void Z_6_FUN();
    void Z_7_FUN();

    // ---- zoom 1: the shelf (item 1)
    void Z_1_CLIP_FUN_1();
    void Z_1_CLIP_FUN_2();
    void Z_1_CLIP_SUB_FUN_1();

    // ---- zoom 2: the cupboard (item 6 in, item 7 out)
    void Z_2_CLIP_FUN_1();
    void Z_2_CLIP_FUN_2();
    void Z_2_CLIP_SUB_FUN_1();
    void Z_2_CLIP_SUB_FUN_2();
    void Z_2_CLIP_SUB_FUN_3();

    // ---- zoom 3: the crate, first place of the hammer (item 2); piece 3 of item 15
    void Z_3_CLIP_FUN_1();
    void Z_3_CLIP_FUN_2();
    void Z_3_CLIP_SUB_FUN_1();
    void Z_3_CLIP_SUB_FUN_2();
    void Z_3_CLIP_SUB_FUN_3();

    // ---- zoom 4: the viewer (item 5), then a tap: the code of zoom 9
    void Z_4_CLIP_FUN_1();
    void Z_4_CLIP_FUN_2();
    void Z_4_CLIP_SUB_FUN_1();
    void Z_4_CLIP_SUB_FUN_2();
    void Z_4_CLIP_SUB_FUN_3();
    void Z_4_CLIP_SUB_FUN_4();
    void Z_4_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- zoom 5: the tile frame and its three slots (item 15), item 3 out
    void Z_5_CLIP_FUN_1();
    void Z_5_CLIP_FUN_2();
    void Z_5_CLIP_SUB_FUN_1();
    void Z_5_CLIP_SUB_FUN_2();
    void Z_5_CLIP_SUB_FUN_3();
    void Z_5_CLIP_SUB_FUN_4();
    void Z_5_CLIP_CLICK(const pf::MouseEvent& e);
    static constexpr int Z5_SLOTS = 3;  // s1 .. s3, filled by flags 7 .. 9

    // ---- zoom 6: the stone block (item 1 in, item 17 out)
    void Z_6_CLIP_FUN_1();
    void Z_6_CLIP_FUN_2();
    void Z_6_CLIP_SUB_FUN_1();
    void Z_6_CLIP_SUB_FUN_2();
    void Z_6_CLIP_SUB_FUN_3();

    // ---- zoom 7: the machine (item 9, then item 17; item 10 out)
    void Z_7_CLIP_FUN_1();
    void Z_7_CLIP_FUN_2();
    void Z_7_CLIP_SUB_FUN_1();
    void Z_7_CLIP_SUB_FUN_2();
    void Z_7_CLIP_SUB_FUN_3();
    void Z_7_CLIP_SUB_FUN_4();

private:
    // Shows or hides the slots s1 .. s3 of a clip by flags 7 .. 9.
    void showSlots(const pf::ClipPtr& clip);
};
