/*
 * Gives types to the calls of an ad plugin. Only loading takes a `pid`; showing and asking cannot
 * say which one they mean.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Avocarrot : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.avocarrot";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(bool test_mode)> init{this, "init"};
    Call<void(Texts devices)> set_test_devices{this, "set_test_devices"};
    Call<void()> list_test_devices{this, "list_test_devices"};

    Call<void(Id pid)> load_interstitial{this, "load_interstitial"};
    Call<void()> show_interstitial{this, "show_interstitial"};
    Call<bool()> is_interstitial_ready{this, "is_interstitial_ready"};

    Call<void(Id pid)> load_video{this, "load_video"};
    Call<void()> show_video{this, "show_video"};
    Call<bool()> is_video_ready{this, "is_video_ready"};
    // Unlike `is_video_ready` it returns nothing and leaves the result to the handler. If the call
    // is absent the handler is dropped, so test the call before waiting.
    Call<void(Answer answer)> is_video_loaded{this, "is_video_loaded"};

    Call<void(Id pid, Text alignment, Text size)> load_banner{this, "load_banner"};
    Call<void()> show_banner{this, "show_banner"};
    Call<void()> hide_banner{this, "hide_banner"};
};

}  // namespace plugins
