#pragma once

#include <fmt/core.h>

#include <chrono>
#include <string>

#include "engine/ports/system.hpp"

namespace shell {

/// 3725 seconds give "1:02:05".
inline std::string formatTime(std::chrono::seconds time) {
    const std::chrono::hh_mm_ss parts(time);
    return fmt::format("{}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                       parts.seconds().count());
}

/// East of UTC, without daylight saving.
inline std::chrono::seconds get_timezone(const engine::System& system) {
    return std::chrono::seconds(system.utc_offset());
}

}  // namespace shell
