/*
 * Typed calls for the ironSource plugin, and the event that carries its impression data.
 * Interstitials and videos are loaded, shown and queried by `sid`, so several can be told apart; a
 * banner names its `sid` on loading only. Further calls set modes of the plugin by a flag.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Ironsource : StickerPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.ironsource";
    using StickerPlugin::StickerPlugin;

    Call<void(bool debug, bool sdk_debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(bool on)> set_rv_manual_mode{this, "set_rv_manual_mode"};
    Call<void(bool on)> set_level_play_listeners{this, "set_level_play_listeners"};
    Call<void(bool on)> set_banners_enabled{this, "set_banners_enabled"};
    Call<void(bool on)> enable_impression_listener{this, "enable_impression_listener"};
    // Six flags follow the key. The dispatcher receives arguments as a plain list without their
    // names, so only their order tells the flags apart.
    Call<void(Secret app_key, bool gdpr_consent, bool gdpr_request, bool mediation, bool always_true,
              bool demand_only, bool disable_dff)>
        init{this, "init"};

    Call<void(Id sid)> load_interstitial{this, "load_interstitial"};
    Call<void(Id sid)> show_interstitial{this, "show_interstitial"};
    Call<bool(Id sid)> is_interstitial_loaded{this, "is_interstitial_loaded"};

    Call<void(Id sid)> load_video{this, "load_video"};
    Call<void(Id sid)> show_video{this, "show_video"};
    Call<bool(Id sid)> is_video_loaded{this, "is_video_loaded"};

    Call<void(Id sid, Text alignment, Text size, double width, double height)> load_banner{this,
                                                                                           "load_banner"};
    Call<void()> show_banner{this, "show_banner"};
    Call<void()> hide_banner{this, "hide_banner"};
    Call<void()> destroy_banner{this, "destroy_banner"};

    Call<void()> check_integration{this, "check_integration"};
    Call<void(bool on)> enable_test_suite{this, "enable_test_suite"};
    Call<void()> launch_test_suite{this, "launch_test_suite"};
};

/// Sent for every ad that was seen, once `enable_impression_listener` has asked for it.
struct IronsourceImpressionEvent {
    // Still text, so a reader has to parse it, and it may be absent, so check it before use.
    std::optional<Text> impressionData;  ///< JSON.
};

}  // namespace plugins
