#pragma once

#include <string_view>

#include "engine/config.hpp"
#include "engine/ports/system.hpp"

namespace engine {

/// How the content area lies on the device's screen.
struct Screen {
    Screen(const Config& config, const SystemInfo& device);

    Size content;
    float pixel_scale;  ///< Pixels per content unit.
    Rect visible;       ///< The whole screen in content units: it reaches past the content area on one axis.
    Insets safe_insets;
    std::string_view image_suffix;  ///< Empty where the plain pictures are taken.

    Point centre() const { return {content.width / 2, content.height / 2}; }
    Rect safe_area() const {
        return {visible.left + safe_insets.left, visible.top + safe_insets.top,
                visible.right - safe_insets.right, visible.bottom - safe_insets.bottom};
    }
};

}  // namespace engine
