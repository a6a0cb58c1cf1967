/*
 * Connects interstitials and rewarded videos to the AppLovin plugin by handing lambdas to the
 * frame, which adds the debug lines, the analytics actions and the single start. Calls go out
 * through the operations offered in the constructor. Plugin events come back through the listener
 * that `offer_init` sets up, and are looked up in the table from `statuses`. The developer panel
 * drives the same operations and picks some of its buttons by `applovin_max`.
 */
#include "plugins/ad_networks/applovin.hpp"

#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

StatusTable statuses() {
    // A cancelled video logs "rewarded_cancelled" and is passed on with the no-reward outcome.
    return displaying_statuses(
        {ad_type::rewardedVideo, "show_video_cancelled", outcome::no_reward, "rewarded_cancelled"});
}

/// Interstitials and rewarded videos. `sid` is a zone, and a hook need not have one.
class Applovin final : public NetworkAdapter {
public:
    explicit Applovin(const NetworkServices& services)
        : NetworkAdapter(services, {"applovin", "ApplovinEvent", "APPLOVIN ADS EVENT:", statuses()}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init([this](auto&) {
            plugin_.init(utils_.gdpr_consent, utils_.gdpr_request);
            plugin_.set_test_mode(settings_.ads_test_mode);
        });

        offer(load_interstitial, [this](auto& hook) { plugin_.load_interstitial(hook.sid); });
        offer(show_interstitial, [this](auto& hook) { plugin_.show_interstitial(hook.sid); });

        offer(load_rewarded_video, [this](auto& hook) { plugin_.load_video(hook.sid); });
        offer(show_rewarded_video, [this](auto& hook) {
            // The plugin is tested first, so without one the readiness query is not run, the
            // preloaded flag keeps its value and no "not ready" line is printed.
            if (plugin_)
                claim_rewarded_video(hook) ? plugin_.show_video(hook.sid) : debug_("Rewarded not ready");
        });
        offer_readiness(Entry::silent, [this](auto& hook) { return plugin_.is_video_loaded(hook.sid); });
    }

private:
    void fill(NetworkPanel& panel) override {
        const bool max = settings_.applovin_max;
        panel.init_button();
        panel.interstitial_buttons();
        // `bind_front` copies the zone as it stands while the panel is being filled.
        panel.interstitial_report(
            "is Interstitial Ready",
            std::bind_front(plugin_.is_interstitial_loaded, panel.params.interstitial_params.sid));
        if (!max) panel.button("Load interstitial NO zone", load_interstitial, {});
        panel.rewarded_load_and_show();
        panel.rewarded_report("is Rewarded Ready", panel.params.rewarded_video_params);
        if (!max) panel.button("Load Rewarded NO zone", load_rewarded_video, {});
        if (max) panel.button("Mediation Debugger", plugin_.show_mediation_debugger);
    }

    const plugins::Applovin plugin_{load_plugin(plugins::Applovin::name)};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_applovin(const NetworkServices& services) {
    return std::make_unique<Applovin>(services);
}

}  // namespace ads
