#pragma once
// Level 3, room view a4 (Clip4), reached by a3's Right arrow once zoom 19's door has opened:
// the close-ups behind the hotspots m22 .. m26 and the room props m27 and m28 (the way out).
//
//  m22  a safe whose front opens in a close-up (clickmc) with a dial of four wheels c1 .. c4,
//       each tapped on through 1 .. 5; the code is zoom 8's, 3 5 4 2, and counts only once
//       item 2 has been used there (flag 17); gives item 18
//  m23  a three-stage lock: takes item 9, then item 23, then item 13; gives item 21
//  m24  a pedestal: takes item 28 and closes by itself
//  m25  a niche: takes item 21 and closes by itself
//  m26  the exit lock (locked until m27 has played): takes item 14 and closes by itself
//  m27  the bars before the exit: once zooms 24 and 25 have closed themselves they slide
//       away, once, and zoom 26 opens from then on
//  m28  the exit: once zoom 26 has closed itself it plays the escape and the root's
//       end-of-level overlay takes over; a run resumed after the escape had started goes
//       straight on to the final page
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

class Level3A4 : public RoomScripts<Level3A4> {
public:
    explicit Level3A4(Level3& level);

    Level3& L;  // the level: its tables, engine calls and clip references

    // ---- binders, called by ZOOM_SHOTS_FUN_4 in this order
    void Z_22_FUN();
    void Z_23_FUN();
    void Z_24_FUN();
    void Z_25_FUN();
    void Z_26_FUN();
    void Z_27_FUN();
    void Z_28_FUN();

    // ---- zoom 22: the safe and its dial (gives item 18)
    void Z_22_CLIP_FUN_1();
    void Z_22_CLIP_FUN_2();
    void Z_22_CLIP_SUB_FUN_1();
    void Z_22_CLIP_SUB_FUN_2();
    void Z_22_CLIP_SUB_FUN_3();
    void Z_22_CLIP_SUB_FUN_4();
    void Z_22_CLIP_CLICK(const pf::MouseEvent& e);
    void NUM_CHANGE_FUN_22(const pf::MouseEvent& e);
    // The frame each wheel c1 .. c4 must show (slot 0 unused).
    static inline const puzzle::Dial Z22_DIAL{{0, 3, 5, 4, 2}, 5};  // a wheel shows the frames 1 .. 5 in turn
    // From the tap that makes all four match to the front's opening, ms.
    static constexpr double Z22_OPEN_DELAY_MS = 300;

    // ---- zoom 23: the three-stage lock (items 9, 23, 13; gives item 21)
    void Z_23_CLIP_FUN_1();
    void Z_23_CLIP_FUN_2();
    void Z_23_CLIP_SUB_FUN_1();
    void Z_23_CLIP_SUB_FUN_2();
    void Z_23_CLIP_SUB_FUN_3();
    void Z_23_CLIP_SUB_FUN_4();
    void Z_23_CLIP_SUB_FUN_5();
    void Z_23_CLIP_SUB_FUN_6();
    void Z_23_CLIP_SUB_FUN_7();

    // ---- zooms 24, 25, 26: each takes one item and closes by itself
    void Z_24_CLIP_FUN_1();
    void Z_24_CLIP_FUN_2();
    void Z_24_CLIP_SUB_FUN_1();
    void Z_24_CLIP_SUB_FUN_2();
    void Z_24_CLIP_SUB_FUN_3();

    void Z_25_CLIP_FUN_1();
    void Z_25_CLIP_FUN_2();
    void Z_25_CLIP_SUB_FUN_1();
    void Z_25_CLIP_SUB_FUN_2();
    void Z_25_CLIP_SUB_FUN_3();

    void Z_26_CLIP_FUN_1();
    void Z_26_CLIP_FUN_2();
    void Z_26_CLIP_SUB_FUN_1();
    void Z_26_CLIP_SUB_FUN_2();
    void Z_26_CLIP_SUB_FUN_3();

    // A zoom that takes one item at its scene's "a1" and then closes itself.
    struct DropZoom {
        int zoom;
        int item;      // dropped at "a1"
        int dropFlag;  // set by the drop; the closed look shows "a2" from then on
        int endFlag;   // set when the zoom has closed itself
    };
    static const std::array<DropZoom, 3> DROP_ZOOMS;
    // After the item has played, the zoom closes this long after.
    static constexpr double ZOOM_OUT_MS = 100;

    // ---- room prop m27: the bars, unlock zoom 26
    void Z_27_CLIP_FUN_1();
    void Z_27_CLIP_FUN_2();
    void Z_27_CLIP_FUN_3();

    // ---- room prop m28: the way out
    void Z_28_CLIP_FUN_1();
    void Z_28_CLIP_FUN_2();
    void Z_28_CLIP_FUN_3();
    void Z_28_CLIP_FUN_4();

private:
    static const DropZoom& dropZoom(int n);

    // The shared scripts of zooms 24 .. 26.
    void dropClosed(int n);  // "a1" of the hotspot
    void dropWaits(int n);   // "a1" of the scene
    void dropRests(int n);   // "a3" of the scene: the zoom closes itself, once

};
