#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/system.hpp"

namespace ads {

/// The provider key of the maker's own house ads.
inline constexpr std::string_view house_provider = "tandrel";

enum class UnitType { interstitial, interstitial_video, banner, rewarded_video, panel, unknown };

std::string_view to_text(UnitType type);
UnitType unit_type_named(std::string_view name);

/// How often rewarded videos may be shown at one hook name.
struct VideoCaps {
    std::optional<double> shows_per_day;
    std::optional<double> shows_per_hour;
};

/// One ad unit of the settings document, with the keys of its `par` merged in.
struct Hook {
    static constexpr double DEFAULT_CAP = 1;

    std::string p;       ///< The provider key.
    std::string p_orig;  ///< The key that the document gave, where it was remapped.

    // The three ids mean what the network makes of them. A document's hooks all have a `pid`.
    std::optional<std::string> pid;
    std::optional<std::string> sid;
    std::optional<std::string> tid;

    UnitType ty = UnitType::interstitial;
    std::optional<double> pr;  ///< Priority, lowest first.
    bool s = false;            ///< May take the first request after the app started.
    double cap = DEFAULT_CAP;  ///< Displays in one cycle of the waterfall.
    double mid = 0;            ///< Hooks that share one other than 0 share their display count.
    bool fpe = false;          ///< Waits while its provider was the last one shown.

    std::optional<std::string> yAlign;
    std::optional<std::string> banner_size;
    std::optional<double> banner_width;
    std::optional<double> banner_height;
    std::optional<std::string> size;
    std::optional<std::string> url_params;
    std::map<std::string, VideoCaps, std::less<>> video_caps;  ///< By hook name.

    // Kept by the road map.
    int displayed = 0;
    bool success = false;  ///< Of the last answer, which came at `last_try`.
    std::optional<engine::EpochSeconds> last_try;

    bool is_house() const { return p == house_provider; }
    bool is_at_cap() const { return displayed >= cap; }
    bool is_at_bottom() const { return yAlign == "bottom"; }
};

/// What a provider library is started with: the ids of its first hook, or for AdMob those of its last
/// interstitial hook.
struct InitParams {
    std::optional<std::string> pid;
    std::optional<std::string> sid;
    std::optional<std::string> tid;
    std::vector<std::string> sids;  ///< AdColony and Vungle only: the `sid` of every hook, in document order.
    std::set<UnitType> types;       ///< Appodeal only: the types among its hooks.

    std::optional<bool> restrict_device_id;  ///< Set by Vungle's developer panel alone.
};

}  // namespace ads
