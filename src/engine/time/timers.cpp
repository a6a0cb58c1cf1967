/*
 * Keeps pending callbacks with their due times on the engine clock, and on each update fires those
 * that are due.
 */
#include "engine/time/timers.hpp"

namespace engine {

Timer Timers::start(const TimerOptions& options, Callback callback, Origin origin) {
    return timers_.add({options, clock_.uptime() + options.delay, std::move(callback), origin});
}

void Timers::cancel(std::string_view tag) {
    timers_.for_each([tag](auto& timer) {
        if (timer.work.options.tag == tag) timer.active = false;
    });
}

void Timers::update(Milliseconds elapsed) {
    timers_.sort_by([](const Pending& timer) { return timer.due; });
    timers_.for_each([&](auto& task) {
        Pending& timer = task.work;
        // Moves along with the clock, so a paused timer keeps the time it had left.
        if (task.paused) timer.due += elapsed;
        if (task.paused || !clock_.has_reached(timer.due)) return;

        // A repeating timer keeps its rhythm, but does not make up for a stall.
        timer.due = std::max(timer.due + timer.options.delay, clock_.uptime());
        // Counted before the callback runs: a one-shot timer is already inactive inside it.
        if (timer.options.times != TimerOptions::forever) task.active = --timer.options.times > 0;
        events_.guard(timer.origin, timer.callback);
    });
}

}  // namespace engine
