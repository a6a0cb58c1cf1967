/*
 * Typed calls for the `Onemobile` plugin, which has interstitials and banners but no videos.
 * `init` takes a `pid`, and each load takes one again, before the `sid`.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Onemobile : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.onemobile";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(Id pid)> init{this, "init"};

    Call<void(Id pid, Id sid)> load_interstitial{this, "load_interstitial"};
    Call<void()> show_interstitial{this, "show_interstitial"};

    Call<void(Id pid, Id sid, Text alignment, Text size)> load_banner{this, "load_banner"};
    Call<void()> show_banner{this, "show_banner"};
    Call<void()> hide_banner{this, "hide_banner"};
};

}  // namespace plugins
