/*
 * Fills in the core's waiting times from the settings, with a shorter no-fill rest and suspend
 * limit in debug mode.
 */
#include "ads/core/timings.hpp"

#include "engine/time/clock.hpp"

namespace ads {

Timings::Timings(const shell::Settings& settings)
    : LOOP_RESTART_DELAY(45s),
      NO_FILL_RETRY_TIME(settings.debug ? 10s : 60s),
      MAX_SUSPEND_TIME(settings.debug ? 10min : 60min) {
    PRELOAD_AFTER_TIME[AdType::interstitial] = Seconds(settings.preload_time_interstitial.value_or(7));
    PRELOAD_AFTER_TIME[AdType::video] = Seconds(settings.preload_time_video.value_or(5));
    PRELOAD_AFTER_TIME[AdType::banner] = Seconds(settings.preload_time_banner.value_or(1));
    PRELOAD_AFTER_TIME[AdType::panel] = Seconds(settings.preload_time_panel.value_or(5));
    PRELOAD_DELAY[AdType::interstitial] = 1s;
    PRELOAD_DELAY[AdType::video] = 100ms;

    // Must come last, as it overwrites values set above, even those from the settings: a
    // `preload_time_video` of 3 still ends up as 12 s.
    if (settings.ironsource_mediation) {
        PRELOAD_AFTER_TIME[AdType::interstitial] = 10s;
        PRELOAD_AFTER_TIME[AdType::video] = 12s;
        PRELOAD_DELAY[AdType::video] = 2s;
        LOOP_RESTART_DELAY = 5s;
    }
}

}  // namespace ads
