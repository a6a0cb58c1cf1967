/*
 * Joins the parts of the advertising core behind one object that also serves as the app's
 * Placements. Most calls are short forwards to the part that owns the matter, while a few first
 * ask whether simulated ads have taken over. The parts are built from one another and from the
 * shared state_, data_ and serving_, so the order of the members matters. Starting goes from
 * lifecycle_ through start() and init_library() to planner_, and gate_ comes back through
 * preload() whenever an ad type is due.
 */
#pragma once

#include "ads/core/debug_params.hpp"
#include "ads/core/house_banner.hpp"
#include "ads/core/interstitials.hpp"
#include "ads/core/lifecycle.hpp"
#include "ads/core/native_setup.hpp"
#include "ads/core/planner.hpp"
#include "ads/core/rewarded_videos.hpp"
#include "ads/core/settings_source.hpp"
#include "ads/core/test_events.hpp"
#include "ads/placements.hpp"
#include "ads/simulated/simulated_ads.hpp"

namespace ads {

/// The advertising core, `lib_ads`: it makes the parts, connects them, and hands each request to the one
/// that serves it. It starts by itself, a second after it is made.
class AdsCore final : public Placements {
public:
    // The references must outlive the core: the callback that finds providers, for one, keeps
    // using the libraries long after construction.
    struct Services {
        plugins::Plugins& plugins;
        shell::Session& session;
        shell::Analytics& analytics;
        shell::BackKey& back_key;
        AdsUtils& utils;
        ProviderLibraries& libraries;
        std::function<bool()> can_display_ads;  ///< The user's consent.
    };

    AdsCore(shell::Context context, const Services& services);
    // Callbacks held by the parts capture this, so a copy would go on acting on the first object.
    AdsCore(const AdsCore&) = delete;
    AdsCore& operator=(const AdsCore&) = delete;

    // Starting.
    void init() { lifecycle_.init(); }
    void autoinit(bool on, engine::Milliseconds delay = Lifecycle::autoinit_delay) {
        lifecycle_.autoinit(on, delay);
    }
    void restart_ads() { lifecycle_.restart_ads(); }
    void refresh_tandrel_settings() { state_.refresh_tandrel_settings(context_.settings); }
    void on_settings_updated();
    bool is_eu() const { return state_.is_eu; }
    // Once simulated ads are loaded every type counts as enabled, and the gate is not asked.
    bool ad_unit_enabled(AdType type) const { return simulated_.loaded() || gate_.ad_unit_enabled(type); }
    void set_preload_timer(AdType type, std::optional<Seconds> delay = {}) {
        gate_.set_preload_timer(type, delay);
    }

    // Interstitials.
    bool check_will_show_interstitial(std::string_view hook_name) override {
        return check_will_show_interstitial(hook_name, /*force=*/false);
    }
    // The interface has no force parameter, so a caller that holds a Placements always gets the
    // unforced check.
    bool check_will_show_interstitial(std::string_view hook_name, bool force) {
        return interstitials_.check_will_show_interstitial(hook_name, force);
    }
    bool show_interstitial(std::string_view hook_name) override { return show_interstitial(hook_name, {}); }
    // The options exist just on this overload; a call through Placements uses the defaults.
    bool show_interstitial(std::string_view hook_name, ShowOptions options) {
        return interstitials_.show_interstitial(hook_name, options);
    }
    bool is_interstitial_available() const { return interstitials_.is_interstitial_available(); }
    bool change_scene(std::string_view hook_name) { return interstitials_.change_scene(hook_name); }
    void preload_interstitial() { waterfall_.preload_interstitial(); }
    bool get_xp_counted_mode() const { return waterfall_.xp_counted_mode; }
    void set_xp_counted_mode(bool on) { waterfall_.xp_counted_mode = on; }
    Seconds get_min_time_between_ads() const { return state_.timings.MIN_TIME_BETWEEN_ADS; }
    // The setter takes a bare number of seconds, while the getter returns a typed duration.
    void set_min_time_between_ads(Seconds time) { state_.timings.set_min_time_between_ads(time.count()); }

    // Rewarded videos.
    void preload_video() { videos_.preload_video(); }
    void show_video(RewardedVideos::HookName hook_name = {});
    VideoReadiness is_video_ready(RewardedVideos::HookName hook_name = {}, Intent intent = Intent::show);
    // Differs from is_video_ready() in the intent alone, which tells the videos that nothing is
    // about to be shown.
    VideoReadiness check_is_video_ready(RewardedVideos::HookName hook_name = {}) {
        return is_video_ready(hook_name, Intent::check_only);
    }

    // Banners.
    bool show_banner(Step step = Step::stay) { return banners_.show_banner(step); }
    void hide_banner(Hiding hiding = Hiding::keep) { banners_.hide_banner(hiding); }
    /// Lifts `keep_banner_hidden` even where banners are off, and shows one where they are on.
    void restore_banner();
    // False hides with the default Hiding::keep, so the banner is not destroyed.
    void show_admob_banner(bool on);
    bool keep_banner_hidden() const { return banners_.keep_banner_hidden; }
    // Sets the flag and no more: a banner already on screen is not hidden by this call, nor is one
    // shown when the flag is cleared.
    void set_keep_banner_hidden(bool hidden) { banners_.keep_banner_hidden = hidden; }

    // Panels.
    void preload_panel(Step step = Step::stay) { panels_.preload_panel(step); }
    /// With `hide` it only keeps panels from showing.
    bool show_panel(bool hide = false);
    void hide_panel() { panels_.hide_panel(); }
    // With hide it does not take down a panel that is already open; hide_kidoz_panel() is the call
    // for that.
    bool load_kidoz_panel(bool hide = false) { return show_panel(hide); }
    void hide_kidoz_panel() { hide_panel(); }

    // Around every full-screen ad.
    bool fullscreen_adverisment_mode() const { return fullscreen_adverisment_type().has_value(); }
    // Empty means that no full-screen ad is recorded. The mode above is derived from this, so the
    // two cannot disagree.
    std::optional<AdType> fullscreen_adverisment_type() const {
        return screen_.fullscreen_adverisment_type();
    }
    void show_ad_loading_screen(bool on, bool force = false) { screen_.show_ad_loading_screen(on, force); }
    // The default, true, brings the game's sound back; pass false to silence it.
    void on_ios_ads_event(bool mode = true) const { audio_.on_ios_ads_event(mode); }
    void audio_fix(bool force = false) const { audio_.audio_fix(force); }
    bool get_ads_displayed_logging() const { return milestones_.enabled; }
    void set_ads_displayed_logging(bool on) { milestones_.enabled = on; }

    // The parts with switches and vetoes of their own, for an app that needs them.
    DataFile& data() { return data_; }
    Planner& planner() { return planner_; }
    Interstitials& interstitials() { return interstitials_; }
    RewardedVideos& videos() { return videos_; }
    Banners& banners() { return banners_; }

    // For developers.
    bool test_mode() const { return context_.settings.ads_test_mode; }
    /// Builds a column of buttons that drive the core by hand.
    engine::Group& test(engine::Point at = {});
    void set_debug_params(const DebugParams& params);
    TestEvents& test_events() { return test_events_; }
    SimulatedAds& simulated_ads() { return simulated_; }

private:
    // The panel built by test() works on the parts directly, beyond what the public methods offer.
    friend class DeveloperPanel;

    void start();
    void init_library();
    void preload(AdType type);
    void take_ads_down(Asker asker);

    // Members are built in the order of declaration, not in that of the constructor's list. Those
    // below take earlier ones as arguments, so moving a line can hand a part something not yet
    // built.
    shell::Context context_;
    // Needs both a debug build and the setting, and is fixed for the life of the core.
    bool simulated_mode_ = context_.settings.debug && context_.settings.force_simulated_ads;
    ProviderConfiguration configuration_ = configure_providers(context_.settings);
    CoreState state_{context_.settings};
    DataFile data_{context_.engine.files};
    NativeSetup native_;
    // Its callback reaches planner_, which is built much later, so a settings update must not be
    // reported during construction.
    SettingsSource source_;
    SimulatedAds simulated_;
    Providers providers_;
    ServingGate gate_;
    // Bundles what the serving parts have in common, so it has to follow state_, providers_ and
    // gate_ and come before the banners, panels, interstitials and videos.
    Serving serving_{context_, state_, providers_, gate_};

    AdAudio audio_;
    Milestones milestones_;
    ShowRule rule_;
    Banners banners_;
    HouseBanner house_banner_;
    Panels panels_{serving_};
    // Interstitials and videos share this one, and with it the record of which full-screen ad is
    // up.
    FullScreen screen_{serving_, banners_, panels_, rule_};
    // Public preloads, the gate's preloads and interstitials_ all use this one waterfall, so they
    // share its house turns and its XP mode.
    InterstitialWaterfall waterfall_{serving_};
    Interstitials interstitials_{serving_, waterfall_, rule_, screen_, milestones_, audio_};
    RewardedVideos videos_{serving_, rule_, screen_, milestones_, audio_, data_};

    TestEvents test_events_{context_, state_};
    Planner planner_;
    // Declared last and so destroyed first: its callbacks start the core and take ads down, which
    // needs the other parts alive.
    Lifecycle lifecycle_;
};

}  // namespace ads
