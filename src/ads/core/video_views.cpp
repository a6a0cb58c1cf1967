/*
 * Holds rewarded videos to their caps by means of a stored list of view times for each hook name.
 * record appends the present time to that list. refusal drops the entries older than a day, writes
 * the rest back and counts them, so the list shrinks only when it is checked.
 */
#include "ads/core/video_views.hpp"

#include <algorithm>
#include <vector>

#include "engine/data/json.hpp"

namespace ads {
namespace {

using Times = std::vector<engine::EpochSeconds>;

constexpr engine::EpochSeconds hour = 3600;
constexpr engine::EpochSeconds day = 24 * hour;

// Data that is not a list counts as no views, and entries that are not whole numbers are dropped.
Times read_times(const engine::Json& list) {
    Times times;
    if (!list.is_array()) return times;
    for (const engine::Json& entry : list) {
        if (const auto time = engine::json::whole_number(entry)) times.push_back(*time);
    }
    return times;
}

// A missing cap is never reached. A cap of 2 is reached at 2 views, one of 2.5 at 3.
bool is_reached(std::optional<double> cap, std::ptrdiff_t views) {
    return cap && *cap <= static_cast<double>(views);
}

}  // namespace

void VideoViews::record(std::string_view hook_name) {
    Times views = read_times(data_.get_data(hook_name));
    views.push_back(context_.engine.system.epoch_seconds());
    data_.set_data(hook_name, views);
}

std::optional<std::string_view> VideoViews::refusal(const Hook& hook, std::string_view hook_name) {
    const auto found = hook.video_caps.find(hook_name);
    if (found == hook.video_caps.end()) return std::nullopt;
    const auto [per_day, per_hour] = found->second;
    if (!per_day && !per_hour) return std::nullopt;

    // Zero views already reach a cap of 0, so such a name is refused whatever is stored.
    if (is_reached(per_day, 0) || is_reached(per_hour, 0)) {
        core_log(context_)("hookname disabled: {}", hook_name);
        return "hookname_disabled";
    }

    Times views = read_times(data_.get_data(hook_name));
    if (views.empty()) return std::nullopt;
    const engine::EpochSeconds now = context_.engine.system.epoch_seconds();
    // A view exactly 86400 s old stays, while below one exactly 3600 s old no longer counts for
    // the hour.
    std::erase_if(views, [&](auto time) { return time < now - day; });
    data_.set_data(hook_name, views);

    const auto in_last_hour = std::ranges::count_if(views, [&](auto time) { return time > now - hour; });
    if (is_reached(per_hour, in_last_hour)) return "hour_cap_reached";
    if (is_reached(per_day, std::ssize(views))) return "day_cap_reached";
    return std::nullopt;
}

}  // namespace ads
