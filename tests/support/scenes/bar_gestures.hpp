#pragma once

#include <string_view>

#include "engine/core/geometry.hpp"
#include "engine/time/clock.hpp"

// For any rig that has a finger. `row` is the y of a bar's middle.
namespace support {

/// Moves the row by 90 units, to the left when `way` is -1, and lets it come to rest.
template <class Rig>
void scroll_bar(Rig& rig, float row, float way) {
    rig.down({160, row});
    for (const float distance : {30.0F, 120.0F}) rig.move({160 + way * distance, row});
    rig.wait(150ms);
    rig.up({160 + way * 120, row});
    rig.wait(500ms);
}

/// Taps a button, scrolling as far as need be, and waits for what it opens.
template <class Rig>
void pick_from_bar(Rig& rig, float row, std::string_view icon) {
    constexpr int longest_bar = 8;
    const auto in_reach = [&] { return rig.shows(icon) && rig.find(icon).uncovered.width() > 20; };
    for (int swipe = 0; swipe < 2 * longest_bar && !in_reach(); ++swipe) {
        scroll_bar(rig, row, swipe < longest_bar ? -1 : 1);
    }
    rig.tap(icon);
    rig.wait(2500ms);
}

}  // namespace support
