#include "engine/input/tap_hold.hpp"

#include <algorithm>

namespace engine {

void TapHold::hold(Rect spot, Point finger) {
    constexpr Size fingertip{2 * finger_reach, 2 * finger_reach};
    asked_.push_back(spot.intersected(Rect::around(finger, fingertip)));
}

// From the end of the touch, so that a long press does not use the time up.
void TapHold::touch_over() {
    if (asked_.empty()) return;
    std::erase_if(held_, [this](const Held& held) { return clock_.has_reached(held.until); });
    for (const Rect& spot : asked_) held_.push_back({spot, clock_.uptime() + time});
    asked_.clear();
}

bool TapHold::holds(Point at) const {
    return std::ranges::any_of(
        held_, [&](const Held& held) { return !clock_.has_reached(held.until) && held.spot.contains(at); });
}

}  // namespace engine
