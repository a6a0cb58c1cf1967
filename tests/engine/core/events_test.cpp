/*
 * Checks the order in which events reach their listeners and what happens when a listener changes
 * the subscriptions or throws in the middle of a delivery. Most tests append to one shared string,
 * so its text shows who was called and in which order. A subscription lasts as long as its handle,
 * which is why the tests keep even those they never use again.
 */
#include <gmock/gmock.h>

#include "support/engine/engine_rig.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Ping {};

struct EventBus : testing::Test, support::EngineRig {
    Events& events = engine.events;
    std::string heard;
};

TEST_F(EventBus, AListenerAddedDuringADeliveryWaitsAndOneDroppedIsNotCalled) {
    Subscription added;
    Subscription dropped;
    const auto first = events.listen<Ping>([&](const Ping&) {
        heard += "first ";
        dropped.cancel();
        // Added once only; a second assignment would replace the subscription during the next
        // delivery.
        if (!added) added = events.listen<Ping>([&](const Ping&) { heard += "added "; });
    });
    dropped = events.listen<Ping>([&](const Ping&) { heard += "dropped "; });

    events.send(Ping{});
    EXPECT_EQ(heard, "first ");
    events.send(Ping{});
    EXPECT_EQ(heard, "first first added ");
}

TEST_F(EventBus, AListenerMayDestroyItsOwnerAndSendTheSameEventAgain) {
    auto owner = std::make_unique<Subscription>();
    *owner = events.listen<Ping>([&, farewell = std::string(100, 'x')](const Ping&) {
        // This ends the subscription whose function is running. The function and its captures must
        // live until it returns, as the captured text is read below, and the nested send must not
        // reach it again.
        owner.reset();
        events.send(Ping{});
        heard = farewell;
    });
    events.send(Ping{});
    EXPECT_EQ(heard.size(), 100U);
    EXPECT_EQ(events.listener_count(), 0U);
}

// The newest, c, lets the key pass, b consumes it, and a is never asked.
TEST_F(EventBus, KeysGoToTheNewestListenerFirstAndStopWhereConsumed) {
    const auto listen = [&](char name, bool consumes) {
        return events.listen<KeyEvent>([this, name, consumes](const KeyEvent&) {
            heard += name;
            return consumes;
        });
    };
    const std::array listeners{listen('a', true), listen('b', true), listen('c', false)};

    EXPECT_TRUE(engine.key({.keyName = "back"}));
    EXPECT_EQ(heard, "cb");
}

TEST_F(EventBus, AnExceptionBecomesAnErrorEventAndTheFrameGoesOn) {
    std::vector<std::string> messages;
    const auto handler = events.listen<UncaughtError>([&](const UncaughtError& error) {
        messages.push_back(error.message);
        // The trace has to name the place in this file that set up the failing work.
        EXPECT_THAT(error.trace, HasSubstr("events_test.cpp:"));
        return true;
    });
    auto& box = engine.stage().add<Group>();
    const auto timer = engine.timers.after(0ms, [] { throw std::runtime_error("timer"); });
    const auto tween = engine.tweens.to(box, {.on_complete = [] { throw std::runtime_error("tween"); }});
    // What is thrown need not be an exception object; an int is reported as "unknown exception".
    const auto thrower = events.listen<FrameEvent>([](const FrameEvent&) { throw 1; });
    const auto survivor = events.listen<FrameEvent>([&](const FrameEvent&) { heard = "frame"; });

    frame();
    EXPECT_THAT(messages, ElementsAre("timer", "tween", "unknown exception"));
    EXPECT_EQ(heard, "frame");
    EXPECT_EQ(log.unhandled_errors, 0);
    log.errors.clear();
}

// Two errors stay unhandled: the first, because its handler threw, and the handler's own, which is
// not offered to it again.
TEST_F(EventBus, AnErrorHandlerThatThrowsIsNotAskedAboutItsOwnError) {
    const auto handler = events.listen<UncaughtError>(
        [](const UncaughtError&) -> bool { throw std::runtime_error("handler"); });
    events.guard(Origin::current(), [] { throw std::runtime_error("first"); });
    EXPECT_EQ(log.unhandled_errors, 2);
    log.errors.clear();
}

}  // namespace
}  // namespace engine
