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

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level1;

class Level1A3 : public RoomScripts<Level1A3> {
public:
    explicit Level1A3(Level1& level);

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

    // ---- puzzle tables
    // The tiles of zoom 17 in the order they are pressed; tiles 2, 5, 9, 11 and 13 are never
    // part of the answer. They stay down once pressed.
    static inline const puzzle::Order Z17_ORDER_ARR{{0, 1, 3, 4, 6, 7, 8, 10, 12, 14}, 14};
    // The tiles of zoom 23 in order.
    static inline const puzzle::Order Z23_ORDER_ARR{{0, 1, 2, 3, 4, 5, 6, 7, 8}, 8};
    // The code of zoom 20's wheels c1 .. c4.
    static inline const puzzle::Dial Z20_DIAL{.code = {0, 3, 2, 5, 4}, .staysArmed = true, .freesInput = true};

    // ---- puzzle state, dealt afresh whenever its puzzle is armed; never saved
    puzzle::OrderCount Z17_COUNT;
    puzzle::OrderCount Z23_COUNT;
};
