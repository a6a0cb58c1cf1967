/*
 * Connects the SuperAwesome plugin to the common ad hooks for interstitials, skippable videos and
 * rewarded videos. Loads, shows and readiness queries need a `pid`, and the rewarded show also
 * asks the plugin whether the video is loaded. Init takes no id; it applies the test mode and
 * parental gate settings straight after starting the plugin. The panel can switch both by calling
 * the plugin directly, which leaves the settings as they were.
 */
#include "plugins/ad_networks/superawesome.hpp"

#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

StatusTable statuses() {
    return displaying_statuses({ad_type::rewardedVideo, "closed", outcome::closed, "rewarded_closed"});
}

/// Interstitials, skippable videos and rewarded videos. Every call names its ad by `pid`, and nothing happens
/// without one. The network has a parental gate of its own.
class Superawesome final : public NetworkAdapter {
public:
    explicit Superawesome(const NetworkServices& services)
        : NetworkAdapter(services,
                         {"superawesome", "SuperawesomeEvent", "SUPERAWESOME ADS EVENT:", statuses()}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init([this](auto&) {
            plugin_.init();
            plugin_.set_test_mode(settings_.ads_test_mode);
            // Only ever turns the gate on. With the setting off the plugin is not called, and its
            // gate stays in whatever state it has.
            if (settings_.parental_gate) plugin_.set_parental_gate_mode(true);
        });

        offer(load_interstitial, {.only_if = has_pid},
              [this](auto& hook) { plugin_.load_interstitial(hook.pid); });
        offer(show_interstitial, {.only_if = has_pid},
              [this](auto& hook) { plugin_.show_interstitial(hook.pid); });

        // The log name given here and for the show below is an interstitial one, so look for
        // skippable videos under those names in the log.
        offer(load_video, {.only_if = has_pid, .logs = "interstitial_load"},
              [this](auto& hook) { plugin_.load_skippable_video(hook.pid); });
        offer(show_video, {.only_if = has_pid, .logs = "interstitial_show"},
              [this](auto& hook) { plugin_.show_skippable_video(hook.pid); });

        offer(load_rewarded_video, {.only_if = has_pid},
              [this](auto& hook) { plugin_.load_video(hook.pid); });
        offer(show_rewarded_video, {.only_if = has_pid}, [this](auto& hook) {
            // Without this test, a missing plugin could be logged as a video that is not ready.
            if (!plugin_) return;
            // `*hook.pid` in the debug line relies on the `has_pid` condition above, since an
            // empty id must not be dereferenced.
            plugin_.is_video_loaded(hook.pid) ? plugin_.show_video(hook.pid)
                                              : debug_("Rewarded not ready {}", *hook.pid);
        });
        // No `only_if` is given here, so the lambda tests the `pid` itself and answers false
        // without asking the plugin.
        offer_readiness(Entry::silent,
                        [this](auto& hook) { return hook.pid && plugin_.is_video_loaded(hook.pid); });
    }

private:
    void fill(NetworkPanel& panel) override {
        panel.init_button();
        panel.interstitial_buttons();
        // The `pid` is copied when the panel is filled, so the query stays with that ad. The video
        // query below does the same with the id from `video_params`.
        panel.query("Interstitial ready",
                    std::bind_front(plugin_.is_interstitial_loaded, panel.params.interstitial_params.pid));
        panel.video_buttons();
        panel.query("Video ready",
                    std::bind_front(plugin_.is_skippable_video_loaded, panel.params.video_params.pid));
        panel.rewarded_buttons();
        panel.button("Parental gate on", [this] { plugin_.set_parental_gate_mode(true); });
        panel.button("Parental gate off", [this] { plugin_.set_parental_gate_mode(false); });
        panel.button("Test mode on", [this] { plugin_.set_test_mode(true); });
        panel.button("Test mode off", [this] { plugin_.set_test_mode(false); });
        panel.button("Check webview", plugin_.check_webview);
        panel.switch_toggle(webview_check_, "Enable webview chk", "Disable webview chk",
                            plugin_.set_webview_check);
    }

    const plugins::Superawesome plugin_{load_plugin(plugins::Superawesome::name)};
    // Handed to the panel's webview toggle and read nowhere else in the adapter; init does not
    // send it to the plugin.
    bool webview_check_ = false;
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_superawesome(const NetworkServices& services) {
    return std::make_unique<Superawesome>(services);
}

}  // namespace ads
