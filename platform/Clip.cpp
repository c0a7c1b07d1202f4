/*
 * Runs a tree of timeline clips, each holding a frame number, the children its symbol places on
 * that frame, and handlers to run there. Frames change by jumps through moveTo() or single steps
 * through advance(); both bring the children up to date, then apply stop marks and sounds, and run
 * the handler last. Two pairs of state must stay in step: children_ with placementOf_, index for
 * index, and playingBelow_ with the playing clips of the subtree. Picture changes reach the stage
 * as its dirty flag through changed(), which does nothing once stage_ is null.
 */
#include "Clip.h"

#include <algorithm>

#include "Services.h"
#include "Stage.h"

namespace pf {

namespace {

enum : std::uint8_t { kStepChildren = 1, kStepDraws = 2, kStepKnown = 4 };

bool spans(int from, int to, int frame) { return frame >= from && frame <= to; }

// What coming to each frame from the one before it (to frame 1: from the last) changes:
// the children placed, or anything drawn. Worked out once per symbol.
const std::vector<std::uint8_t>& stepsOf(const Symbol& s) {
    // The table is stored in the symbol, so clips of the same symbol share it. A change to the
    // symbol's spans after this point would not be noticed.
    if (!s.steps.empty()) return s.steps;
    // One slot more than there are frames, so a frame number indexes the table directly; slot 0
    // stands for no frame.
    std::vector<std::uint8_t> st(static_cast<std::size_t>(s.frames) + 1, kStepKnown);
    for (int f = 1; f <= s.frames; ++f) {
        const int prev = f == 1 ? s.frames : f - 1;
        bool children = false, draws = false;
        // A child on frames 3..5 sets the flag at 3 (absent on 2) and at 6 (present on 5), but not
        // at 4 or 5. Where one span ends and another of the same name begins, both differ, so a
        // keyframe gets its rebuild too.
        for (const auto& p : s.children) children = children || spans(p.from, p.to, f) != spans(p.from, p.to, prev);
        for (const auto& sh : s.shapes) draws = draws || spans(sh.from, sh.to, f) != spans(sh.from, sh.to, prev);
        draws = draws || children || s.maskAt(f) != s.maskAt(prev);
        st[static_cast<std::size_t>(f)] |= (children ? kStepChildren : 0) | (draws ? kStepDraws : 0);
    }
    s.steps = std::move(st);
    return s.steps;
}

}  // namespace

// The symbol is kept by pointer and must outlive the clip. The children of frame 1 are built here,
// each building its own in turn, while none of them has a stage yet.
Clip::Clip(const Symbol& symbol, std::string name) : symbol_(&symbol), name_(std::move(name)) {
    text_ = symbol.text;
    if (symbol.field) mouseEnabled = false;
    rebuildChildren(1);
    // Construction does not pass through arrive(), so a stop mark on frame 1 has to be tested
    // here.
    setPlaying(symbol.frames > 1 && symbol.autoplay &&
               std::find(symbol.stops.begin(), symbol.stops.end(), 1) == symbol.stops.end());
}

Clip::~Clip() {
    // Children point back with a raw pointer, and one that is held elsewhere can outlive this
    // clip.
    for (auto& c : children_) c->parent_ = nullptr;
}

std::string Clip::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

void Clip::changed() {
    if (stage_) stage_->dirty = true;
}

void Clip::setText(const std::string& t) {
    if (t == text_) return;
    changed();
    text_ = t;
}

ClipPtr Clip::parentPtr() const { return parent_ ? parent_->shared_from_this() : nullptr; }

// ------------------------------------------------------------------ timeline

std::string Clip::currentLabel() const {
    // The loop breaks at the first label past the current frame, so it relies on labels being in
    // ascending frame order. With labels at 1 and 5, frame 3 gives the one at 1. If two labels
    // share a frame the later entry wins here, while currentFrameLabel() returns the earlier.
    std::string best;
    for (const auto& [name, frame] : symbol_->labels) {
        if (frame <= frame_) best = name;
        else break;
    }
    return best;
}

std::string Clip::currentFrameLabel() const {
    for (const auto& [name, frame] : symbol_->labels)
        if (frame == frame_) return name;
    return "";
}

int Clip::labelFrame(const std::string& label) const {
    if (auto f = symbol_->frameOfLabel(label)) return *f;
    std::string known;
    for (const auto& [n, f] : symbol_->labels) known += (known.empty() ? "" : ", ") + n;
    throw ClipError(path() + ": no label \"" + label + "\" (labels: " + (known.empty() ? "none" : known) + ")");
}

std::map<std::string, int> Clip::labelMap() const {
    return {symbol_->labels.begin(), symbol_->labels.end()};
}

void Clip::stop() { setPlaying(false); }

void Clip::play() {
    if (symbol_->frames > 1) setPlaying(true);
}

void Clip::setPlaying(bool playing) {
    // The count may move only on a real change: a second stop() in a row would otherwise subtract
    // the same clip twice.
    if (playing == playing_) return;
    playing_ = playing;
    addPlayingBelow(playing ? 1 : -1);
}

// Adds to this clip and every ancestor, so each count covers a whole subtree. If a grandchild
// starts playing, its own count, its parent's and its grandparent's all rise by 1.
void Clip::addPlayingBelow(int n) {
    if (n == 0) return;
    for (Clip* c = this; c; c = c->parent_) c->playingBelow_ += n;
}

void Clip::gotoAndStop(int frame) { moveTo(frame, false); }
void Clip::gotoAndStop(const std::string& label) { moveTo(labelFrame(label), false); }
void Clip::gotoAndPlay(int frame) { moveTo(frame, true); }
void Clip::gotoAndPlay(const std::string& label) { moveTo(labelFrame(label), true); }

void Clip::moveTo(int frame, bool play) {
    // Checked before anything is written, so a bad frame throws with the clip unchanged.
    if (frame < 1 || frame > symbol_->frames)
        throw ClipError(path() + ": frame " + std::to_string(frame) + " outside 1.." +
                        std::to_string(symbol_->frames));
    // Set before the frame is entered so that arrive() can overrule it: gotoAndPlay() to a stop
    // frame ends up stopped. If the clip already stands on that frame, arrive() is not reached and
    // the play state holds.
    setPlaying(play && symbol_->frames > 1);
    if (stage_) movedInTick_ = stage_->ticks();
    if (frame == frame_) return;
    enterFrame(frame);
    runScript(frame);
}

// A jump can cross several spans, and the step table describes neighbouring frames only, so the
// children are compared afresh here.
void Clip::enterFrame(int frame) {
    changed();
    frame_ = frame;
    rebuildChildren(frame);
    arrive(frame);
}

void Clip::arrive(int frame) {
    if (std::find(symbol_->stops.begin(), symbol_->stops.end(), frame) != symbol_->stops.end()) setPlaying(false);
    if (stage_) {
        if (stage_->services() && stage_->services()->sound)
            for (const auto& s : symbol_->sounds)
                if (s.frame == frame) stage_->services()->sound->play(s.name);
    }
}

void Clip::runScript(int frame) {
    // Off the stage no handler runs. One bound to the current frame then waits until the frame is
    // reached again, because attach() does not run it.
    if (!stage_) return;
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    Handler fn = it->second;  // the handler may rebind or remove its own frame
    // The handler may drop the last reference to this clip; this one keeps it alive until the call
    // returns. It requires the clip to be owned by a shared_ptr.
    auto keep = shared_from_this();
    fn();
}

void Clip::bindFrame(int frame, Handler fn) {
    if (frame < 1 || frame > symbol_->frames)
        throw ClipError(path() + ": frame " + std::to_string(frame) + " outside 1.." +
                        std::to_string(symbol_->frames));
    scripts_[frame] = std::move(fn);
    if (frame == frame_) runScript(frame);
}

void Clip::bindLabel(const std::string& label, Handler fn) { bindFrame(labelFrame(label), std::move(fn)); }

void Clip::unbindFrame(int frame) { scripts_.erase(frame); }

// Neither playing_ nor the frame count is tested here, so the caller must pick clips that are
// playing. On a one-frame clip this would run frame 1's handler again.
void Clip::advance() {
    int next = frame_ + 1;
    if (next > symbol_->frames) next = 1;
    // Most frames of an animation place the same children and draw the same: nothing to redo.
    const std::uint8_t step = stepsOf(*symbol_)[static_cast<std::size_t>(next)];
    if (step & kStepDraws) changed();
    frame_ = next;
    if (step & kStepChildren) rebuildChildren(next);
    arrive(next);
    runScript(next);
}

// ------------------------------------------------------------------ children

void Clip::rebuildChildren(int frame) {
    const auto& ps = symbol_->children;
    const int n = static_cast<int>(ps.size());
    auto wanted = [&](int i) { return frame >= ps[i].from && frame <= ps[i].to; };
    // Whether one of the first `upTo` children already stands for placement i.
    auto taken = [&](int i, std::size_t upTo) {
        // Without this test, two active placements with the same name and symbol could both be
        // matched to one child.
        for (std::size_t c = 0; c < upTo; ++c)
            if (placementOf_[c] == i) return true;
        return false;
    };

    // Remove children the frame lacks; keep those whose name and symbol go on (in place:
    // nothing is allocated when nothing changes).
    std::size_t kept = 0;
    // Compacts in place: kept never exceeds c, so a write to slot kept cannot overwrite a child
    // not yet examined, and placementOf_[c] is still the old value when compared below.
    for (std::size_t c = 0; c < children_.size(); ++c) {
        ClipPtr child = std::move(children_[c]);
        int found = -1;
        for (int i = 0; i < n && found < 0; ++i)
            if (wanted(i) && ps[i].name == child->name_ && ps[i].symbol == child->symbol_ && !taken(i, kept)) found = i;
        if (found < 0) {
            child->detach();
            // The removed child takes its whole subtree's count away from this clip and its
            // ancestors. Its own count stays, since it goes on describing the detached tree.
            addPlayingBelow(-child->playingBelow_);
            child->parent_ = nullptr;
            continue;
        }
        // Only the position is taken from the new span; scale, visibility and text remain as they
        // were.
        if (placementOf_[c] != found) {
            // A new span of the same child: a keyframe moves it.
            child->x = ps[found].x;
            child->y = ps[found].y;
        }
        children_[kept] = std::move(child);
        placementOf_[kept] = found;
        ++kept;
    }
    children_.resize(kept);
    placementOf_.resize(kept);

    // Create the missing ones, each above the children placed before it in the art.
    for (int i = 0; i < n; ++i) {
        if (!wanted(i) || taken(i, children_.size())) continue;
        const Placement& p = ps[i];
        auto child = std::make_shared<Clip>(*p.symbol, p.name);
        child->x = p.x;
        child->y = p.y;
        child->scaleX = p.scaleX;
        child->scaleY = p.scaleY;
        child->visible = p.visible;
        if (p.text) child->text_ = *p.text;
        child->parent_ = this;
        // The constructor may already have set the child and its descendants playing, before there
        // was a parent to count them.
        addPlayingBelow(child->playingBelow_);
        std::size_t pos = 0;
        // Goes in just after the last child with a lower placement index: with placements 0 and 2
        // present, placement 1 lands at position 1, between them.
        for (std::size_t c = 0; c < children_.size(); ++c)
            if (placementOf_[c] < i) pos = c + 1;
        children_.insert(children_.begin() + static_cast<long>(pos), child);
        placementOf_.insert(placementOf_.begin() + static_cast<long>(pos), i);
        // The child was built without a stage, so its whole subtree receives one now, and the
        // stage is marked changed.
        if (stage_) child->attach(stage_, this);
    }
}

void Clip::attach(Stage* stage, Clip* parent) {
    stage_ = stage;
    parent_ = parent;
    changed();
    for (auto& c : children_) c->attach(stage, this);
}

void Clip::detach() {
    // Must come before stage_ is cleared, or the removal would not mark the stage.
    changed();
    stage_ = nullptr;
    for (auto& c : children_) c->detach();
}

ClipPtr Clip::findChild(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

ClipPtr Clip::child(const std::string& name) const {
    if (auto c = findChild(name)) return c;
    std::string known;
    for (const auto& c : children_) known += (known.empty() ? "" : ", ") + c->name_;
    throw ClipError(path() + ": no child \"" + name + "\" on frame " + std::to_string(frame_) +
                    " (children: " + (known.empty() ? "none" : known) + ")");
}

ClipPtr Clip::descendant(const std::string& p) const {
    ClipPtr cur;
    const Clip* at = this;
    std::size_t start = 0;
    // "a/b" looks up "a", then "b" inside it. An empty path or a trailing slash looks up a child
    // with an empty name. A failed lookup throws with the path of the clip reached so far.
    while (start <= p.size()) {
        std::size_t slash = p.find('/', start);
        std::string part = p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        cur = at->child(part);
        at = cur.get();
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return cur;
}

ClipPtr Clip::childAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw ClipError(path() + ": no child at index " + std::to_string(index));
    return children_[static_cast<std::size_t>(index)];
}

int Clip::childIndex(const Clip& c) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &c) return static_cast<int>(i);
    return -1;
}

void Clip::setChildIndex(const Clip& c, int index) {
    int from = childIndex(c);
    if (from < 0) throw ClipError(path() + ": \"" + c.name() + "\" is not a child");
    if (index < 0 || index >= numChildren())
        throw ClipError(path() + ": child index " + std::to_string(index) + " outside 0.." +
                        std::to_string(numChildren() - 1));
    auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(index);
    ClipPtr keep = children_[f];
    int place = placementOf_[f];
    // The index is the final position, because the child is taken out first: moving A to 2 in A,
    // B, C gives B, C, A. Its placement moves with it, so later rebuilds still recognise it.
    children_.erase(children_.begin() + static_cast<long>(f));
    placementOf_.erase(placementOf_.begin() + static_cast<long>(f));
    children_.insert(children_.begin() + static_cast<long>(t), keep);
    placementOf_.insert(placementOf_.begin() + static_cast<long>(t), place);
    changed();
}

void Clip::raiseToTop(const Clip& c) { setChildIndex(c, numChildren() - 1); }

bool Clip::shownOnStage() const {
    if (!stage_) return false;
    for (const Clip* c = this; c; c = c->parent_)
        if (!c->visible) return false;
    return true;
}

// ------------------------------------------------------------------ geometry

Point Clip::localToGlobal(Point p) const {
    // Works outward, scaling before shifting. With x 10 and scale 2 inside a parent with x 100 and
    // scale 0.5, 3 becomes 16, then 108.
    for (const Clip* c = this; c; c = c->parent_) {
        p.x = c->x + p.x * c->scaleX;
        p.y = c->y + p.y * c->scaleY;
    }
    return p;
}

Point Clip::globalToLocal(Point p) const {
    std::vector<const Clip*> chain;
    for (const Clip* c = this; c; c = c->parent_) chain.push_back(c);
    // Undoes localToGlobal() from the root inward: 108 becomes 16, then 3. A scale of zero cannot
    // be undone, so that coordinate becomes 0.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Clip* c = *it;
        p.x = c->scaleX != 0 ? (p.x - c->x) / c->scaleX : 0;
        p.y = c->scaleY != 0 ? (p.y - c->y) / c->scaleY : 0;
    }
    return p;
}

Rect Clip::ownBounds() const {
    Rect r;
    for (const auto& s : symbol_->shapes)
        if (frame_ >= s.from && frame_ <= s.to) r = r.united(s.rect);
    if (symbol_->field) r = r.united(Rect{0, 0, symbol_->field->w, symbol_->field->h});
    return r;
}

Rect Clip::localBoundsInParent() const {
    Rect b = boundsLocal();
    if (b.empty()) return b;
    double x0 = x + b.x * scaleX, x1 = x + (b.x + b.w) * scaleX;
    double y0 = y + b.y * scaleY, y1 = y + (b.y + b.h) * scaleY;
    // A negative scale swaps the edges: a box 0..10 at x 50 with scaleX -1 maps to 50 and 40,
    // returned as x 40, width 10.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Rect Clip::boundsLocal() const {
    Rect r = ownBounds();
    for (const auto& c : children_) r = r.united(c->localBoundsInParent());
    return r;
}

Rect Clip::boundsOnStage() const {
    Rect b = boundsLocal();
    // A clip that draws nothing still reports where its origin lies, as a box of no size;
    // hitTestObject() treats that as no hit.
    if (b.empty()) {
        Point o = localToGlobal({0, 0});
        return {o.x, o.y, 0, 0};
    }
    Point a = localToGlobal({b.x, b.y});
    Point z = localToGlobal({b.x + b.w, b.y + b.h});
    return {std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)};
}

bool Clip::hitTestObject(const Clip& other) const {
    Rect a = boundsOnStage(), b = other.boundsOnStage();
    if (a.empty() || b.empty()) return false;
    return a.overlaps(b);
}

std::optional<Rect> Clip::maskRect() const {
    const Mask* m = activeMask();
    if (!m) return std::nullopt;
    if (m->rect) return *m->rect;
    // The child's box in its parent's coordinates is already in this clip's local ones, as the
    // caller expects.
    if (auto c = findChild(m->child)) return c->localBoundsInParent();
    return Rect{0, 0, 0, 0};  // the mask's child is not on this frame: nothing shows
}

Point Clip::mouse() const {
    if (!stage_) return {};
    return globalToLocal(stage_->pointer());
}

// ------------------------------------------------------------------ listeners

void Clip::on(MouseEv ev, const std::string& key, Listener fn) {
    auto& list = listeners_[ev];
    for (auto& l : list)
        if (l.key == key) {
            // Replaced in place, so the listener keeps its position in the list.
            l.fn = std::move(fn);
            return;
        }
    list.push_back({key, std::move(fn)});
}

void Clip::off(MouseEv ev, const std::string& key) {
    auto it = listeners_.find(ev);
    if (it == listeners_.end()) return;
    std::erase_if(it->second, [&](const Listening& l) { return l.key == key; });
}

void Clip::offAll() { listeners_.clear(); }

bool Clip::hasListener(MouseEv ev, const std::string& key) const {
    auto it = listeners_.find(ev);
    if (it == listeners_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const Listening& l) { return l.key == key; });
}

bool Clip::hasListeners(MouseEv ev) const {
    auto it = listeners_.find(ev);
    // off() can leave an empty list behind, so finding the event in the map is not enough.
    return it != listeners_.end() && !it->second.empty();
}

}  // namespace pf
