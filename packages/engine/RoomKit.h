#pragma once
// RoomKit: what the scripts of every room view share.
//
// A room view's class derives from RoomScripts<itself> and names its handlers; each handler
// is one call of the kit with the zoom's numbers. A zoom with a dial behind a cover, whole
// (its code in the view's header, its handlers in the view's source):
//
//     static inline const puzzle::Dial Z11_DIAL{{0, 3, 1, 4}, 5};   // three wheels, 1 .. 5
//
//     void Level9A2::Z_11_FUN() { bindHotspot(11, {&Level9A2::Z_11_CLIP_FUN_1, &Level9A2::Z_11_CLIP_FUN_2}); }
//     void Level9A2::Z_11_CLIP_FUN_1() { closedLookAt(11, hit(F_SAFE_OPEN) ? "a2" : "a1", I_RING); }
//     void Level9A2::Z_11_CLIP_FUN_2() {
//         openScene(11, {&Level9A2::Z_11_CLIP_SUB_FUN_1, &Level9A2::Z_11_CLIP_SUB_FUN_2,
//                        &Level9A2::Z_11_CLIP_SUB_FUN_3, &Level9A2::Z_11_CLIP_SUB_FUN_4});
//     }
//     void Level9A2::Z_11_CLIP_SUB_FUN_1() {   // "a1": the cover, waiting for a tap
//         waitForTap(11, "a1", F_SAFE_OPEN, "a4", "Z_11_CLIP_CLICK", [this] { Z_11_CLIP_CLICK({}); });
//     }
//     void Level9A2::Z_11_CLIP_CLICK(const pf::MouseEvent&) { tapOpensCloseUp(11, "Z_11_CLIP_CLICK"); }
//     void Level9A2::Z_11_CLIP_SUB_FUN_2() {   // "a2": the wheels, dealt afresh
//         showDial(11, "a2", Z11_DIAL, F_SAFE_OPEN, "a4", "NUM_CHANGE_FUN_11", tap(&Level9A2::NUM_CHANGE_FUN_11));
//     }
//     void Level9A2::NUM_CHANGE_FUN_11(const pf::MouseEvent& e) {
//         turnDial(11, e, Z11_DIAL, F_CODE_SEEN, "NUM_CHANGE_FUN_11", 300);
//     }
//     void Level9A2::Z_11_CLIP_SUB_FUN_3() { closeUpSolved(F_SAFE_OPEN); }   // "a3": it springs open
//     void Level9A2::Z_11_CLIP_SUB_FUN_4() { rest(11, "a4", {I_RING}); }     // "a4": offers the ring
//
// THE RULES
//  1. A hotspot m<n> lives in Clip<room> of the stage clip; its binder keeps it in the level's
//     hotspot table (Z_CLIP[n]) and binds its labels "a1" .. "a<k>" to the k handlers given.
//     A hotspot's scene m<n>_1, a window entry in_<k>, any clip: the same.
//  2. Labels are bound from the last to the first. Binding the label the clip stands on runs
//     its handler at once; "a1" bound last finds every later label with its handler, so a
//     handler that goes straight on to a later state runs that state's handler too.
//     A null handler in the list leaves its label unbound.
//  3. Binding a hotspot while the stage no longer shows Clip<room> (a handler has left the
//     room view meanwhile, e.g. for the final page) binds nothing and returns null; a
//     Clip<room> without m<n> throws pf::ClipError naming the clip. Everything else is
//     null-safe: a move, a look or an offer on a hotspot not yet bound or a scene not shown
//     does nothing.
//  4. hit/setHit/taken check their index: a flag or an item the level's tables lack throws
//     std::out_of_range.
//  5. An inner close-up (a scene's own close-up, closed by Down back to the scene) is opened
//     and closed in one call each: DOWN_CLIP and DOWN_PRESS change together.
//  6. A self-closing zoom closes only itself: when its time-out comes and another zoom (or
//     none) is open, nothing closes.
//  7. Timed moves belong to the level (its AFTER): a dropped level's moves never run. A scene
//     timed to play on (playSceneAfter, turnDial) that is gone by then frees input instead of
//     leaving it off.
//  8. A closed look that is a child of its own (m<n>_2) is set through the hotspot: the
//     hotspot on "a1", the look on its label, the copy of what the zoom gives hidden once taken.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "Clip.h"
#include "LevelEngine.h"
#include "Puzzles.h"

class RoomKit {
public:
    using Handler = std::function<void()>;

    // level: the level's engine; hotspots: its Z_CLIP table; room: the n of Clip<n>.
    RoomKit(LevelEngine& level, std::vector<pf::ClipPtr>& hotspots, int room);
    RoomKit(const RoomKit&) = delete;
    RoomKit& operator=(const RoomKit&) = delete;

    // ------------------------------------------------------------------ binding (rules 1-3)
    // m<n> of Clip<room>: kept in Z_CLIP[n], its labels bound. Returns m<n> (null: rule 3).
    pf::ClipPtr bindHotspotTo(int n, const std::vector<Handler>& labels);
    // The hotspot m<n> goes to "a2" (its zoom is open) and its scene m<n>_1 is bound. Returns
    // the scene, null when m<n> is not bound.
    pf::ClipPtr openSceneTo(int n, const std::vector<Handler>& labels);

    // ------------------------------------------------------------------ clips
    pf::ClipPtr hotspot(int n) const;                              // Z_CLIP[n], null until bound
    pf::ClipPtr scene(int n) const;                                // m<n>_1 of the open hotspot, or null
    pf::ClipPtr sceneChild(int n, const std::string& name) const;  // a child of the scene, or null
    pf::ClipPtr room() const;                                      // Clip<room>, or null
    static void goTo(const pf::ClipPtr& clip, const std::string& label);  // gotoAndStop, null-safe
    static void play(const pf::ClipPtr& clip, const std::string& label);  // gotoAndPlay, null-safe
    // The visibility of clip's child `name`, when both are there.
    static void show(const pf::ClipPtr& clip, const std::string& name, bool on);

    // ------------------------------------------------------------------ looks
    // The hotspot's closed look: "a3" once the zoom's work is done (flag set), else "a1".
    void closedLook(int n, int doneFlag);
    // The hotspot's closed look by the first of the flags that is set, "a1" while none is:
    // closedLook(5, {{F_OIL_IN, "a3"}, {F_ROPE_IN, "a4"}}).
    void closedLook(int n, std::initializer_list<std::pair<int, const char*>> looks);
    // The closed look of a zoom whose work is giving its one item: "a3" once it is taken.
    void closedLookTaken(int n, int item);
    // The hotspot's look of a zoom done: "a3" (or `label`), the copies obj<N>_0 of the items
    // taken hidden.
    void doneLook(int n, const std::vector<int>& items = {}, const std::string& label = "a3");
    // A hotspot whose closed look is a child of its own, m<n>_2: the hotspot stopped on "a1"
    // and the look on `look`, where the copy obj<item>_<piece> is hidden once taken (item 0:
    // none). Returns the look (null while m<n> is not bound; a bound m<n> without m<n>_2 is a
    // pf::ClipError).
    pf::ClipPtr closedLookAt(int n, const std::string& look, int item = 0, int piece = 0);
    // m<n>_2 of the bound hotspot m<n>, or null (not bound, or open: its look is not there).
    pf::ClipPtr lookOf(int n) const;
    // Hides the copy obj<item>_<piece> in clip once it has been taken (piece 0: a single
    // item; pieces 1..k of an item in pieces).
    void hideTaken(const pf::ClipPtr& clip, int item, int piece = 0);

    // ------------------------------------------------------------------ flags (rule 4)
    bool hit(int flag) const;
    void setHit(int flag);
    bool taken(int item, int piece = 1) const;

    // ------------------------------------------------------------------ items
    void offer(int n, int item);                       // offered by the scene m<n>_1
    void offer(int n, const std::vector<int>& items);  // the same, several single items
    void offerPieces(int n, int item, const std::vector<int>& pieces);  // pieces of one item

    // ------------------------------------------------------------------ input and close-ups
    void lock();    // input off while an animation runs
    void unlock();  // input on
    void openCloseUp(const pf::ClipPtr& scene);  // rule 5: Down now brings the scene back
    void closeCloseUp();
    // Arms clip's child `name` as a tap target under key.
    void armTap(const pf::ClipPtr& clip, const std::string& name, const std::string& key, Handler fn);
    void disarmTap(const pf::ClipPtr& clip, const std::string& name, const std::string& key);

    // ------------------------------------------------------------------ the common states of a scene
    // Each takes the scene m<n>_1 of zoom n, or any clip of the same kind (a window entry in_<k>).
    // A clip waiting for an item: stopped at `at`, or at doneLabel once doneFlag is set.
    // True when it waits (stopped at `at`), so that the state can go on to arm what it waits for.
    bool waitFor(const pf::ClipPtr& clip, int doneFlag, const std::string& doneLabel, const std::string& at = "a1");
    void waitForTap(const pf::ClipPtr& clip, const std::string& at, int doneFlag, const std::string& doneLabel,
                    const std::string& key, Handler onTap, const std::string& child = "clickmc");
    void tapPlays(const pf::ClipPtr& clip, int flag, const std::string& key, const std::string& from = "a2",
                  const std::string& child = "clickmc");
    void rest(const pf::ClipPtr& clip, const std::string& label, const std::vector<int>& items = {});
    // The scene m<n>_1 stops at `at` and waits for one tap on its `child`; once doneFlag is
    // set it goes on to doneLabel instead (doneFlag 0: never).
    void waitForTap(int n, const std::string& at, int doneFlag, const std::string& doneLabel, const std::string& key,
                    Handler onTap, const std::string& child = "clickmc");
    // The tap came: flag set (0: none), the target disarmed, the scene plays on from `from`.
    void tapPlays(int n, int flag, const std::string& key, const std::string& from = "a2",
                  const std::string& child = "clickmc");
    // The tap moves the scene on: the target disarmed, the scene stopped at `to`. Down still
    // closes the whole zoom.
    void tapMoves(int n, const std::string& key, const std::string& to = "a2", const std::string& child = "clickmc");
    // The tap opens the scene's inner close-up (rule 5): the target disarmed, the scene to `to`.
    void tapOpensCloseUp(int n, const std::string& key, const std::string& to = "a2",
                         const std::string& child = "clickmc");
    // A clip waiting for items dropped into its slots: each slot child shows while its flag
    // is set; once doneFlag is set the clip goes on to doneLabel instead.
    void waitForSlots(const pf::ClipPtr& clip, int doneFlag, const std::string& doneLabel,
                      std::initializer_list<std::pair<const char*, int>> slots);
    // The scene m<n>_1 stops at `at` with the dial's wheels back on frame 1 and armed; once
    // doneFlag is set it goes on to doneLabel instead.
    void showDial(int n, const std::string& at, const puzzle::Dial& dial, int doneFlag, const std::string& doneLabel,
                  const std::string& key, puzzle::TapFn fn);
    // A tap turned a wheel of the dial shown by the scene m<n>_1 at "a2" (any other label, or
    // no wheel: nothing). Once every wheel shows its frame of the code and clueFlag is set (0:
    // no clue needed), the wheels are disarmed under key (unless the dial staysArmed), input
    // goes off and ms later the scene plays on from "a3" (input back then if the dial
    // freesInput); returns true then.
    bool turnDial(int n, const pf::MouseEvent& e, const puzzle::Dial& dial, int clueFlag, const std::string& key,
                  double ms);
    // The close-up's puzzle is solved: input off while the scene plays on, flag set, the
    // close-up closed (Down closes the zoom again).
    void closeUpSolved(int doneFlag);
    // A resting label after an animation: input on, the scene stopped there, its items offered.
    void rest(int n, const std::string& label, const std::vector<int>& items = {});

    // ------------------------------------------------------------------ zooms that close themselves
    // Rule 6, for a zoom whose work is done, once per run: unless doneFlag is set already,
    // after ms doneFlag is set, input comes on (unless keepLocked) and zoom n closes when it is
    // still the open one; closed by hand meanwhile while this room view shows, the room view
    // is shown afresh so that it follows the flag all the same. A scene set up again while its
    // close is pending (the room view shown afresh) starts no second one.
    void closeWhenDone(int n, int doneFlag, double ms, bool keepLocked = false);
    // Rule 6, for a zoom whose work is done, once per run, the flag first: unless doneFlag is
    // set already it is set now, so that the room view follows it at once however the zoom is
    // closed; after ms zoom n closes when it is still the open one. Input is left as it is.
    void closeOnceDone(int n, int doneFlag, double ms);
    // Input off; after ms the scene m<n>_1 plays on from `label` (and input is on again when
    // thenUnlock; else the animation's resting label turns it on, or at once when the scene
    // is gone by then).
    void playSceneAfter(int n, double ms, const std::string& label = "a3", bool thenUnlock = true);

    LevelEngine& E;  // the level's engine

private:
    std::vector<pf::ClipPtr>& Z_;  // the level's hotspot table
    const int room_;
    std::map<int, pf::TimerId> closing_;  // per zoom: its pending close (closeWhenDone)
};

// The kit with the room view's own member functions as handlers.
template <class View>
class RoomScripts : public RoomKit {
public:
    using Fn = void (View::*)();
    using Tap = void (View::*)(const pf::MouseEvent&);
    using RoomKit::RoomKit;

    pf::ClipPtr bindHotspot(int n, std::initializer_list<Fn> labels) { return bindHotspotTo(n, handlers(labels)); }
    pf::ClipPtr openScene(int n, std::initializer_list<Fn> labels) { return openSceneTo(n, handlers(labels)); }
    void bindLabels(const pf::ClipPtr& clip, std::initializer_list<Fn> labels) {
        E.BIND_LABELS(clip, handlers(labels));
    }
    // The view's handler as a plain function.
    Handler call(Fn fn) {
        View* self = static_cast<View*>(this);
        return [self, fn] { (self->*fn)(); };
    }
    // The view's tap handler, for E.ARM.
    std::function<void(const pf::MouseEvent&)> tap(Tap fn) {
        View* self = static_cast<View*>(this);
        return [self, fn](const pf::MouseEvent& e) { (self->*fn)(e); };
    }

private:
    std::vector<Handler> handlers(std::initializer_list<Fn> fns) {
        std::vector<Handler> out;
        out.reserve(fns.size());
        for (Fn fn : fns) out.push_back(fn ? call(fn) : Handler{});
        return out;
    }
};
