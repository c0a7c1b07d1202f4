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

#include <array>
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

    // ---- the dials' targets (one-based; entry i is the frame element c<i> must show)
    static constexpr std::array<int, 5> Z20_FIN_ARR{{0, 8, 5, 4, 7}};
    static constexpr std::array<int, 9> Z21_FIN_ARR{{0, 1, 2, 1, 1, 2, 1, 1, 2}};
    static constexpr std::array<int, 4> Z23_FIN_ARR{{0, 5, 3, 2}};

    // A solved dial plays on a moment later.
    static constexpr double SOLVED_MS = 300;

    // One dial of this room view: its elements c1 .. c<elements> show frames 1 .. wrap - 1.
    struct Dial {
        int zoom;
        int elements;
        int wrap;         // the frame after the last position: the element goes back to 1
        int clue;         // the hit flag that must be set before the dial opens
        int solved;       // the hit flag that the solved dial sets
        int prize;        // the item offered once it is open
        int usedUp;       // the item that the solved dial takes out of the strip (0: none)
        const int* target;  // one-based: target[i] is element i's frame
    };
    static const Dial& dial(int zoom);

private:

    // The closed hotspot: stopped on "a1", its look on "a2" once used, where the picture of
    // what the zoom gives (obj<item>_0) is hidden once it has been taken.
    void closedLook(int n, bool used, int item = 0);

    // The dials (zooms 20, 21, 23).
    void dialClosed(int n);                            // "a1" of the scene
    void dialOpen(int n, const char* clickKey);        // the tap on its cover
    void dialArm(int n, const char* key, Tap onTap);     // "a2"
    void dialTurn(int n, const char* key, const pf::MouseEvent& e);
    void dialSolved(int n);                            // "a3"
    void dialGives(int n);                             // "a4"
};
