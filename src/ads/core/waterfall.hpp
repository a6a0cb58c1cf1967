#pragma once

#include <string_view>

#include "ads/ad_events.hpp"
#include "ads/core/serving.hpp"

namespace ads {

/// The walk that interstitials and rewarded videos share: one hook at a time, each awaited until its
/// provider answers.
class Waterfall {
public:
    enum class Verdict { eligible, not_started, at_cap, resting, same_provider };

    /// `name` stands for the ad type in debug lines.
    Waterfall(Serving serving, AdType type, std::string_view name)
        : serving_(serving), type_(type), name_(name), road_map_(serving.state.road_map[type]) {}

    /// Moves to a position, or at the end of a pass to a hook that was skipped. Null when the cycle is over.
    const Hook* enter(RoadMap::Position position);

    /// Of the current hook. One that waits under the same-provider rule is noted for after the pass.
    Verdict judge(const Hook& hook, bool same_provider_rule);

    /// Asks the hook's provider for an ad. Without such an operation the walk stands still.
    void load(const Hook& hook);

    /// Records a "preload" answer, unless it is not the awaited one.
    bool take_answer(const AdEvent& event);

    /// Resets the road map. The next cycle begins soon after one that showed ads, and else after a rest.
    void end_cycle();

    void preload_soon() {
        serving_.gate.set_preload_timer(type_, serving_.state.timings.PRELOAD_DELAY[type_]);
    }

private:
    Serving serving_;
    AdType type_;
    std::string_view name_;
    RoadMap& road_map_;
    shell::DebugLog debug_ = core_log(serving_.context);
};

}  // namespace ads
