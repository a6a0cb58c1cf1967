/*
 * Moves node properties over time, singly or in chains. `to` and `chain` take the start values
 * through `begin` and list the tween; `update` has `advance` write the properties and, at the end,
 * run the completion and ask a chain for its next step. `chain_time_` holds a value only while a
 * tween completes, so what is begun then starts when that tween ended.
 */
#include "engine/time/tweens.hpp"

#include "engine/display/node.hpp"

namespace engine {

Tween Tweens::to(Node& node, TweenOptions options, Origin origin) {
    if (node.is_removed()) return {};
    Running tween{node, origin};
    begin(tween, std::move(options));
    return tweens_.add(std::move(tween));
}

Tween Tweens::chain(Node& node, Steps steps, Origin origin) {
    Running tween{node, origin, std::move(steps)};
    std::optional<TweenOptions> first = tween.steps();
    if (!first || node.is_removed()) return {};
    begin(tween, std::move(*first));
    return tweens_.add(std::move(tween));
}

void Tweens::begin(Running& tween, TweenOptions options) const {
    // An unset target gives a track without a property, which `advance` skips.
    const auto track = [&node = *tween.node](float Node::* property, std::optional<float> target) {
        return target ? Track{property, node.*property, *target} : Track{};
    };
    tween.tracks = {
        track(&Node::x, options.x),
        track(&Node::y, options.y),
        track(&Node::rotation, options.rotation),
        track(&Node::xScale, options.xScale ? options.xScale : options.scale),
        track(&Node::yScale, options.yScale ? options.yScale : options.scale),
        track(&Node::alpha, options.alpha),
    };
    tween.options = std::move(options);
    tween.start = chain_time_.value_or(clock_.uptime());
}

void Tweens::update(Milliseconds elapsed) {
    tweens_.for_each([&](auto& task) {
        if (!task.work.node) {
            task.active = false;
        } else if (task.paused) {
            // Shifted with the clock, so the share of time already passed stays the same.
            task.work.start += elapsed;
        } else {
            events_.guard(task.work.origin, [&] { advance(task); });
            chain_time_.reset();
        }
    });
}

void Tweens::advance(TaskList<Running>::Task& task) {
    Running& tween = task.work;
    const TweenOptions& options = tween.options;
    Node& node = *tween.node;

    const Milliseconds end = tween.start + options.time;
    // A tween of zero time has ended at its first update, so the division below never sees a zero.
    const bool ends = clock_.has_reached(end);
    const float progress =
        ends ? 1 : options.easing(static_cast<float>((clock_.uptime() - tween.start) / options.time));

    for (const Track& track : tween.tracks) {
        if (track.property != nullptr) node.*track.property = std::lerp(track.from, track.to, progress);
    }
    if (options.on_progress) options.on_progress(progress);
    // `on_progress` may have cancelled the tween or removed the node.
    if (!ends || !task.active || node.is_removed()) return;

    // A single tween is inactive before its completion runs; a chain stays active, so that a
    // cancel from there can be noticed below.
    task.active = tween.steps != nullptr;
    // A loop of steps shorter than a frame would otherwise fall ever further behind.
    constexpr Milliseconds max_lag = 50ms;
    // A step that ended at 1000 ms and is seen at 1010 hands on 1000, and the next has 10 ms
    // behind it. An end at 900 would be raised to 960.
    chain_time_ = std::clamp(end, clock_.uptime() - max_lag, clock_.uptime());
    if (options.then_remove) node.remove();
    if (options.on_complete) events_.guard(tween.origin, options.on_complete);
    if (!task.active || node.is_removed()) return;

    if (std::optional<TweenOptions> next = tween.steps(); next && !node.is_removed()) {
        begin(tween, std::move(*next));
    } else {
        task.active = false;
    }
}

}  // namespace engine
