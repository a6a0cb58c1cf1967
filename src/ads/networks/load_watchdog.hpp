#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/time/timers.hpp"
#include "shell/debug/debug_log.hpp"

namespace ads {

/// Speaks up for a load that a plugin leaves unanswered. It watches one load of each kind of ad.
class LoadWatchdog {
public:
    using Alarm = std::function<void(const std::string& kind, const std::string& sid)>;

    LoadWatchdog(engine::Timers& timers, const shell::DebugLog& debug, engine::Milliseconds delay,
                 Alarm alarm)
        : timers_(timers), debug_(debug), delay_(delay), alarm_(std::move(alarm)) {}

    /// Ends the watch over one kind, or without a kind all of them. With `on` and a `sid`, begins a new one.
    void set_loaded_check_timer(bool on, const std::optional<std::string>& kind = {},
                                const std::optional<std::string>& sid = {});

private:
    void start(const std::string& kind, const std::string& sid);
    void cancel_all();

    engine::Timers& timers_;
    const shell::DebugLog& debug_;
    engine::Milliseconds delay_;
    Alarm alarm_;
    std::map<std::string, engine::Timer> watches_;
};

}  // namespace ads
