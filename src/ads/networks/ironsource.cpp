/*
 * Connects the ironSource plugin to the common ad hooks, with `sid` naming the ad. Flags worked
 * out from the settings at construction choose the mode, and init, the banner hooks and the panel
 * all follow them. The first init with a `pid` and a plugin runs `start`, which sends the options,
 * starts the impression log, initialises the plugin and then begins to listen. `start` and `fill`
 * both get the test suite button from `load_test_suite`, which remembers the current one.
 */
#include "plugins/ad_networks/ironsource.hpp"

#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/impression_log.hpp"
#include "ads/networks/makers.hpp"
#include "shell/ui/layout.hpp"

namespace ads {
namespace {

StatusTable statuses() {
    return standard_statuses()
        .renamed(ad_type::rewardedVideo, "show_video_started", "opened")
        .with({ad_type::rewardedVideo, "closed", outcome::closed, "rewarded_closed"});
}

/// Interstitials, rewarded videos and banners, named by `sid`. In mediation mode it fills them from many
/// networks; otherwise from its own demand, and without banners.
class Ironsource final : public NetworkAdapter {
public:
    explicit Ironsource(const NetworkServices& services)
        : NetworkAdapter(services, {"ironsource", "IronsourceEvent", "IRONSOURCE ADS EVENT:", statuses()}) {
        plugin_.SetDebugMode(settings_.debug, false);
        init = [this](auto& ids) {
            debug_("init (demandOnly_mode = {}, mediation = {})", demand_only_, mediation_);
            // `start` sets the flag, so an init without a `pid` or a plugin leaves it unset and a
            // later call can still start the network. Once it is set, further calls only log the
            // modes.
            if (initialized) return;
            log("init");
            if (ids.pid && plugin_) start({*ids.pid});
        };

        offer(load_interstitial, [this](auto& hook) { plugin_.load_interstitial(hook.sid); });
        offer(show_interstitial, [this](auto& hook) {
            if (plugin_.is_interstitial_loaded(hook.sid)) plugin_.show_interstitial(hook.sid);
        });

        offer(load_rewarded_video, [this](auto& hook) { plugin_.load_video(hook.sid); });
        offer(show_rewarded_video, [this](auto& hook) {
            // The plugin is tested before the claim, so a video that no plugin could show is not
            // claimed.
            if (plugin_ && claim_rewarded_video(hook)) plugin_.show_video(hook.sid);
        });
        offer_readiness(Entry::announced, [this](auto& hook) { return plugin_.is_video_loaded(hook.sid); });

        offer_banners();
        offer_system_events();
    }

private:
    // The options and the impression log come before `plugin_.init`, so that they are in place
    // when the network starts.
    void start(const plugins::Secret& app_key) {
        initialized = true;
        set_option("rv_manual_mode", plugin_.set_rv_manual_mode, settings_.ironsource_rv_manual_mode);
        set_option("level_play_listeners", plugin_.set_level_play_listeners,
                   settings_.ironsource_level_play_listeners);
        // `banners_on_` is a plain bool, so the optional is filled even for false, and the plugin
        // is told about banners being off as well as on.
        set_option("banners_enabled", plugin_.set_banners_enabled, banners_on_);
        impressions_.start(plugin_);
        load_test_suite();

        plugin_.init(app_key, utils_.gdpr_consent, utils_.gdpr_request, mediation_, true, demand_only_,
                     settings_.ironsource_disable_dff);
        sticker_.start(debug_);
        listen();
        if (settings_.debug && mediation_) plugin_.check_integration();
    }

    // Skips an option that the plugin has no function for or that has no value. `!value` tests
    // whether the optional is empty, not what it holds: an explicit false is still sent.
    void set_option(std::string_view name, const auto& call, std::optional<bool> value) const {
        if (!call || !value) return;
        debug_("Set ironsource {} to: {}", name, *value);
        call(*value);
    }

    void offer_banners() {
        // The hooks still get a handler when banners are off, so a call to one leaves a line in
        // the log. The chain assigns from right to left, starting with `destroy_banner`.
        if (!banners_on_) {
            load_banner = show_banner = hide_banner =
                destroy_banner = [this](auto&) { debug_("banners disabled"); };
            return;
        }
        offer(load_banner, {.only_if = has_sid}, [this](auto& hook) {
            const BannerShape banner(hook, settings_);
            plugin_.load_banner(hook.sid, banner.alignment, banner.size, banner.width, banner.height);
        });
        offer(show_banner, plugin_.show_banner);
        offer(hide_banner, plugin_.hide_banner);
        offer(destroy_banner, plugin_.destroy_banner);
    }

    // Returns the button, or null when the test suite is not allowed. `force` stands in for debug
    // mode only: with debug off and `force` true the button still needs `ironsource_test_suite`,
    // and without that setting the result is null in any mode.
    engine::PushButton* load_test_suite(bool force = false) {
        static constexpr std::string_view unavailable = "test suite not available";
        if (!(settings_.debug || force) || !settings_.ironsource_test_suite) return nullptr;
        call_or_print(plugin_.enable_test_suite, unavailable, true);
        // Reuses the remembered button, so repeated calls add no second one. The enabling call
        // above runs each time all the same.
        if (test_suite_button_) return test_suite_button_.get();

        auto& button = services_.context.engine.stage().add<engine::PushButton>(
            "IS Test Suite", [this] { call_or_print(plugin_.launch_test_suite, unavailable); });
        const shell::Layout layout(services_.context);
        // Puts the button in the middle of the bottom edge, raised by half its height: a visible
        // bottom of 600 and a height of 40 give y = 580.
        button.set_position(
            {layout.centre().x, layout.visible().bottom - engine::PushButtonStyle{}.size.height / 2});
        test_suite_button_ = button;
        return &button;
    }

    void fill(NetworkPanel& panel) override {
        panel.init_button();
        panel.interstitial_buttons();
        panel.interstitial_report("Interstitial Ready", interstitial_query(panel.params.interstitial_params));
        panel.rewarded_load_and_show();
        panel.rewarded_report("Rewarded Ready", panel.params.rewarded_video_params);
        panel.button("Check integration", plugin_.check_integration);

        test_suite_button_ = {};  // The panel gets one of its own.
        // With the reference cleared, the reuse check fails and a new button is made. `force`
        // allows this outside debug mode; null means the setting is off, and nothing is placed.
        if (auto* const button = load_test_suite(true)) panel.place(*button);

        // Instances need mediation off and banners need it on, so a panel never shows both.
        if (demand_only_) add_instances(panel);
        if (!banners_on_) return;
        panel.banner_position_toggle();
        panel.banner_size_buttons({400, 40});
        panel.banner_visibility_buttons();
        panel.sticker_toggle(sticker_);
    }

    void add_instances(NetworkPanel& panel) {
        for (const auto& [name, interstitial, rewarded] : panel.params.instances) {
            panel.button("Int Load: " + name, load_interstitial, interstitial);
            panel.button("Int Show: " + name, show_interstitial, interstitial);
            panel.interstitial_report("Int Ready: " + name, interstitial_query(interstitial));
            panel.button("RV Load: " + name, load_rewarded_video, rewarded);
            panel.button("RV Show: " + name, show_rewarded_video, rewarded);
            panel.rewarded_report("RV Ready: " + name, rewarded);
        }
    }

    NetworkPanel::Query interstitial_query(const Hook& hook) const {
        return std::bind_front(plugin_.is_interstitial_loaded, hook.sid);
    }

    const plugins::Ironsource plugin_{load_plugin(plugins::Ironsource::name)};
    // Has to stay declared before the two flags below, because members are initialised in order of
    // declaration and both read it.
    const bool mediation_ = settings_.ironsource_mediation;
    // A missing setting counts as true: without mediation the mode is demand only unless the
    // setting says false. With mediation on, the setting has no effect.
    const bool demand_only_ = !mediation_ && settings_.ironsource_demandOnly.value_or(true);
    const bool banners_on_ = mediation_ && !settings_.banners_disabled;
    BannerSticker sticker_{plugin_, settings_};
    ImpressionLog impressions_{services_, debug_};
    engine::Ref<engine::PushButton> test_suite_button_;
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_ironsource(const NetworkServices& services) {
    return std::make_unique<Ironsource>(services);
}

}  // namespace ads
