/*
 * Keeps game time as a number that callers move, and runs callbacks against it. Time-outs and
 * intervals share one map of timers; runNext picks the earliest, moves the clock to it and calls
 * it. A tween is a record in a second map plus a time-out that ends it: updateTweens places the
 * clip in between, finishTween sets the end values, and whatever drops a tween early erases that
 * time-out too.
 */
#include "Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Clip.h"
#include "Stage.h"

namespace pf {

double ease(Easing e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        case Easing::Linear:
            return t;
        case Easing::SineIn:
            return 1.0 - std::cos(t * std::numbers::pi / 2.0);
        case Easing::Default:
        default:
            return 1.0 - (1.0 - t) * (1.0 - t);
    }
}

TimerId Scheduler::setTimeout(double ms, Fn fn, Owner owner) {
    TimerId id = nextId_++;
    timers_[id] = Timer{now_ + std::max(0.0, ms), nextSeq_++, 0, std::move(fn), owner};
    return id;
}

TimerId Scheduler::setInterval(double ms, Fn fn, Owner owner) {
    TimerId id = nextId_++;
    // A period of 0 marks a one-shot in runNext, so an interval must not store one.
    double period = std::max(1.0, ms);
    timers_[id] = Timer{now_ + period, nextSeq_++, period, std::move(fn), owner};
    return id;
}

void Scheduler::cancel(TimerId id) {
    if (id == 0) return;
    timers_.erase(id);
    auto t = tweens_.find(id);
    if (t != tweens_.end()) {
        timers_.erase(t->second.finish);
        tweens_.erase(t);
    }
}

bool Scheduler::pending(TimerId id) const { return timers_.count(id) != 0 || tweens_.count(id) != 0; }

TimerId Scheduler::tween(const std::shared_ptr<Clip>& clip, double seconds, std::optional<double> toX,
                         std::optional<double> toY, Easing easing, Fn onComplete, Owner owner) {
    // A new tween of the same clip and property replaces the old one.
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        auto held = it->second.clip.lock();
        // One shared axis is enough: a new x tween removes a running x-and-y tween whole, but
        // leaves a y-only one.
        bool same = held == clip && ((toX && it->second.toX) || (toY && it->second.toY));
        if (same) {
            timers_.erase(it->second.finish);
            it = tweens_.erase(it);
        } else {
            ++it;
        }
    }
    TimerId id = nextId_++;
    double ms = std::max(0.0, seconds * 1000.0);
    Tween tw{clip, now_, ms, clip->x, clip->y, toX, toY, easing, 0, owner};
    // The tween's id is taken before this call so that the closure can name the record it has to
    // finish.
    TimerId finish = setTimeout(
        ms,
        [this, id, done = std::move(onComplete)]() {
            finishTween(id);
            if (done) done();
        },
        owner);
    tw.finish = finish;
    tweens_[id] = std::move(tw);
    return id;
}

void Scheduler::finishTween(TimerId id) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) return;
    if (auto c = it->second.clip.lock()) {
        if (it->second.toX) c->x = *it->second.toX;
        if (it->second.toY) c->y = *it->second.toY;
    }
    // The record goes before the completion callback runs, so a tween started there does not meet
    // this one.
    tweens_.erase(it);
}

void Scheduler::updateTweens() {
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        auto c = it->second.clip.lock();
        if (!c) {
            timers_.erase(it->second.finish);
            it = tweens_.erase(it);
            continue;
        }
        const Tween& t = it->second;
        double p = t.duration <= 0 ? 1.0 : (now_ - t.start) / t.duration;
        // With the default easing, a move from 0 to 100 that is 100 ms into 400 has p = 0.25, k =
        // 1 - 0.75 * 0.75 = 0.4375 and x = 43.75.
        double k = ease(t.easing, p);
        if (t.toX) c->x = t.fromX + (*t.toX - t.fromX) * k;
        if (t.toY) c->y = t.fromY + (*t.toY - t.fromY) * k;
        ++it;
    }
}

void Scheduler::cancelOwner(Owner owner) {
    if (!owner) return;
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        if (it->second.owner == owner) {
            timers_.erase(it->second.finish);
            it = tweens_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(timers_, [&](const auto& e) { return e.second.owner == owner; });
}

std::optional<double> Scheduler::nextDue() const {
    std::optional<double> best;
    for (const auto& [id, t] : timers_)
        if (!best || t.due < *best) best = t.due;
    return best;
}

bool Scheduler::runNext(double t) {
    auto best = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->second.due > t) continue;
        if (best == timers_.end() || it->second.due < best->second.due ||
            (it->second.due == best->second.due && it->second.seq < best->second.seq))
            best = it;
    }
    if (best == timers_.end()) return false;
    now_ = std::max(now_, best->second.due);
    // A copy, because the erase below, or a callback that cancels its own interval, destroys the
    // stored function.
    Fn fn = best->second.fn;
    if (best->second.period > 0) {
        // Counted from the due time, not the clock, so intervals do not drift: a 10 ms one falls
        // at 10, 20, 30.
        best->second.due += best->second.period;
        best->second.seq = nextSeq_++;
    } else {
        timers_.erase(best);
    }
    fn();
    return true;
}

void Scheduler::setNow(double t) { now_ = std::max(now_, t); }

}  // namespace pf
