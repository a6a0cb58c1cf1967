#pragma once

#include "engine/display/node.hpp"
#include "engine/time/tweens.hpp"
#include "scenes/game/game_layout.hpp"
#include "scenes/game/step.hpp"

namespace scenes {

/// Brings the girl, and the salon with her, as close as each stage needs.
class Zoom {
public:
    /// The scale at which all of her is seen.
    static constexpr float furthest = 0.53F;

    Zoom(engine::Tweens& tweens, const GameLayout& layout, engine::Node& scale_group)
        : tweens_(tweens), layout_(layout), scale_group_(scale_group) {}

    /// The stages after the clothing keep its view.
    void zoom_for_step(Step step, engine::Node& background);
    void reset();

    /// How much lower a tall screen has her stand from the clothing stage on.
    float dress_shift() const { return dress_shift_; }

private:
    struct View {
        float scale;
        float y;
        engine::Milliseconds time;
    };

    void start_from_afar(engine::Node& background);
    void go_to(View view, engine::Node& background);
    float gap_below_body(float y, float scale) const;

    engine::Tweens& tweens_;
    const GameLayout& layout_;
    engine::Node& scale_group_;
    float dress_shift_ = 0;
    engine::Tween scale_transition_;
    engine::Tween scale_transition_back_;
};

}  // namespace scenes
