/*
 * Derives positions from the current screen and settings on each call, without storing results, so
 * a changed screen shows up in the next answer.
 */
#include "shell/ui/layout.hpp"

namespace shell {

engine::Rect Layout::design_area() const {
    engine::Size size{static_cast<float>(context_.settings.design_game_width),
                      static_cast<float>(context_.settings.design_game_height)};
    // A design size of 320 by 480 becomes 480 by 320 when the content area is wider than high.
    if (screen().content.width > screen().content.height) std::swap(size.width, size.height);
    return engine::Rect::around(centre(), size);
}

Orientation Layout::orientation() const {
    return visible().width() < visible().height() ? Orientation::portrait : Orientation::landscape;
}

float Layout::calcY(float y) const {
    const Settings& settings = context_.settings;
    // With the visible top at -20 and a banner offset of 50, a y of 10 becomes 40, or -10 without
    // ads.
    return y + visible().top + (settings.ads_on() ? static_cast<float>(settings.ads_offset) : 0);
}

float Layout::get_safe_offset(Orientation orientation) const {
    const auto [top, left, bottom, right] = screen().safe_insets;
    return orientation == Orientation::portrait ? std::max({0.0F, top, bottom})
                                                : std::max({0.0F, left, right});
}

Layout::Suffix Layout::getSuffix() const {
    return {screen().image_suffix, screen().image_suffix.empty() ? 1 : 0.5F, screen().pixel_scale};
}

void set_max_width(engine::Node& node, float width) {
    // A node 200 wide with a limit of 100 gets scale 0.5.
    if (node.width() > width) node.set_scale(width / node.width());
}

}  // namespace shell
