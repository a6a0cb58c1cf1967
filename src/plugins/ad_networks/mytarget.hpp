/*
 * Typed calls for the myTarget plugin. Ads are named by `sid` on loading only. No call asks
 * whether an ad is loaded, so the app has to go by what the plugin reports.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Mytarget : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.mytarget";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(bool gdpr_consent, bool gdpr_request)> init{this, "init"};

    Call<void(Id sid)> load_interstitial{this, "load_interstitial"};
    Call<void()> show_interstitial{this, "show_interstitial"};

    Call<void(Id sid)> load_video{this, "load_video"};
    Call<void()> show_video{this, "show_video"};

    Call<void(Id sid, Text alignment)> load_banner{this, "load_banner"};
    Call<void()> show_banner{this, "show_banner"};
    Call<void()> hide_banner{this, "hide_banner"};
};

}  // namespace plugins
