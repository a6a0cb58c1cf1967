#pragma once

#include <string>

#include "ads/hook.hpp"
#include "plugins/ad_networks/ad_plugin.hpp"
#include "shell/debug/debug_log.hpp"

namespace ads {

inline std::string banner_alignment(const Hook& hook) { return hook.yAlign.value_or("top"); }

/// For the networks that know a banner's size by a name alone.
inline std::string banner_size_name(const Hook& hook) { return hook.size.value_or("small"); }

/// For the networks that take a banner's measures too.
struct BannerShape {
    static constexpr double usual_width = 320;
    static constexpr double usual_height = 50;

    BannerShape(const Hook& hook, const shell::Settings& settings)
        : alignment(banner_alignment(hook)),
          size(hook.banner_size.value_or(settings.banner_size)),
          width(hook.banner_width.value_or(usual_width)),
          height(hook.banner_height.value_or(usual_height)) {}

    std::string alignment;
    std::string size;
    double width;
    double height;
};

/// The sticker that marks a banner as advertising.
class BannerSticker {
public:
    BannerSticker(const plugins::StickerPlugin& plugin, const shell::Settings& settings)
        : banner_sticker_image(settings.banner_sticker), plugin_(plugin) {}

    const double banner_sticker_image;  ///< 0 for none.
    bool auto_banner_sticker = banner_sticker_image != 0;

    void start(const shell::DebugLog& debug) const;
    void toggle();

private:
    const plugins::StickerPlugin& plugin_;
};

}  // namespace ads
