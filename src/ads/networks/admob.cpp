/*
 * Serves AdMob ads through one of two routes, the plugin or the native bridge, chosen once when
 * the adapter is made. Many handlers simply address both in turn and rely on the absent one to do
 * nothing. The plugin says at once whether a video is ready, but the bridge answers later through
 * a callback, so its last answer is kept in rewarded_video_preloaded. That answer is cleared by a
 * new load and asked for again when the app resumes.
 */
#include "plugins/ad_networks/admob.hpp"

#include <cmath>

#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/bridge_route.hpp"
#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"
#include "shell/ui/layout.hpp"

namespace ads {
namespace {

// The standard table is extended by the native ad events, so that these lead to outcomes as well.
StatusTable statuses() {
    return standard_statuses()
        .with({ad_type::native_ad, "loaded", outcome::fill})
        .with({ad_type::native_ad, "noads", outcome::no_fill_with_info})
        .with({ad_type::native_ad, "opened", outcome::displayed})
        .with({ad_type::native_ad, "closed", outcome::closed});
}

/// Interstitials, rewarded videos, banners and native ads, named by `pid`. A build without the plugin goes
/// through the native bridge: of `plugin_` and `bridge_` at most one is there, and calls to the other
/// do nothing.
class Admob final : public NetworkAdapter {
public:
    explicit Admob(const NetworkServices& services)
        : NetworkAdapter(services, {"admob", "AdmobEvent", "ADMOB ADS EVENT:", statuses()}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init([this](auto& ids) {
            // Only this call depends on `sid`; the test devices, the test mode and the sticker are
            // set up in any case. The bridge has no start here, as it is told its mode anew with
            // each load.
            if (ids.sid) plugin_.init(ids.sid, utils_.gdpr_consent, utils_.gdpr_request, mediation_);
            plugin_.set_test_devices(test_devices_);
            plugin_.set_test_mode(settings_.ads_test_mode);
            sticker_.start(debug_);
        });
        offer_interstitials();
        offer_rewarded_videos();
        offer_banners();
        offer_native_ads();
        offer_system_events([this](auto type) { follow_app(type); });
    }

private:
    // Where a button goes. Without a group it is put on the stage.
    struct Place {
        engine::Point at;
        engine::Group* group = nullptr;
    };

    void offer_interstitials() {
        offer(load_interstitial, {.only_if = has_pid}, [this](auto& hook) {
            plugin_.load_interstitial(hook.pid);
            bridge_.load_interstitial(hook.pid, mode(), child(), dff());
        });
        offer(show_interstitial, [this] {
            // The plugin can be asked and told to show in one go. The bridge replies through the
            // callback, so its ad may be shown only from there; if nothing is loaded, neither
            // route shows anything.
            if (plugin_.is_interstitial_loaded()) plugin_.show_interstitial();
            bridge_.isLoaded({}, {}, {}, {}, [this](bool loaded) {
                debug_("is loaded: {}", loaded);
                if (loaded) bridge_.show_interstitial();
            });
        });
    }

    void offer_rewarded_videos() {
        offer(load_rewarded_video, {.only_if = has_pid}, [this](auto& hook) {
            plugin_.load_video(hook.pid);
            // Clears the answer for the previous video before the new load, or the old one would
            // pass for the new. The condition leaves the flag alone when there is no bridge
            // command to do the loading.
            if (bridge_.load_video) rewarded_video_preloaded = false;
            bridge_.load_video(hook.pid, mode(), child(), dff());
        });
        offer(show_rewarded_video, [this](auto& hook) {
            // The claim comes before both routes, so a refused one shows nothing on either.
            if (!claim_rewarded_video(hook)) return;
            plugin_.show_video();
            bridge_.show_video();
        });
        // The plugin is asked afresh each time, whereas for the bridge this is only its last known
        // answer. The asynchronous check below brings that up to date.
        offer_readiness(Entry::announced,
                        [this] { return plugin_ ? plugin_.is_video_loaded() : rewarded_video_preloaded; });
        offer(is_rewarded_video_ready_check_async, [this] {
            // With the plugin the flag is right as soon as this returns; with the bridge it has to
            // wait for the callback.
            if (plugin_) rewarded_video_preloaded = plugin_.is_video_loaded();
            bridge_.isVideoLoaded({}, {}, {}, {}, [this](bool loaded) { hear_video_readiness(loaded); });
        });
    }

    void offer_banners() {
        offer(load_banner, {.only_if = has_pid}, [this](auto& hook) {
            load_banner_by_plugin(hook);
            load_banner_by_bridge(hook);
        });
        offer(show_banner, [this] { plugin_ ? plugin_.show_banner() : bridge_.show_banner(); });
        offer(hide_banner, [this] { plugin_ ? plugin_.hide_banner() : bridge_.hide_banner(); });
        // Only the plugin can destroy a banner. On the bridge route this does nothing.
        offer(destroy_banner, [this] {
            if (plugin_) call_or_print(plugin_.destroy_banner, "admob.destroy_banner not implemented");
        });
    }

    void load_banner_by_plugin(const Hook& hook) const {
        const BannerShape banner(hook, settings_);
        // A width in the request goes first; otherwise the banner is as wide as the visible part
        // of the layout.
        const double width = hook.banner_width.value_or(shell::Layout(services_.context).visible().width());
        plugin_.load_banner(hook.pid, settings_.ads_test_mode, settings_.child_directed, settings_.dff,
                            banner.alignment, settings_.orientation, banner.size, width, banner.height,
                            top_offset());
    }

    void load_banner_by_bridge(const Hook& hook) const {
        if (is_itunes()) {
            // On iOS the bridge gets a smart banner, whose size word follows the orientation;
            // anything but "landscape" counts as portrait. The alignment of the request is used
            // only on the other branch.
            const char* const size = settings_.orientation == "landscape" ? "smart_l" : "smart_p";
            bridge_.load_smart_banner(hook.pid, mode(), child("no"), size, 0, 0);
        } else {
            bridge_.load_banner(hook.pid, mode(), child("no"), dff(), {}, banner_alignment(hook));
        }
    }

    /// In pixels.
    double top_offset() const {
        constexpr float rounding_error =
            0.001F;  // The inset was whole pixels before it became content units.
        const engine::Screen& screen = services_.context.engine.screen();
        // Multiplying by the scale gives pixels again, but possibly a hair too many. A product of
        // 132.00002 would be rounded up to 133; less the tolerance it gives 132, while a real
        // fraction such as 132.4 still gives 133.
        const float pixels = screen.safe_insets.top * screen.pixel_scale;
        return is_itunes() || pixels <= 0 ? 0 : std::ceil(pixels - rounding_error);
    }

    void offer_native_ads() {
        // Native ads go through the plugin alone; there is no call to the bridge here or in the
        // handler that shows them.
        offer(load_native_ad, {.only_if = has_pid}, [this](auto& hook) {
            call_or_print(plugin_.load_native_ad, "load_native_ad: no native ads implementation", hook.pid,
                          settings_.ads_test_mode, settings_.child_directed, settings_.dff,
                          banner_alignment(hook), settings_.orientation);
        });
        offer(show_native_ad, [this] {
            call_or_print(plugin_.show_native_ad, "show_native_ad: no native ads implementation");
        });
    }

    void follow_app(engine::SystemEvent::Type type) {
        using enum engine::SystemEvent::Type;
        if (type == applicationExit) destroy_admob();
        if (type == applicationSuspend) pause_admob(true);
        if (type == applicationResume) {
            pause_admob(false);
            // The stored answer may date from before the pause, so it is asked for again. The
            // check needs nothing from its request, hence the empty one.
            is_rewarded_video_ready_check_async({});
        }
    }

    void pause_admob(bool paused) const {
        debug_("pause_admob {}", paused);
        // Pausing and resuming concern only the bridge, and not on iOS. The plugin is told nothing
        // here.
        if (!is_itunes()) paused ? bridge_.on_pause() : bridge_.on_resume();
    }

    void destroy_admob() const {
        debug_("destroy_admob");
        bridge_.on_destroy();
    }

    // Returns null outside debug mode unless `force` is set, so a caller that does not force it
    // must test the result.
    engine::PushButton* generate_ad_inspector_button(const Place& place, bool force = false) {
        if (!settings_.debug && !force) return nullptr;
        engine::Group& group = place.group != nullptr ? *place.group : services_.context.engine.stage();
        return &group.add_at<engine::PushButton>(place.at, "Ad Inspector", [this] {
            call_or_print(plugin_.open_ad_inspector, "ad inspector not available");
        });
    }

    void fill(NetworkPanel& panel) override {
        panel.init_button();
        add_banner_buttons(panel);
        panel.interstitial_buttons();
        panel.query("Interstitial ready", plugin_.is_interstitial_loaded);
        panel.rewarded_buttons();
        panel.test_device_buttons(plugin_, test_devices_);
        // Forcing the button makes it exist without debug mode too, which is what allows the
        // pointer to be followed untested.
        panel.place(*generate_ad_inspector_button({.group = &panel}, true));
    }

    void add_banner_buttons(NetworkPanel& panel) {
        // A copy, so that changing the alignment leaves the panel's own parameters as they were.
        // The buttons for hiding and destroying further down get it with the last value, "bottom".
        Hook banner = panel.params.banner_params;
        banner.yAlign = "top";
        panel.button("Show banner top", load_banner, banner);
        banner.yAlign = "bottom";
        panel.button("Show banner bot", load_banner, banner);

        // Takes the present banner down before asking for one of another size. On the bridge route
        // the first step has no effect and only the load remains.
        const auto replace_banner = [this](const Hook& hook) {
            destroy_banner(hook);
            load_banner(hook);
        };
        for (const std::string size : {"BANNER", "LARGE_BANNER", "MEDIUM_RECTANGLE", "FULL_BANNER",
                                       "LEADERBOARD", "SMART_BANNER", "CUSTOM", "FLUID", "CALCULATED"}) {
            // CUSTOM is the one size here that comes with measures, 300 by 40; the others are
            // known by their name alone.
            const engine::Size measures = size == "CUSTOM" ? engine::Size{300, 40} : engine::Size{};
            panel.button("Show banner (" + size + ")", replace_banner,
                         resized(panel.params.banner_params, size, measures));
        }

        panel.button("Hide banner", hide_banner, banner);
        panel.button("Destroy banner", destroy_banner, banner);
        panel.button("Banner info", [this] {
            // The function is tested before the call, because it is missing without the plugin.
            // The text goes out as an event and is not returned to the button.
            const std::string info =
                plugin_.get_banner_info ? plugin_.get_banner_info() : "library not available";
            services_.context.engine.events.send(info_event{.info = info});
        });
        panel.sticker_toggle(sticker_);
    }

    bool is_itunes() const { return settings_.targetPlatform == shell::Target::itunes; }

    // The bridge takes its switches as words.
    const char* mode() const { return settings_.ads_test_mode ? "test" : "production"; }
    // `otherwise` is the word for an ad that is not directed at children: the banner calls pass
    // "no", while those for interstitials and videos leave it empty.
    const char* child(const char* otherwise = "") const {
        return settings_.child_directed ? "child_directed" : otherwise;
    }
    const char* dff() const { return settings_.dff ? "dff" : ""; }

    // Members are initialised in the order of their declaration, and this group depends on it: the
    // mediation flag picks the plugin to load, the plugin decides whether the bridge gets a route,
    // and the sticker takes the plugin. Moving one of them up would make it read a member that is
    // not yet set.
    const bool mediation_ = settings_.targetPlatform == shell::Target::play && settings_.admob_mediation;
    const plugins::Admob plugin_{
        load_plugin(mediation_ ? plugins::Admob::mediation_name : plugins::Admob::name)};
    BridgeRoute route_{services_, debug_, &plugins::NativeBridge::Admob};
    // A loaded plugin leaves the commands without a route, and this is what keeps an ad from being
    // requested twice by handlers that call both.
    const plugins::AdmobCommands bridge_{plugin_ ? nullptr : &route_};
    // Read once when the adapter is made; with no devices given the list is empty, and it serves
    // both the start and the panel.
    const plugins::Texts test_devices_ = utils_.get_test_devices().value_or(plugins::Texts{});
    BannerSticker sticker_{plugin_, settings_};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_admob(const NetworkServices& services) {
    return std::make_unique<Admob>(services);
}

}  // namespace ads
