#pragma once

#include "engine/config.hpp"

namespace app {

inline constexpr engine::Config config{
    .content = {320, 480},
    .frames_per_second = 60,
    .hd_from_scale = 1.75F,
    .hd_suffix = "-hd",
};

}  // namespace app
