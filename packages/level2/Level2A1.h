#pragma once
// Level 2, room view a1 (Clip1): the close-ups behind the hotspots m1 .. m8 and the room
// prop m33.
//
//  m1   a ticket box: takes the badge (item 15) at its reader, then the coin (item 20) at
//       its slot; gives the fuse, item 1
//  m2   a chest opened with a tap; gives the crank, item 3
//  m3   a panel with a magnet socket: takes the magnet (item 6, whose other use is zoom 15);
//       then shows zoom 17's button order: the first button three times, then the second
//       five times
//  m4   a radio set: takes the crank (item 3), then the wire (item 19); then shows the code
//       of zoom 10's lock, 5 2 4 3 1
//  m5   a winch: takes the rope (item 27) and drops the gear, item 4; then takes the oil
//       (item 21) and gives the bulb, item 5
//  m6   a safe whose door opens in a close-up (Click_mc) with twenty lamps c1 .. c20 in
//       four rows of five, each tapped between off (frame 1) and lit (frame 2); the pattern
//       is the photo's (item 28, window entry 5, clue flag 42), row by row:
//           off off LIT off LIT  /  off LIT off off off  /  off off off off LIT  /
//           LIT off LIT off off
//       gives the magnet, item 6, and takes the photo away
//  m7   a locker: takes the hook (item 26); gives the token, the wedge and the pin, items
//       7, 8 and 9
//  m8   a drawer opened with a tap; gives the tape, item 35
//  m33  the statue in the room: takes the plug (item 16) once the scroll (item 17, window
//       entry 3) has been read (flag 40); gives the stone, item 36, and takes the scroll
//       away
//
// Every handler reaches its hotspot through L.Z_CLIP[N] and its scene as the hotspot's own
// child m<N>_1, and binds, arms and waits only through the level (BIND_LABEL, ARM, AFTER),
// so that nothing of a dropped level acts.

#include <array>
#include <initializer_list>
#include <string>

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level2;

class Level2A1 : public RoomScripts<Level2A1> {
public:
    explicit Level2A1(Level2& level);

    Level2& L;  // the level: its tables, engine calls and clip references

    // ---- binders, called by ZOOM_SHOTS_FUN_1 in this order
    void Z_1_FUN();
    void Z_2_FUN();
    void Z_3_FUN();
    void Z_4_FUN();
    void Z_5_FUN();
    void Z_6_FUN();
    void Z_7_FUN();
    void Z_8_FUN();
    void Z_33_FUN();

    // ---- zoom 1: the ticket box (badge, then coin)
    void Z_1_CLIP_FUN_1();
    void Z_1_CLIP_FUN_2();
    void Z_1_CLIP_FUN_3();
    void Z_1_CLIP_SUB_FUN_1();
    void Z_1_CLIP_SUB_FUN_2();
    void Z_1_CLIP_SUB_FUN_3();
    void Z_1_CLIP_SUB_FUN_4();
    void Z_1_CLIP_SUB_FUN_5();

    // ---- zoom 2: the chest
    void Z_2_CLIP_FUN_1();
    void Z_2_CLIP_FUN_2();
    void Z_2_CLIP_FUN_3();
    void Z_2_CLIP_SUB_FUN_1();
    void Z_2_CLIP_SUB_FUN_2();
    void Z_2_CLIP_SUB_FUN_3();
    void Z_2_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- zoom 3: the magnet panel
    void Z_3_CLIP_FUN_1();
    void Z_3_CLIP_FUN_2();
    void Z_3_CLIP_FUN_3();
    void Z_3_CLIP_SUB_FUN_1();
    void Z_3_CLIP_SUB_FUN_2();
    void Z_3_CLIP_SUB_FUN_3();

    // ---- zoom 4: the radio set (crank, then wire)
    void Z_4_CLIP_FUN_1();
    void Z_4_CLIP_FUN_2();
    void Z_4_CLIP_FUN_3();
    void Z_4_CLIP_SUB_FUN_1();
    void Z_4_CLIP_SUB_FUN_2();
    void Z_4_CLIP_SUB_FUN_3();
    void Z_4_CLIP_SUB_FUN_4();
    void Z_4_CLIP_SUB_FUN_5();

    // ---- zoom 5: the winch (rope, gear, oil, bulb)
    void Z_5_CLIP_FUN_1();
    void Z_5_CLIP_FUN_2();
    void Z_5_CLIP_FUN_3();
    void Z_5_CLIP_FUN_4();
    void Z_5_CLIP_SUB_FUN_1();
    void Z_5_CLIP_SUB_FUN_2();
    void Z_5_CLIP_SUB_FUN_3();
    void Z_5_CLIP_SUB_FUN_4();
    void Z_5_CLIP_SUB_FUN_5();
    void Z_5_CLIP_SUB_FUN_6();

    // ---- zoom 6: the safe and its twenty lamps
    void Z_6_CLIP_FUN_1();
    void Z_6_CLIP_FUN_2();
    void Z_6_CLIP_FUN_3();
    void Z_6_CLIP_SUB_FUN_1();
    void Z_6_CLIP_SUB_FUN_2();
    void Z_6_CLIP_SUB_FUN_3();
    void Z_6_CLIP_SUB_FUN_4();
    void Z_6_CLIP_CLICK(const pf::MouseEvent& e);
    void CLICK_FUNCTION12(const pf::MouseEvent& e);  // a tap on a lamp c1 .. c20
    // The frame each lamp c1 .. c20 must show, 1 off and 2 lit; right, the lamps stay armed
    // and input comes back as the door opens.
    static inline const puzzle::Dial FINAL_ARR1{.code = {0, 1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 2, 1, 1},
                                                .staysArmed = true,
                                                .freesInput = true};
    // From the last right lamp to the door's opening, ms.
    static constexpr double Z6_OPEN_DELAY_MS = 100;

    // ---- zoom 7: the locker
    void Z_7_CLIP_FUN_1();
    void Z_7_CLIP_FUN_2();
    void Z_7_CLIP_FUN_3();
    void Z_7_CLIP_SUB_FUN_1();
    void Z_7_CLIP_SUB_FUN_2();
    void Z_7_CLIP_SUB_FUN_3();

    // ---- zoom 8: the drawer
    void Z_8_CLIP_FUN_1();
    void Z_8_CLIP_FUN_2();
    void Z_8_CLIP_FUN_3();
    void Z_8_CLIP_SUB_FUN_1();
    void Z_8_CLIP_SUB_FUN_2();
    void Z_8_CLIP_SUB_FUN_3();
    void Z_8_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- room prop m33: the statue
    void Z_33_CLIP_FUN_1();
    void Z_33_CLIP_FUN_2();
    void Z_33_CLIP_FUN_3();

};
