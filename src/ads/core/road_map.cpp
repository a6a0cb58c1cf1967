/*
 * Sorts the hooks once, then keeps a 1-based counter that circles over them. `starting_id_` marks
 * where a pass began, and reaching it again ends the pass. Positions skipped because of the last
 * shown provider wait in a queue for a retry.
 */
#include "ads/core/road_map.hpp"

#include <algorithm>
#include <limits>
#include <map>

namespace ads {

// The map holds pointers into `hooks`, so the hooks are moved out only after all are sorted.
// Priorities 2, none, 1 come out as 1, 2, none.
RoadMap::RoadMap(std::vector<Hook> hooks) {
    std::multimap<double, Hook*> by_priority;  // Equals stay in the order in which they were put in.
    for (Hook& hook : hooks)
        by_priority.emplace(hook.pr.value_or(std::numeric_limits<double>::infinity()), &hook);
    for (const auto& [priority, hook] : by_priority) hooks_.push_back(std::move(*hook));
}

Hook* RoadMap::at(Position position) {
    return position == none || position > hooks_.size() ? nullptr : &hooks_[position - 1];
}

Hook* RoadMap::loaded() {
    Hook* const hook = current();
    return hook != nullptr && hook->success ? hook : nullptr;
}

bool RoadMap::move_to(Position position) {
    counter_ = position;
    if (starting_id_) return false;
    starting_id_ = position;
    return true;
}

// With three hooks and a pass begun at 2, the walk goes to 3, then 1. The next position is 2
// again, so the pass ends and the counter stays at 1.
bool RoadMap::move_on(bool asked) {
    if (!asked && counter_ != none) return true;
    if (ends_pass(next_position())) {
        end_pass();
        return false;
    }
    move_to(next_position());
    return true;
}

void RoadMap::start_from_top() {
    counter_ = none;
    end_pass();
}

// Forgetting the last provider shown keeps `was_shown_last` from holding the retried hook back
// again. Retry mode lasts until `reset_roadmap`, and meanwhile every position ends the pass.
std::optional<RoadMap::Position> RoadMap::take_skipped() {
    if (skipped_.empty()) return std::nullopt;
    retrying_skipped_ = true;
    last_provider_shown_.reset();

    const Position first = skipped_.front();
    skipped_.pop_front();
    return first;
}

void RoadMap::record_answer(bool success, engine::EpochSeconds now) {
    if (Hook* const hook = current()) {
        hook->success = success;
        hook->last_try = now;
    }
}

void RoadMap::record_show(Position position) {
    Hook* const shown = at(position);
    if (shown == nullptr) return;

    last_provider_shown_ = shown->p;
    if (!retrying_skipped_) skipped_.clear();
    ++shown->displayed;
    for (Hook& hook : hooks_) {
        // Hooks with the same nonzero `mid` share one display count: two that stand at 1 both go
        // to 2 when either is shown.
        if (hook.mid != 0 && hook.mid == shown->mid) hook.displayed = shown->displayed;
    }
    counter_ = none;
}

bool RoadMap::has_hook_at_cap() const { return std::ranges::any_of(hooks_, &Hook::is_at_cap); }

void RoadMap::forget_displays() {
    for (Hook& hook : hooks_) hook.displayed = 0;
}

void RoadMap::reset_roadmap() {
    forget_displays();
    counter_ = none;
    listen_to.reset();
    last_provider_shown_.reset();
    skipped_.clear();
    retrying_skipped_ = false;
}

}  // namespace ads
