/*
 * Connects the Vungle plugin to the operations that the core calls. Loads of both kinds pass
 * through `load`, which on iTunes sets a watchdog timer before it calls the plugin. A "loaded" or
 * "noads" event reaches `notice` and stops that timer; if neither comes in time,
 * `answer_for_plugin` reports the preload from what the plugin says is loaded. The panel adds
 * switches for logging and consent where the plugin has them.
 */
#include "plugins/ad_networks/vungle.hpp"

#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/load_watchdog.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

// The plugin's codes for the user's consent.
constexpr double consent_given = 1;
constexpr double consent_refused = 4;

/// Interstitials and rewarded videos, named by `sid`; the plugin starts with all placements. On iOS it may
/// leave a load unanswered, so a watchdog answers in its place.
class Vungle final : public NetworkAdapter {
public:
    explicit Vungle(const NetworkServices& services)
        : NetworkAdapter(services, {"vungle", "VungleEvent",
                                    "VUNGLE ADS EVENT:", standard_statuses().without(ad_type::banner)}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init([this](auto& ids) {
            print_list(ids.sids, "vungle placements");
            // The plugin takes its placements at init, so an empty list stops the start just as a
            // missing `pid` does.
            if (!ids.pid || ids.sids.empty()) return;
            plugin_.init(ids.pid, ids.sids, utils_.gdpr_consent, utils_.gdpr_request,
                         ids.restrict_device_id.value_or(AdsUtils::vungle_restrict_device_id), true);
        });

        offer(load_interstitial,
              [this](auto& hook) { load(ad_type::interstitial, plugin_.load_interstitial, hook); });
        offer(show_interstitial, [this](auto& hook) {
            if (hook.sid) plugin_.show_interstitial(hook.sid);
        });

        offer(load_rewarded_video,
              [this](auto& hook) { load(ad_type::rewardedVideo, plugin_.load_video, hook); });
        // The claim stands last in the condition, so a call without a plugin or a `sid` does not
        // claim the video.
        offer(show_rewarded_video, [this](auto& hook) {
            if (plugin_ && hook.sid && claim_rewarded_video(hook)) plugin_.show_video(hook.sid);
        });
        offer_readiness(Entry::announced,
                        [this](auto& hook) { return hook.sid && plugin_.is_video_loaded(hook.sid); });

        // On exit the watchdog is switched off without naming an ad type.
        offer_system_events([this](auto type) {
            if (type == engine::SystemEvent::Type::applicationExit) watchdog_.set_loaded_check_timer(false);
        });
    }

private:
    // `call` is the plugin function for this kind, so one set of guards serves both kinds.
    void load(std::string_view kind, const auto& call, const Hook& hook) {
        if (!plugin_ || !hook.sid) return;
        // The timer is set before the plugin is called, so an answer that arrives inside the call
        // finds a timer to stop.
        if (is_itunes_) watchdog_.set_loaded_check_timer(true, std::string(kind), hook.sid);
        call(hook.sid);
    }

    // Both outcomes count as an answer, a failed load as much as a good one. Other statuses leave
    // the timer running.
    void notice(const plugins::NetworkEvent& event) override {
        if (event.status == "loaded" || event.status == "noads")
            watchdog_.set_loaded_check_timer(false, event.type);
    }

    // The watchdog calls this when time runs out. The `sid` is the one that `load` gave it, and
    // `load` has already made sure of the plugin. A video that is ready although its event never
    // came is thus still reported as a success.
    void answer_for_plugin(const std::string& kind, const std::string& sid) const {
        const auto& is_loaded =
            kind == ad_type::rewardedVideo ? plugin_.is_video_loaded : plugin_.is_interstitial_loaded;
        send(kind, {.action = Action::preload, .success = is_loaded(sid)});
    }

    void fill(NetworkPanel& panel) override {
        // A copy, so the panel's own parameters stay as they are. Each `bind_front` copies `ids`
        // again, so the first button keeps `false` after the flag turns `true` for the second.
        // Both values override the default in `AdsUtils`.
        InitParams ids = panel.params.init_params;
        ids.restrict_device_id = false;
        panel.button("Init", std::bind_front(init, ids));
        ids.restrict_device_id = true;
        panel.button("Init - restrict ID", std::bind_front(init, ids));

        panel.interstitial_buttons();
        panel.query("Interstitial ready",
                    std::bind_front(plugin_.is_interstitial_loaded, panel.params.interstitial_params.sid));
        panel.rewarded_buttons();

        // These functions may be absent from the plugin, and their buttons appear only when they
        // are there.
        if (plugin_.SetSDKLogging) panel.toggle("Logging toggle", [this] { return toggle_logging(); });
        if (plugin_.get_gdpr_status) {
            panel.button("Get GDPR Status", [this] { debug_("GDPR status: {}", plugin_.get_gdpr_status()); });
        }
        if (plugin_.set_gdpr_status) panel.toggle("GDPR Status Toggle", [this] { return toggle_consent(); });
    }

    // Answers the caption for the next press: the first press turns logging on, so the button then
    // offers OFF.
    const char* toggle_logging() {
        logging_enabled_ = !logging_enabled_;
        plugin_.SetSDKLogging(logging_enabled_);
        return logging_enabled_ ? "Turn SDK logging OFF" : "Turn SDK logging ON";
    }

    // Anything but `consent_given` counts as not given. From status 4 a press sets 1 and the
    // caption offers 0; the next press sets 4 and the caption offers 1. The captions' 0 and 1 are
    // not the plugin's codes.
    const char* toggle_consent() const {
        const bool give = plugin_.get_gdpr_status() != consent_given;
        plugin_.set_gdpr_status(give ? consent_given : consent_refused);
        return give ? "Set GDPR Consent to 0" : "Set GDPR Consent to 1";
    }

    const plugins::Vungle plugin_{load_plugin(plugins::Vungle::name)};
    // Must stay above `watchdog_`, whose time limit reads it during construction: 15 seconds on
    // iTunes, 10 elsewhere.
    const bool is_itunes_ = settings_.targetPlatform == shell::Target::itunes;
    // Declared after `plugin_`, so it is destroyed first and its callback cannot outlast the
    // plugin object that it asks.
    LoadWatchdog watchdog_{services_.context.engine.timers, debug_, is_itunes_ ? 15s : 10s,
                           std::bind_front(&Vungle::answer_for_plugin, this)};
    bool logging_enabled_ = false;
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_vungle(const NetworkServices& services) {
    return std::make_unique<Vungle>(services);
}

}  // namespace ads
