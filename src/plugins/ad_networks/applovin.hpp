/*
 * Gives types to the calls of an ad plugin that tells its ads apart by zone: loading, showing and
 * asking each name one.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Applovin : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.applovin";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(bool gdpr_consent, bool gdpr_request)> init{this, "init"};
    Call<void(bool on)> set_test_mode{this, "set_test_mode"};
    Call<void()> show_mediation_debugger{this, "show_mediation_debugger"};

    Call<void(Id zone)> load_interstitial{this, "load_interstitial"};
    Call<void(Id zone)> show_interstitial{this, "show_interstitial"};
    // An absent zone is still sent, as an empty value. False also stands for an absent plugin or
    // call.
    Call<bool(Id zone)> is_interstitial_loaded{this, "is_interstitial_loaded"};

    Call<void(Id zone)> load_video{this, "load_video"};
    Call<void(Id zone)> show_video{this, "show_video"};
    Call<bool(Id zone)> is_video_loaded{this, "is_video_loaded"};
};

}  // namespace plugins
