/*
 * Puts circles on the stage and gives each a tween that scales it up, fades it out and removes it.
 * Tweens and timers are detached, so the caller has no handle to keep.
 */
#include "shell/ui/touch_ripple.hpp"

#include "engine/display/rectangle.hpp"

namespace shell::touch_module {
namespace {

constexpr float start_scale = 0.3F;
constexpr float ring_width = 5;

struct Ring {
    engine::Milliseconds delay;
    float end_scale;
};

void spread(engine::Engine& engine, engine::Node& circle, engine::Milliseconds time, float end_scale) {
    circle.set_scale(start_scale);
    engine.tweens.to(circle, {.time = time, .scale = end_scale, .alpha = 0, .then_remove = true}).detach();
}

}  // namespace

void start(engine::Engine& engine, const Ripple& ripple) {
    // Settled once, so that the dot and the later rings share a centre.
    const engine::Point at = ripple.at.value_or(engine.screen().centre());
    spread(engine, engine.stage().add_at<engine::Circle>(at, ripple.size / 2, ripple.colour), 550ms, 1);

    for (const Ring ring : {Ring{0ms, 1}, Ring{50ms, 0.65F}}) {
        // Runs from a timer after `start` may have returned, so it copies `ripple`, which is only
        // a reference here. The engine is held by reference and has to outlive the timer.
        const auto add_ring = [&engine, at, ripple, ring] {
            auto& circle = engine.stage().add_at<engine::Circle>(at, ripple.size, engine::transparent);
            circle.stroke = ripple.colour;
            circle.stroke_width = ring_width;
            spread(engine, circle, 300ms, ring.end_scale);
        };
        engine.timers.after(ring.delay, add_ring).detach();
    }
}

}  // namespace shell::touch_module
