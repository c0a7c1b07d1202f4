#pragma once
// Level 2, room view a2 (Clip2): the zoom hotspots m9 .. m15 and the room prop m34.
//
//  m9   a cabinet: a tap lifts its cover, the stone (item 36) set in its hollow wakes its quiz
//       of four questions (a flower, a tree, an animal, a fruit), answered only once the book
//       of zoom 28 has been read; gives items 13, 37 and 38
//  m10  a safe with a five-wheel number lock (inner close-up), opened only once the radio of
//       zoom 4 has shown the code; the zoom then closes by itself and the way up (room view
//       a4) opens
//  m11  a panel taking the disk, the crystal and the chip (items 30, 32, 31) in that order;
//       then shows the code of zoom 16
//  m12  a fuse box taking the fuse (item 1); then shows the number of zoom 20
//  m13  a box taking the lever (item 23); gives the handle (item 11)
//  m14  a drawer taking the plate (item 33); gives the battery (item 12)
//  m15  a metal board taking the magnet (item 6, whose other use is zoom 3); then shows the
//       button order of zoom 17
//  m34  the water tank in the room: takes the valve (item 34), gives the key (item 10)
//
// What the player reads on the screen to solve the puzzles of this room view, and what this
// room view shows for the puzzles of others:
//  - zoom 9's quiz: the right choice of each question is its third from the left (ROSE, OAK,
//    CAT, PEAR), as the book of zoom 28 says;
//  - zoom 10's lock: 5 2 4 3 1, shown by zoom 4 once item 19 is used there;
//  - zoom 11 shows zoom 16's code 5 4 2; zoom 12 shows zoom 20's number 3; zoom 15 shows zoom
//    17's order: the first button three times, then the second five times.

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level2;

class Level2A2 : public RoomScripts<Level2A2> {
public:
    explicit Level2A2(Level2& level);

    Level2& L;  // the level: its tables, engine calls and clip references

    // ---- binders, called by ZOOM_SHOTS_FUN_2 in this order
    void Z_9_FUN();
    void Z_10_FUN();
    void Z_11_FUN();
    void Z_12_FUN();
    void Z_13_FUN();
    void Z_14_FUN();
    void Z_15_FUN();
    void Z_34_FUN();

    // ---- zoom 9: the cabinet and its quiz
    void Z_9_CLIP_FUN_1();
    void Z_9_CLIP_FUN_2();
    void Z_9_CLIP_FUN_3();
    void Z_9_CLIP_SUB_FUN_1();
    void Z_9_CLIP_SUB_FUN_2();
    void Z_9_CLIP_SUB_FUN_3();
    void Z_9_CLIP_SUB_FUN_4();
    void Z_9_CLIP_SUB_FUN_5();
    void Z_9_CLIP_SUB_FUN_6();
    void Z_9_CLIP_SUB_FUN_7();
    void Z_9_CLIP_SUB_FUN_8();
    void Z_9_CLIP_CLICKx(const pf::MouseEvent& e);
    // question 1: the flowers f1 .. f4
    void fun_flower();
    void Flower_Click(const pf::MouseEvent& e);
    void checkFun();
    // question 2: the trees t1 .. t4
    void fun_Tree();
    void Tree_Click(const pf::MouseEvent& e);
    void checkFun1();
    // question 3: the animals a1 .. a4 (children of the scene, not its labels)
    void fun_Animal();
    void Animal_Click(const pf::MouseEvent& e);
    void checkFun2();
    // question 4: the fruits g1 .. g4
    void fun_Fruit();
    void Fruit_Click(const pf::MouseEvent& e);
    void checkFun3();
    // The choice of each question that passes it.
    static constexpr int QUIZ_ANSWER = 3;
    // How long a tapped choice shows pressed, ms.
    static constexpr double QUIZ_FLASH_MS = 500;

    // ---- zoom 10: the safe's number lock
    void Z_10_CLIP_FUN_1();
    void Z_10_CLIP_FUN_2();
    void Z_10_CLIP_FUN_3();
    void Z_10_CLIP_SUB_FUN_1();
    void Z_10_CLIP_SUB_FUN_2();
    void Z_10_CLIP_SUB_FUN_3();
    void Z_10_CLIP_SUB_FUN_4();
    void Z_10_CLIP_CLICK(const pf::MouseEvent& e);
    void CLICK_FUNCTION10(const pf::MouseEvent& e);  // a tap on a wheel c1 .. c5
    // The frames the wheels c1 .. c5 must show; right, they stay armed.
    static inline const puzzle::Dial Z10_DIAL{.code = {0, 5, 2, 4, 3, 1}, .staysArmed = true};

    // ---- zoom 11: the panel with three sockets
    void Z_11_CLIP_FUN_1();
    void Z_11_CLIP_FUN_2();
    void Z_11_CLIP_FUN_3();
    void Z_11_CLIP_SUB_FUN_1();
    void Z_11_CLIP_SUB_FUN_2();
    void Z_11_CLIP_SUB_FUN_3();
    void Z_11_CLIP_SUB_FUN_4();
    void Z_11_CLIP_SUB_FUN_5();
    void Z_11_CLIP_SUB_FUN_6();
    void Z_11_CLIP_SUB_FUN_7();

    // ---- zoom 12: the frame
    void Z_12_CLIP_FUN_1();
    void Z_12_CLIP_FUN_2();
    void Z_12_CLIP_FUN_3();
    void Z_12_CLIP_SUB_FUN_1();
    void Z_12_CLIP_SUB_FUN_2();
    void Z_12_CLIP_SUB_FUN_3();

    // ---- zoom 13: the box
    void Z_13_CLIP_FUN_1();
    void Z_13_CLIP_FUN_2();
    void Z_13_CLIP_FUN_3();
    void Z_13_CLIP_SUB_FUN_1();
    void Z_13_CLIP_SUB_FUN_2();
    void Z_13_CLIP_SUB_FUN_3();

    // ---- zoom 14: the drawer
    void Z_14_CLIP_FUN_1();
    void Z_14_CLIP_FUN_2();
    void Z_14_CLIP_FUN_3();
    void Z_14_CLIP_SUB_FUN_1();
    void Z_14_CLIP_SUB_FUN_2();
    void Z_14_CLIP_SUB_FUN_3();

    // ---- zoom 15: the lamp
    void Z_15_CLIP_FUN_1();
    void Z_15_CLIP_FUN_2();
    void Z_15_CLIP_FUN_3();
    void Z_15_CLIP_SUB_FUN_1();
    void Z_15_CLIP_SUB_FUN_2();
    void Z_15_CLIP_SUB_FUN_3();

    // ---- room prop m34: the chest
    void Z_34_CLIP_FUN_1();
    void Z_34_CLIP_FUN_2();
    void Z_34_CLIP_FUN_3();

    // ---- the quiz's last taps (never saved; set to 0 when their question is asked)
    double numbr1 = 0;
    double numbr2 = 0;
    double numbr3 = 0;
    double numbr4 = 0;

private:
    // One question of the quiz at its label: the cabinet's solved look "a8" once the quiz is
    // solved, else the question, asked.
    void showQuestion(const char* label, void (Level2A2::*ask)());
    // One question of the quiz: its choices <prefix>1 .. <prefix>4 on frame 1 as buttons, taps
    // bound under key when answerable.
    void armQuestion(char prefix, const char* key, bool answerable, double& last,
                     void (Level2A2::*click)(const pf::MouseEvent&));
    void disarmQuestion(char prefix, const char* key);
    // A tap on a choice: shows it pressed, then passes the question or asks it again.
    void choose(const pf::MouseEvent& e, double& last, void (Level2A2::*ask)(), void (Level2A2::*pass)());
};
