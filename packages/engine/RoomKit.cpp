/*
 * Gives one room's scripts the shared steps of a zoom: binding its hotspot and scene, choosing the
 * look that fits the flags, waiting for taps, and playing on once solved. Hotspot clips are kept
 * by number, and scenes are looked up by name under them at each use, so a scene that has gone
 * yields null and most steps then do nothing. Progress lives in the level's hit and taken tables,
 * which the waiting states read to choose between a done label and an armed one. Steps that lock
 * input rely on a later rest or unlock to give it back.
 */
#include "RoomKit.h"

#include <cstddef>
#include <string>

#include "LevelScripts.h"

using pf::ClipPtr;
using scripts::numbered;

RoomKit::RoomKit(LevelEngine& level, std::vector<ClipPtr>& hotspots, int room) : E(level), Z_(hotspots), room_(room) {}

// ============================================================================ binding

ClipPtr RoomKit::bindHotspotTo(int n, const std::vector<Handler>& labels) {
    ClipPtr r = room();
    if (!r) return nullptr;  // the room view has been left meanwhile
    ClipPtr m = r->child(numbered("m", n));
    // Stored before the labels are bound, so handlers that go through hotspot(n) find the new
    // clip. The list must already have a slot n, as at throws otherwise.
    Z_.at(static_cast<std::size_t>(n)) = m;
    E.BIND_LABELS(m, labels);
    return m;
}

ClipPtr RoomKit::openSceneTo(int n, const std::vector<Handler>& labels) {
    ClipPtr m = hotspot(n);
    if (!m) return nullptr;
    // The jump comes before the lookup because the scene clip is sought on the opened hotspot: for
    // zoom 7 it is "m7_1" inside "m7" at "a2".
    m->gotoAndStop("a2");
    ClipPtr s = m->child(numbered("m", n) + "_1");
    E.BIND_LABELS(s, labels);
    return s;
}

// ============================================================================ clips

ClipPtr RoomKit::hotspot(int n) const { return Z_.at(static_cast<std::size_t>(n)); }

// Null when the hotspot is unset or has no scene child at present; delayed callbacks use this to
// notice that the scene has gone.
ClipPtr RoomKit::scene(int n) const {
    ClipPtr m = hotspot(n);
    return m ? m->findChild(numbered("m", n) + "_1") : nullptr;
}

ClipPtr RoomKit::sceneChild(int n, const std::string& name) const {
    ClipPtr s = scene(n);
    return s ? s->findChild(name) : nullptr;
}

ClipPtr RoomKit::room() const { return E.ROOM_CLIP(room_); }

void RoomKit::goTo(const ClipPtr& clip, const std::string& label) {
    if (clip) clip->gotoAndStop(label);
}

void RoomKit::play(const ClipPtr& clip, const std::string& label) {
    if (clip) clip->gotoAndPlay(label);
}

void RoomKit::show(const ClipPtr& clip, const std::string& name, bool on) {
    if (!clip) return;
    if (ClipPtr c = clip->findChild(name)) c->visible = on;
}

// ============================================================================ looks

void RoomKit::closedLook(int n, int doneFlag) { goTo(hotspot(n), hit(doneFlag) ? "a3" : "a1"); }

void RoomKit::closedLook(int n, std::initializer_list<std::pair<int, const char*>> looks) {
    // The first flag that is set wins, so the order of the list is its priority: with flags 5 and
    // 3 both set, {5, "a4"}, {3, "a3"} shows "a4". With none set the look is "a1".
    for (const auto& [flag, label] : looks)
        if (hit(flag)) return goTo(hotspot(n), label);
    goTo(hotspot(n), "a1");
}

void RoomKit::closedLookTaken(int n, int item) { goTo(hotspot(n), taken(item) ? "a3" : "a1"); }

void RoomKit::doneLook(int n, const std::vector<int>& items, const std::string& label) {
    ClipPtr m = hotspot(n);
    if (!m) return;
    m->gotoAndStop(label);
    for (int item : items) hideTaken(m, item);
}

ClipPtr RoomKit::closedLookAt(int n, const std::string& look, int item, int piece) {
    ClipPtr m = hotspot(n);
    if (!m) return nullptr;
    m->gotoAndStop("a1");
    ClipPtr c = m->child(numbered("m", n) + "_2");
    c->gotoAndStop(look);
    // Item 0 stands for no item to hide.
    if (item) hideTaken(c, item, piece);
    return c;
}

ClipPtr RoomKit::lookOf(int n) const {
    ClipPtr m = hotspot(n);
    return m ? m->findChild(numbered("m", n) + "_2") : nullptr;
}

// Piece 0 is for pick-ups whose name ends in _0 though their taken mark sits in slot 1: item 4,
// piece 0 reads OBJECTTAKE_ARR[4][1] and hides "obj4_0", while piece 2 reads slot 2 and hides
// "obj4_2".
void RoomKit::hideTaken(const ClipPtr& clip, int item, int piece) {
    if (!clip || !taken(item, piece == 0 ? 1 : piece)) return;
    show(clip, numbered("obj", item) + "_" + std::to_string(piece), false);
}

// ============================================================================ flags

bool RoomKit::hit(int flag) const { return E.HIT_ID_ARR.at(static_cast<std::size_t>(flag)) == 1; }

// Flags are only ever raised here; a number outside the table throws instead of writing past it.
void RoomKit::setHit(int flag) { E.HIT_ID_ARR.at(static_cast<std::size_t>(flag)) = 1; }

bool RoomKit::taken(int item, int piece) const {
    return E.OBJECTTAKE_ARR.at(static_cast<std::size_t>(item)).at(static_cast<std::size_t>(piece)) == 1;
}

// ============================================================================ items

void RoomKit::offer(int n, int item) { offer(n, std::vector<int>{item}); }

void RoomKit::offer(int n, const std::vector<int>& items) {
    if (ClipPtr s = scene(n)) E.SINGLE_OBJECT_PROC_FUN(s, items);
}

void RoomKit::offerPieces(int n, int item, const std::vector<int>& pieces) {
    if (ClipPtr s = scene(n)) E.MULTIPLE_OBJECT_PROC_FUN(s, {item}, {pieces});
}

// ============================================================================ input and close-ups

void RoomKit::lock() { E.DisabledFunc(); }

void RoomKit::unlock() { E.EnabledFunc(); }

// Registers the clip with the Down button: the next Down sends it to "a1" instead of closing the
// zoom. A null scene leaves nothing registered.
void RoomKit::openCloseUp(const ClipPtr& scene) {
    E.DOWN_CLIP = scene;
    E.DOWN_PRESS = scene != nullptr;
}

// From here on, Down closes the zoom itself again.
void RoomKit::closeCloseUp() {
    E.DOWN_CLIP = nullptr;
    E.DOWN_PRESS = false;
}

void RoomKit::armTap(const ClipPtr& clip, const std::string& name, const std::string& key, Handler fn) {
    if (clip) E.ARM(clip->child(name), key, std::move(fn));
}

void RoomKit::disarmTap(const ClipPtr& clip, const std::string& name, const std::string& key) {
    if (clip) E.DISARM(clip->findChild(name), key);
}

// ============================================================================ the common states of a scene

bool RoomKit::waitFor(const ClipPtr& clip, int doneFlag, const std::string& doneLabel, const std::string& at) {
    // True tells the caller that the clip exists and is still waiting, so it should arm its taps;
    // false means done or no clip.
    const bool done = hit(doneFlag);
    goTo(clip, done ? doneLabel : at);
    return clip && !done;
}

void RoomKit::waitForTap(const ClipPtr& clip, const std::string& at, int doneFlag, const std::string& doneLabel,
                         const std::string& key, Handler onTap, const std::string& child) {
    if (!clip) return;
    // Flag 0 means the state has no done look, so the clip waits every time.
    if (doneFlag && hit(doneFlag)) {
        clip->gotoAndStop(doneLabel);
        return;
    }
    clip->gotoAndStop(at);
    armTap(clip, child, key, std::move(onTap));
}

void RoomKit::waitForTap(int n, const std::string& at, int doneFlag, const std::string& doneLabel,
                         const std::string& key, Handler onTap, const std::string& child) {
    waitForTap(scene(n), at, doneFlag, doneLabel, key, std::move(onTap), child);
}

void RoomKit::tapPlays(const ClipPtr& clip, int flag, const std::string& key, const std::string& from,
                       const std::string& child) {
    if (!clip) return;
    // The flag goes up before the clip plays, so a label handler reached on the way already sees
    // it. A null clip has returned above and raises no flag.
    if (flag) setHit(flag);
    // Disarmed before playing, or a second tap could start the animation over.
    disarmTap(clip, child, key);
    clip->gotoAndPlay(from);
}

void RoomKit::tapPlays(int n, int flag, const std::string& key, const std::string& from, const std::string& child) {
    tapPlays(scene(n), flag, key, from, child);
}

void RoomKit::tapMoves(int n, const std::string& key, const std::string& to, const std::string& child) {
    ClipPtr s = scene(n);
    if (!s) return;
    disarmTap(s, child, key);
    s->gotoAndStop(to);
}

void RoomKit::tapOpensCloseUp(int n, const std::string& key, const std::string& to, const std::string& child) {
    ClipPtr s = scene(n);
    if (!s) return;
    // Registered before the move, so a handler at the new label already finds the close-up open to
    // Down.
    openCloseUp(s);
    tapMoves(n, key, to, child);
}

void RoomKit::waitForSlots(const ClipPtr& clip, int doneFlag, const std::string& doneLabel,
                           std::initializer_list<std::pair<const char*, int>> slots) {
    if (!clip) return;
    // The done flag outranks the slots; before that, each slot's clip shows exactly when its own
    // flag is set, which lets the slots be filled in any order.
    if (hit(doneFlag)) {
        clip->gotoAndStop(doneLabel);
        return;
    }
    clip->gotoAndStop("a1");
    for (const auto& [name, flag] : slots) show(clip, name, hit(flag));
}

void RoomKit::showDial(int n, const std::string& at, const puzzle::Dial& dial, int doneFlag,
                       const std::string& doneLabel, const std::string& key, puzzle::TapFn fn) {
    ClipPtr s = scene(n);
    if (!s) return;
    if (doneFlag && hit(doneFlag)) {
        s->gotoAndStop(doneLabel);
        return;
    }
    s->gotoAndStop(at);
    // Arming puts the wheels back on frame 1, so a half-set dial starts over each time it is
    // shown.
    puzzle::arm(E, s, dial, key, std::move(fn));
}

bool RoomKit::turnDial(int n, const pf::MouseEvent& e, const puzzle::Dial& dial, int clueFlag,
                       const std::string& key, double ms) {
    ClipPtr s = scene(n);
    // Taps count only while the scene rests at "a2"; this drops a tap that arrives after it has
    // moved on.
    if (!e.currentTarget || !LevelEngine::AT_LABEL(s, "a2")) return false;
    puzzle::turn(e.currentTarget, dial);
    // The wheel has turned by now, clue or not. A right code set before the clue is seen is not
    // accepted, and since a tap turns first and judges afterwards, the code must be reached again
    // once the clue flag is set. Clue flag 0 asks for no clue.
    if ((clueFlag && !hit(clueFlag)) || !puzzle::solved(s, dial)) return false;
    if (!dial.staysArmed) puzzle::disarm(E, s, dial, key);
    // Input is locked from here; unless freesInput is set, the handler of the resting label has to
    // turn it on again.
    playSceneAfter(n, ms, "a3", dial.freesInput);
    return true;
}

// Leaves input off on purpose for the animation that follows; rest turns it on again.
void RoomKit::closeUpSolved(int doneFlag) {
    lock();
    setHit(doneFlag);
    closeCloseUp();
}

void RoomKit::rest(const ClipPtr& clip, const std::string& label, const std::vector<int>& items) {
    // Comes before the null check, so a missing scene cannot leave input off.
    unlock();
    if (!clip) return;
    clip->gotoAndStop(label);
    if (!items.empty()) E.SINGLE_OBJECT_PROC_FUN(clip, items);
}

void RoomKit::rest(int n, const std::string& label, const std::vector<int>& items) { rest(scene(n), label, items); }

// ============================================================================ zooms that close themselves

void RoomKit::closeWhenDone(int n, int doneFlag, double ms, bool keepLocked) {
    if (hit(doneFlag)) return;
    pf::TimerId& timer = closing_[n];
    // A timer already running for this zoom is kept, so repeated calls neither restart the delay
    // nor close twice.
    if (E.PENDING(timer)) return;
    timer = E.AFTER(ms, [this, n, doneFlag, keepLocked] {
        setHit(doneFlag);
        if (!keepLocked) unlock();
        // The player may have moved on during the delay. For zoom 7 in room 2: zoom 7 still open
        // is closed; no zoom open on stage "a2" refreshes the room; another zoom open, or another
        // room, gets the flag alone.
        if (E.GME_TOPCOUNT == n)
            E.DOWN_SET_FUN();
        else if (E.GME_TOPCOUNT == 0 && E.stageLabel() == "a" + std::to_string(room_))
            E.CLIP_PROCESS_FUN();
    });
}

void RoomKit::closeOnceDone(int n, int doneFlag, double ms) {
    if (hit(doneFlag)) return;
    // Raised at once, unlike closeWhenDone, so the flag itself stops a second call and holds even
    // if the zoom is left during the delay. Input is not touched.
    setHit(doneFlag);
    E.AFTER(ms, [this, n] {
        if (E.GME_TOPCOUNT == n) E.DOWN_SET_FUN();
    });
}

void RoomKit::playSceneAfter(int n, double ms, const std::string& label, bool thenUnlock) {
    lock();
    E.AFTER(ms, [this, n, label, thenUnlock] {
        // Looked up when the delay ends rather than captured at the start, so a scene closed
        // meanwhile shows up as null.
        ClipPtr s = scene(n);
        play(s, label);
        // a scene gone meanwhile has no resting label left to turn input on again
        if (thenUnlock || !s) unlock();
    });
}
