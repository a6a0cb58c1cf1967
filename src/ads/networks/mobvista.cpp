/*
 * Connects the Mobvista plugin to the common ad hooks for interstitials and two kinds of video.
 * Loads need a `sid`; the interstitial and skippable shows take no id, while the rewarded show
 * needs two. Init passes on the consent flags from `utils_`, and does nothing without a `pid`.
 */
#include "plugins/ad_networks/mobvista.hpp"

#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

/// Interstitials, skippable videos and rewarded videos. Loads name their ad by `sid`.
class Mobvista final : public NetworkAdapter {
public:
    // No banner is offered, so the banner rows are taken out of the standard status table.
    explicit Mobvista(const NetworkServices& services)
        : NetworkAdapter(services, {"mobvista", "MobvistaEvent", "MOBVISTA NATIVE ADS EVENT:",
                                    standard_statuses().without(ad_type::banner)}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init([this](auto& ids) {
            if (ids.pid)
                plugin_.init(ids.pid, {settings_.mintegral_app_key}, utils_.gdpr_consent,
                             utils_.gdpr_request);
        });

        offer(load_interstitial, {.only_if = has_sid},
              [this](auto& hook) { plugin_.load_interstitial(hook.sid); });
        offer(show_interstitial, plugin_.show_interstitial);

        // The names cross over: the `load_video` hook leads to the plugin's
        // `load_skippable_video`, while the plugin's own `load_video` serves the rewarded hook
        // below.
        offer(load_video, {.only_if = has_sid},
              [this](auto& hook) { plugin_.load_skippable_video(hook.sid); });
        offer(show_video, plugin_.show_skippable_video);

        offer(load_rewarded_video, {.only_if = has_sid},
              [this](auto& hook) { plugin_.load_video(hook.sid); });
        offer(show_rewarded_video, [this](auto& hook) {
            // Both ids and the plugin are tested before the claim, so a show that cannot go ahead
            // claims nothing. The plugin takes `tid` first here.
            if (plugin_ && hook.tid && hook.sid && claim_rewarded_video(hook))
                plugin_.show_video(hook.tid, hook.sid);
        });
        offer_readiness(Entry::announced,
                        [this](auto& hook) { return hook.sid && plugin_.is_video_loaded(hook.sid); });

        offer_system_events();
    }

private:
    void fill(NetworkPanel& panel) override {
        panel.init_button();
        panel.interstitial_buttons();
        panel.query("Interstitial ready", plugin_.is_interstitial_loaded);
        panel.video_buttons();
        panel.query("Video ready", plugin_.is_skippable_video_loaded);
        panel.rewarded_buttons();
    }

    const plugins::Mobvista plugin_{load_plugin(plugins::Mobvista::name)};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_mobvista(const NetworkServices& services) {
    return std::make_unique<Mobvista>(services);
}

}  // namespace ads
