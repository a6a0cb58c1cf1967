/*
 * Walks the video road map until a provider is asked to load, then lets the app check, show and
 * hear the end of that video. Preloading goes through `rerun_` into `step`, and the provider's
 * answer returns as a `video_event` that either closes the pass or asks for another preload.
 * Showing relies on the hook that the walk left current and filled. `rewarded_video_success_`
 * links the playback and close events, so that a close after a successful playback reports nothing
 * more.
 */
#include "ads/core/rewarded_videos.hpp"

namespace ads {
namespace {

constexpr Seconds reload_delay = 1s;

}  // namespace

// `events_` is the last member declared, so listening begins only after the road map, walk and
// rerun that its handler uses have been built.
RewardedVideos::RewardedVideos(Serving serving, ShowRule& rule, FullScreen& screen, Milestones& milestones,
                               const AdAudio& audio, DataFile& data)
    : serving_(serving),
      rule_(rule),
      screen_(screen),
      milestones_(milestones),
      audio_(audio),
      views_(serving.context, data),
      events_(
          serving.listen<video_event>(AdType::video, [this](const auto& event) { on_video_event(event); })) {}

// Shows only the current hook, and only if its last answer was a fill and its library's `init` has
// been called. Every refusal here is silent to the app, which learns the reason from
// `is_video_ready`.
void RewardedVideos::show_video(HookName hook_name) {
    if (serving_.state.rewarded_videos_disabled) {
        debug_("show_video - rewarded videos disabled");
        return;
    }
    if (!serving_.can_walk(AdType::video)) return;

    const Hook* const hook = road_map_.loaded();
    const ProviderLibrary* const library = hook != nullptr ? serving_.providers.started(hook->p) : nullptr;
    if (library == nullptr || !library->show_rewarded_video) return;

    screen_.make_room();
    if (hook_name) views_.record(*hook_name);
    last_video_hookname = hook_name.value_or("no_hookname_provided");
    last_video_shown_time = engine_.clock.uptime();
    screen_.show(AdType::video, library->show_rewarded_video);
}

// Readiness is the absence of a refusal. With `show_rewarded` off the video is still ready, and
// only the reason text differs.
VideoReadiness RewardedVideos::is_video_ready(HookName hook_name, Intent intent) {
    if (auto reason = refusal(hook_name, intent)) return {false, std::move(*reason)};
    return {true, serving_.state.show_rewarded ? "unknown" : "videos_disabled"};
}

// Tries one position of the road map. Run it through `rerun_`, which turns repeated tries into a
// loop.
void RewardedVideos::step() {
    if (serving_.state.rewarded_videos_disabled) {
        debug_("preload_video - rewarded videos disabled");
        return;
    }
    if (!serving_.can_walk(AdType::video)) return;
    if (check_allow_video_ads && !check_allow_video_ads()) {
        debug_("check_allow_video_ads(): video ads not allowed");
        return;
    }

    const Hook* const hook = walk_.enter(road_map_.next_position());
    if (hook == nullptr) {
        walk_.end_cycle();
    } else if (walk_.judge(*hook, /*same_provider_rule=*/true) == Waterfall::Verdict::eligible) {
        walk_.load(*hook);
    } else {
        // This call only raises the count of `rerun_` from 1 to 2 and returns. Once this step
        // ends, the count drops to 1 and the loop runs the next step.
        rerun_();
    }
}

// The checks go from general to specific, and each relies on those before it: the hook must exist
// before its provider is looked up, and the library before its functions are tested. The cap for
// the hook name comes last, so an unfilled video answers "no_fill" even where the cap would refuse
// it too.
std::optional<std::string> RewardedVideos::refusal(HookName hook_name, Intent intent) {
    if (serving_.state.rewarded_videos_disabled) return "rewarded_videos_disabled";
    if (!serving_.gate.can_serve(AdType::video)) return "not_initialized";
    if (!road_map_.exists()) return "bad_video_roadmap";

    const Hook* const hook = road_map_.current();
    if (hook == nullptr) return fmt::format("bad_hook_settings_{}", road_map_.counter());
    const ProviderLibrary* const library = serving_.providers.started(hook->p);
    if (library == nullptr) return "bad_provider";
    if (hook->ty != UnitType::rewarded_video) return "bad_type";
    if (!library->is_rewarded_video_ready) return "missing_check_function";

    if (!library->is_rewarded_video_ready(*hook)) {
        if (intent == Intent::show) ask_for_video();
        return "no_fill";
    }
    if (!hook_name) return std::nullopt;
    return std::optional<std::string>(views_.refusal(*hook, *hook_name));
}

// An app may poll readiness often, so a held timer blocks further requests. It still counts as
// held after firing, until `on_preload` clears it.
void RewardedVideos::ask_for_video() {
    if (!auto_load_video || serving_.gate.has_preload_timer(AdType::video)) {
        debug_("video preload timer already active");
        return;
    }
    debug_("is_video_ready - no video, preload new one");
    serving_.gate.set_preload_timer(AdType::video, reload_delay);
}

void RewardedVideos::on_video_event(const video_event& event) {
    switch (event.action) {
        case Action::preload: on_preload(event); break;
        case Action::displayed: on_displayed(event); break;
        case Action::playback_ended: on_playback_ended(event.success); break;
        case Action::closed: on_closed(); break;
        default: break;
    }
}

void RewardedVideos::on_preload(const AdEvent& event) {
    if (!walk_.take_answer(event)) return;
    engine_.events.send(rewarded_video_event{Action::preload, event.success});
    // Without a delay this only clears the timer, which lets `ask_for_video` set a new one.
    serving_.gate.set_preload_timer(AdType::video);

    if (event.success) {
        road_map_.end_pass();
    } else if (auto_load_video) {
        walk_.preload_soon();
    }
}

void RewardedVideos::on_displayed(const AdEvent& event) {
    rewarded_video_success_ = false;
    milestones_.log_ads_displayed(event);
    audio_.on_ios_ads_event(false);
}

// The success flag is set before `report_end` sends the event, and it stays set so that
// `on_closed` can tell that the reward was already reported.
void RewardedVideos::on_playback_ended(bool success) {
    leave_screen();
    rule_.was_tried_before = true;
    rewarded_video_success_ = success;
    report_end(success);
    audio_.on_ios_ads_event(true);
}

// A close with no successful playback before it counts as a failed view. The flag is then cleared
// for the next video.
void RewardedVideos::on_closed() {
    leave_screen();
    if (!rewarded_video_success_) report_end(false);
    rewarded_video_success_ = false;
    audio_.on_ios_ads_event(true);
}

// Moves the time from the start of the video to its end, so time spent watching does not count as
// time since the last video.
void RewardedVideos::leave_screen() {
    screen_.on_ad_ended();
    last_video_shown_time = engine_.clock.uptime();
}

void RewardedVideos::report_end(bool success) {
    engine_.events.send(rewarded_video_event{Action::playback_ended, success});
    if (auto_load_video) walk_.preload_soon();
    screen_.bring_banner_back();
}

}  // namespace ads
