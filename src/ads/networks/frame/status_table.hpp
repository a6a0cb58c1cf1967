#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "ads/ad_events.hpp"
#include "plugins/ad_networks/network_event.hpp"

namespace ads {

namespace ad_type = plugins::ad_type;

/// The ad event that a plugin's status leads to.
struct Outcome {
    Action action;
    bool success = false;
    bool passes_info = false;
};

namespace outcome {
inline constexpr Outcome fill{Action::preload, true};
inline constexpr Outcome no_fill{Action::preload};
inline constexpr Outcome no_fill_with_info{.action = Action::preload, .passes_info = true};
inline constexpr Outcome displayed{Action::displayed};
inline constexpr Outcome closed{Action::closed};
inline constexpr Outcome reward{Action::playback_ended, true};
inline constexpr Outcome no_reward{Action::playback_ended};
inline constexpr Outcome banner_shown{Action::show, true};
inline constexpr Outcome no_banner{Action::show};
inline constexpr std::optional<Outcome> none;
}  // namespace outcome

/// What each status of one network's plugin means. A status that is not listed means nothing.
class StatusTable {
public:
    struct Row {
        std::string_view type;
        std::string_view status;
        std::optional<Outcome> outcome;
        std::string_view logged;  ///< The analytics action, if there is one.
    };

    StatusTable(std::initializer_list<Row> rows) : rows_(rows) {}

    /// Adds a row, or replaces that of the same type and status.
    StatusTable with(const Row& row) const;
    StatusTable without(std::string_view type) const;
    StatusTable without(std::string_view type, std::string_view status) const;

    /// The network has another word for a status, and the usual one means nothing to it.
    StatusTable renamed(std::string_view type, std::string_view usual, std::string_view own) const;

    const Row* find(std::string_view type, std::string_view status) const;

private:
    std::vector<Row> rows_;
};

/// The words that most plugins use, for interstitials, rewarded videos and banners.
StatusTable standard_statuses();

/// The words of the plugins that say "displayed" when an interstitial opens, report on no banners, and have
/// a word of their own in place of "show_video_aborted".
StatusTable displaying_statuses(const StatusTable::Row& in_place_of_aborted);

}  // namespace ads
