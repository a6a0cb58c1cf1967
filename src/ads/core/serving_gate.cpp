/*
 * Decides whether an ad type may be served and runs the timers that open it. An empty
 * `can_serve_ads_` means locked, while a false entry means waiting for the first preload. `open`
 * makes an entry true and starts the preload.
 */
#include "ads/core/serving_gate.hpp"

namespace ads {

// Asking can have an effect: before initialization, with `auto_reinit_mode` on, it calls
// `retry_start` and still answers false for this call.
bool ServingGate::can_serve(AdType type) const {
    if (!state_.initialized) {
        debug_("Not initialized - cant serve ads!");
        if (state_.auto_reinit_mode) {
            debug_("trying to auto re-init...");
            callbacks_.retry_start();
        }
        return false;
    }
    if (!is_on(type)) {
        debug_("Ads disabled - cant serve ads!");
        return false;
    }
    if (!can_serve_ads_ || !(*can_serve_ads_)[type]) {
        debug_("{} not ready yet - cant serve ads!", to_text(type));
        return false;
    }
    return true;
}

void ServingGate::set_preload_timer(AdType type, std::optional<Seconds> delay) {
    // The old timer goes first, so a disabled type is left with none.
    preload_timers_[type].reset();
    if (!delay || !ad_unit_enabled(type)) return;
    preload_timers_[type] = context_.engine.timers.after(*delay, [this, type] { open(type); });
}

void ServingGate::cancel_preload_timers() {
    for (const AdType type : ad_types) {
        if (has_preload_timer(type)) debug_("cancel preload timer: {}", to_text(type));
        set_preload_timer(type);
    }
}

void ServingGate::schedule_first_preloads() {
    can_serve_ads_ = ByType<bool>{};
    for (const AdType type : ad_types) set_preload_timer(type, state_.timings.PRELOAD_AFTER_TIME[type]);
}

bool ServingGate::is_on(AdType type) const {
    return context_.settings.ads_on() || (type == AdType::video && state_.show_rewarded);
}

void ServingGate::open(AdType type) {
    // State may have changed since the timer was set, so it is checked again. After `lock` there
    // is no table to write to.
    if (!state_.initialized || !state_.road_map[type].exists() || !can_serve_ads_) return;
    (*can_serve_ads_)[type] = true;
    callbacks_.preload(type);
}

}  // namespace ads
