#pragma once
// A list of listeners keyed by their owner.
//
// Rules:
//  - connect(owner, fn) registers fn for owner; connecting again with the same owner
//    replaces the earlier listener (one listener per owner, so a second registration
//    by the same owner is never a second call).
//  - disconnect(owner) removes it; disconnecting an owner that is not connected is harmless.
//  - emit() calls the listeners in the order their owners first connected. Listeners
//    connected or disconnected during an emit take effect for the next emit, except
//    that a listener disconnected during an emit is not called afterwards in that emit,
//    and one replaced before its turn is called as replaced. A listener may replace or
//    disconnect itself while it runs, and emit again.
//  - emit() allocates nothing: listeners gone during an emit leave the list once the
//    outermost emit is over.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pf {

using Owner = const void*;

template <typename... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    void connect(Owner owner, Fn fn) {
        for (auto& e : entries_) {
            if (e->owner == owner && e->live) {
                if (emitting_ == 0) {
                    e->fn = std::move(fn);
                } else {
                    // The running emit may be inside the old listener: it keeps its own.
                    e->live = false;
                    e = std::make_shared<Entry>(Entry{owner, std::move(fn), true});
                }
                return;
            }
        }
        entries_.push_back(std::make_shared<Entry>(Entry{owner, std::move(fn), true}));
        ++live_;
    }

    void disconnect(Owner owner) {
        for (auto& e : entries_) {
            if (e->owner == owner && e->live) {
                e->live = false;
                --live_;
            }
        }
        if (emitting_ == 0) sweep();
    }

    bool connected(Owner owner) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e->owner == owner && e->live; });
    }

    std::size_t size() const { return live_; }

    void emit(Args... args) const {
        struct Depth {
            const Signal& s;
            explicit Depth(const Signal& sig) : s(sig) { ++s.emitting_; }
            ~Depth() {
                if (--s.emitting_ == 0) s.sweep();
            }
        } depth(*this);
        // Those connected during this emit come after n; the list may grow meanwhile.
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!entries_[i]->live) continue;
            const std::shared_ptr<Entry> e = entries_[i];  // kept while it runs
            e->fn(args...);
        }
    }

private:
    struct Entry {
        Owner owner;
        Fn fn;
        bool live;
    };
    void sweep() const {
        std::erase_if(entries_, [](const auto& e) { return !e->live; });
    }
    // Mutable: an emit drops the listeners that left during it.
    mutable std::vector<std::shared_ptr<Entry>> entries_;
    mutable int emitting_ = 0;
    std::size_t live_ = 0;
};

}  // namespace pf
