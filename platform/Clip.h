#pragma once
// Timeline clips: the display tree that the game drives.
//
// THE RULES
//
// Frames and labels
//  1. Frames are numbered from 1 to totalFrames(). A label names one frame.
//  2. currentLabel() is the label of the nearest labelled frame at or before the current
//     frame ("" when there is none). currentFrameLabel() is the label of exactly the
//     current frame, or "".
//  3. A move by label to a label the clip lacks, or to a frame outside 1..totalFrames(),
//     throws ClipError naming the clip's path.
//
// Children
//  4. The art places each child on a span of its parent's frames. When the parent comes
//     to a frame, the children that frame lacks are removed and the children it places that
//     are missing are created anew from their symbol: on their frame 1, playing if the
//     symbol has more than one frame and does not say "autoplay": false, stopped
//     otherwise, at the art's position and visibility,
//     with no handlers, listeners or values. A child placed on consecutive frames keeps its
//     identity and all its state; where the art starts a new span of the same name and
//     symbol (a keyframe) it keeps its identity and takes the new span's position.
//  5. New children exist before the frame's handler runs. A new child is stacked above
//     the children placed before it in the art and below those placed after it.
//  6. child(name) throws ClipError naming the whole clip path and the missing name;
//     findChild(name) returns null instead. Lookups are scoped to the direct children.
//  7. A clip removed from the display list stays a valid object while it is held: its
//     values can be read and changed, calls on it are harmless, but it no longer advances,
//     runs frame handlers or takes input, and its own children stay as they were.
//
// Moves and handlers
//  8. bindFrame(frame, fn) / bindLabel(label, fn) set the one handler of that frame;
//     binding again replaces it. If the clip stands on that frame (and is on the stage),
//     the handler runs at once, before the binding returns; binding to any other frame
//     runs nothing.
//  9. A handler runs whenever the clip reaches its frame, by playing on or by a move.
//     A move (gotoAndStop / gotoAndPlay) first sets the stop or play state, then the frame
//     and the children, then runs the target frame's handler before the move returns.
//     Whatever that handler does wins: when it returns, the move changes nothing more.
// 10. A move to the frame on which the clip already stands runs nothing and changes no
//     child; it still applies its stop or play part.
// 11. stop() and play() move nothing and run no handler; play() from a frame does not run
//     that frame's handler again.
// 12. Handlers nest: a move inside a handler runs its target's handler inside it,
//     depth first. A handler may remove its own clip or an ancestor.
//
// Playing (see Stage::tick for the order within one tick)
// 13. A playing clip advances one frame per tick; past its last frame it goes back to
//     frame 1 and runs frame 1's handler. A clip with one frame never advances.
//     A frame that the art marks as a stop ("stops") stops the clip when it is reached,
//     by playing or by a move, before that frame's handler runs.
//
// Input (see Stage for dispatch and the input lock)
// 14. Listeners are keyed: on(event, key, fn) with a key already bound for that event
//     replaces its function; off(event, key) removes it.
// 15. mouseEnabled false: the clip is never the target of a press; presses go through its
//     own shapes to whatever lies beneath, but its children still take them.
//     mouseChildren false: a press on any of its descendants targets the clip itself.
//     Text fields are not mouse-enabled unless the game enables them.
//
// Geometry
// 16. x, y place the clip in its parent's coordinates; scaleX, scaleY scale it about its
//     origin. boundsOnStage() is the box of everything the clip draws at its current frame,
//     its children included (visible or not), in stage coordinates; hitTestObject()
//     compares two such boxes and ignores visibility, masks and whether either is on the
//     stage.
//
// Drawing
// 17. Every change that alters what a clip on the stage draws marks the stage changed:
//     its text, visibility, position, scale or glow (writes through Drawn<T>, so none can
//     be missed), its frame, its children being added, removed or restacked. A write of
//     the value a field already holds changes nothing and marks nothing.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Art.h"

namespace pf {

class Clip;
class Stage;
using ClipPtr = std::shared_ptr<Clip>;

// A display value of a clip: read like the plain value; a write of a new value tells the
// clip's stage that the picture changed (Clip rule 17).
template <typename T>
class Drawn {
public:
    Drawn(Clip* owner, T value) : owner_(owner), value_(value) {}
    Drawn(const Drawn&) = delete;
    Drawn& operator=(const Drawn& other) { return *this = other.value_; }
    Drawn& operator=(T value);
    operator T() const { return value_; }
    T get() const { return value_; }
    Drawn& operator+=(T d) { return *this = value_ + d; }
    Drawn& operator-=(T d) { return *this = value_ - d; }
    Drawn& operator*=(T d) { return *this = value_ * d; }
    Drawn& operator/=(T d) { return *this = value_ / d; }

private:
    Clip* owner_;
    T value_;
};

class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Point {
    double x = 0, y = 0;
};

enum class MouseEv { Press, Release, Tap };

struct MouseEvent {
    MouseEv type = MouseEv::Tap;
    ClipPtr target;         // the clip under the pointer
    ClipPtr currentTarget;  // the clip whose listener runs
    double stageX = 0, stageY = 0;
};

class Clip : public std::enable_shared_from_this<Clip> {
public:
    using Handler = std::function<void()>;
    using Listener = std::function<void(const MouseEvent&)>;

    Clip(const Symbol& symbol, std::string name);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // ---- identity
    const std::string& name() const { return name_; }
    const Symbol& symbol() const { return *symbol_; }
    std::string path() const;  // names from the root, joined by '/'
    Clip* parent() const { return parent_; }
    ClipPtr parentPtr() const;
    Stage* stage() const { return stage_; }
    bool onStage() const { return stage_ != nullptr; }

    // ---- timeline
    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_->frames; }
    std::string currentLabel() const;
    std::string currentFrameLabel() const;
    std::optional<int> frameOfLabel(const std::string& label) const { return symbol_->frameOfLabel(label); }
    int labelFrame(const std::string& label) const;  // throws ClipError when missing
    std::map<std::string, int> labelMap() const;
    bool isPlaying() const { return playing_; }
    void stop();
    void play();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);

    void bindFrame(int frame, Handler fn);
    void bindLabel(const std::string& label, Handler fn);
    void unbindFrame(int frame);

    // ---- children, bottom first
    ClipPtr child(const std::string& name) const;
    ClipPtr findChild(const std::string& name) const;
    bool hasChild(const std::string& name) const { return findChild(name) != nullptr; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    ClipPtr childAt(int index) const;
    const std::vector<ClipPtr>& children() const { return children_; }
    int childIndex(const Clip& c) const;  // -1 when not a child
    void setChildIndex(const Clip& c, int index);
    void raiseToTop(const Clip& c);
    // Finds a descendant by a '/'-joined path of names, e.g. "Clip1/m5/m5_1".
    ClipPtr descendant(const std::string& path) const;

    // ---- display (rule 17: every write that alters the picture marks the stage changed)
    Drawn<bool> visible{this, true};
    Drawn<double> x{this, 0}, y{this, 0};
    Drawn<double> scaleX{this, 1}, scaleY{this, 1};
    Drawn<bool> glow{this, false};
    bool buttonMode = false;
    bool mouseEnabled = true;
    bool mouseChildren = true;
    void setGlow(bool on) { glow = on; }
    // A text field's text (any clip may hold one; text-field symbols draw it).
    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    bool isTextField() const { return symbol_->field.has_value(); }
    // Visible and every ancestor visible, and on the stage.
    bool shownOnStage() const;

    // ---- values that the game sets on an instance
    int num = 0;
    int ind = 0;
    int count = 0;
    double dx = 0, dy = 0;

    // ---- geometry
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    Rect ownBounds() const;          // what this clip draws itself, local coordinates
    Rect boundsLocal() const;        // with its children, local coordinates
    Rect boundsOnStage() const;      // with its children, stage coordinates
    bool hitTestObject(const Clip& other) const;
    const Mask* activeMask() const { return symbol_->maskAt(frame_); }
    std::optional<Rect> maskRect() const;  // the active mask in local coordinates
    // The pointer in this clip's coordinates (the stage's pointer when not on a stage).
    Point mouse() const;

    // ---- input listeners
    void on(MouseEv ev, const std::string& key, Listener fn);
    void off(MouseEv ev, const std::string& key);
    void offAll();
    bool hasListener(MouseEv ev, const std::string& key) const;
    bool hasListeners(MouseEv ev) const;

private:
    friend class Stage;
    template <typename T>
    friend class Drawn;
    void changed();  // something it draws is about to change
    struct Listening {
        std::string key;
        Listener fn;
    };

    void moveTo(int frame, bool play);
    void enterFrame(int frame);  // set frame, rebuild children, stop, play frame sound
    void arrive(int frame);      // stop on a stop frame, play the frame's sound
    void runScript(int frame);
    void attach(Stage* stage, Clip* parent);
    void detach();
    void advance();  // one tick
    void rebuildChildren(int frame);
    void setPlaying(bool playing);
    void addPlayingBelow(int n);  // to this clip and each of its ancestors
    Rect localBoundsInParent() const;  // boundsLocal() mapped through x, y, scale

    const Symbol* symbol_;
    std::string name_;
    Clip* parent_ = nullptr;
    Stage* stage_ = nullptr;
    int frame_ = 1;
    bool playing_ = false;  // written through setPlaying()
    int playingBelow_ = 0;  // clips playing in this clip's tree, itself included
    std::string text_;
    std::vector<ClipPtr> children_;
    std::vector<int> placementOf_;  // per child: index of its placement in the symbol
    std::map<int, Handler> scripts_;
    std::map<MouseEv, std::vector<Listening>> listeners_;
    long long movedInTick_ = -1;
};

template <typename T>
Drawn<T>& Drawn<T>::operator=(T value) {
    if (value != value_) {
        owner_->changed();
        value_ = value;
    }
    return *this;
}

}  // namespace pf
