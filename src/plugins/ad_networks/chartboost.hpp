/*
 * Gives types to the calls of two dispatchers, the plugin's own and the native bridge's. Ads are
 * loaded and shown without an id; only `init` takes one.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Chartboost : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.chartboost";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(bool on)> SetSDKLogging{this, "SetSDKLogging"};
    Call<void(Id app_id, Secret app_signature)> init{this, "init"};

    Call<void()> load{this, "load"};
    Call<void()> show{this, "show"};
    Call<bool()> isLoaded{this, "isLoaded"};

    Call<void()> load_video{this, "load_video"};
    Call<void()> show_video{this, "show_video"};
    Call<bool()> is_video_loaded{this, "is_video_loaded"};
};

/// The commands of the native bridge's `Chartboost` dispatcher.
struct ChartboostCommands : AdPlugin {
    using AdPlugin::AdPlugin;

    // Shares its name with the plugin's call, but goes to the dispatcher that this object was
    // built with.
    Call<void()> load{this, "load"};
    Call<void()> show{this, "show"};
    // Answers at once, where the `isLoaded` of `AdmobCommands` needs a handler.
    Call<bool()> isLoaded{this, "isLoaded"};

    Call<void()> on_pause{this, "on_pause"};
    Call<void()> on_resume{this, "on_resume"};
    Call<void()> destroy{this, "destroy"};
};

}  // namespace plugins
