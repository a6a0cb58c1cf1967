/*
 * Typed calls for the StartApp plugin. Only `init` takes an id; the ads are told apart by format
 * alone, so a loaded query answers for the format as a whole. Banners have no such query, and can
 * be hidden but not destroyed.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Startapp : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.startapp";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(Id app_id)> init{this, "init"};

    Call<void()> load_interstitial{this, "load_interstitial"};
    Call<void()> show_interstitial{this, "show_interstitial"};
    Call<bool()> is_interstitial_loaded{this, "is_interstitial_loaded"};

    Call<void()> load_video{this, "load_video"};
    Call<void()> show_video{this, "show_video"};
    Call<bool()> is_video_loaded{this, "is_video_loaded"};

    Call<void(Text alignment)> load_banner{this, "load_banner"};
    Call<void()> show_banner{this, "show_banner"};
    Call<void()> hide_banner{this, "hide_banner"};
};

}  // namespace plugins
