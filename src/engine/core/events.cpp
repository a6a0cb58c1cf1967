/*
 * Keeps a list of listeners for each event type, delivers events to them, and turns exceptions
 * that escape a callback into events of their own. Each listener runs inside `guard`, whose
 * `report` sends an `UncaughtError` back through the same delivery.
 */
#include "engine/core/events.hpp"

#include <fmt/core.h>

#include "engine/ports/log.hpp"

namespace engine {

Subscription Events::subscribe(const char* type, Entry entry) {
    return listeners_[type].add(std::move(entry));
}

bool Events::deliver(const char* type, const void* event, bool consumable) {
    const auto found = listeners_.find(type);
    if (found == listeners_.end()) return false;

    const auto call = [&](TaskList<Entry>::Task& task) {
        bool consumed = false;
        // A listener that throws leaves `consumed` false, so a consumable event moves on to the
        // next one.
        guard(task.work.origin, [&] { consumed = task.work.call(event); });
        return consumed;
    };
    if (consumable) return found->second.any_from_newest(call);
    found->second.for_each(call);
    return false;
}

void Events::report(const char* message) {
    UncaughtError error{.message = message};
    // `guard` reports before it restores `innermost_`, so the trace begins with the callback that
    // failed and works outward.
    for (const Call* call = innermost_; call != nullptr; call = call->outer) {
        error.trace += fmt::format("{}in a callback from {}:{}", error.trace.empty() ? "" : "\n",
                                   call->origin.file_name(), call->origin.line());
    }

    bool handled = false;
    if (!reporting_) {  // A handler that throws must not be asked about its own error.
        reporting_ = true;
        handled = send(error);
        reporting_ = false;
    }
    log_.uncaught_error(error.message, error.trace, handled);
}

std::size_t Events::listener_count() const {
    std::size_t count = 0;
    for (const auto& [type, list] : listeners_) count += list.size();
    return count;
}

}  // namespace engine
