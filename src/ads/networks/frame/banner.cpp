/*
 * Switches the advertising sticker on banners, at the start and from a toggle, if the plugin has
 * the command for it.
 */
#include "ads/networks/frame/banner.hpp"

namespace ads {

void BannerSticker::start(const shell::DebugLog& debug) const {
    if (!plugin_.set_auto_banner_sticker) return;
    plugin_.set_auto_banner_sticker(auto_banner_sticker, banner_sticker_image);
    debug("auto_banner_sticker: {}", plugin_.get_auto_banner_sticker());
}

void BannerSticker::toggle() {
    auto_banner_sticker = !auto_banner_sticker;
    plugin_.set_auto_banner_sticker(auto_banner_sticker, banner_sticker_image);
    // The setting is updated first, then the sticker is shown or hidden to match.
    plugin_.show_banner_sticker(auto_banner_sticker);
}

}  // namespace ads
