#pragma once

#include <functional>
#include <string_view>

#include "engine/core/events.hpp"
#include "engine/core/task_list.hpp"
#include "engine/time/clock.hpp"

namespace engine {

struct TimerOptions {
    static constexpr int forever = -1;

    Milliseconds delay{0};
    int times = 1;
    std::string_view tag;  ///< A constant: the text is not copied.
};

/// A timer fires at most once a frame, and never inside the call that armed it.
class Timers {
public:
    using Callback = std::function<void()>;

    Timers(const Clock& clock, Events& events) : clock_(clock), events_(events) {}

    Timer start(const TimerOptions& options, Callback callback, Origin origin = Origin::current());

    Timer after(Milliseconds delay, Callback callback, Origin origin = Origin::current()) {
        return start({.delay = delay}, std::move(callback), origin);
    }
    Timer every(Milliseconds period, Callback callback, Origin origin = Origin::current()) {
        return start({.delay = period, .times = TimerOptions::forever}, std::move(callback), origin);
    }

    /// Does nothing but stay pending for a while: a gate or a lock-out.
    Timer countdown(Milliseconds time) {
        return after(time, [] {});
    }

    void cancel(std::string_view tag);
    void cancel_all() { timers_.cancel_all(); }
    std::size_t count() const { return timers_.size(); }

    /// Fires the timers that are due, earliest first.
    void update(Milliseconds elapsed);

private:
    struct Pending {
        TimerOptions options;
        Milliseconds due{0};
        Callback callback;
        Origin origin;
    };

    const Clock& clock_;
    Events& events_;
    TaskList<Pending> timers_;
};

}  // namespace engine
