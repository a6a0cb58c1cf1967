/*
 * Maps the operations for interstitials, rewarded videos and banners onto the Avocarrot plugin.
 * Loads need a `pid`, while shows take none and rely on what the plugin has loaded before. Plugin
 * events return through the frame's listener and the adjusted standard table. Rewarded readiness
 * can be asked in two ways: a query answered at once, which guards the show, and an asynchronous
 * one whose answer is kept in the adapter's preloaded flag.
 */
#include "plugins/ad_networks/avocarrot.hpp"

#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

StatusTable statuses() {
    // Once a row is taken out, an event with that status finds no match and `translate` drops it,
    // with neither an analytics action nor an ad event.
    return standard_statuses()
        .renamed(ad_type::interstitial, "opened", "displayed")
        .without(ad_type::rewardedVideo, "show_video_error");
}

/// Interstitials, rewarded videos and banners on Android. Loads name a placement by `pid`.
class Avocarrot final : public NetworkAdapter {
public:
    explicit Avocarrot(const NetworkServices& services)
        : NetworkAdapter(services, {"avocarrot", "AvocarrotEvent", "AVOCARROT ADS EVENT:", statuses()}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init([this](auto&) { plugin_.init(settings_.ads_test_mode); });

        offer(load_interstitial, {.only_if = has_pid},
              [this](auto& hook) { plugin_.load_interstitial(hook.pid); });
        // The readiness test sits in the body, so the show is logged even when nothing is ready.
        offer(show_interstitial, [this] {
            if (plugin_.is_interstitial_ready()) plugin_.show_interstitial();
        });

        offer(load_rewarded_video, {.only_if = has_pid},
              [this](auto& hook) { plugin_.load_video(hook.pid); });
        offer(show_rewarded_video, [this](auto& hook) {
            // Testing the plugin first keeps the claim from clearing the preloaded flag when
            // nothing can be shown.
            if (plugin_ && claim_rewarded_video(hook)) plugin_.show_video();
        });
        offer_readiness(Entry::silent, plugin_.is_video_ready);
        // The caller gets no result: the answer arrives in the callback, which prints it and
        // stores it in `rewarded_video_preloaded`.
        offer(is_rewarded_video_ready_check_async,
              [this] { plugin_.is_video_loaded([this](bool loaded) { hear_video_readiness(loaded); }); });

        offer(load_banner, {.only_if = has_pid}, [this](auto& hook) {
            plugin_.load_banner(hook.pid, banner_alignment(hook), banner_size_name(hook));
        });
        offer(show_banner, plugin_.show_banner);
        offer(hide_banner, plugin_.hide_banner);

        // No reaction is given, so system events are only printed.
        offer_system_events();
    }

private:
    void fill(NetworkPanel& panel) override {
        panel.params.banner_params = {
            .pid = settings_.avocarrot_test_banner_id, .yAlign = "top", .size = "small"};
        panel.params.interstitial_params = {.pid = settings_.avocarrot_test_interstitial_id};
        panel.params.rewarded_video_params = {.pid = settings_.avocarrot_test_rewarded_id};
        panel.init_button();
        panel.plain_banner_buttons();
        panel.interstitial_buttons();
        panel.rewarded_buttons();
        panel.test_device_buttons(plugin_, utils_.get_test_devices().value_or(plugins::Texts{}));
    }

    // Null unless both `orvaneEnterprise` and `use_android_plugins` are set.
    const plugins::Avocarrot plugin_{load_plugin(plugins::Avocarrot::name, Platforms::android)};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_avocarrot(const NetworkServices& services) {
    return std::make_unique<Avocarrot>(services);
}

}  // namespace ads
