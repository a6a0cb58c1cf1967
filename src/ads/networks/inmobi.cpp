/*
 * Connects the InMobi plugin to the common ad hooks. The constructor gives the base class a
 * handler for init and for each load, show and readiness query, and these pass the hook's `pid` on
 * to the plugin. Init names no ad: it sends the account id and the consent flags as they stand
 * when it runs. The buttons that `fill` adds use the same hooks, while its interstitial query asks
 * the plugin directly.
 */
#include "plugins/ad_networks/inmobi.hpp"

#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

constexpr bool age_restricted = true;

/// Interstitials, rewarded videos and banners. Every load, show and query names its ad by `pid`.
class Inmobi final : public NetworkAdapter {
public:
    explicit Inmobi(const NetworkServices& services)
        : NetworkAdapter(services, {"inmobi", "InMobiEvent", "INMOBI ADS EVENT:"}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init([this](auto&) {
            // Leaves before the debug lines, so the log shows no flags for an init that reaches no
            // plugin.
            if (!plugin_) return;
            const int gdpr = utils_.gdpr_request ? 1 : 0;
            debug_("gdpr: {}", gdpr);
            debug_("age restricted: {}", age_restricted);
            plugin_.init({settings_.inmobi_account_id}, utils_.gdpr_consent, gdpr, age_restricted);
        });

        offer(load_interstitial, {.only_if = has_pid},
              [this](auto& hook) { plugin_.load_interstitial(hook.pid); });
        offer(show_interstitial, [this](auto& hook) {
            if (hook.pid) plugin_.show_interstitial(hook.pid);
        });

        offer(load_rewarded_video, {.only_if = has_pid},
              [this](auto& hook) { plugin_.load_video(hook.pid); });
        offer(show_rewarded_video, [this](auto& hook) {
            // The claim comes last, so nothing is claimed when the plugin or the `pid` is missing.
            if (plugin_ && hook.pid && claim_rewarded_video(hook)) plugin_.show_video(hook.pid);
        });
        offer_readiness(Entry::announced,
                        [this](auto& hook) { return hook.pid && plugin_.is_video_loaded(hook.pid); });

        offer_banners_if_implemented(plugin_, &Hook::pid);

        offer_system_events();
    }

private:
    void fill(NetworkPanel& panel) override {
        panel.init_button();
        add_units(panel, "", panel.params.interstitial_params, panel.params.rewarded_video_params);
        // An instance named "A" gets "Load interstitial A"; the default ads above have an empty
        // suffix.
        for (const auto& [name, interstitial, rewarded] : panel.params.instances) {
            add_units(panel, " " + name, interstitial, rewarded);
        }
    }

    void add_units(NetworkPanel& panel, const std::string& suffix, const Hook& interstitial,
                   const Hook& rewarded) {
        panel.button("Load interstitial" + suffix, load_interstitial, interstitial);
        panel.button("Show interstitial" + suffix, show_interstitial, interstitial);
        // `std::bind_front` copies the `pid` now, so the query keeps asking about the ad the panel
        // was built with.
        panel.query("Interstitial ready" + suffix,
                    std::bind_front(plugin_.is_interstitial_loaded, interstitial.pid));
        panel.button("Load Rewarded" + suffix, load_rewarded_video, rewarded);
        panel.button("Show Rewarded" + suffix, show_rewarded_video, rewarded);
        panel.button("Rewarded Ready" + suffix, is_rewarded_video_ready, rewarded);
    }

    const plugins::Inmobi plugin_{load_plugin(plugins::Inmobi::name)};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_inmobi(const NetworkServices& services) {
    return std::make_unique<Inmobi>(services);
}

}  // namespace ads
