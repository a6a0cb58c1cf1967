/*
 * Typed calls for the Mobvista plugin, in three formats: interstitials, skippable videos and
 * videos. Only the last is shown and queried by id; the other two name a `sid` on loading alone.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Mobvista : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.mobvista";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(Id app_id, Secret app_key, bool gdpr_consent, bool gdpr_request)> init{this, "init"};

    Call<void(Id sid)> load_interstitial{this, "load_interstitial"};
    Call<void()> show_interstitial{this, "show_interstitial"};
    Call<bool()> is_interstitial_loaded{this, "is_interstitial_loaded"};

    Call<void(Id sid)> load_skippable_video{this, "load_skippable_video"};
    Call<void()> show_skippable_video{this, "show_skippable_video"};
    Call<bool()> is_skippable_video_loaded{this, "is_skippable_video_loaded"};

    Call<void(Id sid)> load_video{this, "load_video"};
    // Here `tid` comes before `sid`, the reverse of Mintegral's order, and loading needs the `sid`
    // alone.
    Call<void(Id tid, Id sid)> show_video{this, "show_video"};
    Call<bool(Id sid)> is_video_loaded{this, "is_video_loaded"};
};

}  // namespace plugins
