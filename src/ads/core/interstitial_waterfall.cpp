/*
 * Looks for an interstitial hook that fills. step() picks a hook and loads it, on_preload() takes
 * the answer, and rerun_ brings step() round again after a refusal. The counter of displayed
 * network ads decides when a house hook is tried ahead of its place; a pass that finds nothing can
 * be followed by one in backfill mode, where that counter is ignored.
 */
#include "ads/core/interstitial_waterfall.hpp"

namespace ads {

void InterstitialWaterfall::on_preload(const AdEvent& event) {
    if (!walk_.take_answer(event)) return;
    serving_.gate.set_preload_timer(AdType::interstitial);

    const bool house = event.provider == house_provider;
    if (event.success) {
        if (xp_counted_mode && xp_backfill_mode_ && !house) disable_xp_backfill_mode();
        road_map_.end_pass();
    } else {
        // The turn has to be given up before the rerun, or house_turn() would pick the same hook
        // again.
        if (counts_turns() && house) pass_house_turn();
        rerun_();
    }
}

void InterstitialWaterfall::on_network_ad_displayed() {
    if (!counts_turns()) return;
    ++xp_position_counter_;
    debug_("xp_position_counter: {}", xp_position_counter_);
}

void InterstitialWaterfall::step() {
    if (serving_.state.interstitials_disabled) {
        debug_("preload_interstitial - interstitials disabled");
        return;
    }
    if (!serving_.can_walk(AdType::interstitial)) return;

    const auto turn = house_turn();
    const Hook* const hook = walk_.enter(turn.value_or(road_map_.next_position()));
    if (hook == nullptr) {
        end_cycle();
    } else if (may_load(*hook, turn.has_value())) {
        walk_.load(*hook);
    } else {
        rerun_();
    }
}

// With network hooks at 1 and 2 and a house hook at 3, a counter of 2 makes turn 3 due, while 0 or
// 1 leaves the walk to its own order.
std::optional<RoadMap::Position> InterstitialWaterfall::house_turn() const {
    const RoadMap::Position turn = xp_position_counter_ + 1;
    const Hook* const hook = road_map_.at(turn);
    if (!counts_turns() || hook == nullptr || !hook->is_house()) return std::nullopt;
    debug_("WARNING: found xp position at: {}", turn);
    return turn;
}

bool InterstitialWaterfall::may_load(const Hook& hook, bool is_house_turn) {
    const bool takes_turns = counts_turns() && hook.is_house();
    if (takes_turns && !is_house_turn) {
        debug_("WARNING: skip xp ad on non xp position - hook id: {}", road_map_.counter());
        return false;
    }

    const auto verdict = walk_.judge(hook, /*same_provider_rule=*/!xp_counted_mode);
    if (verdict == Waterfall::Verdict::eligible) return true;

    // takes_turns here means that the turn is due. At its cap the hook gives the turn up; on
    // another verdict the counter stays, so the turn is still due later.
    if (takes_turns && verdict == Waterfall::Verdict::at_cap) {
        pass_house_turn();
    } else if (takes_turns) {
        // The walk comes back to the turn for ever, so a pass that began elsewhere has to end here.
        road_map_.end_pass();
        road_map_.move_to(road_map_.counter());
    }
    return false;
}

void InterstitialWaterfall::pass_house_turn() {
    ++xp_position_counter_;
    road_map_.start_from_top();
}

void InterstitialWaterfall::end_cycle() {
    // An empty backfill pass, or a hook at its cap, ends the cycle; otherwise the hooks are walked
    // once more with the flag set, which keeps this from repeating for ever.
    if (xp_backfill_mode_ || road_map_.has_hook_at_cap()) {
        xp_position_counter_ = 0;
        xp_backfill_mode_ = false;
        walk_.end_cycle();
        return;
    }
    debug_("WARNING: enabling xp backfill mode");
    xp_backfill_mode_ = true;
    road_map_.start_from_top();
    rerun_();
}

void InterstitialWaterfall::disable_xp_backfill_mode() {
    debug_("WARNING: disabling xp backfill mode");
    road_map_.forget_displays();
    xp_position_counter_ = 0;
    xp_backfill_mode_ = false;
}

}  // namespace ads
