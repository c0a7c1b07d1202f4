#pragma once
// Time: one-shot time-outs, repeating intervals and tweens, on one clock.
//
// THE RULES
//  1. Times are milliseconds of game time. The clock only moves through Stage::advance
//     (the game loop feeds it the real time; tests and the script driver feed it virtual
//     time, so ten minutes of play take milliseconds).
//  2. setTimeout(ms, fn) runs fn once, ms after now; setInterval(ms, fn) runs fn every ms
//     (an interval of 0 ms counts as 1 ms). Both return a handle that is never 0.
//  3. Due callbacks run in order of due time, then of creation (an interval's next run
//     counts as created when it is rescheduled, just before its callback runs).
//  4. cancel(handle) stops it from running again; cancelling 0, an unknown handle, a spent
//     time-out or a cancelled one is harmless. A callback may cancel its own interval and
//     start a new one.
//  5. Every timer and tween may carry an owner; cancelOwner(owner) cancels all of them at
//     once (a level object that is dropped leaves nothing behind).
//  6. A tween moves x, or x and y, of a clip from where it stands to the given values over
//     a duration. It updates the clip on each frame tick and ends exactly on its end values
//     at its due time, as a time-out would, then runs its completion callback. A new tween
//     of the same clip and property replaces the old one (the old completion never runs).
//     A tween of 0 ms ends at its due time like any other, not inside the call.
//  7. Default easing is ease-out quadratic; SineIn is 1 - cos(t * pi / 2).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Signal.h"

namespace pf {

class Clip;
using TimerId = std::uint64_t;

enum class Easing { Default, Linear, SineIn };
double ease(Easing e, double t);

class Scheduler {
public:
    using Fn = std::function<void()>;

    double now() const { return now_; }

    TimerId setTimeout(double ms, Fn fn, Owner owner = nullptr);
    TimerId setInterval(double ms, Fn fn, Owner owner = nullptr);
    void cancel(TimerId id);
    bool pending(TimerId id) const;

    // Tween of x (y left alone when toY is empty).
    TimerId tween(const std::shared_ptr<Clip>& clip, double seconds, std::optional<double> toX,
                  std::optional<double> toY, Easing easing = Easing::Default, Fn onComplete = nullptr,
                  Owner owner = nullptr);
    std::size_t activeTweens() const { return tweens_.size(); }

    void cancelOwner(Owner owner);

    // The due time of the next timer, if any.
    std::optional<double> nextDue() const;
    // Runs the first timer due at or before t (moving the clock to its due time) and
    // returns true; returns false when none is due by then.
    bool runNext(double t);
    // Moves the clock to t (never backwards) without running anything.
    void setNow(double t);
    // Puts every active tween at its place for the current time.
    void updateTweens();

    std::size_t timerCount() const { return timers_.size(); }

private:
    struct Timer {
        double due;
        std::uint64_t seq;
        double period;  // 0: one-shot
        Fn fn;
        Owner owner;
    };
    struct Tween {
        std::weak_ptr<Clip> clip;
        double start, duration;
        double fromX, fromY;
        std::optional<double> toX, toY;
        Easing easing;
        TimerId finish;  // the time-out that ends it
        Owner owner;
    };
    void finishTween(TimerId id);

    double now_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
    std::map<TimerId, Timer> timers_;
    std::map<TimerId, Tween> tweens_;  // keyed by their own id
};

}  // namespace pf
