/*
 * Connects the StartApp plugin to the common ad hooks. An id is needed only for init; later loads,
 * shows and queries pass none. Several hooks are given the plugin's functions directly, while the
 * rewarded show first makes a claim and the banner load works out an alignment.
 */
#include "plugins/ad_networks/startapp.hpp"

#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

/// Interstitials, rewarded videos and banners on Android, without ids once it has started.
class Startapp final : public NetworkAdapter {
public:
    explicit Startapp(const NetworkServices& services)
        : NetworkAdapter(services, {"startapp", "StartAppEvent", "STARTAPP ADS EVENT:"}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init([this](auto& ids) {
            if (ids.pid) plugin_.init(ids.pid);
        });

        offer(load_interstitial, plugin_.load_interstitial);
        offer(show_interstitial, plugin_.show_interstitial);

        offer(load_rewarded_video, plugin_.load_video);
        offer(show_rewarded_video, [this](auto& hook) {
            if (plugin_ && claim_rewarded_video(hook)) plugin_.show_video();
        });
        offer_readiness(Entry::announced, plugin_.is_video_loaded);

        // Only the alignment is taken from the hook; no size goes to the plugin.
        offer(load_banner, [this](auto& hook) { plugin_.load_banner(banner_alignment(hook)); });
        offer(show_banner, plugin_.show_banner);
        offer(hide_banner, plugin_.hide_banner);

        offer_system_events();
    }

private:
    void fill(NetworkPanel& panel) override {
        // Replaces the whole parameter set, so everything but the test app id falls back to its
        // default. It comes first so that the buttons added below work with the new set.
        panel.params = {.init_params = {.pid = settings_.startapp_test_app_id}};
        panel.init_button();
        panel.plain_banner_buttons();
        panel.interstitial_buttons();
        panel.query("Interstitial ready", plugin_.is_interstitial_loaded);
        panel.rewarded_buttons();
    }

    const plugins::Startapp plugin_{load_plugin(plugins::Startapp::name, Platforms::android)};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_startapp(const NetworkServices& services) {
    return std::make_unique<Startapp>(services);
}

}  // namespace ads
