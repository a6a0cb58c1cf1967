#pragma once

#include "ads/core/rerun.hpp"
#include "ads/core/waterfall.hpp"

namespace ads {

/// Keeps one interstitial ready, and decides when the house ads take their turn.
///
/// In counted mode the house hook at position k is tried, before any other, once k - 1 network ads have
/// been displayed. Only when a whole pass finds nothing does a backfill pass try it in its own place.
class InterstitialWaterfall {
public:
    explicit InterstitialWaterfall(Serving serving) : serving_(serving) {}

    bool xp_counted_mode = true;

    void preload_interstitial() { rerun_(); }
    void preload_soon() { walk_.preload_soon(); }
    void restart_house_turns() { xp_position_counter_ = 0; }

    void on_preload(const AdEvent& event);
    void on_network_ad_displayed();

private:
    void step();
    bool counts_turns() const { return xp_counted_mode && !xp_backfill_mode_; }
    std::optional<RoadMap::Position> house_turn() const;
    bool may_load(const Hook& hook, bool is_house_turn);
    void pass_house_turn();
    void end_cycle();
    void disable_xp_backfill_mode();

    Serving serving_;
    RoadMap& road_map_ = serving_.state.road_map[AdType::interstitial];
    Waterfall walk_{serving_, AdType::interstitial, "interstitial"};
    Rerun rerun_{[this] { step(); }};
    shell::DebugLog debug_ = core_log(serving_.context);
    RoadMap::Position xp_position_counter_ = 0;
    bool xp_backfill_mode_ = false;
};

}  // namespace ads
