#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "shell/context.hpp"

/// Animations made of steps. Each answers the handle of the whole run: keep it in the field that stands
/// for the node's effect, and the next effect kept there replaces this one, which then never calls back.
/// A callback runs one frame after the last step. Lists that are empty or do not match are refused.
namespace shell::ui_effects {

using Callback = std::function<void()>;
using Times = std::vector<engine::Milliseconds>;

struct Bounce {
    Times times;
    std::vector<float> scales;
    std::vector<float> scales_x;  ///< In place of `scales` on one axis, as is the next.
    std::vector<float> scales_y;
    float flipped = 1;  ///< -1 for a node that is shown mirrored.
    std::optional<float> start_scale_x;
    std::optional<float> start_scale_y;
    bool x_fixed = false;
    bool y_fixed = false;
    std::vector<engine::Easing> easings;
    std::vector<Callback> step_callbacks;  ///< After each step but the last.
    bool loop = false;
    Callback callback;
};

struct BounceXy {
    Times times;
    std::vector<float> offsets_x;
    std::vector<float> offsets_y;
    bool fixed = false;  ///< The offsets are positions, not moves from where each step starts.
    std::vector<engine::Easing> easings;
    std::vector<Callback> step_callbacks;
    bool loop = false;
    Callback callback;
};

struct BounceAlpha {
    Times times;
    std::vector<float> values;
    std::vector<engine::Easing> easings;
    std::vector<Callback> step_callbacks;
    bool loop = false;
    Callback callback;
};

struct StopBounce {
    float end_scale_x = 1;
    float end_scale_y = 1;
    Callback callback;
};

/// Also makes the node visible.
engine::Tween bounce(Context context, engine::Node& node, Bounce steps);
engine::Tween bouncexy(Context context, engine::Node& node, BounceXy steps);
engine::Tween bounce_alpha(Context context, engine::Node& node, BounceAlpha steps);

/// What a tapped control of the menu or of a dialog does before it acts.
engine::Tween press_bounce(Context context, engine::Node& node, Callback action);

/// To be kept in place of a running effect, which it leaves where it stands.
engine::Tween stop(Context context, engine::Node& node, Callback callback);

/// `stop`, and sets the scales.
engine::Tween stop_bounce(Context context, engine::Node& node, StopBounce end = {});

}  // namespace shell::ui_effects
