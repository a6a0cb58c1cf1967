/*
 * Typed calls for the InMobi ad plugin. Interstitials and videos are loaded, shown and queried by
 * `pid`; a banner takes its `pid` on loading only, so showing and hiding act without naming one.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Inmobi : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.inmobi";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    // `gdpr_consent` goes as a bool and `gdpr` beside it as a number, so the two are not
    // interchangeable.
    Call<void(Secret account_id, bool gdpr_consent, double gdpr, bool age_restricted)> init{this, "init"};

    Call<void(Id pid)> load_interstitial{this, "load_interstitial"};
    Call<void(Id pid)> show_interstitial{this, "show_interstitial"};
    Call<bool(Id pid)> is_interstitial_loaded{this, "is_interstitial_loaded"};

    Call<void(Id pid)> load_video{this, "load_video"};
    Call<void(Id pid)> show_video{this, "show_video"};
    Call<bool(Id pid)> is_video_loaded{this, "is_video_loaded"};

    Call<void(Id pid, Text alignment)> load_banner{this, "load_banner"};
    Call<void()> show_banner{this, "show_banner"};
    Call<void()> hide_banner{this, "hide_banner"};
};

}  // namespace plugins
