#pragma once
// Level 4, room view a2 (Clip2): the hotspots m8 .. m12 and the room prop m24.
//
//  m8   a drawer opened with a tap; gives the hammer (item 2)
//  m9   a safe with a four-wheel number lock behind a close-up (clickmc); the code 4 3 7 2
//       opens it only once the viewer of zoom 4 has shown it (flag 15); gives the wheel
//       (item 6)
//  m10  a board opened with a tap (locked until the disc is set in m24): it shows the order
//       of zoom 15's 23 cells
//  m11  a lamp socket: takes the bulb (item 16) and lights zoom 20's code 8 5 4 7
//  m12  a hatch: takes the rod (item 14), closes by itself 120 ms later, and its closed look
//       swings open: the way up to room view a4
//  m24  a turntable in the room: takes the disc (item 3) and unlocks zoom 10
//
// Handlers reach their clips through L.Z_CLIP[N] and the clips' own children, and bind, arm
// and wait only through the level (BIND_LABEL, ARM, AFTER).

#include <array>

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level4;

class Level4A2 : public RoomScripts<Level4A2> {
public:
    explicit Level4A2(Level4& level);

    Level4& L;  // the level: its tables, engine calls and clip references

    // ---- binders, called by ZOOM_SHOTS_FUN_2 in this order: 8, 9, 10, 12, 11, 24
    void Z_8_FUN();
    void Z_9_FUN();
    void Z_10_FUN();
    void Z_11_FUN();
    void Z_12_FUN();
    void Z_24_FUN();

    // ---- zoom 8: the drawer (item 2)
    void Z_8_CLIP_FUN_1();
    void Z_8_CLIP_FUN_2();
    void Z_8_CLIP_SUB_FUN_1();
    void Z_8_CLIP_SUB_FUN_2();
    void Z_8_CLIP_SUB_FUN_3();
    void Z_8_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- zoom 9: the safe's four wheels (item 6)
    void Z_9_CLIP_FUN_1();
    void Z_9_CLIP_FUN_2();
    void Z_9_CLIP_SUB_FUN_1();
    void Z_9_CLIP_SUB_FUN_2();
    void Z_9_CLIP_SUB_FUN_3();
    void Z_9_CLIP_SUB_FUN_4();
    void Z_9_CLIP_CLICK(const pf::MouseEvent& e);
    void NUM_CHANGE_FUN_9(const pf::MouseEvent& e);  // a tap on a wheel c1 .. c4
    // The frames the wheels c1 .. c4 must show (slot 0 unused).
    static inline const puzzle::Dial Z9_DIAL{{0, 4, 3, 7, 2}, 10};  // ten numbers a wheel
    // From the last right wheel to the safe's opening, ms.
    static constexpr double Z9_OPEN_DELAY_MS = 300;

    // ---- zoom 10: the board with zoom 15's order
    void Z_10_CLIP_FUN_1();
    void Z_10_CLIP_FUN_2();
    void Z_10_CLIP_SUB_FUN_1();
    void Z_10_CLIP_SUB_FUN_2();
    void Z_10_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- zoom 11: the lamp socket (item 16), zoom 20's code
    void Z_11_CLIP_FUN_1();
    void Z_11_CLIP_FUN_2();
    void Z_11_CLIP_SUB_FUN_1();
    void Z_11_CLIP_SUB_FUN_2();
    void Z_11_CLIP_SUB_FUN_3();

    // ---- zoom 12: the hatch (item 14) and its closed look that opens the way up
    void Z_12_CLIP_FUN_1();
    void Z_12_CLIP_FUN_2();
    void Z_12_CLIP_SUB_FUN_1();
    void Z_12_CLIP_SUB_FUN_2();
    void Z_12_CLIP_SUB_FUN_3();
    void Z_12_CLIP_SUB2_FUN_1();
    void Z_12_CLIP_SUB2_FUN_2();
    void Z_12_CLIP_SUB2_FUN_3();
    // From the rod's rest to the hatch closing by itself, ms.
    static constexpr double Z12_CLOSE_DELAY_MS = 120;

    // ---- room prop m24: the turntable (item 3), unlocks zoom 10
    void Z_24_CLIP_FUN_1();
    void Z_24_CLIP_FUN_2();
    void Z_24_CLIP_FUN_3();
};
