/*
 * Keeps the count of displayed network ads in the data file, next to a flag for each milestone
 * already logged, so that a restart repeats none.
 */
#include "ads/core/milestones.hpp"

#include <array>

#include "ads/ad_events.hpp"
#include "ads/hook.hpp"
#include "engine/data/json.hpp"
#include "shell/analytics/analytics.hpp"

namespace ads {
namespace {

namespace json = engine::json;

constexpr std::array ADS_DISPLAYED_MILESTONES{1, 5, 10, 20, 30, 40, 50};
constexpr std::string_view ads_counter = "ads_counter";

}  // namespace

void Milestones::log_ads_displayed(const AdEvent& displayed) {
    if (!enabled) {
        debug_("WARNING: log_ads_displayed logging is disabled !!!");
        return;
    }
    if (displayed.provider == house_provider) return;

    engine::Json counter = data_.get_data(ads_counter);
    // A missing or malformed record starts afresh, and this ad becomes number 1.
    if (!counter.is_object()) counter = engine::Json::object();
    const std::int64_t count = json::whole_number(counter["cnt"]).value_or(0) + 1;
    counter["cnt"] = count;

    for (const int milestone : ADS_DISPLAYED_MILESTONES) {
        const std::string name = fmt::format("ads_displayed_{:02}", milestone);
        // Each milestone reached but not flagged is logged: a count of 12 with no flags logs
        // ads_displayed_01, _05 and _10 in one call.
        if (count < milestone || json::boolean(json::field(counter, name)) == true) continue;
        analytics_.logEvent(name, shell::EventParams{});
        counter[name] = true;
    }
    data_.set_data(ads_counter, std::move(counter));
}

}  // namespace ads
