/*
 * Scales the girl's group and the background together, with a pair of tweens of equal length per
 * stage. Only the group also moves vertically.
 */
#include "scenes/game/zoom.hpp"

#include "scenes/game/girl.hpp"

namespace scenes {
namespace {

constexpr float first_scale = 0.5F;
constexpr float clothing_y = 225;

}  // namespace

void Zoom::zoom_for_step(Step step, engine::Node& background) {
    if (step == Step::hair) {
        // Sets the starting view at once, so that the tween after it has a distance to cover.
        start_from_afar(background);
        go_to({.scale = 0.7F, .y = 240, .time = 500ms}, background);
    } else if (step == Step::makeup) {
        go_to({.scale = 1, .y = 190, .time = 700ms}, background);
    } else if (step == Step::clothing) {
        // Worked out for the view the tween will end in, not the present one, and kept for
        // dress_shift.
        dress_shift_ = gap_below_body(clothing_y, furthest);
        go_to({.scale = furthest, .y = clothing_y + dress_shift_, .time = 800ms}, background);
    }
}

void Zoom::reset() {
    // The tweens go first, or a running one would overwrite the scale set below.
    scale_transition_.cancel();
    scale_transition_back_.cancel();
    scale_group_.set_scale(1);
}

void Zoom::start_from_afar(engine::Node& background) {
    background.set_scale(furthest);
    scale_group_.set_scale(first_scale);
    scale_group_.y += gap_below_body(scale_group_.y, first_scale);
}

void Zoom::go_to(View view, engine::Node& background) {
    scale_transition_ = tweens_.to(scale_group_, {.time = view.time, .y = view.y, .scale = view.scale});
    scale_transition_back_ = tweens_.to(background, {.time = view.time, .scale = view.scale});
}

// Her picture ends in a straight cut, which must not show.
float Zoom::gap_below_body(float y, float scale) const {
    // With y 225, scale 0.53 and a body ending 500 below the layout's centre, the bottom is at
    // 490; a visible bottom of 520 leaves a gap of 30.
    const float body_bottom = y + (body_point.y + body_size.height - layout_.centre.y) * scale;
    return std::max(layout_.visible.bottom - body_bottom, 0.0F);
}

}  // namespace scenes
