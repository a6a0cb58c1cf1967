/*
 * Wires the parts of the advertising core together and runs its start. The lifecycle calls
 * start(), which prepares the audio and the native side; the ad quality step then calls back into
 * init_library(), which loads the saved data and settings. Settings in force reach the planner
 * through on_settings_updated(), either directly or by way of the settings source. From then on
 * the gate asks for preloads by ad type, and requests for videos go to the simulated ads once
 * those are loaded.
 */
#include "ads/core/ads_core.hpp"

#include <fmt/chrono.h>

#include "ads/core/developer_panel.hpp"

namespace ads {

// The callbacks capture this and name parts that are built later, such as planner_, so none may
// run before the constructor has finished.
AdsCore::AdsCore(shell::Context context, const Services& services)
    : context_(context),
      native_(context, services.plugins, services.session, services.utils),
      source_(context, services.session, data_, [this] { on_settings_updated(); }),
      simulated_(context, services.utils, services.back_key, services.libraries),
      providers_(context,
                 [this, &libraries = services.libraries](std::string_view key) {
                     // Chosen at each lookup: in simulated mode no real provider library is loaded
                     // through here.
                     return simulated_mode_ ? simulated_.get_lib_ads_simulated_plugin(key)
                                            : libraries.load(key);
                 }),
      gate_(context, state_,
            {.preload = [this](AdType type) { preload(type); }, .retry_start = [this] { init(); }}),
      audio_(context, services.session, configuration_),
      milestones_(context, services.analytics, data_),
      rule_(context, services.session, state_.timings, data_),
      banners_(serving_, services.session),
      house_banner_(serving_, banners_, data_, services.analytics),
      planner_(serving_, configuration_, services.utils, banners_),
      lifecycle_(serving_, simulated_mode_,
                 {.can_display_ads = services.can_display_ads,
                  .start = [this] { start(); },
                  .take_ads_down = [this](Asker asker) { take_ads_down(asker); }}) {}

void AdsCore::on_settings_updated() {
    // Without a document nothing is applied, and the planner keeps what it has.
    if (const auto& document = source_.settings()) planner_.apply(*document);
}

void AdsCore::show_video(RewardedVideos::HookName hook_name) {
    simulated_.loaded() ? simulated_.show(UnitType::rewarded_video) : videos_.show_video(hook_name);
}

VideoReadiness AdsCore::is_video_ready(RewardedVideos::HookName hook_name, Intent intent) {
    // Simulated ads answer for themselves; the hook name and the intent play no part then.
    if (simulated_.loaded()) return {simulated_.is_ready(UnitType::rewarded_video)};
    return videos_.is_video_ready(hook_name, intent);
}

void AdsCore::restore_banner() {
    // The flag is lifted first and stays lifted, whether or not a banner then shows.
    set_keep_banner_hidden(false);
    show_banner();
}

void AdsCore::show_admob_banner(bool on) {
    if (on) {
        show_banner();
    } else {
        hide_banner();
    }
}

bool AdsCore::show_panel(bool hide) {
    // Asking to hide sets the flag and returns false without trying to show anything. Passing
    // false does not clear the flag here.
    if (hide) panels_.keep_panel_hidden = true;
    return !hide && panels_.show_panel();
}

engine::Group& AdsCore::test(engine::Point at) {
    return context_.engine.stage().add_at<DeveloperPanel>(at, context_, *this);
}

void AdsCore::set_debug_params(const DebugParams& params) {
    if (!context_.settings.debug) return;

    // A value that was not given leaves its target alone; one that was is logged and then
    // assigned.
    const auto take = [debug = core_log(context_)](std::string_view key, const auto& given, auto& value) {
        if (!given) return;
        debug("[{}] => {}", key, *given);
        value = *given;
    };
    // These parameters are plain flags, so false means "not given": they can turn a switch on but
    // never back off.
    const auto if_set = [](bool flag) { return flag ? std::optional(true) : std::nullopt; };

    Timings& timings = state_.timings;
    take("download_settings_url", params.download_settings_url, source_.download_settings_url);
    take("get_remote_settings_disabled", if_set(params.get_remote_settings_disabled),
         source_.get_remote_settings_disabled);
    take("skip_simulator_check", if_set(params.skip_simulator_check), lifecycle_.skip_simulator_check);
    take("interstitial_preload_after_time", params.interstitial_preload_after_time,
         timings.PRELOAD_AFTER_TIME[AdType::interstitial]);
    take("video_preload_after_time", params.video_preload_after_time,
         timings.PRELOAD_AFTER_TIME[AdType::video]);
    take("min_time_between_ads", params.min_time_between_ads, timings.MIN_TIME_BETWEEN_ADS);
    take("change_scene_max_counter", params.change_scene_max_counter,
         interstitials_.change_scene_max_counter);
    take("interstitial_preload_delay", params.interstitial_preload_delay,
         timings.PRELOAD_DELAY[AdType::interstitial]);
    take("video_preload_delay", params.video_preload_delay, timings.PRELOAD_DELAY[AdType::video]);
}

void AdsCore::start() {
    audio_.audio_fix();
    native_.init_adid();
    // The rest of the start waits for this callback, so init_library() runs after the ADID step
    // has been called.
    native_.init_ad_quality([this] { init_library(); });
}

void AdsCore::init_library() {
    waterfall_.restart_house_turns();
    rule_.start_wait();
    lifecycle_.on_library_start();

    // The data file is read before the settings, since the settings source works with data_ too.
    data_.load_data_file();
    source_.load_settings();
    // Settings that are still good are applied at once. Otherwise a fetch is started, and the
    // source holds on_settings_updated() as its callback.
    source_.should_update_settings() ? source_.get_remote_settings() : on_settings_updated();
}

void AdsCore::preload(AdType type) {
    switch (type) {
        case AdType::interstitial: waterfall_.preload_interstitial(); break;
        case AdType::video: videos_.preload_video(); break;
        // A banner has no separate preload: it is asked to show at its present step, marked as a
        // request of the core's own.
        case AdType::banner: banners_.show_banner(Step::stay, Asker::internal); break;
        case AdType::panel: panels_.preload_panel(); break;
    }
}

// Banners are destroyed here, whereas hide_banner() keeps them by default. The asker is passed on
// so that the parts can tell who wanted it.
void AdsCore::take_ads_down(Asker asker) {
    banners_.hide_banner(Hiding::destroy, asker);
    panels_.hide_panel(asker);
}

}  // namespace ads
