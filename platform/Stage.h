#pragma once
// The stage: the root of the display tree, the clock, the frame tick and input dispatch.
//
// THE RULES
//
// Time and ticks
//  1. advance(ms) moves game time forward. Frame ticks fall every 1000/fps ms; timers run
//     at their due times in between. A timer due at the same instant as a tick runs first.
//  2. One tick, in this order:
//     a. tweens are put at their place for this time;
//     b. the per-frame listeners (onEnterFrame) run, in the order they were added;
//     c. the clips that were playing when the tick began advance, in display order
//        (a parent before its children, children bottom first). Each one runs its new
//        frame's handler right after it advances, before the next clip advances. A clip
//        that has left the stage, has been stopped, or was moved by a handler earlier in
//        the same tick does not advance in it; clips created during the tick first advance
//        on the next one.
//  3. Everything keeps running while the application is in the background.
//
// Input
//  4. press, release and tap go to the topmost clip under the point whose own drawn
//     shapes contain it (a container with nothing drawn is hit only through its
//     children), skipping hidden clips and their children, points outside a clip's mask,
//     and clips whose mouseEnabled is false (see Clip rule 15). The event then bubbles
//     from the target to each ancestor up to the root; each clip's listeners for it run.
//  5. A tap is a release on the same target as the press before it. A release reaches
//     every ancestor of its target (so the level stage clip hears a release on any child).
//     The stage's own release listeners (onRelease) hear every release after the clips
//     have: wherever it lands, on no clip at all, and with the input lock on.
//  6. The input lock is one switch over the whole root (not a count): while it is on, no
//     press, release or tap reaches any clip; a press made while it was on makes no tap
//     when released after it went off. Frame handlers, timers, tweens, keys and other
//     events go on.
//  7. A handler may remove its target or an ancestor; bubbling then goes on along the
//     path that was hit.
//  8. pointer() is the last pointer position in stage units.
//  9. buttonAt(x, y) is the clip in button mode that a tap at the point would reach: the
//     target of rule 4 or the nearest of its ancestors whose buttonMode is on; null when
//     there is none or input is locked. The window shows the hand cursor over it.
// 10. hitTestWithin(clip, x, y) is the hit test of rule 4 among the clip and its descendants
//     alone, as if nothing else were drawn; the clip's ancestors still hide it when one of
//     them is hidden and cut it by their masks. What covers what is built on it (Cover.h).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Art.h"
#include "Clip.h"
#include "Scheduler.h"
#include "Signal.h"

namespace pf {

struct Services;

class Stage {
public:
    explicit Stage(std::shared_ptr<const Art> art, Services* services = nullptr);
    ~Stage();

    const Art& art() const { return *art_; }
    Services* services() const { return services_; }
    double width() const { return art_->width; }
    double height() const { return art_->height; }
    double frameMs() const { return 1000.0 / art_->fps; }

    // Creates the root clip from a symbol (the art's root when empty) and puts it on the
    // stage, stopped on frame 1 at (0, 0). Replaces an earlier root.
    ClipPtr createRoot(const std::string& symbol = "");
    ClipPtr root() const { return root_; }

    Scheduler& scheduler() { return scheduler_; }
    double now() const { return scheduler_.now(); }
    void advance(double ms);
    void tick();  // one frame tick at the current time
    long long ticks() const { return tickCount_; }
    // True while a frame tick can change something: a clip on the stage plays, a tween
    // runs or a per-frame listener is connected. Otherwise only timers and events can.
    bool animating() const;

    // Per-frame listeners, keyed by owner.
    void onEnterFrame(Owner owner, std::function<void()> fn) { enterFrame_.connect(owner, std::move(fn)); }
    void offEnterFrame(Owner owner) { enterFrame_.disconnect(owner); }
    bool hasEnterFrame(Owner owner) const { return enterFrame_.connected(owner); }
    // Release listeners of the stage itself, keyed by owner (rule 5).
    void onRelease(Owner owner, std::function<void(Point)> fn) { release_.connect(owner, std::move(fn)); }
    void offRelease(Owner owner) { release_.disconnect(owner); }
    // Cancels the owner's timers, tweens, per-frame listener and release listener.
    void cancelOwner(Owner owner);

    // Input in stage units.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    Point pointer() const { return pointer_; }
    ClipPtr hitTest(double x, double y) const;
    ClipPtr buttonAt(double x, double y) const;
    ClipPtr hitTestWithin(const Clip& clip, double x, double y) const;
    bool pointerIsDown() const { return down_; }

    void setInputLocked(bool locked) { locked_ = locked; }
    bool inputLocked() const { return locked_; }

    // Set whenever something that is drawn changed (Clip rule 17); the front-end clears it.
    bool dirty = true;

    // All clips on the display list, in display order.
    std::vector<ClipPtr> displayList() const;

private:
    friend class Clip;
    void dispatch(MouseEv ev, const ClipPtr& target, double x, double y);
    void releaseOnClips(double x, double y, const ClipPtr& pressed);
    ClipPtr hitIn(const ClipPtr& clip, Point p) const;

    std::shared_ptr<const Art> art_;
    Services* services_;
    Scheduler scheduler_;
    ClipPtr root_;
    Signal<> enterFrame_;
    Signal<Point> release_;
    double nextTick_ = 0;
    long long tickCount_ = 0;
    Point pointer_;
    bool down_ = false;
    bool locked_ = false;
    std::weak_ptr<Clip> pressTarget_;
    std::vector<ClipPtr> playingKept_;
    std::vector<const ClipPtr*> stackKept_;
};

}  // namespace pf
