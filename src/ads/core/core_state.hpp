#pragma once

#include "ads/core/road_map.hpp"
#include "ads/core/settings_document.hpp"
#include "ads/core/timings.hpp"

namespace ads {

/// What the start of the core and the document in force have decided. Every ad type is served from it.
struct CoreState {
    explicit CoreState(const shell::Settings& settings) : timings(settings) {
        refresh_tandrel_settings(settings);
    }

    Timings timings;

    bool initialized = false;       ///< A start has passed its gates.
    bool auto_reinit_mode = false;  ///< A start is held back for consent.
    bool banners_disabled = false;
    bool rewarded_videos_disabled = false;
    bool show_rewarded = false;  ///< Rewarded videos run even while ads are off.

    bool is_eu = false;
    HookNames hook_names;
    bool interstitials_disabled = false;
    ByType<RoadMap> road_map;

    void refresh_tandrel_settings(const shell::Settings& settings) {
        banners_disabled = settings.banners_disabled;
        rewarded_videos_disabled = settings.rewarded_videos_disabled;
        show_rewarded = settings.force_show_rewarded;
    }
};

}  // namespace ads
