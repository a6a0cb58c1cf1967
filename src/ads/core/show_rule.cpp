/*
 * Answers whether an interstitial may be shown now: after the first-open delay, the run's first
 * chance decides once, and later requests go by the time since the last ad.
 */
#include "ads/core/show_rule.hpp"

#include "shell/util/time.hpp"

namespace ads {

bool ShowRule::should_show_interstitial(const Hook& hook, Intent intent) {
    // Returning here leaves the first chance unused, so it is still there when the delay has
    // passed.
    if (!first_open_.has_passed(context_.settings.fo_delay_interstitial)) return false;

    const bool allowed = was_tried_before ? has_waited() : takes_first_chance(hook, intent);
    debug_("Should show (interstitial): {}", allowed);
    if (allowed && intent == Intent::show) {
        // Must come first, as the next line stores the time that this one sets.
        start_wait();
        data_.set_time_stamp("last_suspend", global_last_ad_shown);
    }
    return allowed;
}

// With `hook.s` false, even a check uses the chance up, so the next request is judged by the time
// waited.
bool ShowRule::takes_first_chance(const Hook& hook, Intent intent) {
    debug_("{}", hook.s ? "initial show is true, force show" : "initial show is false, dont allow ad");
    // A check that allows leaves the chance to the show that follows it.
    was_tried_before = !hook.s || intent == Intent::show;
    return hook.s;
}

bool ShowRule::has_waited() const {
    debug_("initial show was tried, check times");
    const std::chrono::seconds waited = shell::time_since(global_last_ad_shown, context_.engine.system);
    if (waited >= timings_.MIN_TIME_BETWEEN_ADS) return true;

    debug_("Not displaying: too small GLOBAL time difference: {} / {}", waited.count(),
           timings_.MIN_TIME_BETWEEN_ADS.count());
    return false;
}

}  // namespace ads
