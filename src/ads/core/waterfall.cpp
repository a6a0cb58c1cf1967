/*
 * Walks the road map of one ad type and asks one provider at a time for an ad. enter picks the
 * hook, judge tells whether it may be asked, and load asks its provider and notes in `listen_to`
 * whose answer is awaited. take_answer records an answer from that provider alone. When enter
 * returns null the cycle is over, and end_cycle resets the map and sets the timer for the next
 * one.
 */
#include "ads/core/waterfall.hpp"

namespace ads {
namespace {

// Any type other than the two video ones falls to load_interstitial.
const ProviderLibrary::Operation& load_operation(const ProviderLibrary& library, UnitType type) {
    if (type == UnitType::rewarded_video) return library.load_rewarded_video;
    return type == UnitType::interstitial_video ? library.load_video : library.load_interstitial;
}

}  // namespace

const Hook* Waterfall::enter(RoadMap::Position position) {
    debug_("{} waterfall position: {}", name_, position);
    if (road_map_.ends_pass(position)) {
        debug_("stop preload loop at counter: {}", position);
        road_map_.end_pass();

        // Hooks that judge put off under the same-provider rule get their turn here, once the pass
        // has ended.
        const auto skipped = road_map_.take_skipped();
        if (!skipped) return nullptr;
        position = *skipped;
        debug_("Trying skipped hook: {}", position);
    }
    if (road_map_.move_to(position)) debug_("set {} preload counter: {}", name_, position);
    return road_map_.current();
}

Waterfall::Verdict Waterfall::judge(const Hook& hook, bool same_provider_rule) {
    if (!serving_.providers.is_provider_ready(hook.p)) return Verdict::not_started;
    if (hook.is_at_cap()) {
        debug_("skipping {} due to reached CAP for provider: {}", name_, hook.p);
        return Verdict::at_cap;
    }
    if (serving_.is_resting(hook)) {
        debug_("skipping {} due to recent no fill: {}", name_, hook.p);
        return Verdict::resting;
    }
    // Tested last, so that a hook at its cap or at rest is not noted for another try after the
    // pass.
    if (same_provider_rule && hook.fpe && road_map_.was_shown_last(hook)) {
        debug_("skipping {} due to same last shown provider: {}", name_, hook.p);
        road_map_.skip_current();
        return Verdict::same_provider;
    }
    return Verdict::eligible;
}

void Waterfall::load(const Hook& hook) {
    const auto& operation = load_operation(*serving_.providers.library(hook.p), hook.ty);
    if (!operation) return;
    // Set before the operation runs, so that an answer given during the call already finds its
    // provider awaited.
    road_map_.listen_to = hook.p;
    operation(hook);
}

bool Waterfall::take_answer(const AdEvent& event) {
    if (road_map_.counter() == RoadMap::none) {
        debug_("{} counter not set, exiting listener", name_);
        return false;
    }
    if (road_map_.listen_to != event.provider) {
        debug_("{} provider - expected: {}, got: {}", name_, road_map_.listen_to.value_or("nil"),
               event.provider);
        debug_("{} providers dont match, ignoring preload event", name_);
        return false;
    }
    // An empty `listen_to` equals no provider, so a second answer to the same request is turned
    // away above.
    road_map_.listen_to.reset();
    road_map_.record_answer(event.success, serving_.now());
    return true;
}

void Waterfall::end_cycle() {
    debug_("WARNING: reset {} road map", name_);
    // Asked before the reset, so that it tells of the cycle that is ending.
    const bool showed_ads = road_map_.has_hook_at_cap();
    road_map_.reset_roadmap();
    // Without mediation, interstitials go on after 1 s if ads were shown, and otherwise after 45
    // s.
    if (showed_ads) {
        preload_soon();
    } else {
        serving_.gate.set_preload_timer(type_, serving_.state.timings.LOOP_RESTART_DELAY);
    }
}

}  // namespace ads
