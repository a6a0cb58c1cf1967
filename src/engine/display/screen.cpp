/*
 * Fits the content area into the device's pixels and picks the picture variant for that scale.
 */
#include "engine/display/screen.hpp"

namespace engine {

Screen::Screen(const Config& config, const SystemInfo& device)
    : content(config.content), safe_insets(device.safe_insets) {
    const Size pixels{static_cast<float>(device.pixel_width), static_cast<float>(device.pixel_height)};
    // The smaller ratio keeps all content on screen: 320 by 480 on 640 by 1136 pixels gives 2, and
    // a visible height of 568.
    pixel_scale = std::min(pixels.width / content.width, pixels.height / content.height);
    visible = Rect::around(centre(), {pixels.width / pixel_scale, pixels.height / pixel_scale});
    if (pixel_scale >= config.hd_from_scale) image_suffix = config.hd_suffix;
}

}  // namespace engine
