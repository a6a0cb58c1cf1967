/*
 * Connects the Unity Ads plugin to the operations that the core calls. Both kinds of video take
 * the same path: a hook brings the `sid`, the plugin is asked to load it, and a show goes ahead
 * only when the plugin says that this `sid` is loaded. Init hands over the `pid` and then starts
 * listening for the plugin's events.
 */
#include "plugins/ad_networks/unityads.hpp"

#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

// A free function, because its result is an argument of the base constructor, which runs before
// the members of `Unityads` exist. The banner rows go because the adapter offers no banners.
StatusTable statuses() {
    return standard_statuses()
        .without(ad_type::banner)
        .with({ad_type::interstitial, "noads", outcome::no_fill, "interstitial_noads"})
        .renamed(ad_type::interstitial, "opened", "displayed")
        .renamed(ad_type::interstitial, "closed", "finished")
        .without(ad_type::interstitial, "clicked")
        .without(ad_type::rewardedVideo, "clicked")
        .without(ad_type::rewardedVideo, "show_video_error");
}

/// Skippable videos and rewarded videos, named by `sid`. It has no plain interstitials.
class Unityads final : public NetworkAdapter {
public:
    explicit Unityads(const NetworkServices& services)
        : NetworkAdapter(services, {"unityads", "UnityAdsEvent", "UNITY ADS EVENT:", statuses()}) {
        plugin_.SetDebugMode(settings_.debug, sdk_debug_);
        offer_own_init([this](auto& ids) {
            // Without a `pid` nothing changes, and `initialized` keeps its value.
            if (!ids.pid) return;
            log("init");
            // Set before the plugin is tested, so a build without the native plugin also counts as
            // initialized, though it never reaches `listen`.
            initialized = true;
            if (!plugin_) return;
            plugin_.init(ids.pid, settings_.ads_test_mode, utils_.gdpr_consent, utils_.gdpr_request);
            listen();
        });

        // A skippable video counts as an interstitial here, hence the log names.
        offer(load_video, {.logs = "interstitial_load"}, [this](auto& hook) {
            if (hook.sid) plugin_.load_skippable_video(hook.sid);
        });
        offer(show_video, {.logs = "interstitial_show"}, [this](auto& hook) {
            if (hook.sid && plugin_.is_skippable_video_loaded(hook.sid))
                plugin_.show_skippable_video(hook.sid);
        });

        // Shared by show and readiness, so the two cannot disagree. The test of `sid` comes first
        // and keeps an absent one from the plugin.
        const auto has_video = [this](auto& hook) { return hook.sid && plugin_.is_video_loaded(hook.sid); };
        offer(load_rewarded_video, [this](auto& hook) {
            if (hook.sid) plugin_.load_video(hook.sid);
        });
        offer(show_rewarded_video, [this, has_video](auto& hook) {
            if (has_video(hook)) plugin_.show_video(hook.sid);
        });
        offer_readiness(Entry::silent, has_video);
    }

private:
    // Only writes a debug line, and only for an event whose type is neither of the two that this
    // adapter serves.
    void notice(const plugins::NetworkEvent& event) override {
        if (event.type == ad_type::interstitial || event.type == ad_type::rewardedVideo) return;
        debug_("{} - placement type not set yet - load / show wasnt called yet", event.status);
    }

    void fill(NetworkPanel& panel) override {
        panel.init_button();
        panel.video_buttons();
        // `bind_front` stores the `sid` as it is when the panel is filled.
        panel.query("Video ready",
                    std::bind_front(plugin_.is_skippable_video_loaded, panel.params.video_params.sid));
        panel.rewarded_buttons();
        panel.switch_toggle(sdk_debug_, "Enable API debug", "Disable API debug", [this](bool on) {
            debug_("set API debug (wont work if global debug is off): {}", on);
            plugin_.SetDebugMode(settings_.debug, on);
        });
    }

    const plugins::Unityads plugin_{load_plugin(plugins::Unityads::name)};
    bool sdk_debug_ = false;
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_unityads(const NetworkServices& services) {
    return std::make_unique<Unityads>(services);
}

}  // namespace ads
