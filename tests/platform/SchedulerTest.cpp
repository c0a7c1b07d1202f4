// Time-outs, intervals and tweens on the virtual clock.
#include <gtest/gtest.h>

#include "Fixture.h"

using fixture::World;

TEST(Scheduler, DueTimeThenCreationOrder) {
    World w;
    auto& s = w.stage.scheduler();
    std::vector<std::string> log;
    s.setTimeout(300, [&] { log.push_back("c300"); });
    s.setTimeout(100, [&] { log.push_back("a100"); });
    s.setTimeout(100, [&] { log.push_back("b100"); });
    // The label is read from the clock inside the callback, so i150 shows that now() stands at the
    // timer's due time during the single advance(300), not at its end. At 300 both c300 and the
    // interval are due, and c300 goes first because it was created first.
    s.setInterval(150, [&] { log.push_back("i" + std::to_string(static_cast<int>(s.now()))); });
    w.stage.advance(300);
    EXPECT_EQ(log, (std::vector<std::string>{"a100", "b100", "i150", "c300", "i300"}));
}

TEST(Scheduler, CancelIsHarmlessAnywhereAndAnIntervalCanReplaceItself) {
    World w;
    auto& s = w.stage.scheduler();
    s.cancel(0);
    s.cancel(12345);
    int runs = 0;
    pf::TimerId spent = s.setTimeout(10, [&] { ++runs; });
    w.stage.advance(20);
    // The timer ran at 10, so its id is spent; cancelling it once or twice must change nothing.
    s.cancel(spent);
    s.cancel(spent);
    EXPECT_EQ(runs, 1);

    // An interval that cancels itself from its own tick and starts a new one.
    pf::TimerId handle = 0;
    std::vector<double> at;
    std::function<void()> tickFn = [&] {
        at.push_back(s.now());
        s.cancel(handle);
        // Started inside the tick at 1020, the next interval counts from there, hence 2020 and
        // then 3020. On the third run at.size() is 3, so handle keeps the id just cancelled and
        // pending() is false.
        if (at.size() < 3) handle = s.setInterval(1000, tickFn);
    };
    handle = s.setInterval(1000, tickFn);
    w.stage.advance(5000);
    EXPECT_EQ(at, (std::vector<double>{1020, 2020, 3020}));  // the clock stood at 20
    EXPECT_FALSE(s.pending(handle));
}

TEST(Scheduler, CancelOwnerLeavesNothingOfTheOwnerBehind) {
    World w;
    auto& s = w.stage.scheduler();
    // Only the addresses of these two ints matter, as owner keys; their values are not read.
    int owner = 0, other = 0;
    int mine = 0, theirs = 0;
    s.setInterval(100, [&] { ++mine; }, &owner);
    s.setTimeout(100, [&] { ++mine; }, &owner);
    s.tween(w.root->child("first"), 0.5, 300, std::nullopt, pf::Easing::Default, [&] { ++mine; }, &owner);
    w.stage.onEnterFrame(&owner, [&] { ++mine; });
    s.setTimeout(100, [&] { ++theirs; }, &other);
    w.stage.cancelOwner(&owner);
    w.stage.advance(1000);
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
    EXPECT_EQ(s.activeTweens(), 0u);
}

TEST(Tween, EndsExactlyOnItsValuesAndRunsItsCompletion) {
    World w;
    auto& s = w.stage.scheduler();
    pf::ClipPtr a = w.root->child("first"), b = w.root->child("anim");
    std::vector<std::string> done;
    s.tween(a, 0.3, -215.0, std::nullopt, pf::Easing::Default, [&] { done.push_back("a " + std::to_string(a->x)); });
    s.tween(b, 0.5, 270.0, 514.0, pf::Easing::SineIn, [&] { done.push_back("b"); });
    w.stage.advance(250);
    EXPECT_GT(a->x, -215.0);
    EXPECT_LT(a->x, 10.0);
    w.stage.advance(250);
    EXPECT_EQ(a->x, -215.0);
    EXPECT_EQ(b->x, 270.0);
    EXPECT_EQ(b->y, 514.0);
    EXPECT_EQ(done.size(), 2u);
    // The tween of a ends at 300 and that of b at 500, so a's entry comes first. Its text holds x
    // as the completion saw it, -215.000000, hence the prefix.
    EXPECT_EQ(done[0].substr(0, 4), "a -2");
}

TEST(Tween, ANewTweenOfTheSamePropertyReplacesTheOld) {
    World w;
    auto& s = w.stage.scheduler();
    pf::ClipPtr a = w.root->child("first");
    int first = 0, second = 0;
    s.tween(a, 0.3, 500.0, std::nullopt, pf::Easing::Default, [&] { ++first; });
    w.stage.advance(100);
    // Both tweens would end at 300 (0 + 300 and 100 + 200) and the clock runs on to 500, so first
    // staying 0 means the old completion was dropped, not that it is still waiting.
    s.tween(a, 0.2, 180.0, std::nullopt, pf::Easing::Default, [&] { ++second; });
    w.stage.advance(400);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(a->x, 180.0);
}

TEST(Easing, CurvesStartAtZeroEndAtOne) {
    for (auto e : {pf::Easing::Default, pf::Easing::Linear, pf::Easing::SineIn}) {
        EXPECT_DOUBLE_EQ(pf::ease(e, 0), 0);
        EXPECT_DOUBLE_EQ(pf::ease(e, 1), 1);
    }
    EXPECT_LT(pf::ease(pf::Easing::SineIn, 0.5), 0.5);   // slow start
    EXPECT_GT(pf::ease(pf::Easing::Default, 0.5), 0.5);  // slow end
}

TEST(Scheduler, TenMinutesOfGameTimeOnTheVirtualClock) {
    World w;
    int seconds = 0;
    w.stage.scheduler().setInterval(1000, [&] { ++seconds; });
    // 600000 ms give 600 intervals and, at ten frames a second, 6000 ticks; those due exactly at
    // the end count too.
    w.stage.advance(10 * 60 * 1000);
    EXPECT_EQ(seconds, 600);
    EXPECT_EQ(w.stage.ticks(), 6000);
}
