#pragma once

#include "shell/ui/ui_effects.hpp"

namespace shell::ui_effects {

/// A wobble about the node's rotation.
struct Shake {
    float angle = 10;
    engine::Milliseconds time_min = 500ms;  ///< Of a cycle. Each draws its own.
    std::optional<engine::Milliseconds> time_max;
    std::optional<int> loops;  ///< Endless without.

    // From the node's anchor to the pivot.
    float xReference_offset = 0;
    float yReference_offset = 0;

    Callback callback;  ///< Runs at once after the last cycle, with the node set back.

    // Only `shake` knows these.
    bool half_shake = false;          ///< Turns to one side only.
    float angle_decrease_factor = 0;  ///< The share of the angle that each swing loses.
};

/// Cancelling it, or `stop`, leaves the node as it stands.
engine::Tween shake(Context context, engine::Node& node, Shake wobble);

/// A wobble that can be stopped and taken up again. It stays where it is made, and ends with its owner.
class ShakeEffect {
public:
    ShakeEffect(Context context, engine::Node& node, Shake wobble);
    ShakeEffect(const ShakeEffect&) = delete;
    ShakeEffect& operator=(const ShakeEffect&) = delete;

    /// Goes on with the move that was under way.
    void start_shake();

    /// Sets the node back, unless it is to be kept as it stands.
    void stop_shake(bool keep = false);

private:
    void next_move();

    Context context_;
    engine::Ref<engine::Node> node_;
    Shake shake_params_;
    float orig_angle_;
    std::size_t step_ = 0;
    int loop_cnt_ = 0;
    bool pivot_shifted_ = false;
    engine::Milliseconds time_{0};
    engine::Tween move_;
};

inline ShakeEffect add_shake_effect(Context context, engine::Node& node, Shake wobble = {}) {
    return {context, node, std::move(wobble)};
}

}  // namespace shell::ui_effects
