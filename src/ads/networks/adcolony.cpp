/*
 * Connects the AdColony plugin to the common frame for ad networks. The constructor offers one
 * handler for each supported operation, and these pass the zone and app of the request on to the
 * plugin. Starting needs an app and some source of zones, and the plugin's own events come back
 * through notice, which sets the test mode once the start has succeeded.
 */
#include "plugins/ad_networks/adcolony.hpp"

#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"
#include "shell/storage/split.hpp"

namespace ads {
namespace {

/// Interstitials and rewarded videos. `pid` is the app and `sid` a zone; the plugin starts with all zones.
class Adcolony final : public NetworkAdapter {
public:
    explicit Adcolony(const NetworkServices& services)
        : NetworkAdapter(services, {"adcolony", "AdColonyEvent",
                                    "ADCOLONY ADS EVENT:", standard_statuses().without(ad_type::banner)}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init([this](auto& ids) {
            // Without an app, or with neither a zone nor a list of zones, the plugin is not
            // started. The test also lets start read `sid` whenever the list is empty.
            if (ids.pid && (ids.sid || !ids.sids.empty())) start(ids);
        });

        offer(load_interstitial, {.only_if = has_sid},
              [this](auto& hook) { plugin_.load_interstitial(hook.sid, hook.pid); });
        offer(show_interstitial, plugin_.show_interstitial);

        offer(load_rewarded_video, {.only_if = has_sid},
              [this](auto& hook) { plugin_.load_video(hook.sid, hook.pid); });
        offer(show_rewarded_video, [this](auto& hook) {
            // The claim stands last so that no rewarded video is claimed when there is no plugin
            // or no zone to show it with.
            if (plugin_ && hook.sid && claim_rewarded_video(hook)) plugin_.show_video(hook.sid);
        });
        offer_readiness(Entry::silent, plugin_.is_video_loaded);

        offer_system_events();
    }

private:
    void start(const InitParams& ids) const {
        // A given list goes before `sid`, which may itself name several zones separated by commas.
        const plugins::Texts zones = ids.sids.empty() ? zones_in(*ids.sid) : ids.sids;
        print_list(zones, "adcolony zones");
        plugin_.init(ids.pid, zones, utils_.gdpr_consent, utils_.gdpr_request);

        // On iOS the plugin takes its test mode only once it has reported its start.
        if (settings_.targetPlatform != shell::Target::itunes) set_test_mode(settings_.ads_test_mode);
    }

    plugins::Texts zones_in(std::string_view text) const {
        debug_("Convert zones to table");
        plugins::Texts zones = shell::split(text, ",");
        // Doubled or trailing commas leave empty parts, which are no zones: "a,,b," gives a and b.
        std::erase(zones, "");
        return zones;
    }

    void notice(const plugins::NetworkEvent& event) override {
        // This holds for every platform, so outside iOS the mode from the settings is simply set a
        // second time.
        if (event.type == "init" && event.status == "success") set_test_mode(settings_.ads_test_mode);
    }

    void set_test_mode(bool on) const { plugin_.set_test_mode(on); }

    void fill(NetworkPanel& panel) override {
        panel.init_button();
        panel.interstitial_buttons();
        panel.query("Interstitial ready", plugin_.is_interstitial_loaded);
        panel.rewarded_buttons();
        // The two buttons change the plugin but not the settings, so the next successful start
        // brings the mode from the settings back.
        panel.button("Test mode ON", [this] { set_test_mode(true); });
        panel.button("Test mode OFF", [this] { set_test_mode(false); });
    }

    const plugins::Adcolony plugin_{load_plugin(plugins::Adcolony::name)};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_adcolony(const NetworkServices& services) {
    return std::make_unique<Adcolony>(services);
}

}  // namespace ads
