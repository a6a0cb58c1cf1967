#include "plugins/ad_networks/onemobile.hpp"

#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

/// Interstitials and banners on Android. Loads name their ad by `pid` and `sid`.
class Onemobile final : public NetworkAdapter {
public:
    explicit Onemobile(const NetworkServices& services)
        : NetworkAdapter(services, {"onemobile", "OnemobileEvent", "ONEMOBILE ADS EVENT:",
                                    standard_statuses().without(ad_type::rewardedVideo)}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init_awaiting_pid([this](auto& ids) { plugin_.init(ids.pid); });

        offer(load_interstitial, {.only_if = has_pid_and_sid},
              [this](auto& hook) { plugin_.load_interstitial(hook.pid, hook.sid); });
        offer(show_interstitial, plugin_.show_interstitial);

        offer(load_banner, {.only_if = has_pid_and_sid}, [this](auto& hook) {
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
    }

    const plugins::Onemobile plugin_{load_plugin(plugins::Onemobile::name, Platforms::android)};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_onemobile(const NetworkServices& services) {
    return std::make_unique<Onemobile>(services);
}

}  // namespace ads
