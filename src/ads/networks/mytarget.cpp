/*
 * Connects the myTarget plugin to the common ad hooks. Loads pass a `sid`, but the interstitial
 * and rewarded shows pass no id. Readiness comes from a flag in the base class, and init needs
 * only the consent flags.
 */
#include "plugins/ad_networks/mytarget.hpp"

#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

/// Interstitials, rewarded videos and banners. Loads name their ad by `sid`; the plugin is never asked
/// whether one is ready.
class Mytarget final : public NetworkAdapter {
public:
    explicit Mytarget(const NetworkServices& services)
        : NetworkAdapter(services, {"mytarget", "MyTargetEvent", "MYTARGET ADS EVENT:"}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init([this](auto&) { plugin_.init(utils_.gdpr_consent, utils_.gdpr_request); });

        offer(load_interstitial, {.only_if = has_sid},
              [this](auto& hook) { plugin_.load_interstitial(hook.sid); });
        offer(show_interstitial, plugin_.show_interstitial);

        offer(load_rewarded_video, {.only_if = has_sid},
              [this](auto& hook) { plugin_.load_video(hook.sid); });
        offer(show_rewarded_video, [this](auto& hook) {
            // Claims the video only once there is a plugin to show it.
            if (plugin_ && claim_rewarded_video(hook)) plugin_.show_video();
        });
        // The lambda reads the flag at each query; passing its value here would fix the answer at
        // construction.
        offer_readiness(Entry::announced, [this] { return rewarded_video_preloaded; });

        // The member pointer picks the id that names a banner: `sid` here, where the InMobi
        // adapter passes `pid`.
        offer_banners_if_implemented(plugin_, &Hook::sid);

        offer_system_events();
    }

private:
    void fill(NetworkPanel& panel) override {
        panel.init_button();
        panel.plain_banner_buttons();
        panel.interstitial_buttons();
        panel.rewarded_buttons();
    }

    const plugins::Mytarget plugin_{load_plugin(plugins::Mytarget::name)};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_mytarget(const NetworkServices& services) {
    return std::make_unique<Mytarget>(services);
}

}  // namespace ads
