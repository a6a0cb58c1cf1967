#pragma once

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/ports/system.hpp"

namespace shell {

/// 3725 seconds give "1:02:05".
inline std::string formatTime(std::chrono::seconds time) {
    const std::chrono::hh_mm_ss parts(time);
    return fmt::format("{}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                       parts.seconds().count());
}

/// The time since a stored stamp. One in the future counts by its distance: a clock that was set back, or a
/// damaged file, must not put off for good what waits for the stamp.
inline std::chrono::seconds time_since(engine::EpochSeconds stamp, const engine::System& system) {
    return std::chrono::seconds(std::abs(system.epoch_seconds() - stamp));
}

/// East of UTC, without daylight saving.
inline std::chrono::seconds get_timezone(const engine::System& system) {
    return std::chrono::seconds(system.utc_offset());
}

}  // namespace shell
