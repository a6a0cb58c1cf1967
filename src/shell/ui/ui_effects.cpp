/*
 * Turns parallel lists of times and targets into chains of tweens. Each list effect first checks
 * its lists with `refused`, then gives `run` a small function that makes the target of step i, and
 * `run` adds time, easing and callbacks. A refused effect prints the complaint and answers an
 * empty tween. The remaining effects build on these: `press_bounce` on `bounce`, and `stop_bounce`
 * on `stop`.
 */
#include "shell/ui/ui_effects.hpp"

#include <initializer_list>

#include "shell/debug/debug_log.hpp"

namespace shell::ui_effects {
namespace {

using engine::Node;
using engine::Tween;
using engine::TweenOptions;

struct Check {
    bool fails;
    const char* complaint;
};

bool refused(Context context, std::initializer_list<Check> checks) {
    // The first failing check in the caller's order is the one printed. The conditions have all
    // been worked out before the call, so each must be valid to evaluate even when an earlier one
    // fails.
    const auto* const failed = std::ranges::find(checks, true, &Check::fails);
    if (failed == checks.end()) return false;
    DebugLog(context, "UI EFFECTS", DebugLog::Form::plain)("{}", failed->complaint);
    return true;
}

/// Runs any of the step lists; `target` gives where step i takes the node.
template <class Steps, class Target>
Tween run(Context context, Node& node, Steps steps, Target target) {
    // The lists move into the generator and live as long as it does, so the caller's own may go.
    auto next = [steps = std::move(steps), target,
                 i = std::size_t{0}]() mutable -> std::optional<TweenOptions> {
        const std::size_t count = steps.times.size();
        // A looped run never gets past this point, so its final callback does not run. Starting
        // over needs at least one step, which the checks for empty times ensure.
        if (i == count && steps.loop) i = 0;
        // The callback rides on an extra tween without a target. Taking it out of `steps` leaves
        // it empty, so the next request falls through to the end of the chain.
        if (i == count && steps.callback)
            return TweenOptions{.on_complete = std::exchange(steps.callback, {})};
        if (i == count) return std::nullopt;

        TweenOptions step = target(steps, i);
        step.time = steps.times[i];
        // The easings may be fewer than the steps or have empty entries; such steps keep the
        // default.
        if (i < steps.easings.size() && steps.easings[i]) step.easing = steps.easings[i];
        // With three steps, only callbacks 0 and 1 are used. They are copied, not moved, because a
        // loop needs them again.
        if (i < steps.step_callbacks.size() && i + 1 < count) step.on_complete = steps.step_callbacks[i];
        ++i;
        return step;
    };
    return context.engine.tweens.chain(node, std::move(next));
}

}  // namespace

Tween bounce(Context context, Node& node, Bounce steps) {
    // Filled in before the checks, so that they judge the lists that will really be used. An axis
    // marked as fixed still needs a list of the right length.
    if (steps.scales_x.empty()) steps.scales_x = steps.scales;
    if (steps.scales_y.empty()) steps.scales_y = steps.scales;
    const std::size_t count = steps.times.size();
    if (refused(context, {{count == 0, "Times table not provided!"},
                          {steps.scales_x.empty(), "Scales table (x) not provided!"},
                          {steps.scales_y.empty(), "Scales table (y) not provided!"},
                          {steps.scales_x.size() != count || steps.scales_y.size() != count,
                           "Lenghts of times and scales tables must match!"}})) {
        return {};
    }

    // Applied at once, but only after the checks, so a refused call leaves the node untouched.
    node.xScale = steps.start_scale_x.value_or(node.xScale);
    node.yScale = steps.start_scale_y.value_or(node.yScale);
    node.visible = true;
    return run(context, node, std::move(steps), [](const Bounce& list, std::size_t i) {
        TweenOptions step;
        // A scale of 1.2 with `flipped` at -1 becomes -1.2. `start_scale_x` is used as given, so
        // for a mirrored node it must carry its own sign.
        if (!list.x_fixed) step.xScale = list.scales_x[i] * list.flipped;
        if (!list.y_fixed) step.yScale = list.scales_y[i];
        return step;
    });
}

Tween bouncexy(Context context, Node& node, BounceXy steps) {
    const std::size_t count = steps.times.size();
    if (refused(context,
                {{count == 0, "Times table not provided!"},
                 {steps.offsets_x.empty(), "Offsets x table not provided!"},
                 {steps.offsets_y.empty(), "Offsets y table not provided!"},
                 {steps.offsets_x.size() != count, "Lenghts of times and x offsets tables must match!"},
                 {steps.offsets_y.size() != count, "Lenghts of times and y offsets tables must match!"}})) {
        return {};
    }
    return run(context, node, std::move(steps), [&node](const BounceXy& list, std::size_t i) {
        // Read when the step is made, not when the effect starts, so moves add up: offsets of 10
        // and -10 bring the node back, if nothing else moves it.
        const engine::Point base = list.fixed ? engine::Point{} : node.position();
        return TweenOptions{.x = base.x + list.offsets_x[i], .y = base.y + list.offsets_y[i]};
    });
}

Tween bounce_alpha(Context context, Node& node, BounceAlpha steps) {
    if (refused(context, {{steps.times.empty(), "Times table not provided!"},
                          {steps.values.empty(), "Scales table not provided!"},
                          {steps.values.size() != steps.times.size(),
                           "Lenghts of times and scales tables must match!"}})) {
        return {};
    }
    return run(context, node, std::move(steps),
               [](const BounceAlpha& list, std::size_t i) { return TweenOptions{.alpha = list.values[i]}; });
}

Tween press_bounce(Context context, Node& node, Callback action) {
    // Takes 300 ms in all and ends at scale 1, so the node must normally stand at that scale. The
    // action waits for the end of the run.
    return bounce(context, node,
                  {.times = {100ms, 50ms, 50ms, 50ms, 50ms},
                   .scales = {1.2F, 0.9F, 1.1F, 0.95F, 1},
                   .callback = std::move(action)});
}

Tween stop(Context context, Node& node, Callback callback) {
    // Names no property to change; the tween is there to carry the callback.
    return context.engine.tweens.to(node, {.on_complete = std::move(callback)});
}

Tween stop_bounce(Context context, Node& node, StopBounce end) {
    node.xScale = end.end_scale_x;
    node.yScale = end.end_scale_y;
    return stop(context, node, std::move(end.callback));
}

}  // namespace shell::ui_effects
