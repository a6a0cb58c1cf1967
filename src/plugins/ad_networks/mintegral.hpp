/*
 * Typed calls for the Mintegral plugin. An ad is named by a pair of ids, `sid` and then `tid`, in
 * every load and in the show and loaded calls of interstitials and videos; showing, hiding or
 * destroying a banner takes none.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Mintegral : StickerPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.mintegral";
    using StickerPlugin::StickerPlugin;

    // Spelled in lower case with underscores, where the other networks have `SetDebugMode`; the
    // dispatcher is called by this spelling.
    Call<void(bool debug)> set_debug_mode{this, "set_debug_mode"};
    Call<void(Id app_id, Secret app_key, bool gdpr_consent, bool gdpr_request)> init{this, "init"};

    Call<void(Id sid, Id tid)> load_interstitial{this, "load_interstitial"};
    Call<void(Id sid, Id tid)> show_interstitial{this, "show_interstitial"};
    Call<bool(Id sid, Id tid)> is_interstitial_loaded{this, "is_interstitial_loaded"};

    Call<void(Id sid, Id tid)> load_video{this, "load_video"};
    Call<void(Id sid, Id tid)> show_video{this, "show_video"};
    Call<bool(Id sid, Id tid)> is_video_loaded{this, "is_video_loaded"};

    Call<void(Id sid, Id tid, Text alignment, Text size, double width, double height)> load_banner{
        this, "load_banner"};
    Call<void()> show_banner{this, "show_banner"};
    Call<void()> hide_banner{this, "hide_banner"};
    Call<void()> destroy_banner{this, "destroy_banner"};
};

}  // namespace plugins
