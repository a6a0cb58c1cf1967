/*
 * Connects the Kidoz plugin to the common ad hooks, using ids for init and none afterwards. The
 * loads, the interstitial show and the readiness query hand the plugin's own functions to the base
 * class, while init and the rewarded show add a step of their own. A status table written out in
 * full takes the place of the standard one.
 */
#include "plugins/ad_networks/kidoz.hpp"

#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

/// The plugin reports on banners and panels too, though nothing here asks it for one.
StatusTable statuses() {
    using namespace ad_type;
    using namespace outcome;
    // A row is matched by ad type as well as status, since one status can lead to different
    // outcomes: "loaded" gives `fill` for an interstitial but `banner_shown` for a banner. For
    // rewarded videos "reward" and "closed" are separate rows, so closing a video does not by
    // itself count as a reward.
    return {
        {interstitial, "loaded", fill, "interstitial_loaded"},
        {interstitial, "failed", no_fill, "interstitial_noads"},
        {interstitial, "displayed", displayed, "interstitial_displayed"},
        {interstitial, "closed", closed, "interstitial_closed"},

        {rewardedVideo, "loaded", fill, "rewarded_loaded"},
        {rewardedVideo, "failed", no_fill, "rewarded_noads"},
        {rewardedVideo, "displayed", displayed, "rewarded_displayed"},
        {rewardedVideo, "reward", reward, "rewarded_finished"},
        {rewardedVideo, "closed", closed, "rewarded_closed"},

        {banner, "loaded", banner_shown, "banner_loaded"},
        {banner, "failed", no_banner, "banner_noads"},

        {panelView, "loaded", fill, "panel_loaded"},
        {panelView, "failed", no_fill, "panel_noads"},
        {panelView, "displayed", displayed, "panel_displayed"},
        {panelView, "closed", closed, "panel_closed"},
    };
}

/// Interstitials and rewarded videos, without ids once it has started, and without consent flags.
class Kidoz final : public NetworkAdapter {
public:
    explicit Kidoz(const NetworkServices& services)
        : NetworkAdapter(services, {.key = "kidoz",
                                    .event_name = "KidozEvent",
                                    .dump_title = "KIDOZ ADS EVENT:",
                                    .statuses = statuses(),
                                    .checks_provider = false}) {
        plugin_.SetDebugMode(settings_.debug);
        // `ids.sid` is dereferenced without a test, so the handler must run only when that id is
        // present. This is why it is offered through the variant for both ids.
        offer_init_with_both_ids([this](auto& ids) { plugin_.init(ids.pid, {*ids.sid}); });

        offer(load_interstitial, plugin_.load_interstitial);
        offer(show_interstitial, plugin_.show_interstitial);

        offer(load_rewarded_video, plugin_.load_video);
        offer(show_rewarded_video, [this] {
            // Asks the plugin first, so a show request without a loaded video does nothing.
            if (plugin_.is_video_loaded()) plugin_.show_video();
        });
        offer_readiness(Entry::silent, plugin_.is_video_loaded);
    }

private:
    void fill(NetworkPanel& panel) override {
        panel.init_button();
        panel.interstitial_buttons();
        panel.query("Interstitial ready", plugin_.is_interstitial_loaded);
        panel.rewarded_buttons();
    }

    const plugins::Kidoz plugin_{load_plugin(plugins::Kidoz::name)};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_kidoz(const NetworkServices& services) {
    return std::make_unique<Kidoz>(services);
}

}  // namespace ads
