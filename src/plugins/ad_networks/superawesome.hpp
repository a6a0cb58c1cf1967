/*
 * Typed calls for the SuperAwesome plugin. `init` takes nothing: the `pid` goes with every load,
 * show and loaded query of the three formats, and the modes have calls of their own.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Superawesome : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.superawesome";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void()> init{this, "init"};
    Call<void(bool on)> set_test_mode{this, "set_test_mode"};
    Call<void(bool on)> set_parental_gate_mode{this, "set_parental_gate_mode"};
    // Takes no argument, unlike `set_webview_check` below, which takes a flag; the names are
    // close, but these are two calls.
    Call<void()> check_webview{this, "check_webview"};
    Call<void(bool on)> set_webview_check{this, "set_webview_check"};

    Call<void(Id pid)> load_interstitial{this, "load_interstitial"};
    Call<void(Id pid)> show_interstitial{this, "show_interstitial"};
    Call<bool(Id pid)> is_interstitial_loaded{this, "is_interstitial_loaded"};

    Call<void(Id pid)> load_skippable_video{this, "load_skippable_video"};
    Call<void(Id pid)> show_skippable_video{this, "show_skippable_video"};
    Call<bool(Id pid)> is_skippable_video_loaded{this, "is_skippable_video_loaded"};

    Call<void(Id pid)> load_video{this, "load_video"};
    Call<void(Id pid)> show_video{this, "show_video"};
    Call<bool(Id pid)> is_video_loaded{this, "is_video_loaded"};
};

}  // namespace plugins
