#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ads/hook.hpp"

namespace ads {

/// The hooks of one ad type in the order of their priority, and how far the walk over them has come.
///
/// A pass is the run of positions tried since the last fill; a cycle is the span between two resets,
/// over which caps count.
class RoadMap {
public:
    /// Counts from 1.
    using Position = std::size_t;
    static constexpr Position none = 0;

    RoadMap() = default;
    /// Hooks of equal priority keep their order, and those without one come last.
    explicit RoadMap(std::vector<Hook> hooks);

    std::optional<std::string> listen_to;  ///< The provider whose answer is awaited.

    bool exists() const { return !hooks_.empty(); }
    const std::vector<Hook>& hooks() const { return hooks_; }
    Position counter() const { return counter_; }

    /// Null for `none`, and past the end.
    Hook* at(Position position);
    Hook* current() { return at(counter_); }
    /// The current hook, when its last answer was a fill.
    Hook* loaded();

    // The walk.
    Position next_position() const { return counter_ < hooks_.size() ? counter_ + 1 : 1; }
    bool ends_pass(Position position) const { return starting_id_ == position || retrying_skipped_; }
    /// Begins a pass when none is open, and answers whether it did.
    bool move_to(Position position);
    /// Moves to the next position when asked to, or when none is current. False, and the pass is over, when
    /// that position began it.
    bool move_on(bool asked);
    void end_pass() { starting_id_.reset(); }
    void start_from_top();

    // Hooks that wait because their provider was the last one shown get their turn after the pass.
    bool was_shown_last(const Hook& hook) const { return last_provider_shown_ == hook.p; }
    void skip_current() { skipped_.push_back(counter_); }
    std::optional<Position> take_skipped();

    /// Does nothing while there is no current hook.
    void record_answer(bool success, engine::EpochSeconds now);
    void record_show(Position position);

    bool has_hook_at_cap() const;
    void forget_displays();
    /// Begins a new cycle. The answers of the last are remembered.
    void reset_roadmap();

private:
    std::vector<Hook> hooks_;
    Position counter_ = none;
    std::optional<Position> starting_id_;
    std::optional<std::string> last_provider_shown_;
    std::deque<Position> skipped_;
    bool retrying_skipped_ = false;
};

}  // namespace ads
