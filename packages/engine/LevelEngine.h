#pragma once
// LevelEngine: the machinery every level runs on.
//
// A level class derives from it and hands its starting tables to the constructor:
//
//     class Level1 : public LevelEngine {
//     public:
//         Level1(LevelHost& root, const pf::ClipPtr& stage) : LevelEngine(root, stage, DATA()) {}
//         static LevelData DATA();            // the level's starting tables, as data
//         void ZOOM_SHOTS_FUN_1() override;   // binders of room view a1's hotspots and props
//         void IN_WIN_FUN(int k) override;    // dispatches to IN_WIN_1_FUN .. IN_WIN_4_FUN
//         ...
//     };
//
// The constructor already shows the level's play page (it binds the stage clip's labels and
// the stage stands on "PLAYPAGE"); it runs no virtual hook while it does so, which is why
// the starting tables come in as data rather than from overrides.
//
// Conventions a level relies on:
//  - Fields are public; level scripts read and write the tables directly.
//  - One-based tables are std::vector with an unused slot 0 (0, "" or an empty row), so
//    HIT_ID_ARR[23] is hit flag 23 and HIT_ID_ARR.size() - 1 is the number of flags.
//    GME_ARRAY and the kind/reference lists of a window entry are ordinary zero-based
//    lists.
//  - Flags are the ints 0 and 1.
//  - Every handler the engine binds on a clip, and every timer it starts, stops acting once
//    the object is dropped (detach). Level scripts get the same guarantee by binding through
//    ARM / BIND_LABEL / AFTER below instead of binding on the clips directly.
//  - A clip owns the handlers bound on it: a handler must not hold its own clip (or a clip
//    that holds it) by ClipPtr, or neither is ever freed. Capture a plain pf::Clip* and call
//    shared_from_this() where a ClipPtr is needed.
//
// The art. A level's stage clip extends the shared template "LevelStage" (assets/art/stage.json:
// the play page, the final page, the four arrows, CloseBtn, HOME_BTN, HINT_BTN, the dialogs,
// popUp, Scoretxt and TimeTxt) and adds its own parts:
//     "MainGameMc1": {"extends": "LevelStage", "children": [
//       {"name": "Clip1", "symbol": "L1_Room1", "frames": 2}, ... {"name": "Clip4", ..., "frames": 5},
//       {"name": "PAN_MC", "symbol": "L1_Panel", "at": [0, 475], "frames": [2, 5]},
//       {"name": "IN_WIN_PAN", "symbol": "L1_Window", "frames": [2, 5]},
//       {"name": "called", "symbol": "L1_Ghost", "at": [1000, 800], "frames": [2, 5]}]}
// where L1_Panel extends "LevelPanel" with CONT_MC (at [180, 15], extending "LevelStrip" with the
// items md<N> at their design position [-1000, 2]), each item extends "LevelItem", L1_Ghost
// extends "LevelGhost" (one frame per item) and L1_Window extends "LevelWindow". The art
// appends an extending symbol's children above its base's, so the engine restacks the stage
// clip's children each time a room view is shown (STACK_FUN): the room at the bottom, the
// ghost on top. tests/fixtures/engine/testlevel.json is a small complete example.
//
// Piece counts of multiple items: the count of item N is the number of its pieces taken
// (flags of OBJECTTAKE_ARR[N] that are 1) minus the number of its piece slots already filled
// (the hit flags of field 6 of its piece drop rule that are 1), never below 0. It is the
// number of pieces the player holds, whatever order the pieces were picked up in.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Clip.h"
#include "LevelHost.h"
#include "LevelObject.h"
#include "Services.h"

// ============================================================================ drop rules
// One row of OBJECT_PROC_ARR per item number. Each rule kind is a struct whose members are
// the row's fields in their order (the comment gives the field number); the rule kind
// (field 1) and the pattern flags that select the rule within its kind are implied by the
// struct, except where a pattern flag changes what the rule does at run time.
// Every list member is one-based: slot 0 is unused (write 0 or ""), entry j belongs to
// target j, and all lists of one row have the same length. Example, item 1 dropped on zoom 19
// at "a1" setting hit flag 23:   ZoomDrop{{0, 23}, {0, 19}, {"", "a1"}}

using IntList = std::vector<int>;          // one-based, slot 0 unused
using LabelList = std::vector<std::string>;  // one-based, slot 0 ""

// No rule: the item is never dragged (an item that is only looked at in the window).
struct NoDrop {};

// Kind 1, pattern 2=1 3=1 4=1. Zoom test on the scene m<Z>_1 of the open zoom.
struct ZoomDrop {
    IntList hit;      // 5: hit flags
    IntList zoom;     // 6: zoom numbers
    LabelList label;  // 7: labels of the zoom scene
};

// Kind 1, pattern 2=1 3=1 4=2. Room test on the prop m<M> of Clip<F-1>; the prop plays on.
struct RoomDrop {
    IntList hit;      // 5: hit flags
    IntList prop;     // 6: room-prop numbers M
    LabelList label;  // 7: labels of the prop
    IntList frame;    // 8: stage frames (2..5) of the room views that hold the props
};

// Kind 1, pattern 2=2 3=1 4=1 5=1. One slot per piece; the set complete plays the scene on.
struct PieceDrop {
    IntList slotHit;     // 6: hit flags of the piece slots
    LabelList prefix;    // 7: name prefixes of the slot clips (slot j is <prefix>j)
    IntList zoom;        // 8: zoom numbers
    LabelList label;     // 9: labels of the scene
    int finalHit = 0;    // 10: the final hit flag (one number)
};

// Kind 1, pattern 2=1 3=2 4=1 5=1 6=1 11=1 (Level 4 also takes 6=2). The scene's child
// s_<N> must stand at its own label and plays on instead of the scene.
struct SubClipDrop {
    int pattern6 = 1;    // 6: 1, or 2 (known only where the level's variant allows it)
    IntList hit;         // 7: hit flags
    IntList zoom;        // 8: zoom numbers
    LabelList label;     // 9: labels of the scene
    LabelList subLabel;  // 10: labels of the scene's child s_<N>
};

// Kind 1, pattern 2=1 3=2 4=1 5=2 6=2 12=1. Each member shows s_<N> in the scene; the group
// complete sets the target's final flag and plays the scene on.
struct GroupDrop {
    IntList hit;       // 7: hit flags
    IntList zoom;      // 8: zoom numbers
    LabelList label;   // 9: labels of the scene
    IntList finalHit;  // 10: final hit flags, one per target
    std::vector<int> group;  // 11: hit flags of every item of the group (zero-based list)
};

// Kind 1, pattern 2=1 3=2 4=1 5=1 6=2 11=2 (Level 4). As SubClipDrop, but the overlap is
// tested against the scene's child hitMc<k>.
struct HitAreaDrop {
    IntList hit;         // 7: hit flags
    IntList zoom;        // 8: zoom numbers
    LabelList label;     // 9: labels of the scene
    LabelList subLabel;  // 10: labels of s_<N>
    IntList area;        // 12: hit-area numbers k
};

// Kind 2, pattern 2=1 3=1. Window test on in_<K>; in_<K> plays on.
struct WindowDrop {
    IntList hit;      // 4: hit flags
    IntList entry;    // 5: entry numbers K
    LabelList label;  // 6: labels of in_<K>
};

// Kind 2, pattern 2=1 3=2 4=2 5=2 11=1 (Level 3). Each member shows s_<N> in in_<K>; the
// group complete plays in_<K> on. No final flag of its own.
struct WindowGroupDrop {
    IntList hit;      // 6: hit flags
    IntList entry;    // 7: entry numbers K
    LabelList label;  // 8: labels of in_<K>
    // 9: not read
    std::vector<int> group;  // 10: hit flags of every item of the group (zero-based list)
};

// Kind 3 in Level 2, pattern 2=1 3=1 4=1. As RoomDrop; target j is tried only while its
// prerequisite flag is 1, and only with the window closed and no zoom open.
struct GatedRoomDrop {
    IntList hit;      // 5: hit flags
    IntList prop;     // 6: room-prop numbers M
    LabelList label;  // 7: labels of the prop
    IntList frame;    // 8: stage frames of the room views that hold the props
    IntList need;     // 9: prerequisite hit flags
};

// Kind 3 in Levels 3 and 4. Window targets while the window is open, zoom targets while it
// is closed. On success the item is hidden, never removed by the engine.
struct TwoPlaceDrop {
    int p2 = 1, p3 = 1, p4 = 1;  // 2, 3, 4: pattern flags (4=1 enables the zoom targets)
    IntList winHit;              // 5: hit flags of the window targets
    IntList entry;               // 6: entry numbers K
    LabelList winLabel;          // 7: labels of in_<K>
    IntList zoomHit;             // 8: hit flags of the zoom targets
    IntList zoom;                // 9: zoom numbers
    LabelList zoomLabel;         // 10: labels of the scenes
};

// Kind 4 in Level 4. Zoom targets while a zoom is open, room targets while none is; with
// the window open it misses at once. On success the item is hidden, never removed.
struct ZoomOrRoomDrop {
    int p2 = 1, p3 = 1, p4 = 1;  // 2, 3, 4: pattern flags (4=1 enables the zoom targets)
    IntList roomHit;             // 5: hit flags of the room targets
    IntList prop;                // 6: room-prop numbers M
    LabelList roomLabel;         // 7: labels of the props
    IntList zoomHit;             // 8: hit flags of the zoom targets
    IntList zoom;                // 9: zoom numbers
    LabelList zoomLabel;         // 10: labels of the scenes
    IntList frame;               // 11: stage frames of the room views that hold the props
};

using DropRule = std::variant<NoDrop, ZoomDrop, RoomDrop, PieceDrop, SubClipDrop, GroupDrop, HitAreaDrop,
                              WindowDrop, WindowGroupDrop, GatedRoomDrop, TwoPlaceDrop, ZoomOrRoomDrop>;

// ============================================================================ other rows
// One condition of the level's condition table: the current value of a pick-up flag
// (OBJECTTAKE_ARR[item][piece]) or of a hit flag (HIT_ID_ARR[flag]).
struct ZoomCond {
    enum Source { Take, Hit } source = Hit;
    int a = 0;  // Take: item number; Hit: hit flag
    int b = 1;  // Take: piece number (1 for a single item)
    static ZoomCond take(int item, int piece = 1) { return {Take, item, piece}; }
    static ZoomCond hit(int flag) { return {Hit, flag, 0}; }
};
using ZoomCondRow = std::vector<ZoomCond>;  // zero-based; empty: the zoom never finishes

// One window entry's pick-ups (GME_IN_WIN_OBJ_ARR[K]): two zero-based lists of
// equal length. kind 0: ref is an item number ("35"); kind 2: ref is "N_k" (piece k of N);
// kind 1: ref "0", never taken (the level removes the item itself).
struct InWinObj {
    std::vector<int> kinds;
    std::vector<std::string> refs;
};

// What a room view's handler arms (the default CLIP_<n>_FUN follows the room-view sequence
// with these; a level may override CLIP_<n>_FUN whole).
struct RoomView {
    int first = 0, last = -1;       // the hotspot range passed to ZOOM_CALL_FUN (empty: none)
    std::vector<int> items;         // single items offered by obj<N>_0 of Clip<n>
    std::vector<int> pieceItems;    // multiple items offered by obj<N>_<k> of Clip<n> ...
    std::vector<std::vector<int>> pieces;  // ... with their piece numbers k, aligned
    bool itemsAfterShots = false;   // arm the items after ZOOM_SHOTS_FUN_<n> (Level 4 a2, a4)
};

// ============================================================================ variants
// The differences between the four levels' copies of the engine, as data.
struct LevelVariant {
    int level = 1;                  // 1..4: the root slot Obj<level>, GAME_LEVEL_<level>
    std::string storeName;          // "Zorvi1", "zorvik2", "Zorvik312", "zorvik4"
    bool upArrowMoves = true;       // false in Level 1: the Up arrow does nothing
    bool zoomCheckStoresTable = true;  // Levels 1, 2: ZOOM_CHECK_FUN rebuilds ZOOM_COMPLETE_ARR
    bool resetRestoresDropRules = false;  // Level 2: the reset restores OBJECT_PROC_ARR
    bool saveLoadPressed = false;   // Level 4: the store also holds "LoadPressed"
    // Which rules this level's copy knows; a row of a rule it does not know misses.
    bool knowsHitArea = false;      // kind 1 hit-area (Level 4)
    bool subClipTakes6Is2 = false;  // kind 1 sub-clip also with field 6 = 2 (Level 4)
    bool knowsWindowGroup = false;  // kind 2 window group (Level 3)
    bool knowsGatedRoom = false;    // kind 3 as gated room (Level 2)
    bool knowsTwoPlace = false;     // kind 3 as two-place (Levels 3, 4)
    bool knowsZoomOrRoom = false;   // kind 4 (Level 4)
};

// How the level's ending hands over to the shell (LEVEL_COMPLETE_FUN, FINISHED_RUN_FUN).
struct LevelEnding {
    std::vector<std::string> arrowsHidden;  // the arrows hidden once the escape is under way
    double finalPageMs = 0;                 // a finished run resumed: its wait before the final page
};

// ============================================================================ level data
// A level's starting tables: the values at creation and after every reset.
struct LevelData {
    LevelVariant variant;
    int GME_TOTAL = 0;                            // count of item numbers (36, 38, 29, 21)
    std::vector<std::vector<int>> GME_BTNARR;     // [0], [1] empty; [2..5] {0, R, L, U, D}
    std::vector<LabelList> GME_LBLARR;            // [0], [1] empty; [2..5] {"", R, L, U} ("" or "0": nowhere)
    std::vector<std::vector<int>> OBJECTTAKE_ARR; // [0] empty; [N] {0, f1 .. fk}
    std::vector<int> HIT_ID_ARR;                  // [0] unused; [F] 0/1
    std::vector<int> COMPLETE_ARR;                // [0] unused; [Z] 0 opens, 1 does not
    std::vector<DropRule> OBJECT_PROC_ARR;        // [0] NoDrop; [N] item N's drop rule
    std::vector<int> GME_IN_WIN_ARR;              // [0] unused; [K] item number of entry K
    std::vector<InWinObj> GME_IN_WIN_OBJ_ARR;     // [0] empty; [K] entry K's pick-ups
    std::vector<ZoomCondRow> ZOOM_COND_ARR;       // [0] empty; [Z] zoom Z's conditions
    std::vector<RoomView> ROOMS;                  // [0] unused; [1..4] room views a1..a4
    LevelEnding ENDING;                           // the hand-off at the end of the level
};

// ============================================================================ the engine
class LevelEngine : public LevelObject {
public:
    // The stage clip stands on "PLAYPAGE". Throws std::invalid_argument naming the level and
    // the table when the data disagree with themselves (lists of a rule of unequal length, a
    // table without its slot 0, ...).
    LevelEngine(LevelHost& root, pf::ClipPtr stageClip, LevelData data);
    ~LevelEngine() override;
    LevelEngine(const LevelEngine&) = delete;
    LevelEngine& operator=(const LevelEngine&) = delete;

    // ------------------------------------------------------------------ the root's side
    void SAVE_FUN() override;       // keys in their order, one flush
    void REMOVE_LIST() override;    // stops a run: intervals, GAME_STARTED, item presses, sounds
    void FINAL_PAGE_FUN() override; // the final page (also the "FinalPage" label handler)
    void detach() override;         // dropped: nothing of this object acts any more
    bool detached() const { return !life_; }

    // ------------------------------------------------------------------ references
    LevelHost& ROOT;                 // the shell: the root's flags, its services, the end overlay
    const LevelData START;           // the starting tables, as given
    const LevelVariant VARIANT;      // = START.variant
    pf::ClipPtr GAME_LEVEL;          // the level stage clip (one per level class elsewhere: here one field)
    std::shared_ptr<pf::KeyValueStore> GAME_SO;  // the level save store (GAME_SO_<n>)

    // ------------------------------------------------------------------ counters (saved)
    int GME_TOPCOUNT = 0;   // zoom number of the open zoom, 0 while none is open
    int GME_TOTAL = 0;      // count of item numbers; the items are md1 .. md<GME_TOTAL>
    int GME_FRAME = 2;      // stage frame (2..5) of the room view shown last
    int GME_ID = 0;         // child index of the open hotspot before it was raised
    bool GME_STARTED = false;
    bool GME_FINKEY = false;  // always false
    bool LoadPressed = false; // saved by Level 4 only; always false
    int TIMECNT = 480;      // the countdown, seconds
    int Score = 0;

    // ------------------------------------------------------------------ references (not saved)
    pf::ClipPtr GME_CLIP;             // the open zoom hotspot, or null
    std::vector<pf::ClipPtr> GME_VIS_BTNARR;  // [1..4] RightBtn, LeftBtn, UpBtn, DownBtn
    pf::ClipPtr GME_PAN_CLIP;         // CONT_MC of PAN_MC (set by INIT_FUN)
    pf::ClipPtr GME_CAL_CLIP;         // the ghost `called` (set by INIT_FUN)
    pf::ClipPtr GME_IW_CLIP;          // IN_WIN_PAN (set by INIT_FUN)
    pf::ClipPtr DOWN_CLIP;            // the zoom scene whose inner close-up is open, or null
    bool DOWN_PRESS = false;          // true exactly while DOWN_CLIP is set
    pf::TimerId gid = 0;              // the score interval
    pf::TimerId tInt = 0;             // the countdown interval
    pf::ClipPtr GME_DRAG_CLIP;        // the item last pressed
    bool PAN_PRESSED = false;         // the ghost follows the finger
    pf::ClipPtr Z_IN_WIN_CLIP;        // IN_WIN_PAN (set by IN_WIN_PAN_FUN)
    bool GME_IN_WIN_PRESSED = false;  // the last press found a window entry
    int GME_IN_WIN_NUM = 0;           // that entry, 0 when none
    bool hasWifi = false;             // result of the last network check that had a list

    // ------------------------------------------------------------------ progress tables
    std::vector<std::vector<int>> GME_BTNARR;      // saved; [F][1..3] arrows of room view at frame F
    std::vector<LabelList> GME_LBLARR;             // [F][1..3] label each arrow leads to
    std::vector<int> GME_ARRAY;                    // saved; held items, newest first (zero-based)
    std::vector<std::vector<int>> OBJECTTAKE_ARR;  // saved; [N][k] piece k of item N taken
    std::vector<int> HIT_ID_ARR;                   // saved; hit flags
    std::vector<int> COMPLETE_ARR;                 // saved; [Z] 1: hotspot does not open
    std::vector<std::vector<int>> ZOOM_COMPLETE_ARR;  // saved; [Z] condition values as last built
    std::vector<DropRule> OBJECT_PROC_ARR;         // [N] item N's drop rule
    std::vector<int> GME_IN_WIN_ARR;               // [K] item number that opens window entry K
    std::vector<InWinObj> GME_IN_WIN_OBJ_ARR;      // [K] pick-ups that use item K up

    // ------------------------------------------------------------------ play page and run
    void CLIP_PROCESS_FUN();   // binds the six labels of the stage clip; runs the current one
    void CLIP_PLAY_FUN();      // "PLAYPAGE"
    void Play_level_Fun(const pf::MouseEvent& e);  // start afresh
    void LOADBTN_Fun(const pf::MouseEvent& e);     // resume
    void INIT_FUN();           // the start of a run, fourteen steps
    void GAME_RESET_FUN();     // the tables back to their start

    // ------------------------------------------------------------------ save store
    // Reads the store into the tables. Returns false, changing nothing, when the content does
    // not load (a key missing, a wrong type or shape); the reason goes to stderr.
    bool LOAD_FUN();
    bool storeEmpty() const;   // size 0

    // ------------------------------------------------------------------ room views
    // The room-view handlers, bound to "a1" .. "a4". The default follows the room-view
    // sequence with ROOMS[n] and the hooks below; override to change the whole sequence.
    virtual void CLIP_1_FUN() { ROOM_VIEW_FUN(1); }
    virtual void CLIP_2_FUN() { ROOM_VIEW_FUN(2); }
    virtual void CLIP_3_FUN() { ROOM_VIEW_FUN(3); }
    virtual void CLIP_4_FUN() { ROOM_VIEW_FUN(4); }
    // The room-view sequence for room view a<n>: stop, GME_FRAME, arrows, ROOM_UNLOCK_FUN(n),
    // the restored zoom or ZOOM_CALL_FUN over the range, the room's items, ZOOM_SHOTS_FUN_<n>,
    // HINT_HOME_FUN, ROOM_EXTRA_FUN(n).
    void ROOM_VIEW_FUN(int n);
    void BTN_PROCESS_FUN();
    void BTN_PROC_ARR(const pf::MouseEvent& e);   // an arrow's tap
    void BTN_VISIBLE_FUN();
    void ZOOM_CALL_FUN(const pf::ClipPtr& clip, int first, int last);
    void ZOOM_CHECK_FUN(int n);
    bool ZOOM_DONE(int n) const;                  // zoom n's conditions all 1 (and at least one)
    void ZOOM_PRESS_FUN(const pf::MouseEvent& e); // a tap on an armed hotspot
    void ZOOM_RE_SET_FUN(const pf::ClipPtr& clip);
    void DOWN_SET_FUN();
    void DisabledFunc();       // input lock on
    void EnabledFunc();        // input lock off

    // ------------------------------------------------------------------ inventory
    void SCROLL_FUN();
    void RIGHT_ARR_FUN(const pf::MouseEvent& e);
    void LEFT_ARR_FUN(const pf::MouseEvent& e);
    void OBJECT_INIT_FUN();
    void OBJECT_PROC_FUN();
    void OBJ_ARRANGE_FUN();
    void OBJECT_SPLICE_FUN(int n);
    // items: the item numbers N offered by the clip's children obj<N>_0.
    void SINGLE_OBJECT_PROC_FUN(const pf::ClipPtr& clip, const std::vector<int>& items);
    // items[i] with pieces[i]: the piece numbers k offered by obj<N>_<k>.
    void MULTIPLE_OBJECT_PROC_FUN(const pf::ClipPtr& clip, const std::vector<int>& items,
                                  const std::vector<std::vector<int>>& pieces);
    void S_CLIP_FUN(const pf::MouseEvent& e);
    // The drag ghost, showing item n, flies from under the finger into the strip; landed runs
    // when it is there (never once the level is dropped).
    void flyIntoStrip(const pf::ClipPtr& ghost, int n, std::function<void()> landed);
    void zoomfun1(const pf::ClipPtr& ghost);
    void SM_CLIP_FUN(const pf::MouseEvent& e);
    void zoomfun2(const pf::ClipPtr& ghost, int n);
    bool isMultiple(int n) const;   // OBJECTTAKE_ARR[n] holds more than one flag
    int PIECE_COUNT(int n) const;   // pieces taken minus piece slots filled, at least 0

    // ------------------------------------------------------------------ drag and drop
    void OBJECT_DRAG_FUN();
    void PAN_DOWN_FUN(const pf::MouseEvent& e);
    void PAN_ENTER_FUN();
    void PAN_UP_FUN(const pf::MouseEvent& e);
    void MC_HIT_FUN();        // kind 1
    void IW_HIT_FUN();        // kind 2
    void LONG_HIT_FUN();      // kind 3, Level 2
    void MC_INN_HIT_FUN();    // kind 3, Levels 3 and 4
    void MC_LONG_HIT_FUN();   // kind 4, Level 4
    // Ends a drag whose release never came: the item shown, the ghost parked, the tick and
    // release handlers unbound. Does nothing when no drag is open.
    void END_DRAG_FUN();
    bool dragOpen() const { return dragOpen_; }

    // ------------------------------------------------------------------ window (IN_WIN_PAN)
    void IN_WIN_PAN_FUN();
    void CLOSE_BTN_FUN(const pf::MouseEvent& e);
    void IN_WIN_OBJ_FUN();
    // Bound to the window's label "a<k>": the level's IN_WIN_<k>_FUN. The default stops the
    // window there.
    virtual void IN_WIN_FUN(int k);

    // ------------------------------------------------------------------ dialogs, network, timers, end
    void HINT_HOME_FUN();
    void HOME_CLICK_FUN(const pf::MouseEvent& e);
    void HOME_YES_FUN(const pf::MouseEvent& e);
    void HOME_NO_FUN(const pf::MouseEvent& e);
    void HINT_CLICK_FUN(const pf::MouseEvent& e);
    void HINT_YES_FUN(const pf::MouseEvent& e);
    void HINT_NO_FUN(const pf::MouseEvent& e);
    void INTERNETCHECKFUN();
    void okBtnFun(const pf::MouseEvent& e);
    // The network check; with no argument it asks the platform for the list.
    void isConnectionOn(std::optional<std::vector<pf::NetInterface>> list);
    void isConnectionOn();
    void onNetwork_ChangeHandler(const std::vector<pf::NetInterface>& list);
    void gametimer();
    void timerFun();
    void AGAINBTN_FUN(const pf::MouseEvent& e);
    void NextLevelFun(const pf::MouseEvent& e);

    // ------------------------------------------------------------------ hooks for the level
    // Step 4 of the room-view sequence: open arrows whose way the flags show open.
    virtual void ROOM_UNLOCK_FUN(int n) {}
    // Step 7: ZOOM_SHOTS_FUN_<n> calls the binders Z_<N>_FUN of the room's hotspots and props.
    virtual void ZOOM_SHOTS_FUN_1() {}
    virtual void ZOOM_SHOTS_FUN_2() {}
    virtual void ZOOM_SHOTS_FUN_3() {}
    virtual void ZOOM_SHOTS_FUN_4() {}
    void ZOOM_SHOTS_FUN(int n);
    // Step 9: the level's extras of room view a<n>.
    virtual void ROOM_EXTRA_FUN(int n) {}

    // ------------------------------------------------------------------ helpers for level scripts
    pf::ClipPtr STAGE_CHILD(const std::string& name) const;  // a child of the stage clip, or null
    pf::ClipPtr ROOM_CLIP(int n) const;                      // Clip<n>, or null
    pf::ClipPtr ITEM_CLIP(int n) const;                      // md<n> of CONT_MC of PAN_MC, or null
    // Wraps a handler so that it does nothing once the object is dropped.
    std::function<void()> GUARD(std::function<void()> fn);
    // Arms a tap target: button mode and the tap handler under key (one binding per key).
    void ARM(const pf::ClipPtr& clip, const std::string& key, std::function<void(const pf::MouseEvent&)> fn);
    void ARM(const pf::ClipPtr& clip, const std::string& key, std::function<void()> fn);
    void DISARM(const pf::ClipPtr& clip, const std::string& key);
    // Binds a label handler (guarded); binding on the current frame runs it at once.
    void BIND_LABEL(const pf::ClipPtr& clip, const std::string& label, std::function<void()> fn);
    // Binds the labels "a1" .. "a<k>" of clip to the k handlers, from the last to the first:
    // "a1", bound last, finds every later label with its handler when it runs at once and goes
    // straight on. A null handler leaves its label unbound; a null clip binds nothing.
    void BIND_LABELS(const pf::ClipPtr& clip, const std::vector<std::function<void()>>& handlers);
    // The window's entry scene in_<k> (null while the window does not show entry k).
    pf::ClipPtr IN_CLIP(int k) const;
    // Entry k shown: the window stopped at "a<k>" and the labels of its scene in_<k> bound to
    // the handlers, as BIND_LABELS does (its "a1" handler, bound last, picks the entry's state).
    void OPEN_ENTRY(int k, const std::vector<std::function<void()>>& handlers);
    // The end of the level, handed over to the shell in one of two ways:
    //  - played to its end: the escape under way, LEVEL_COMPLETE_FUN: input off until the
    //    final page, the arrows of ENDING.arrowsHidden hidden, the root told the level is
    //    complete (LevelCompletbg); then, once the escape is out, END_OVERLAY_FUN: the root's
    //    end-of-level overlay takes over (it plays from its "a2", and the ad sub-clip from its
    //    "a2" where there is one) and ends the run on the final page;
    //  - a finished run resumed (its room view set up with the escape done), FINISHED_RUN_FUN:
    //    after ENDING.finalPageMs (input off meanwhile; 0: at once) the run stops (REMOVE_LIST),
    //    input comes on and the stage goes to its final page, without the overlay. Asked again
    //    while its wait is pending, it waits once.
    void LEVEL_COMPLETE_FUN();
    void END_OVERLAY_FUN();
    void FINISHED_RUN_FUN();
    // A one-shot time-out owned by this object (cancelled when it is dropped).
    pf::TimerId AFTER(double ms, std::function<void()> fn);
    // Whether a time-out started by AFTER is still to come.
    bool PENDING(pf::TimerId id) const;
    // Slides clip to (x, y) over `seconds`, owned by this object like its time-outs; done runs
    // at the end (never once the object is dropped).
    void TWEEN(const pf::ClipPtr& clip, double seconds, double x, double y, std::function<void()> done);
    // True when the clip stands on the frame that carries the label.
    static bool AT_LABEL(const pf::ClipPtr& clip, const std::string& label);

    // Where the stage clip stands (its current label), for tests and scripts.
    std::string stageLabel() const;

protected:
    // Restores the stacking of the stage clip's children in a room view: Clip<n> at the
    // bottom, then the strip, the window, CloseBtn, the arrows, the buttons and texts, the
    // dialogs, and the ghost on top.
    void STACK_FUN();

private:
    void bindStageLabels();
    void applyStart(bool withDropRules);
    void startIntervals();
    void cancelIntervals();
    void cancelPopUp();
    void parkGhost();
    void hideDialogs();
    pf::ClipPtr scene(int zoom) const;  // m<Z>_1 of the open hotspot when it is zoom Z
    bool windowEmpty() const;
    int windowFrame() const;
    bool zoomTest(int zoom, const std::string& label, int hit) const;
    bool zoomTestOn(int zoom, const std::string& label, int hit, const std::string& area) const;
    void takeHidden(const pf::ClipPtr& target, int hit);
    bool roomTest(int frame, int prop, const std::string& label, int hit, pf::ClipPtr* target) const;
    bool windowTest(int entry, const std::string& label, int hit, pf::ClipPtr* target) const;
    bool ghostOver(const pf::ClipPtr& area) const;
    void take(const pf::ClipPtr& target, int hit, int targets);
    void miss();
    void playOn(const pf::ClipPtr& clip);
    std::vector<std::vector<int>> buildConditions() const;
    void validateData() const;
    std::string where() const;  // "level N" for messages

    std::shared_ptr<int> life_;
    pf::Stage* stage_;                 // kept apart from ROOT: used while the root is torn down
    pf::NetworkService* network_;
    pf::AppService* app_;
    pf::SoundService* sound_;
    bool dragOpen_ = false;
    int finalRuns_ = 0;
    pf::TimerId popUpTimer_ = 0;
    pf::TimerId finalPageTimer_ = 0;  // FINISHED_RUN_FUN's wait
    bool networkBound_ = false;
};
