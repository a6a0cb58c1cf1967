#pragma once

#include <chrono>

#include "ads/core/ad_type.hpp"
#include "shell/settings/settings.hpp"

namespace ads {

using Seconds = std::chrono::duration<double>;

/// How long the core waits for what.
struct Timings {
    static constexpr Seconds default_time_between_ads{60};
    static constexpr Seconds banner_after_ad{1};

    explicit Timings(const shell::Settings& settings);

    ByType<Seconds> PRELOAD_AFTER_TIME;  ///< From an apply to the first preload. Every apply adds to it.
    ByType<Seconds> PRELOAD_DELAY;       ///< From one interstitial or video to the preload of the next.
    Seconds LOOP_RESTART_DELAY;          ///< The rest after a cycle in which nothing filled.
    Seconds NO_FILL_RETRY_TIME;          ///< The rest of a hook that did not fill.
    Seconds MAX_SUSPEND_TIME;            ///< A longer absence restarts the core.
    Seconds MIN_TIME_BETWEEN_ADS = default_time_between_ads;

    /// Ignores all but a positive number of seconds.
    void set_min_time_between_ads(std::optional<double> seconds) {
        if (seconds > 0) MIN_TIME_BETWEEN_ADS = Seconds(*seconds);
    }
};

}  // namespace ads
