#pragma once
// Level 2, room view a4 (Clip4), reached by the Up arrow of room view a2: the close-ups behind
// the hotspots m23 .. m28, and the way out.
//
//  m23  a locker that takes item 24 (the card); gives item 23
//  m24  a lamp box that takes item 12 (the battery); gives item 24
//  m25  a music box that takes item 14 (the spring); gives item 28
//  m26  a chest that takes item 11 (the handle); gives item 25, the key of the way out
//  m27  the exit door: item 25 in its lock closes the zoom by itself, the door opens and the
//       root's end-of-level overlay takes over; a finished run resumed goes straight on to
//       the final page
//  m28  a book opened with a tap; it shows the answers of zoom 9's quiz (clue flag 26)
//
// Every handler reaches its hotspot through L.Z_CLIP[N] and its scene as the hotspot's own
// child m<N>_1, and binds, arms and waits only through the level (BIND_LABEL, ARM, AFTER), so
// that nothing of a dropped level acts.

#include <array>

#include "Clip.h"
#include "Puzzles.h"
#include "RoomKit.h"

class Level2;

class Level2A4 : public RoomScripts<Level2A4> {
public:
    explicit Level2A4(Level2& level);

    Level2& L;

    // ---- binders, called by ZOOM_SHOTS_FUN_4 in this order
    void Z_23_FUN();
    void Z_24_FUN();
    void Z_25_FUN();
    void Z_26_FUN();
    void Z_27_FUN();
    void Z_28_FUN();

    // ---- zooms 23 .. 26: each takes one item and then gives one
    void Z_23_CLIP_FUN_1();
    void Z_23_CLIP_FUN_2();
    void Z_23_CLIP_FUN_3();
    void Z_23_CLIP_SUB_FUN_1();
    void Z_23_CLIP_SUB_FUN_2();
    void Z_23_CLIP_SUB_FUN_3();

    void Z_24_CLIP_FUN_1();
    void Z_24_CLIP_FUN_2();
    void Z_24_CLIP_FUN_3();
    void Z_24_CLIP_SUB_FUN_1();
    void Z_24_CLIP_SUB_FUN_2();
    void Z_24_CLIP_SUB_FUN_3();

    void Z_25_CLIP_FUN_1();
    void Z_25_CLIP_FUN_2();
    void Z_25_CLIP_FUN_3();
    void Z_25_CLIP_SUB_FUN_1();
    void Z_25_CLIP_SUB_FUN_2();
    void Z_25_CLIP_SUB_FUN_3();

    void Z_26_CLIP_FUN_1();
    void Z_26_CLIP_FUN_2();
    void Z_26_CLIP_FUN_3();
    void Z_26_CLIP_SUB_FUN_1();
    void Z_26_CLIP_SUB_FUN_2();
    void Z_26_CLIP_SUB_FUN_3();

    // ---- zoom 27: the exit door
    void Z_27_CLIP_FUN_1();
    void Z_27_CLIP_FUN_2();
    void Z_27_CLIP_FUN_3();
    void Z_27_CLIP_FUN_4();
    void Z_27_CLIP_FUN_5();
    void Z_27_CLIP_SUB_FUN_1();
    void Z_27_CLIP_SUB_FUN_2();
    void Z_27_CLIP_SUB_FUN_3();
    void nex5();

    // ---- zoom 28: the book with the quiz's answers
    void Z_28_CLIP_FUN_1();
    void Z_28_CLIP_FUN_2();
    void Z_28_CLIP_FUN_3();
    void Z_28_CLIP_SUB_FUN_1();
    void Z_28_CLIP_SUB_FUN_2();
    void Z_28_CLIP_SUB_FUN_3();
    void Z_28_CLIP_CLICK(const pf::MouseEvent& e);

    // ---- the constant tables of this room view
    // A zoom that takes one item and gives another: the item dropped on its scene at "a1",
    // the hit flag that the drop sets, and the item offered at "a3" (whose picture the closed
    // look shows as obj<offer>_0 until it is taken).
    struct DropZoom {
        int zoom;
        int item;
        int flag;
        int offer;
    };
    static const std::array<DropZoom, 4> DROP_ZOOMS;
    // The wait of the way out: the zoom closes itself after the key has turned.
    static constexpr double EXIT_CLOSE_MS = 300;

private:
    static const DropZoom& dropZoom(int n);

    // The shared scripts of zooms 23 .. 26.
    void dropClosed(int n);       // "a1" of the hotspot
    void dropClosedOpen(int n);   // "a3" of the hotspot
    void dropWaits(int n);        // "a1" of the scene
    void dropPlays();             // "a2" of the scene
    void dropGives(int n);        // "a3" of the scene
};
