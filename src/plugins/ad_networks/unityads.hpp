/*
 * Typed calls for the Unity Ads plugin: skippable videos and videos, each loaded, shown and
 * queried by `sid`. Test mode is a flag of `init`, not a call of its own.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Unityads : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.unityads";
    using AdPlugin::AdPlugin;

    Call<void(bool debug, bool sdk_debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(Id game_id, bool test_mode, bool gdpr_consent, bool gdpr_request)> init{this, "init"};

    // Reported under `ad_type::interstitial`, since there is no type for skippable videos.
    Call<void(Id sid)> load_skippable_video{this, "load_skippable_video"};
    Call<void(Id sid)> show_skippable_video{this, "show_skippable_video"};
    Call<bool(Id sid)> is_skippable_video_loaded{this, "is_skippable_video_loaded"};

    Call<void(Id sid)> load_video{this, "load_video"};
    Call<void(Id sid)> show_video{this, "show_video"};
    Call<bool(Id sid)> is_video_loaded{this, "is_video_loaded"};
};

}  // namespace plugins
