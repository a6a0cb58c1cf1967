/*
 * Drives Appodeal by ad type instead of by id: the plugin caches ads on its own, and the
 * operations here ask it what it holds. A load therefore sends its ad event at once, while
 * displays, closings and rewards arrive later through the callback given to the plugin at `start`.
 * That callback bypasses the frame's `listen` and feeds `translate` directly, with the plugin's
 * type and phase serving as the table's type and status. Until an `init` with a `pid` has run
 * `start`, no callback is registered and no phase can come back.
 */
#include "plugins/ad_networks/appodeal.hpp"

#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"
#include "engine/data/json.hpp"
#include "plugins/plugins.hpp"

namespace ads {
namespace {

using plugins::Text;

/// Loads are answered from what the plugin has cached, so "loaded" and "failed" only feed analytics.
StatusTable phases() {
    using namespace ad_type;
    using namespace outcome;
    // The third column decides whether a phase goes beyond analytics. For a rewarded video,
    // "playbackBegan" logs "rewarded_displayed" and is sent on as displayed, while "clicked" logs
    // "rewarded_clicked" and stops there.
    return {
        {interstitial, "loaded", none, "interstitial_loaded"},
        {interstitial, "failed", none, "interstitial_noads"},
        {interstitial, "displayed", displayed, "interstitial_displayed"},
        {interstitial, "closed", closed, "interstitial_closed"},
        {interstitial, "clicked", none, "interstitial_clicked"},

        {rewardedVideo, "loaded", none, "rewarded_loaded"},
        {rewardedVideo, "failed", none, "rewarded_noads"},
        {rewardedVideo, "playbackBegan", displayed, "rewarded_displayed"},
        {rewardedVideo, "playbackEnded", reward, "rewarded_finished"},
        {rewardedVideo, "clicked", none, "rewarded_clicked"},

        {banner, "loaded", none, "banner_loaded"},
        {banner, "failed", none, "banner_noads"},
        {banner, "clicked", none, "banner_clicked"},
    };
}

/// Interstitials, rewarded videos and banners, without ids. The plugin fetches ads by itself, so every load
/// is answered inside the call.
class Appodeal final : public NetworkAdapter {
public:
    explicit Appodeal(const NetworkServices& services)
        : NetworkAdapter(services, {.key = "appodeal", .statuses = phases()}) {
        // The flag is set before the `pid` is looked at, so an `init` without one uses up the
        // single run: nothing starts, and later calls only print.
        offer_own_init([this](auto& ids) {
            initialized = true;
            if (ids.pid) start(ids);
        });

        offer(load_interstitial, [this] { answer_load(ad_type::interstitial); });
        offer(show_interstitial, [this] { show(ad_type::interstitial); });

        offer(load_rewarded_video, [this] { answer_load(ad_type::rewardedVideo); });
        offer(show_rewarded_video, [this] { show(ad_type::rewardedVideo); });
        offer_readiness(Entry::silent, [this] { return is_loaded(ad_type::rewardedVideo); });

        // A banner load also shows the banner if one is cached, and is reported as a show, not as
        // a preload. The nested `show_banner` is the full operation, so it prints its own name and
        // asks the plugin again before showing. Without a plugin no event is sent at all.
        offer(load_banner, [this](auto& hook) {
            if (!plugin_) return;
            const bool loaded = plugin_.isLoaded_with("banner", banner_options(hook));
            loaded ? show_banner(hook) : debug_("banner not available - load");
            send(ad_type::banner, {.action = Action::show, .success = loaded});
        });
        // This asks by type alone, whereas the load above asks with the alignment options as well.
        offer(show_banner, [this](auto& hook) {
            is_loaded(ad_type::banner) ? plugin_.show_with("banner", banner_options(hook))
                                       : debug_("banner not available - show");
        });
        offer(hide_banner, [this] { plugin_.hide("banner"); });
    }

private:
    // Needs a `pid`, which the `init` body has checked before calling; it is dereferenced below
    // without another test.
    void start(const InitParams& ids) {
        log("init");
        plugins::Texts types;
        if (ids.types.contains(UnitType::banner)) types.emplace_back(ad_type::banner);
        if (ids.types.contains(UnitType::interstitial)) types.emplace_back(ad_type::interstitial);
        if (ids.types.contains(UnitType::rewarded_video)) types.emplace_back(ad_type::rewardedVideo);
        print_list(types, "supported ad types:");

        plugins::Options options{{"appKey", plugins::Secret{*ids.pid}},
                                 {"testMode", settings_.ads_test_mode},
                                 {"autoCacheAds", true}};
        // With no type asked for, the option is left out altogether instead of being passed as an
        // empty list.
        if (!types.empty()) options["supportedAdTypes"] = types;
        // The callback holds `this`, so the adapter has to live for as long as the plugin may
        // report phases.
        plugin_.init([this](const plugins::PhaseEvent& event) { on_adsRequest(event); }, options);
    }

    // Dumps the phase between two rules and hands it to the frame. The response travels as the
    // event's `info`, which is forwarded only if the matching outcome passes it, and the data
    // travels beside it, to be forwarded only when playback has ended.
    void on_adsRequest(const plugins::PhaseEvent& event) {
        engine::Json record{{"type", event.type}, {"phase", event.phase}};
        if (event.response) record["response"] = *event.response;
        if (event.data) record["data"] = *event.data;
        // The parentheses matter: they give 38 dashes, where braces would make a string of the two
        // characters with codes 38 and '-'.
        const std::string rule(38, '-');
        debug_("{}", rule);
        debug_.print_r(record, "APPODEAL ADS EVENT:");
        debug_("{}", rule);

        translate({.type = event.type, .status = event.phase, .info = event.response}, event.data);
    }

    bool is_loaded(std::string_view type) const { return plugin_.isLoaded(Text(type)); }

    // Reports the cache as it is now. An ad that is not there yet counts as a failed preload, and
    // its later "loaded" phase does not correct that, since it is not sent on as an ad event.
    // Without a plugin the load gets no answer.
    void answer_load(std::string_view type) const {
        if (plugin_) send(type, {.action = Action::preload, .success = is_loaded(type)});
    }

    void show(std::string_view type) const {
        is_loaded(type) ? plugin_.show(Text(type)) : debug_("{} not available", type);
    }

    // A hook without `yAlign` gives "top".
    static plugins::Options banner_options(const Hook& hook) { return {{"yAlign", banner_alignment(hook)}}; }

    void fill(NetworkPanel& panel) override {
        panel.params.init_params = {.pid = settings_.appodeal_test_app_key};
        panel.init_button();
        panel.button("Load banner", load_banner, {});
        panel.button("Show banner", show_banner, {});
        panel.button("Hide banner", hide_banner, {});
        panel.query("Banner ready", [this] { return is_loaded(ad_type::banner); });
        panel.interstitial_buttons();
        panel.query("Interstitial ready", [this] { return is_loaded(ad_type::interstitial); });
        panel.lower_case_rewarded_buttons();
    }

    // Wanted on every target, whatever the settings say.
    const plugins::Appodeal plugin_{services_.plugins.ad_network(plugins::Appodeal::name)};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_appodeal(const NetworkServices& services) {
    return std::make_unique<Appodeal>(services);
}

}  // namespace ads
