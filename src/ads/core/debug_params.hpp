#pragma once

#include <optional>
#include <string>

#include "ads/core/timings.hpp"

namespace ads {

/// A developer's overrides. What is not given stays as it is.
struct DebugParams {
    std::optional<std::string> download_settings_url;
    bool get_remote_settings_disabled = false;
    bool skip_simulator_check = false;
    std::optional<Seconds> interstitial_preload_after_time;
    std::optional<Seconds> video_preload_after_time;
    std::optional<Seconds> min_time_between_ads;  ///< Until the next document is applied.
    std::optional<double> change_scene_max_counter;
    std::optional<Seconds> interstitial_preload_delay;
    std::optional<Seconds> video_preload_delay;
};

}  // namespace ads
