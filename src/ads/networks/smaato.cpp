#include "plugins/ad_networks/smaato.hpp"

#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

/// Interstitials, skippable videos, rewarded videos and banners on Android. Loads name their ad by `pid` and
/// `sid`; the plugin is never asked whether one is ready.
class Smaato final : public NetworkAdapter {
public:
    explicit Smaato(const NetworkServices& services)
        : NetworkAdapter(services, {"smaato", "SmaatoEvent", "SMAATO ADS EVENT:"}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init_awaiting_pid([this](auto& ids) { plugin_.init(ids.pid); });

        const Manner with_ids{.only_if = has_pid_and_sid};
        offer(load_interstitial, with_ids,
              [this](auto& hook) { plugin_.load_interstitial(hook.pid, hook.sid); });
        offer(show_interstitial, plugin_.show_interstitial);

        offer(load_video, with_ids, [this](auto& hook) { plugin_.load_skippable_video(hook.pid, hook.sid); });
        offer(show_video, plugin_.show_skippable_video);

        offer(load_rewarded_video, with_ids, [this](auto& hook) { plugin_.load_video(hook.pid, hook.sid); });
        offer(show_rewarded_video, [this](auto& hook) {
            if (plugin_ && claim_rewarded_video(hook)) plugin_.show_video();
        });
        offer_readiness(Entry::announced, [this] { return rewarded_video_preloaded; });

        offer(load_banner, with_ids, [this](auto& hook) {
            plugin_.load_banner(hook.pid, hook.sid, banner_alignment(hook), banner_size_name(hook));
        });
        offer(show_banner, plugin_.show_banner);
        offer(hide_banner, plugin_.hide_banner);

        offer_system_events();
    }

private:
    void fill(NetworkPanel& panel) override {
        panel.init_button();
        panel.plain_banner_buttons();
        panel.interstitial_buttons();
        panel.rewarded_buttons();
        panel.video_buttons();
    }

    const plugins::Smaato plugin_{load_plugin(plugins::Smaato::name, Platforms::android)};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_smaato(const NetworkServices& services) {
    return std::make_unique<Smaato>(services);
}

}  // namespace ads
