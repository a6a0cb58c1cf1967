#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/events.hpp"
#include "engine/core/task_list.hpp"
#include "engine/display/ref.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/easing.hpp"

namespace engine {

/// Where a tween takes its node. What is not named stays as it is.
struct TweenOptions {
    Milliseconds time{0};
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> rotation;
    std::optional<float> scale;  ///< Both axes, where `xScale` and `yScale` do not say otherwise.
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> alpha;
    Easing easing = easing::linear;

    /// Gets the eased share of the way at every frame: for what is not a property of every node.
    std::function<void(float)> on_progress;
    std::function<void()> on_complete;
    bool then_remove = false;  ///< Removes the node at the end.
};

/// A tween whose node is gone ends silently.
class Tweens {
public:
    Tweens(const Clock& clock, Events& events) : clock_(clock), events_(events) {}

    Tween to(Node& node, TweenOptions options, Origin origin = Origin::current());

    /// Answers the next step of a chain, or nothing at its end. It is asked when the step before is complete.
    using Steps = std::function<std::optional<TweenOptions>()>;

    /// Runs step after step under one handle.
    Tween chain(Node& node, Steps steps, Origin origin = Origin::current());

    std::size_t count() const { return tweens_.size(); }
    void update(Milliseconds elapsed);

private:
    struct Track {
        float Node::* property = nullptr;
        float from = 0;
        float to = 0;
    };
    struct Running {
        Ref<Node> node;
        Origin origin;
        Steps steps;
        TweenOptions options;
        std::array<Track, 6> tracks;
        Milliseconds start{0};
    };

    void begin(Running& tween, TweenOptions options) const;
    void advance(TaskList<Running>::Task& task);

    const Clock& clock_;
    Events& events_;
    TaskList<Running> tweens_;

    /// When the tween that is completing ended. The next of a chain starts there, not at the frame's
    /// time, so that a chain takes the sum of its steps.
    std::optional<Milliseconds> chain_time_;
};

}  // namespace engine
