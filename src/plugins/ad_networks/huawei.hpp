/*
 * Typed calls for the Huawei ad plugin. A load names the slot, while the show and loaded calls
 * take no argument, so they cannot say which slot they mean.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Huawei : StickerPlugin {
    // Has no `lib_ads` part, unlike the other networks' names here. The plugin is looked up by
    // this text, so it has to stay as it is.
    static constexpr std::string_view name = "plugin.tandrel.huawei.ads";
    using StickerPlugin::StickerPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    Call<void(bool gdpr_consent, bool gdpr_request)> init{this, "init"};
    Call<void(Id rating)> set_content_rating{this, "set_content_rating"};

    Call<void(Id slot)> load_interstitial{this, "load_interstitial"};
    Call<void()> show_interstitial{this, "show_interstitial"};
    Call<bool()> is_interstitial_loaded{this, "is_interstitial_loaded"};

    Call<void(Id slot)> load_video{this, "load_video"};
    Call<void()> show_video{this, "show_video"};
    Call<bool()> is_video_loaded{this, "is_video_loaded"};

    // The sizes cross as doubles, the one kind of number that `Value` holds.
    Call<void(Id slot, Text alignment, Text size, double width, double height)> load_banner{this,
                                                                                            "load_banner"};
    Call<void()> show_banner{this, "show_banner"};
    Call<void()> hide_banner{this, "hide_banner"};
    Call<void()> destroy_banner{this, "destroy_banner"};
};

}  // namespace plugins
