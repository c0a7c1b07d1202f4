#pragma once
// Level 1, room view a4 (Clip4): the close-ups behind the hotspots m24 .. m32, and the way out.
//
//  m24  a poster that shows the order of m17's buttons (clue flag 27)
//  m25  the exit door: takes item 14 (its wheel), then four numbered buttons pressed in the
//       order that m14 shows (clue flag 13); then the zoom closes by itself, the door opens
//       and the root's end-of-level overlay takes over
//  m26  a locked box that takes item 35; gives item 25
//  m27  a wall cabinet opened with a tap on its handle; gives item 26
//  m28  a tray for the two halves of the rail (item 15), then two tokens to walk to the
//       ends of their tracks; gives item 28
//  m29  a stand for the gear (item 36) and the bell (item 16), both needed; gives item 27
//  m30  a machine with two sockets: item 33 first, then item 9; gives item 21
//  m31  a picture frame for the two halves of the stone (item 12); gives items 22 and 23
//  m32  a pass reader that takes item 28; gives item 24
//
// Every handler reaches its hotspot through L.Z_CLIP[N] and its scene as the hotspot's own
// child m<N>_1, and binds, arms and waits only through the level (BIND_LABEL, ARM, AFTER and
// the level-owned tweens), so that nothing of a dropped level acts.

#include <array>
#include <initializer_list>
#include <string>

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level1;

class Level1A4 : public RoomScripts<Level1A4> {
public:
    explicit Level1A4(Level1& level);

    Level1& L;

    // ---- binders, called by ZOOM_SHOTS_FUN_4 in this order
    void Z_24_FUN();
    void Z_25_FUN();
    void Z_26_FUN();
    void Z_27_FUN();
    void Z_28_FUN();
    void Z_29_FUN();
    void Z_30_FUN();
    void Z_31_FUN();
    void Z_32_FUN();

    // ---- zoom 24: the clue of zoom 17
    void Z_24_CLIP_FUN_1();
    void Z_24_CLIP_FUN_2();
    void Z_24_CLIP_SUB_FUN_1();

    // ---- zoom 25: the exit door
    void Z_25_CLIP_FUN_1();
    void Z_25_CLIP_FUN_2();
    void Z_25_CLIP_FUN_3();
    void Z_25_CLIP_FUN_4();
    void Z_25_CLIP_FUN_5();
    void Z_25_CLIP_FUN_6();
    void Z_25_CLIP_SUB_FUN_1();
    void Z_25_CLIP_SUB_FUN_2();
    void Z_25_CLIP_SUB_FUN_3();
    void Z_25_CLIP_SUB_FUN_4();
    void Z_25_CLIP_SUB_FUN_5();
    void Z25_ORDER_CLICK(const pf::MouseEvent& e);
    void nex1();

    // ---- zoom 26: takes item 35, gives item 25
    void Z_26_CLIP_FUN_1();
    void Z_26_CLIP_FUN_2();
    void Z_26_CLIP_FUN_3();
    void Z_26_CLIP_SUB_FUN_1();
    void Z_26_CLIP_SUB_FUN_2();
    void Z_26_CLIP_SUB_FUN_3();

    // ---- zoom 27: tap to open, gives item 26
    void Z_27_CLIP_FUN_1();
    void Z_27_CLIP_FUN_2();
    void Z_27_CLIP_FUN_3();
    void Z_27_CLIP_SUB_FUN_1();
    void Z_27_CLIP_SUB_FUN_2();
    void Z_27_CLIP_SUB_FUN_3();
    void Z_27_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- zoom 28: the pieces of item 15, then the token track; gives item 28
    void Z_28_CLIP_FUN_1();
    void Z_28_CLIP_FUN_2();
    void Z_28_CLIP_FUN_3();
    void Z_28_CLIP_SUB_FUN_1();
    void Z_28_CLIP_SUB_FUN_2();
    void Z_28_CLIP_SUB_FUN_3();
    void Z_28_CLIP_SUB_FUN_4();
    void NumberFun();
    void FunCall_1(const pf::MouseEvent& e);
    void FunCall_2(const pf::MouseEvent& e);
    void NumberFunDone1();
    void NumberFunDone2();
    void checkfun();

    // ---- zoom 29: items 36 and 16 together; gives item 27
    void Z_29_CLIP_FUN_1();
    void Z_29_CLIP_FUN_2();
    void Z_29_CLIP_FUN_3();
    void Z_29_CLIP_SUB_FUN_1();
    void Z_29_CLIP_SUB_FUN_2();
    void Z_29_CLIP_SUB_FUN_3();

    // ---- zoom 30: item 33, then item 9; gives item 21
    void Z_30_CLIP_FUN_1();
    void Z_30_CLIP_FUN_2();
    void Z_30_CLIP_FUN_3();
    void Z_30_CLIP_SUB_FUN_1();
    void Z_30_CLIP_SUB_FUN_2();
    void Z_30_CLIP_SUB_FUN_3();
    void Z_30_CLIP_SUB_FUN_4();
    void Z_30_CLIP_SUB_FUN_5();

    // ---- zoom 31: the pieces of item 12; gives items 22 and 23
    void Z_31_CLIP_FUN_1();
    void Z_31_CLIP_FUN_2();
    void Z_31_CLIP_FUN_3();
    void Z_31_CLIP_SUB_FUN_1();
    void Z_31_CLIP_SUB_FUN_2();
    void Z_31_CLIP_SUB_FUN_3();

    // ---- zoom 32: takes item 28, gives item 24
    void Z_32_CLIP_FUN_1();
    void Z_32_CLIP_FUN_2();
    void Z_32_CLIP_FUN_3();
    void Z_32_CLIP_SUB_FUN_1();
    void Z_32_CLIP_SUB_FUN_2();
    void Z_32_CLIP_SUB_FUN_3();

    // ---- puzzle tables and state
    // Zoom 25: the buttons in the order they must be pressed (c1 three times, c2 once,
    // c3 twice, c4 five times); slot 0 unused.
    // A press flashes its button for 300 ms.
    static inline const puzzle::Order Z25_ORDER_ARR{{0, 1, 1, 1, 2, 3, 3, 4, 4, 4, 4, 4}, 4, true};
    puzzle::OrderCount Z25_COUNT;  // the current attempt
    // Zoom 28: the marker each token has reached (1 is its starting place, 3 the end of its
    // track), and the token last tapped.
    static constexpr int TRACK_END = 3;
    int Count1 = 1;
    int Count2 = 1;
    pf::ClipPtr Fclip1;
    pf::ClipPtr Fclip2;

private:
    void moveToken(const pf::ClipPtr& token, const char* markerPrefix, int count);
};
