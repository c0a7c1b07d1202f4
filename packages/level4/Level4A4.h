#pragma once
// Level 4, room view a4 (Clip4), reached by the Up arrow of room view a2: the close-ups behind
// the hotspots m19 .. m23 (and the coin, item 18, lying in the room).
//
//  m19  a drawer opened with a tap; gives item 16
//  m20  a lock of four number wheels; its code shows in zoom 11 once the bulb is in (flag 26);
//       gives item 9
//  m21  a board of eight switches; their pattern shows in zoom 22 once the card is in
//       (flag 32); gives item 20
//  m22  a card reader that takes item 19 and then shows the switches' pattern
//  m23  a lock of three number wheels; its code is on the map (item 20, entry 6, flag 34);
//       uses the map up and gives item 21, the golden key
//
// A wheel or switch on its frame k shows the number k. Every handler reaches its hotspot
// through L.Z_CLIP[N], its scene as the hotspot's own child m<N>_1 and its closed look as
// m<N>_2, and binds, arms and waits only through the level (BIND_LABEL, ARM, AFTER).

#include <initializer_list>

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level4;

class Level4A4 : public RoomScripts<Level4A4> {
public:
    explicit Level4A4(Level4& level);

    Level4& L;

    // ---- binders, called by ZOOM_SHOTS_FUN_4 in this order
    void Z_19_FUN();
    void Z_20_FUN();
    void Z_21_FUN();
    void Z_22_FUN();
    void Z_23_FUN();

    // ---- zoom 19: the drawer
    void Z_19_CLIP_FUN_1();
    void Z_19_CLIP_FUN_2();
    void Z_19_CLIP_SUB_FUN_1();
    void Z_19_CLIP_SUB_FUN_2();
    void Z_19_CLIP_SUB_FUN_3();
    void Z_19_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- zoom 20: four wheels
    void Z_20_CLIP_FUN_1();
    void Z_20_CLIP_FUN_2();
    void Z_20_CLIP_SUB_FUN_1();
    void Z_20_CLIP_SUB_FUN_2();
    void Z_20_CLIP_SUB_FUN_3();
    void Z_20_CLIP_SUB_FUN_4();
    void Z_20_CLIP_CLICK(const pf::MouseEvent& e);
    void NUM_CHANGE_FUN_20(const pf::MouseEvent& e);

    // ---- zoom 21: eight switches
    void Z_21_CLIP_FUN_1();
    void Z_21_CLIP_FUN_2();
    void Z_21_CLIP_SUB_FUN_1();
    void Z_21_CLIP_SUB_FUN_2();
    void Z_21_CLIP_SUB_FUN_3();
    void Z_21_CLIP_SUB_FUN_4();
    void Z_21_CLIP_CLICK(const pf::MouseEvent& e);
    void NUM_CHANGE_FUN_21(const pf::MouseEvent& e);

    // ---- zoom 22: the card reader
    void Z_22_CLIP_FUN_1();
    void Z_22_CLIP_FUN_2();
    void Z_22_CLIP_SUB_FUN_1();
    void Z_22_CLIP_SUB_FUN_2();
    void Z_22_CLIP_SUB_FUN_3();

    // ---- zoom 23: three wheels
    void Z_23_CLIP_FUN_1();
    void Z_23_CLIP_FUN_2();
    void Z_23_CLIP_SUB_FUN_1();
    void Z_23_CLIP_SUB_FUN_2();
    void Z_23_CLIP_SUB_FUN_3();
    void Z_23_CLIP_SUB_FUN_4();
    void Z_23_CLIP_CLICK(const pf::MouseEvent& e);
    void NUM_CHANGE_FUN_23(const pf::MouseEvent& e);

    // ---- the locks: the frame each element c<i> must show (slot 0 unused), and its turn
    static inline const puzzle::Dial Z20_DIAL{{0, 8, 5, 4, 7}, 10};             // four wheels, 1 .. 10
    static inline const puzzle::Dial Z21_DIAL{{0, 1, 2, 1, 1, 2, 1, 1, 2}, 2};  // eight switches, up or down
    static inline const puzzle::Dial Z23_DIAL{{0, 5, 3, 2}, 5};                 // three wheels, 1 .. 5

    // A lock set right plays on a moment later.
    static constexpr double SOLVED_MS = 300;

private:

};
