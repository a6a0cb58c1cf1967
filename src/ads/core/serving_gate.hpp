#pragma once

#include <functional>
#include <optional>

#include "ads/core/core_log.hpp"
#include "ads/core/core_state.hpp"

namespace ads {

/// Keeps each ad type closed until its first preload is due, and holds its one preload timer.
class ServingGate {
public:
    struct Callbacks {
        std::function<void(AdType)> preload;
        std::function<void()> retry_start;  ///< Of a start that is held back for consent.
    };

    ServingGate(shell::Context context, const CoreState& state, Callbacks callbacks)
        : context_(context), state_(state), callbacks_(std::move(callbacks)) {}

    bool can_serve(AdType type) const;
    bool ad_unit_enabled(AdType type) const { return is_on(type) && state_.road_map[type].exists(); }

    /// Replaces the type's timer. Without a delay it only cancels.
    void set_preload_timer(AdType type, std::optional<Seconds> delay = {});
    /// Stays true after the timer has fired, until it is next replaced or cancelled.
    bool has_preload_timer(AdType type) const { return preload_timers_[type].has_value(); }
    void cancel_preload_timers();

    /// Closes every type, and lets no timer open one.
    void lock() { can_serve_ads_.reset(); }
    /// Closes every type until its first preload.
    void schedule_first_preloads();

private:
    bool is_on(AdType type) const;
    void open(AdType type);

    shell::Context context_;
    const CoreState& state_;
    Callbacks callbacks_;
    shell::DebugLog debug_ = core_log(context_);
    std::optional<ByType<bool>> can_serve_ads_;
    ByType<std::optional<engine::Timer>> preload_timers_;
};

}  // namespace ads
