#pragma once

#include <utility>

#include "engine/config.hpp"
#include "shell/settings/settings.hpp"

namespace app {

inline constexpr engine::Config config{
    .content = {320, 480},
    .frames_per_second = 60,
    .hd_from_scale = 1.75F,
    .hd_suffix = "-hd",
};

/// The content area lies on its side in a landscape build.
inline engine::Config config_for(const shell::Settings& settings) {
    engine::Config turned = config;
    if (settings.orientation == "landscape") std::swap(turned.content.width, turned.content.height);
    return turned;
}

}  // namespace app
