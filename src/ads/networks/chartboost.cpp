/*
 * Runs Chartboost through its plugin or, where that is absent, through commands sent over the
 * native bridge. Interstitial calls choose between the two each time, while rewarded videos use
 * the plugin alone. Results return as `ChartboostEvent` events, which the frame hears once `init`
 * has run; a video load that the plugin cannot take is answered by an event of the same kind, sent
 * from here. Pause, resume and exit are passed on only to the bridge.
 */
#include "plugins/ad_networks/chartboost.hpp"

#include "ads/networks/frame/bridge_route.hpp"
#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

// Shared by the listener's filter and `report_no_video`; if the two differed, the adapter would
// not hear its own report.
constexpr const char* event_name = "ChartboostEvent";

StatusTable statuses() {
    return standard_statuses()
        .without(ad_type::banner)
        .with({ad_type::interstitial, "noads", outcome::no_fill, "interstitial_noads"});
}

/// Interstitials and rewarded videos, without ids once it has started. A build without the plugin goes
/// through the native bridge, which has interstitials only.
class Chartboost final : public NetworkAdapter {
public:
    explicit Chartboost(const NetworkServices& services)
        : NetworkAdapter(services, {"chartboost", event_name, "CHARTBOOST ADS EVENT:", statuses()}) {
        plugin_.SetDebugMode(settings_.debug);
        // Both ids can be dereferenced here, because the frame runs this body only when the hook's
        // `pid` and `sid` are present.
        offer_init_with_both_ids([this](auto& ids) { plugin_.init(ids.pid, {*ids.sid}); });

        offer(load_interstitial, [this] { plugin_ ? plugin_.load() : bridge_.load(); });
        // Assigned directly instead of through `offer`, which would print the bare name; here the
        // debug line carries the readiness too. The show is logged whether or not an ad is ready.
        show_interstitial = [this](auto&) {
            const bool ready = isLoaded();
            debug_("show_interstitial {}", ready);
            log("interstitial_show");
            if (ready) plugin_ ? plugin_.show() : bridge_.show();
        };

        // The command itself is tested, not just the plugin.
        offer(load_rewarded_video, [this] { plugin_.load_video ? plugin_.load_video() : report_no_video(); });
        offer(show_rewarded_video, [this](auto& hook) {
            if (plugin_.show_video && claim_rewarded_video(hook)) plugin_.show_video();
        });
        offer_readiness(Entry::silent, plugin_.is_video_loaded);

        offer_system_events([this](auto type) {
            using enum engine::SystemEvent::Type;
            if (type == applicationExit) on_destroy();
            // One call serves both types: suspend gives `on_pause(true)`, resume gives
            // `on_pause(false)`.
            if (type == applicationSuspend || type == applicationResume) on_pause(type == applicationSuspend);
        });
    }

private:
    bool isLoaded() const { return plugin_ ? plugin_.isLoaded() : bridge_.isLoaded(); }

    /// Speaks for the plugin, so that the waterfall moves on.
    void report_no_video() const {
        // Takes the same road as a plugin event: the name passes the filter in `listen`, and
        // `key()` passes the provider check. Before `init` this adapter is not listening, so the
        // report goes untranslated.
        services_.context.engine.events.send(plugins::NetworkEvent{
            event_name, std::string(key()), std::string(ad_type::rewardedVideo), "noads"});
    }

    void on_pause(bool paused) const {
        debug_("pause_chartboost {}", paused);
        if (bridge_follows_app()) paused ? bridge_.on_pause() : bridge_.on_resume();
    }

    void on_destroy() const {
        debug_("destroy chartboost");
        if (bridge_follows_app()) bridge_.destroy();
    }

    // True only without the plugin and on a target other than itunes.
    bool bridge_follows_app() const { return !plugin_ && settings_.targetPlatform != shell::Target::itunes; }

    void fill(NetworkPanel& panel) override {
        panel.init_button();
        panel.interstitial_buttons();
        panel.rewarded_buttons();
        panel.button("SDK logging", [this] {
            // Starts out false, so the first press switches logging on.
            sdk_logging_ = !sdk_logging_;
            plugin_.SetSDKLogging(sdk_logging_);
        });
    }

    const plugins::Chartboost plugin_{load_plugin(plugins::Chartboost::name)};
    // Has to be declared before `bridge_`, which is given its address, so that it is built first
    // and destroyed last.
    BridgeRoute route_{services_, debug_, &plugins::NativeBridge::Chartboost};
    const plugins::ChartboostCommands bridge_{&route_};
    bool sdk_logging_ = false;
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_chartboost(const NetworkServices& services) {
    return std::make_unique<Chartboost>(services);
}

}  // namespace ads
