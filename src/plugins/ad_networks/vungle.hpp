/*
 * Typed calls for the Vungle plugin. `init` takes the whole list of placements, and the load, show
 * and loaded calls name one ad by its `sid`.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Vungle : AdPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.vungle";
    using AdPlugin::AdPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(bool on)> SetSDKLogging{this, "SetSDKLogging"};
    Call<void(Id app_id, Texts placements, bool gdpr_consent, bool gdpr_request, bool restrict_device_id,
              bool always_true)>
        init{this, "init"};
    // The status crosses as a double both ways, since `Value` has no integer type;
    // `set_gdpr_status` takes the same type back.
    Call<double()> get_gdpr_status{this, "get_gdpr_status"};
    Call<void(double status)> set_gdpr_status{this, "set_gdpr_status"};

    Call<void(Id sid)> load_interstitial{this, "load_interstitial"};
    Call<void(Id sid)> show_interstitial{this, "show_interstitial"};
    Call<bool(Id sid)> is_interstitial_loaded{this, "is_interstitial_loaded"};

    Call<void(Id sid)> load_video{this, "load_video"};
    Call<void(Id sid)> show_video{this, "show_video"};
    Call<bool(Id sid)> is_video_loaded{this, "is_video_loaded"};
};

}  // namespace plugins
