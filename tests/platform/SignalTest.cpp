// Listeners keyed by owner: what an emit calls while listeners come and go during it, and
// that an emit allocates nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Signal.h"

namespace {
// Counts the allocations of this test binary's thread while `counting` is on.
thread_local bool counting = false;
thread_local long allocations = 0;
}  // namespace

// Every plain form of new and delete, so that each pair meets (the sanitizer build checks it);
// kept out of line: inlined, GCC takes the pair for a mismatched new and free.
namespace {
void* take(std::size_t n) noexcept {
    if (counting) ++allocations;
    return std::malloc(n ? n : 1);
}
}  // namespace
[[gnu::noinline]] void* operator new(std::size_t n) {
    if (void* p = take(n)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n) {
    if (void* p = take(n)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return take(n); }
[[gnu::noinline]] void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return take(n); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

struct Owners {
    int a, b, c, d;
};

}  // namespace

TEST(Signal, ListenersThatComeAndGoDuringAnEmit) {
    Owners o{};
    pf::Signal<int> s;
    std::vector<std::string> log;
    // Captures too large for std::function's own buffer: a listener freed while it runs is
    // a use after free (seen by the sanitizer build).
    const std::string pad(64, '.');
    auto say = [&log, &pad](std::string what) {
        return [&log, what, pad](int n) { log.push_back(what + std::to_string(n) + pad.substr(0, 0)); };
    };
    int round = 0;
    s.connect(&o.a, [&, pad](int n) {
        log.push_back("a" + std::to_string(n));
        if (round == 1) s.disconnect(&o.c);  // not called afterwards
        if (round == 2) s.connect(&o.d, say("d"));  // from the next emit on
        if (round == 3) {
            s.connect(&o.b, say("B"));  // replaced before its turn
            s.connect(&o.a, say("A"));  // replaced while it runs
        }
        log.push_back("a-end" + pad.substr(0, 0));
    });
    s.connect(&o.b, say("b"));
    s.connect(&o.c, say("c"));
    struct Round {
        int round;
        std::vector<std::string> calls;
    };
    const std::vector<Round> rounds = {
        {0, {"a0", "a-end", "b0", "c0"}},
        {1, {"a1", "a-end", "b1"}},
        {2, {"a2", "a-end", "b2"}},
        {3, {"a3", "a-end", "B3", "d3"}},
        {4, {"A4", "B4", "d4"}},
    };
    for (const auto& r : rounds) {
        round = r.round;
        log.clear();
        s.emit(r.round);
        EXPECT_EQ(log, r.calls) << "round " << r.round;
    }
    EXPECT_EQ(s.size(), 3u);

    // An emit inside an emit; a listener that disconnects itself and another and connects
    // again, inside the inner one.
    pf::Signal<> t;
    std::vector<std::string> calls;
    bool inner = false;
    t.connect(&o.a, [&] {
        calls.push_back("a");
        if (inner) return;
        inner = true;
        t.emit();
        t.disconnect(&o.a);
        t.disconnect(&o.b);
        t.connect(&o.a, [&] { calls.push_back("a2"); });
    });
    t.connect(&o.b, [&] { calls.push_back("b"); });
    t.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(t.size(), 1u);
    calls.clear();
    t.emit();
    EXPECT_EQ(calls, std::vector<std::string>{"a2"});
    EXPECT_TRUE(t.connected(&o.a));
    EXPECT_FALSE(t.connected(&o.b));
}

TEST(Signal, AnEmitAllocatesNothing) {
    Owners o{};
    pf::Signal<int> s;
    long sum = 0;
    const std::string pad(64, '.');  // listeners held on the heap
    s.connect(&o.a, [&sum, pad](int n) { sum += n + static_cast<long>(pad.size()); });
    s.connect(&o.b, [&sum, pad](int n) { sum -= n; });
    s.connect(&o.c, [&](int n) {
        if (n == 3) s.disconnect(&o.b);  // gone during an emit: swept afterwards
    });
    counting = true;
    allocations = 0;
    for (int i = 0; i < 100; ++i) s.emit(i);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(s.size(), 2u);
    EXPECT_GT(sum, 0);
}
