/*
 * Declares what the app can call on the Fyber ad plugin. Each member pairs a typed signature with
 * the text under which the call goes to the dispatcher, and `name` is the key that
 * `Plugins::ad_network` takes.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

/// The native bridge's `Fyber` dispatcher takes the same calls, but `create_banner` for `load_banner`.
struct Fyber : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.fyber";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(Id app_id, Secret security_token)> init{this, "init"};

    Call<void()> load_interstitial{this, "load_interstitial"};
    Call<void()> show_interstitial{this, "show_interstitial"};

    Call<void()> load_video{this, "load_video"};
    Call<void()> show_video{this, "show_video"};

    Call<void(Text alignment, Text orientation)> load_banner{this, "load_banner"};
    // Takes the same two texts as `load_banner`, so a caller can use either with the same
    // arguments.
    Call<void(Text alignment, Text orientation)> create_banner{this, "create_banner"};
    Call<void()> show_banner{this, "show_banner"};
    Call<void()> hide_banner{this, "hide_banner"};
    Call<void()> destroy_banner{this, "destroy_banner"};
};

}  // namespace plugins
