#pragma once
// Level 3, room view a2 (Clip2): the close-ups behind the hotspots m7 .. m12.
//
//  m7   a strongbox whose front opens in a close-up (clickmc) with a dial of four wheels
//       c1 .. c4, each tapped on through 1 2 3 4; the code is zoom 4's, 3 4 1 2, and counts
//       only once item 3 has been used there (flag 8); gives item 7
//  m8   a panel: takes item 2 and then shows the code of zoom 22's dial
//  m9   a console whose cover opens in a close-up (clickmc) with three buttons c1 .. c3;
//       six presses in zoom 6's order, 1 1 2 2 3 3, count only once item 10 has been used
//       there (flag 10); each press glows for 300 ms with input locked; gives item 8
//  m10  a hatch: takes item 16, closes by itself and then holds item 11 in the room
//  m11  a two-stage lock: takes item 6, then item 5; gives item 10
//  m12  a case: takes item 24; gives item 12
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

class Level3A2 : public RoomScripts<Level3A2> {
public:
    explicit Level3A2(Level3& level);

    Level3& L;  // the level: its tables, engine calls and clip references

    // ---- binders, called by ZOOM_SHOTS_FUN_2 in this order
    void Z_7_FUN();
    void Z_8_FUN();
    void Z_9_FUN();
    void Z_10_FUN();
    void Z_11_FUN();
    void Z_12_FUN();

    // ---- zoom 7: the strongbox and its dial (gives item 7)
    void Z_7_CLIP_FUN_1();
    void Z_7_CLIP_FUN_2();
    void Z_7_CLIP_SUB_FUN_1();
    void Z_7_CLIP_SUB_FUN_2();
    void Z_7_CLIP_SUB_FUN_3();
    void Z_7_CLIP_SUB_FUN_4();
    void Z_7_CLIP_CLICK(const pf::MouseEvent& e);
    void NUM_CHANGE_FUN_7(const pf::MouseEvent& e);
    // The frame each wheel c1 .. c4 must show (slot 0 unused).
    static inline const puzzle::Dial Z7_DIAL{{0, 3, 4, 1, 2}, 4};
    // From the turn that makes all four match to the box's opening, ms.
    static constexpr double Z7_OPEN_DELAY_MS = 300;

    // ---- zoom 8: the panel (item 2), the dial's code of zoom 22
    void Z_8_CLIP_FUN_1();
    void Z_8_CLIP_FUN_2();
    void Z_8_CLIP_SUB_FUN_1();
    void Z_8_CLIP_SUB_FUN_2();
    void Z_8_CLIP_SUB_FUN_3();

    // ---- zoom 9: the console and its three buttons (gives item 8)
    void Z_9_CLIP_FUN_1();
    void Z_9_CLIP_FUN_2();
    void Z_9_CLIP_SUB_FUN_1();
    void Z_9_CLIP_SUB_FUN_2();
    void Z_9_CLIP_SUB_FUN_3();
    void Z_9_CLIP_SUB_FUN_4();
    void Z_9_CLIP_m9_CLICK(const pf::MouseEvent& e);
    void Z9_ORDER_CLICK(const pf::MouseEvent& e);
    void checkfun();  // the end of a press: input back, the glow off
    static constexpr int Z9_BUTTONS = 3;
    static constexpr int Z9_PRESSES = 6;
    // The buttons expected, press by press (slot 0 unused).
    static constexpr std::array<int, Z9_PRESSES + 1> Z9_ORDER_ARR{0, 1, 1, 2, 2, 3, 3};
    // How long a press shows, input locked, ms; also from the sixth right press to the
    // console's opening.
    static constexpr double Z9_PRESS_MS = 300;
    int Z9_CLICK_COUNT = 0;       // presses of the current attempt
    int Z9_ORDER_COUNT = 0;       // of those, the ones that matched while the clue was known
    pf::ClipPtr Z9_ORDER_CLIP;    // the button pressed last, until its press ends

    // ---- zoom 10: the hatch (item 16), then item 11 in its closed look
    void Z_10_CLIP_FUN_1();
    void Z_10_CLIP_FUN_2();
    void Z_10_CLIP_SUB_FUN_1();
    void Z_10_CLIP_SUB_FUN_2();
    void Z_10_CLIP_SUB_FUN_3();
    // From the hatch's rest to the zoom closing by itself, ms.
    static constexpr double Z10_CLOSE_DELAY_MS = 100;

    // ---- zoom 11: the two-stage lock (items 6, then 5; gives item 10)
    void Z_11_CLIP_FUN_1();
    void Z_11_CLIP_FUN_2();
    void Z_11_CLIP_SUB_FUN_1();
    void Z_11_CLIP_SUB_FUN_2();
    void Z_11_CLIP_SUB_FUN_3();
    void Z_11_CLIP_SUB_FUN_4();
    void Z_11_CLIP_SUB_FUN_5();

    // ---- zoom 12: the case (item 24, gives item 12)
    void Z_12_CLIP_FUN_1();
    void Z_12_CLIP_FUN_2();
    void Z_12_CLIP_SUB_FUN_1();
    void Z_12_CLIP_SUB_FUN_2();
    void Z_12_CLIP_SUB_FUN_3();
};
