#pragma once
// Level 2, room view a3 (Clip3): the close-ups behind the hotspots m16 .. m22.
//
//  m16  a strongbox whose lock opens in a close-up (clickmc): three wheels c1 .. c3 set to
//       the code that zoom 11 shows once item 31 is in it (clue flag 38); gives item 14
//  m17  a cabinet whose panel opens in a close-up (clickmc): two buttons pressed in the
//       series that zooms 3 and 15 show once item 6 has been used at both (clue flags 30
//       and 31); gives item 15
//  m18  a shelf; gives item 16
//  m19  a machine that takes item 5, then item 22; gives item 17
//  m20  a locker whose lock opens in a close-up (clickmc): one wheel c1 set to the number
//       that zoom 12 shows once item 1 is in it (clue flag 13); gives item 18
//  m21  a case that takes item 35; gives item 19
//  m22  a chest that takes item 4; gives items 21 and 22
//
// Every handler reaches its hotspot through L.Z_CLIP[N] and its scene as the hotspot's own
// child m<N>_1, and binds, arms and waits only through the level (BIND_LABEL, ARM, AFTER),
// so that nothing of a dropped level acts.

#include <vector>

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level2;

class Level2A3 : public RoomScripts<Level2A3> {
public:
    explicit Level2A3(Level2& level);

    Level2& L;

    // ---- binders, called by ZOOM_SHOTS_FUN_3 in this order
    void Z_16_FUN();
    void Z_17_FUN();
    void Z_18_FUN();
    void Z_19_FUN();
    void Z_20_FUN();
    void Z_21_FUN();
    void Z_22_FUN();

    // ---- zoom 16: inner close-up with a dial of three wheels
    void Z_16_CLIP_FUN_1();
    void Z_16_CLIP_FUN_2();
    void Z_16_CLIP_FUN_3();
    void Z_16_CLIP_SUB_FUN_1();
    void Z_16_CLIP_SUB_FUN_2();
    void Z_16_CLIP_SUB_FUN_3();
    void Z_16_CLIP_SUB_FUN_4();
    void Z_16_CLIP_CLICK(const pf::MouseEvent& e);
    void CLICK_FUNCTION16(const pf::MouseEvent& e);

    // ---- zoom 17: inner close-up with two buttons pressed in a series of eight
    void Z_17_CLIP_FUN_1();
    void Z_17_CLIP_FUN_2();
    void Z_17_CLIP_FUN_3();
    void Z_17_CLIP_SUB_FUN_1();
    void Z_17_CLIP_SUB_FUN_2();
    void Z_17_CLIP_SUB_FUN_3();
    void Z_17_CLIP_SUB_FUN_4();
    void Z_17_CLIP_M9_CLICK(const pf::MouseEvent& e);
    void Z17_ORDER_CLICK(const pf::MouseEvent& e);

    // ---- zoom 18: pick-up only
    void Z_18_CLIP_FUN_1();
    void Z_18_CLIP_FUN_2();
    void Z_18_CLIP_FUN_3();
    void Z_18_CLIP_SUB_FUN_1();

    // ---- zoom 19: takes item 5, then item 22
    void Z_19_CLIP_FUN_1();
    void Z_19_CLIP_FUN_2();
    void Z_19_CLIP_FUN_3();
    void Z_19_CLIP_SUB_FUN_1();
    void Z_19_CLIP_SUB_FUN_2();
    void Z_19_CLIP_SUB_FUN_3();
    void Z_19_CLIP_SUB_FUN_4();
    void Z_19_CLIP_SUB_FUN_5();

    // ---- zoom 20: inner close-up with a dial of one wheel
    void Z_20_CLIP_FUN_1();
    void Z_20_CLIP_FUN_2();
    void Z_20_CLIP_FUN_3();
    void Z_20_CLIP_SUB_FUN_1();
    void Z_20_CLIP_SUB_FUN_2();
    void Z_20_CLIP_SUB_FUN_3();
    void Z_20_CLIP_SUB_FUN_4();
    void Z_20_CLIP_CLICK(const pf::MouseEvent& e);
    void CLICK_FUNCTION20(const pf::MouseEvent& e);

    // ---- zoom 21: takes item 35
    void Z_21_CLIP_FUN_1();
    void Z_21_CLIP_FUN_2();
    void Z_21_CLIP_FUN_3();
    void Z_21_CLIP_SUB_FUN_1();
    void Z_21_CLIP_SUB_FUN_2();
    void Z_21_CLIP_SUB_FUN_3();

    // ---- zoom 22: takes item 4
    void Z_22_CLIP_FUN_1();
    void Z_22_CLIP_FUN_2();
    void Z_22_CLIP_FUN_3();
    void Z_22_CLIP_SUB_FUN_1();
    void Z_22_CLIP_SUB_FUN_2();
    void Z_22_CLIP_SUB_FUN_3();

    // ---- puzzle tables (constant, one-based: slot 0 unused)
    // The wheels' numbers that open the strongbox of zoom 16 and the locker of zoom 20; a
    // wheel on frame k shows the number k.
    static inline const puzzle::Dial Z16_FINAL_ARR1{.code = {0, 5, 4, 2}, .staysArmed = true, .freesInput = true};
    static inline const puzzle::Dial Z20_FINAL_ARR1{.code = {0, 3}, .staysArmed = true, .freesInput = true};
    // The button (1: c1, 2: c2) expected at each of the eight presses of zoom 17.
    static inline const puzzle::Order Z17_ORDER_ARR{{0, 1, 1, 1, 2, 2, 2, 2, 2}, 2, true};

    // ---- puzzle state, dealt afresh whenever the close-up of zoom 17 opens; never saved
    puzzle::OrderCount Z17_COUNT;  // the current series
};
