/*
 * Connects Fyber to the app's common adapter operations. One `native_` object fronts either the
 * Android plugin or the bridge route, so most operations need not know which is in use. Plugin
 * statuses are translated through a table adapted from the standard one. Readiness of a rewarded
 * video is a flag kept on this side, which showing a video clears.
 */
#include "plugins/ad_networks/fyber.hpp"

#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/bridge_route.hpp"
#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"
#include "plugins/plugins.hpp"

namespace ads {
namespace {

StatusTable statuses() {
    // An interstitial that fails to show is reported as closed, so the flow ends as after a normal
    // close, but it is logged as "interstitial_error".
    return standard_statuses()
        .renamed(ad_type::interstitial, "opened", "displayed")
        .renamed(ad_type::interstitial, "closed", "show_interstitial_closed")
        .renamed(ad_type::interstitial, "clicked", "show_interstitial_clicked")
        .with({ad_type::interstitial, "show_interstitial_error", outcome::closed, "interstitial_error"})
        .without(ad_type::rewardedVideo, "clicked");
}

/// Interstitials, rewarded videos and banners, without ids once it has started: through its plugin on
/// Android, elsewhere through the native bridge. It never asks either whether an ad is ready.
class Fyber final : public NetworkAdapter {
public:
    explicit Fyber(const NetworkServices& services)
        : NetworkAdapter(services, {"fyber", "FyberEvent", "FYBER NATIVE ADS EVENT:", statuses()}) {
        if (settings_.targetPlatform == shell::Target::itunes && settings_.orvaneEnterprise) {
            // `tandrelLib` is a reference to the app's own pointer, so this assignment is visible
            // outside the adapter.
            services_.tandrelLib = services_.plugins.native_bridge();
        }
        if (plugin_ != nullptr) native_.SetDebugMode(settings_.debug);
        offer_own_init([this](auto& ids) {
            // Marked as started and listening before the ids are checked: without a pid or sid the
            // adapter still counts as initialized, and only the native init is skipped.
            initialized = true;
            listen();
            if (!ids.pid || !ids.sid) return;
            log("init");
            native_.init(ids.pid, {*ids.sid});
        });

        offer(load_interstitial, native_.load_interstitial);
        offer(show_interstitial, native_.show_interstitial);

        offer(load_rewarded_video, native_.load_video);
        offer(show_rewarded_video, [this] {
            // Cleared before the call, so readiness answers no from the moment a show is
            // requested. It stays set if there is no `show_video` to call.
            if (native_.show_video) rewarded_video_preloaded = false;
            native_.show_video();
        });
        offer_readiness(Entry::silent, [this] { return rewarded_video_preloaded; });

        offer(load_banner, [this](auto& hook) {
            // The plugin and the bridge name this call differently but take the same arguments. Of
            // the hook only the alignment is passed on, so a banner size in it has no effect.
            const auto& load = plugin_ != nullptr ? native_.load_banner : native_.create_banner;
            load(banner_alignment(hook), settings_.orientation);
        });
        offer(show_banner, native_.show_banner);
        offer(hide_banner, native_.hide_banner);
        offer(destroy_banner, {.prints = "destroy_fyber_banner"}, native_.destroy_banner);

        offer_system_events([this](auto type) {
            if (type == engine::SystemEvent::Type::applicationExit) destroy_banner({});
        });
    }

private:
    void fill(NetworkPanel& panel) override {
        // Replaces the whole made-up record, so its tid and list of sids are dropped too. Init
        // here needs only the pid and one sid.
        panel.params.init_params = {.pid = settings_.fyber_test_app_id,
                                    .sid = settings_.fyber_test_security_token};
        panel.init_button();
        panel.plain_banner_buttons();
        panel.interstitial_buttons();
        panel.lower_case_rewarded_buttons();
    }

    plugins::Dispatcher* const plugin_ = load_plugin(plugins::Fyber::name, Platforms::android);
    BridgeRoute route_{services_, debug_, &plugins::NativeBridge::Fyber};
    // Must stay below `plugin_` and `route_`: members are built in declared order, and this one
    // chooses between those two.
    const plugins::Fyber native_{plugin_ != nullptr ? plugin_ : &route_};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_fyber(const NetworkServices& services) {
    return std::make_unique<Fyber>(services);
}

}  // namespace ads
