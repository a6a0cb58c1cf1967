/*
 * Runs the timers of a rigged engine frame by frame and checks when, in what order and how often
 * they fire. Each callback appends one letter to a shared string, so a single comparison shows
 * both order and count. A handle that is dropped or assigned over cancels its timer, which is why
 * the tests hold handles in locals.
 */
#include <gtest/gtest.h>

#include "support/engine/engine_rig.hpp"

namespace engine {
namespace {

struct TimersTest : testing::Test, support::EngineRig {
    Timers& timers = engine.timers;
    std::string fired;

    Timers::Callback note(char name) {
        return [this, name] { fired += name; };
    }
};

TEST_F(TimersTest, FireOnTheFrameTheyFallDueEarliestFirst) {
    const std::array pending{timers.after(250ms, note('b')), timers.after(245ms, note('a'))};
    // Fourteen frames of a sixtieth of a second make 233 ms, short of both delays; the fifteenth
    // reaches 250 ms.
    for (int i = 0; i < 14; ++i) frame();
    EXPECT_EQ(fired, "");
    frame();
    EXPECT_EQ(fired, "ab");
    EXPECT_FALSE(pending[0]);
}

TEST_F(TimersTest, OneOfNoDelayWaitsForTheNextTurnEvenWhenArmedByItself) {
    Timer timer;
    Timers::Callback again = [&] {
        fired += 'x';
        timer = timers.after(0ms, again);
    };
    again();
    EXPECT_EQ(fired, "x");
    frame();
    frame();
    EXPECT_EQ(fired, "xxx");
}

TEST_F(TimersTest, RepeatInRhythmAsOftenAsAsked) {
    const Timer thrice = timers.start({.delay = 100ms, .times = 3}, note('t'));
    const Timer endless = timers.every(25ms, note('e'));
    wait(1s);
    EXPECT_EQ(std::ranges::count(fired, 't'), 3);
    // 1 s / 25 ms = 40. Counting each delay anew from the frame that fired would lose some.
    EXPECT_EQ(std::ranges::count(fired, 'e'), 40);
}

TEST_F(TimersTest, AreCancelledByHandleOrByTagButNotWhenDetached) {
    {
        const Timer dropped = timers.after(10ms, note('d'));
    }
    Timer slot = timers.after(10ms, note('r'));
    slot = timers.after(10ms, note('s'));
    timers.start({.delay = 10ms, .tag = "batch"}, note('t')).detach();
    timers.after(10ms, note('f')).detach();
    timers.cancel("batch");
    wait(50ms);
    EXPECT_EQ(fired, "sf");
}

TEST_F(TimersTest, AnOldHandleCannotCancelTheTimerThatTookItsPlace) {
    Timer old = timers.after(0ms, note('a'));
    frame();
    const Timer next = timers.after(0ms, note('b'));
    old.cancel();
    frame();
    EXPECT_EQ(fired, "ab");
}

TEST_F(TimersTest, StandStillWhilePausedOrSuspended) {
    Timer timer = timers.after(100ms, note('x'));
    wait(50ms);
    suspend(1h);
    timer.set_paused(true);
    wait(1s);
    timer.set_paused(false);
    frame();
    // Only the first 50 ms and this frame count, about 67 of the 100 ms.
    EXPECT_EQ(fired, "");
    wait(40ms);
    EXPECT_EQ(fired, "x");
}

}  // namespace
}  // namespace engine
