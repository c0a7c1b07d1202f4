#pragma once
// Level 1, room view a3 (Clip3): the close-ups behind the hotspots m17 .. m23.
//
//  m17  a drawer with fourteen numbered buttons, pressed in the order that room view a4
//       shows (clue flag 27); gives item 17
//  m18  a shelf; gives item 18
//  m19  a projector that takes item 1 and then shows the dial code of m11 (clue flag 23)
//  m20  a safe: its dial opens in a close-up (Click_mc), wheels c1 .. c4 set to the code
//       that m8 shows (clue flag 73); gives both pieces of item 13
//  m21  a cupboard opened with a tap; gives item 20
//  m22  a chest opened with four taps, one cover after the other; gives item 16
//  m23  a wall panel whose close-up holds eight numbered buttons pressed 1 to 8; gives
//       item 19
//
// Every handler reaches its hotspot through L.Z_CLIP[N] and its scene as the hotspot's own
// child m<N>_1, and binds and arms only through the level (BIND_LABEL, ARM, AFTER), so that
// nothing of a dropped level acts.

#include <vector>

#include "Clip.h"

class Level1;

class Level1A3 {
public:
    explicit Level1A3(Level1& level) : L(level) {}
    Level1A3(const Level1A3&) = delete;
    Level1A3& operator=(const Level1A3&) = delete;

    Level1& L;

    // ---- binders, called by ZOOM_SHOTS_FUN_3 in this order
    void Z_17_FUN();
    void Z_18_FUN();
    void Z_19_FUN();
    void Z_20_FUN();
    void Z_21_FUN();
    void Z_22_FUN();
    void Z_23_FUN();

    // ---- zoom 17: order puzzle of fourteen tiles
    void Z_17_CLIP_FUN_1();
    void Z_17_CLIP_FUN_2();
    void Z_17_CLIP_FUN_3();
    void Z_17_CLIP_SUB_FUN_1();
    void Z_17_CLIP_SUB_FUN_2();
    void Z_17_CLIP_SUB_FUN_3();
    void Z17_ORDER_CLICK(const pf::MouseEvent& e);

    // ---- zoom 18: pick-up only
    void Z_18_CLIP_FUN_1();
    void Z_18_CLIP_FUN_2();
    void Z_18_CLIP_FUN_3();
    void Z_18_CLIP_SUB_FUN_1();

    // ---- zoom 19: takes item 1, shows the code of zoom 11
    void Z_19_CLIP_FUN_1();
    void Z_19_CLIP_FUN_2();
    void Z_19_CLIP_FUN_3();
    void Z_19_CLIP_SUB_FUN_1();
    void Z_19_CLIP_SUB_FUN_2();
    void Z_19_CLIP_SUB_FUN_3();

    // ---- zoom 20: the safe's number dial
    void Z_20_CLIP_FUN_1();
    void Z_20_CLIP_FUN_2();
    void Z_20_CLIP_FUN_3();
    void Z_20_CLIP_SUB_FUN_1();
    void Z_20_CLIP_SUB_FUN_2();
    void Z_20_CLIP_SUB_FUN_3();
    void Z_20_CLIP_SUB_FUN_4();
    void Z_20_CLIP_CLICK(const pf::MouseEvent& e);
    void CLICK_FUNCTION20(const pf::MouseEvent& e);
    void Final_Function20();

    // ---- zoom 21: tap to open
    void Z_21_CLIP_FUN_1();
    void Z_21_CLIP_FUN_2();
    void Z_21_CLIP_FUN_3();
    void Z_21_CLIP_SUB_FUN_1();
    void Z_21_CLIP_SUB_FUN_2();
    void Z_21_CLIP_SUB_FUN_3();
    void Z_21_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- zoom 22: four taps in a row
    void Z_22_CLIP_FUN_1();
    void Z_22_CLIP_FUN_2();
    void Z_22_CLIP_FUN_3();
    void Z_22_CLIP_SUB_FUN_1();
    void Z_22_CLIP_SUB_FUN_2();
    void Z_22_CLIP_SUB_FUN_3();
    void Z_22_CLIP_SUB_FUN_4();
    void Z_22_CLIP_SUB_FUN_5();
    void Z_22_CLIP_SUB_FUN_6();
    void Z_22_CLIP_SUB_FUN_7();
    void Z_22_CLIP_SUB_FUN_8();
    void Z_22_CLIP_SUB_FUN_9();
    void Z_22_CLIP_CLICK(const pf::MouseEvent& e);
    void Z_22_CLIP_CLICK1(const pf::MouseEvent& e);
    void Z_22_CLIP_CLICK2(const pf::MouseEvent& e);
    void Z_22_CLIP_CLICK3(const pf::MouseEvent& e);

    // ---- zoom 23: inner close-up with an order puzzle of eight tiles
    void Z_23_CLIP_FUN_1();
    void Z_23_CLIP_FUN_2();
    void Z_23_CLIP_FUN_3();
    void Z_23_CLIP_SUB_FUN_1();
    void Z_23_CLIP_SUB_FUN_2();
    void Z_23_CLIP_SUB_FUN_3();
    void Z_23_CLIP_SUB_FUN_4();
    void Z_23_CLIP_M9_CLICK(const pf::MouseEvent& e);
    void Z23_ORDER_CLICK(const pf::MouseEvent& e);

    // ---- puzzle tables (constant, one-based: slot 0 unused)
    // The tiles of zoom 17 in the order they are pressed; tiles 2, 5, 9, 11 and 13 are never
    // part of the answer.
    static inline const std::vector<int> Z17_ORDER_ARR{0, 1, 3, 4, 6, 7, 8, 10, 12, 14};
    static constexpr int Z17_TILES = 14;
    // The tiles of zoom 23 in order.
    static inline const std::vector<int> Z23_ORDER_ARR{0, 1, 2, 3, 4, 5, 6, 7, 8};
    static constexpr int Z23_TILES = 8;

    // ---- puzzle state, dealt afresh whenever its puzzle is armed; never saved
    int Z17_CLICK_COUNT = 0;  // presses in the current attempt
    int Z17_ORDER_COUNT = 0;  // of them, presses that matched the order while the clue was seen
    int Z23_CLICK_COUNT = 0;
    int Z23_ORDER_COUNT = 0;

private:
    // The scene m<n>_1 of hotspot n, or null while the hotspot is closed.
    pf::ClipPtr scene(int n) const;
    int hit(int flag) const;
    void setHit(int flag);
    bool taken(int item, int piece = 1) const;
    // Binds the hotspot's "a1", "a2", "a3" (the binding on the frame it stands on runs).
    void bindHotspot(int n, void (Level1A3::*f1)(), void (Level1A3::*f2)(), void (Level1A3::*f3)());
    // The "a2" handler every hotspot shares: stop, then bind the scene's labels "a1" ...
    void openScene(int n, const std::vector<void (Level1A3::*)()>& handlers);
    void hideCopy(int n, const char* name, bool hide);
    void setDown(const pf::ClipPtr& sceneClip);
    void clearDown();
};
