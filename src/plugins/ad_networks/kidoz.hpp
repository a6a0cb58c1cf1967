/*
 * Typed calls for the Kidoz plugin. The publisher and token go over in `init`; after that no call
 * names a placement, so each loaded query answers for its whole format, interstitial or video.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Kidoz : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.kidoz";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(Id publisher, Secret token)> init{this, "init"};

    Call<void()> load_interstitial{this, "load_interstitial"};
    Call<void()> show_interstitial{this, "show_interstitial"};
    Call<bool()> is_interstitial_loaded{this, "is_interstitial_loaded"};

    Call<void()> load_video{this, "load_video"};
    Call<void()> show_video{this, "show_video"};
    Call<bool()> is_video_loaded{this, "is_video_loaded"};
};

}  // namespace plugins
