#pragma once

#include <optional>
#include <string>

#include "engine/display/node.hpp"

namespace shell {

struct ThumbMaskOptions {
    float offset_x = 0;
    float offset_y = 0;
    float scale = 1;
    std::optional<float> scale_x;  ///< In place of `scale` on one axis, as is the next.
    std::optional<float> scale_y;
};

/// Masks a node with the picture "NAME.png", in the variant that fits the screen, centred on the offset.
/// Answers the factor that the variant is scaled by.
float set_thumb_mask(engine::Node& node, const std::string& name, const ThumbMaskOptions& options = {});

}  // namespace shell
