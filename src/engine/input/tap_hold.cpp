#include "engine/input/tap_hold.hpp"

#include <algorithm>

namespace engine {

void TapHold::hold(Rect spot) {
    std::erase_if(held_, [this](const Held& held) { return clock_.has_reached(held.until); });
    held_.push_back({spot, clock_.uptime() + time});
}

bool TapHold::holds(Point at) const {
    return std::ranges::any_of(
        held_, [&](const Held& held) { return !clock_.has_reached(held.until) && held.spot.contains(at); });
}

}  // namespace engine
