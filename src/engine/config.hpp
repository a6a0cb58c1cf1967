#pragma once

#include <string_view>

#include "engine/core/geometry.hpp"

namespace engine {

/// What an app tells the engine before it starts.
struct Config {
    /// Scaled uniformly to fit the screen, and centred on it.
    Size content;
    int frames_per_second = 60;

    /// From this many pixels per content unit on, the double-size variant of a picture is taken.
    float hd_from_scale = 2;
    std::string_view hd_suffix;
};

}  // namespace engine
