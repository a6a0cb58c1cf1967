/*
 * Plays ads without a network, with timers in place of loading and engine events in place of
 * plugin callbacks. A preload is answered after its delay and sets the readiness of its type; a
 * show puts a `SimulatedAd` on the stage and uses that readiness up; the ad's end is reported by
 * `on_end`. While `loaded_` is set, an ended ad also starts the next preload, so the cycle keeps
 * itself going.
 */
#include "ads/simulated/simulated_ads.hpp"

#include <array>

#include "ads/ad_events.hpp"
#include "ads/simulated/simulated_ad.hpp"
#include "ads/simulated/simulated_library.hpp"

namespace ads {
namespace {

// Used for debug lines only; nothing is looked up by these names.
constexpr std::array taken_over{"is_video_ready", "ad_unit_enabled", "show_video"};

void send_as(UnitType type, const AdEvent& event, engine::Events& events) {
    // Skippable videos take the second branch and report as interstitials.
    type == UnitType::rewarded_video ? events.send(video_event{event})
                                     : events.send(interstitial_event{event});
}

}  // namespace

ProviderLibrary* SimulatedAds::get_lib_ads_simulated_plugin(std::string_view provider) {
    if (provider == house_provider) {
        debug_("keep library for provider: {0} (lib_ads.lib_ads_{0})", provider);
        return real_libraries_.load(provider);
    }
    debug_("load simulated ads library for provider: {}", provider);
    const std::string key(provider);
    // Deletes the earlier library of this key, so a pointer handed out for it before is no longer
    // valid.
    libraries_[key] = std::make_unique<SimulatedLibrary>(context_, *this, utils_, debug_, key);
    return libraries_[key].get();
}

void SimulatedAds::preload(UnitType type, bool success, const std::string& provider,
                           engine::Milliseconds delay) {
    // Copies the provider, since the caller's string may be gone after the delay. The timer is
    // detached and uses `this`, so this object must outlive it.
    context_.engine.timers.after(delay, [=, this] { answer_preload(type, success, provider); }).detach();
}

// Does not test readiness itself; the caller asks `is_ready` first if it matters.
void SimulatedAds::show(UnitType type, const std::string& provider) {
    context_.engine.stage().add<SimulatedAd>(context_, back_key_, type, provider,
                                             [this, type](bool success) { on_end(type, success); });
    send_as(type, {provider, Action::displayed}, context_.engine.events);
    ready_.erase(type);
}

bool SimulatedAds::load_simulated_ads(bool force, bool on) {
    // `force` lifts only the simulator rule below: without debug settings the answer is false even
    // when forced.
    if (!context_.settings.debug) {
        context_.engine.log.print("SIMULATED ADS NOT ALLOWED IN PRODUCTION MODE");
        return false;
    }
    if (!context_.engine.system.is_simulator() && !force) {
        debug_("SIMULATED ADS DISABLED");
        return false;
    }

    debug_("LOAD SIMULATED ADS: {}", on);
    if (on == loaded_) {
        debug_("simulated ads {}", on ? "already loaded" : "not loaded");
    } else {
        on ? take_over() : hand_back();
    }
    // True also when the state was already as asked.
    return true;
}

// A failed preload takes away an earlier readiness too. The set is updated before the events go
// out, so a listener that asks `is_ready` gets the new answer.
void SimulatedAds::answer_preload(UnitType type, bool success, const std::string& provider) {
    ready_.erase(type);
    if (success) ready_.insert(type);

    engine::Events& events = context_.engine.events;
    // A rewarded video is reported twice, once as this event and once as the `video_event` from
    // `send_as`.
    if (type == UnitType::rewarded_video)
        events.send(rewarded_video_event{Action::preload, success, provider});
    send_as(type, {provider, Action::preload, success}, events);
}

void SimulatedAds::on_end(UnitType type, bool success) {
    engine::Events& events = context_.engine.events;
    if (type != UnitType::rewarded_video) {
        events.send(interstitial_event{{.action = Action::closed}});
        // Without the takeover the closed event is the whole report. With it the game also gets
        // `interstitialClose`, and a plain interstitial is preloaded even if a skippable video was
        // shown.
        if (!loaded_) return;
        events.send(interstitialClose{});
        preload(UnitType::interstitial, true);
    } else if (loaded_) {
        events.send(rewarded_video_event{Action::playback_ended, success});
        preload(type, true);
    } else {
        events.send(video_event{{.action = Action::playback_ended, .success = success}});
    }
}

// Old readiness is dropped so that it cannot pass for a new answer. Only the rewarded video is
// preloaded, and its answer comes after the default 2 seconds.
void SimulatedAds::take_over() {
    ready_.erase(UnitType::rewarded_video);
    ready_.erase(UnitType::interstitial);
    for (const char* operation : taken_over) debug_("override lib_ads.{}()", operation);
    preload(UnitType::rewarded_video, true);
    loaded_ = true;
}

// Only the flag changes. `on_end` reads it when an ad ends, so one that is still on screen reports
// in the way used without the takeover.
void SimulatedAds::hand_back() {
    for (const char* operation : taken_over) debug_("restore lib_ads.{}()", operation);
    loaded_ = false;
}

}  // namespace ads
