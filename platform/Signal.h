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
//    that a listener disconnected during an emit is not called afterwards in that emit.

#include <algorithm>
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
                e->fn = std::move(fn);
                return;
            }
        }
        entries_.push_back(std::make_shared<Entry>(Entry{owner, std::move(fn), true}));
    }

    void disconnect(Owner owner) {
        for (auto& e : entries_)
            if (e->owner == owner) e->live = false;
        std::erase_if(entries_, [](const auto& e) { return !e->live; });
    }

    bool connected(Owner owner) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e->owner == owner && e->live; });
    }

    std::size_t size() const { return entries_.size(); }

    void emit(Args... args) const {
        auto copy = entries_;
        for (auto& e : copy) {
            if (!e->live) continue;
            auto fn = e->fn;  // a listener may replace itself while it runs
            fn(args...);
        }
    }

private:
    struct Entry {
        Owner owner;
        Fn fn;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace pf
