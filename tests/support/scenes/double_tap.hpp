#pragma once

#include "engine/core/geometry.hpp"
#include "engine/time/clock.hpp"

namespace support {

/// Two taps on one spot, for any rig that has a finger. The second begins `gap` after the first, rounded up
/// to a whole frame.
template <class Rig>
void double_tap(Rig& rig, engine::Point at, engine::Milliseconds gap) {
    constexpr engine::Milliseconds tap_time{2000.0 / 60};  // Two frames: one down, one up.
    rig.tap(at);
    rig.wait(gap - tap_time);
    rig.tap(at);
}

}  // namespace support
