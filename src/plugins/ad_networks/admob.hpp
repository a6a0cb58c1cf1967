/*
 * Gives types to the calls of two dispatchers, the plugin's own and the native bridge's. Each
 * member ties a signature to the name that is looked up when it is called. The arguments travel by
 * position, so the order in a signature is what counts and its parameter names only inform the
 * reader.
 */
#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

struct Admob : StickerPlugin {
    static constexpr std::string_view name = "plugin.tandrel.lib_ads.admob";
    static constexpr std::string_view mediation_name = "plugin.tandrel.lib_ads.admob_mediation";
    using StickerPlugin::StickerPlugin;

    Call<void(bool debug)> SetDebugMode{this, "SetDebugMode"};
    // Without an `app_id` an empty value takes the first place, so the three flags stay where they
    // are.
    Call<void(Id app_id, bool gdpr_consent, bool gdpr_request, bool mediation)> init{this, "init"};
    Call<void(bool on)> set_test_mode{this, "set_test_mode"};
    Call<void(Texts devices)> set_test_devices{this, "set_test_devices"};
    Call<void()> list_test_devices{this, "list_test_devices"};
    Call<void()> open_ad_inspector{this, "open_ad_inspector"};

    Call<void(Id pid)> load_interstitial{this, "load_interstitial"};
    Call<void()> show_interstitial{this, "show_interstitial"};
    // False may also mean that the plugin or the call is absent, or that the answer was no
    // boolean.
    Call<bool()> is_interstitial_loaded{this, "is_interstitial_loaded"};

    Call<void(Id pid)> load_video{this, "load_video"};
    Call<void()> show_video{this, "show_video"};
    Call<bool()> is_video_loaded{this, "is_video_loaded"};

    // The three flags in a row share a type, as do the three texts and the three numbers, so the
    // compiler does not notice when two are swapped.
    Call<void(Id pid, bool test_mode, bool child_directed, bool dff, Text alignment, Text orientation,
              Text size, double width, double height, double top_offset)>
        load_banner{this, "load_banner"};
    Call<void()> show_banner{this, "show_banner"};
    Call<void()> hide_banner{this, "hide_banner"};
    Call<void()> destroy_banner{this, "destroy_banner"};
    Call<Text()> get_banner_info{this, "get_banner_info"};

    // The same first six arguments as `load_banner`, without the size and what follows it.
    Call<void(Id pid, bool test_mode, bool child_directed, bool dff, Text alignment, Text orientation)>
        load_native_ad{this, "load_native_ad"};
    Call<void()> show_native_ad{this, "show_native_ad"};
};

/// The commands of the native bridge's `Admob` dispatcher.
struct AdmobCommands : AdPlugin {
    using AdPlugin::AdPlugin;

    // The flags are texts here, where the plugin's own calls take booleans.
    Call<void(Id pid, Text mode, Text child, Text dff)> load_interstitial{this, "load_interstitial"};
    Call<void()> show_interstitial{this, "show_interstitial"};
    // The result goes to the handler in the fifth place, and the four before it are only filled.
    // When the call is absent the handler is passed to nobody, so whoever waits for it has to test
    // the call first.
    Call<void(Nothing, Nothing, Nothing, Nothing, Answer answer)> isLoaded{this, "isLoaded"};

    Call<void(Id pid, Text mode, Text child, Text dff)> load_video{this, "load_video"};
    Call<void()> show_video{this, "show_video"};
    Call<void(Nothing, Nothing, Nothing, Nothing, Answer answer)> isVideoLoaded{this, "isVideoLoaded"};

    Call<void(Id pid, Text mode, Text child, Text dff, Nothing, Text alignment)> load_banner{this,
                                                                                             "load_banner"};
    // The same command as `load_banner` in another shape: the size stands fourth, where the other
    // has `dff`, and two numbers follow. Testing either member gives the same result, as both look
    // up one name.
    Call<void(Id pid, Text mode, Text child, Text size, double x, double y)> load_smart_banner{this,
                                                                                               "load_banner"};
    Call<void()> show_banner{this, "show_banner"};
    Call<void()> hide_banner{this, "hide_banner"};

    Call<void()> on_pause{this, "on_pause"};
    Call<void()> on_resume{this, "on_resume"};
    Call<void()> on_destroy{this, "on_destroy"};
};

}  // namespace plugins
