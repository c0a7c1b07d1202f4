/*
 * Drives a tree of clips with time and pointer input. advance alternates the scheduler's due
 * timers with frame ticks up to its target time, and each tick moves tweens, calls the per-frame
 * listeners and then advances the playing clips. Pointer presses and releases find a target
 * through hitIn, which works down from the root in local coordinates, and dispatch carries the
 * event back up through the parents. Handlers can change the tree, the timers or the input lock,
 * so such state is read again after they run.
 */
#include "Stage.h"

#include <cmath>

#include "Services.h"

namespace pf {

Stage::Stage(std::shared_ptr<const Art> art, Services* services) : art_(std::move(art)), services_(services) {
    nextTick_ = frameMs();
}

Stage::~Stage() {
    if (root_) root_->detach();
}

ClipPtr Stage::createRoot(const std::string& symbol) {
    if (root_) root_->detach();
    const Symbol& s = art_->get(symbol.empty() ? art_->root : symbol);
    root_ = std::make_shared<Clip>(s, "root");
    root_->setPlaying(false);
    root_->attach(this, nullptr);
    dirty = true;
    return root_;
}

// ------------------------------------------------------------------ time

void Stage::advance(double ms) {
    const double target = scheduler_.now() + std::max(0.0, ms);
    for (;;) {
        // Timers due before (or at) the next tick run first.
        double limit = std::min(target, nextTick_);
        // One timer per pass, since its callback may add another that is due before the limit. At
        // 25 fps, a first advance(100) runs the timers due by 40, ticks at 40, does the same for
        // 80, and stops at 100 with the next tick at 120.
        if (scheduler_.runNext(limit)) continue;
        if (nextTick_ <= target) {
            scheduler_.setNow(nextTick_);
            // Moved on before the tick runs, so that an advance made inside a handler does not
            // repeat this tick.
            nextTick_ += frameMs();
            tick();
            continue;
        }
        break;
    }
    scheduler_.setNow(target);
}

void Stage::tick() {
    ++tickCount_;
    scheduler_.updateTweens();
    enterFrame_.emit();
    if (!root_ || root_->playingBelow_ == 0) return;
    // The clips playing when the tick began, in display order; trees where nothing plays
    // are skipped. The lists are kept from tick to tick (a tick started inside a handler
    // makes its own).
    std::vector<ClipPtr> playing;
    std::vector<const ClipPtr*> stack;
    playing.swap(playingKept_);
    stack.swap(stackKept_);
    // The stack points into the clips' own child lists, which works only because no handler runs
    // during this walk.
    stack.push_back(&root_);
    while (!stack.empty()) {
        const ClipPtr& c = *stack.back();
        stack.pop_back();
        if (c->playing_) playing.push_back(c);
        for (auto it = c->children_.rbegin(); it != c->children_.rend(); ++it)
            if ((*it)->playingBelow_ > 0) stack.push_back(&*it);
    }
    for (const auto& c : playing) {
        if (!c->stage_ || !c->playing_ || c->movedInTick_ == tickCount_) continue;
        c->advance();
    }
    playing.clear();
    playing.swap(playingKept_);
    stack.swap(stackKept_);
}

bool Stage::animating() const {
    if (scheduler_.activeTweens() > 0 || enterFrame_.size() > 0) return true;
    return root_ && root_->playingBelow_ > 0;
}

void Stage::cancelOwner(Owner owner) {
    scheduler_.cancelOwner(owner);
    enterFrame_.disconnect(owner);
    release_.disconnect(owner);
}

std::vector<ClipPtr> Stage::displayList() const {
    std::vector<ClipPtr> out;
    if (!root_) return out;
    std::vector<Clip*> stack{root_.get()};
    while (!stack.empty()) {
        Clip* c = stack.back();
        stack.pop_back();
        out.push_back(c->shared_from_this());
        for (auto it = c->children_.rbegin(); it != c->children_.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

// ------------------------------------------------------------------ input

namespace {

bool shapeHit(const Clip& c, Point local) {
    const Symbol& s = c.symbol();
    // Shapes are tied to a range of frames, both ends included; the field below is hit on any
    // frame.
    for (const auto& sh : s.shapes)
        if (sh.hit && c.currentFrame() >= sh.from && c.currentFrame() <= sh.to && sh.rect.contains(local.x, local.y))
            return true;
    if (s.field && Rect{0, 0, s.field->w, s.field->h}.contains(local.x, local.y)) return true;
    return false;
}

}  // namespace

// p is in the coordinates of clip's parent.
ClipPtr Stage::hitIn(const ClipPtr& clip, Point p) const {
    if (!clip->visible) return nullptr;
    // Undoes the clip's position and scale: with x = 20 and scaleX = 2, a parent x of 50 becomes
    // 15. A zero scale is kept out of the division.
    Point local{clip->scaleX != 0 ? (p.x - clip->x) / clip->scaleX : 0,
                clip->scaleY != 0 ? (p.y - clip->y) / clip->scaleY : 0};
    bool childrenReachable = true;
    if (auto m = clip->maskRect()) childrenReachable = m->contains(local.x, local.y);
    if (childrenReachable) {
        for (auto it = clip->children_.rbegin(); it != clip->children_.rend(); ++it) {
            ClipPtr h = hitIn(*it, local);
            if (!h) continue;
            // With mouseChildren off, a hit on a child counts as a hit on the clip itself; with
            // mouseEnabled off as well, nothing is returned and the parent's loop tries the
            // sibling below.
            if (!clip->mouseChildren) return clip->mouseEnabled ? clip : nullptr;
            return h;
        }
    }
    if (clip->mouseEnabled && shapeHit(*clip, local)) return clip;
    return nullptr;
}

ClipPtr Stage::hitTest(double x, double y) const {
    if (!root_) return nullptr;
    return hitIn(root_, {x, y});
}

ClipPtr Stage::buttonAt(double x, double y) const {
    if (locked_) return nullptr;
    ClipPtr t = hitTest(x, y);
    for (Clip* c = t.get(); c; c = c->parent_)
        if (c->buttonMode) return c->shared_from_this();
    return nullptr;
}

ClipPtr Stage::hitTestWithin(const Clip& clip, double x, double y) const {
    for (const Clip* a = clip.parent(); a; a = a->parent()) {
        if (!a->visible) return nullptr;
        if (auto m = a->maskRect()) {
            Point local = a->globalToLocal({x, y});
            if (!m->contains(local.x, local.y)) return nullptr;
        }
    }
    Point p = clip.parent() ? clip.parent()->globalToLocal({x, y}) : Point{x, y};
    return hitIn(std::const_pointer_cast<Clip>(clip.shared_from_this()), p);
}

void Stage::dispatch(MouseEv ev, const ClipPtr& target, double x, double y) {
    // The path is fixed before any listener runs, so removals do not cut it short.
    std::vector<ClipPtr> path;
    for (Clip* c = target.get(); c; c = c->parent_) path.push_back(c->shared_from_this());
    for (const auto& c : path) {
        auto it = c->listeners_.find(ev);
        if (it == c->listeners_.end() || it->second.empty()) continue;
        // Iterates over a copy because a listener may add or remove others on this clip; one added
        // now waits for a later event.
        auto copy = it->second;
        for (const auto& l : copy) {
            // A listener removed by an earlier one in this dispatch does not run.
            if (!c->hasListener(ev, l.key)) continue;
            MouseEvent e{ev, target, c, x, y};
            l.fn(e);
        }
    }
}

void Stage::pointerDown(double x, double y) {
    pointer_ = {x, y};
    down_ = true;
    // Cleared before the lock is checked, so a press made under the lock leaves no older target
    // for a later tap.
    pressTarget_.reset();
    if (locked_) return;
    ClipPtr t = hitTest(x, y);
    if (!t) return;
    pressTarget_ = t;
    dispatch(MouseEv::Press, t, x, y);
}

void Stage::pointerMove(double x, double y) {
    pointer_ = {x, y};
}

void Stage::pointerUp(double x, double y) {
    pointer_ = {x, y};
    down_ = false;
    // Taken out before any listener runs; holding it here keeps the pressed clip, if it still
    // exists, alive through the release handlers.
    ClipPtr pressed = pressTarget_.lock();
    pressTarget_.reset();
    releaseOnClips(x, y, pressed);
    release_.emit(pointer_);
}

void Stage::releaseOnClips(double x, double y, const ClipPtr& pressed) {
    if (locked_) return;
    ClipPtr t = hitTest(x, y);
    if (!t) return;
    dispatch(MouseEv::Release, t, x, y);
    if (locked_) return;  // the release locked input: no tap follows
    // The release handlers may have taken the clip off the stage, and then it gets no tap.
    if (pressed && pressed == t && t->onStage()) dispatch(MouseEv::Tap, t, x, y);
}

}  // namespace pf
