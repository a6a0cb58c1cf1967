/*
 * Moves a row of buttons under the finger, where each kind of row supplies its own left limit,
 * edge slide and release time. A touch that begins near a screen edge starts a short slide, while
 * one that begins elsewhere records the row's position and drags from there. Both end in the same
 * clamped slide, whose tween handle is kept so that a new drag can cancel it.
 */
#include "scenes/game/bars/row_drag.hpp"

#include "shell/ui/layout.hpp"
#include "shell/ui/ui_effects.hpp"

namespace scenes {
namespace {

constexpr float right_limit = 30;
constexpr float edge_width = 30;
constexpr engine::Milliseconds edge_slide_time = 600ms;

float navigator_left_limit(Step step) {
    switch (step) {
        case Step::hair: return -280;
        case Step::makeup: return -130;
        default: return -30;
    }
}

}  // namespace

RowDrag RowDrag::on_navigator_drag(shell::Context context, Step step) {
    return {context, {.left_limit = navigator_left_limit(step), .edge_slide = 60, .release_time = 800ms}};
}

RowDrag RowDrag::on_side_menu_drag(shell::Context context, int item_count) {
    const auto count = static_cast<float>(item_count);
    // The row may move further left as it gets longer: 10 items give 1700 / 10 - 400 = -230. Five
    // items give 140, which the minimum below cuts to 30, so the lower bound of the clamp never
    // exceeds the upper one.
    const float left_limit = item_count > 4 ? 1700 / count - 40 * count : 20;
    return {context,
            {.left_limit = std::min(left_limit, right_limit), .edge_slide = 50, .release_time = 400ms}};
}

bool RowDrag::touch(const engine::Touch& touch) {
    engine::Node& row = *touch.target;
    if (touch.began()) begin(row, touch.at.x);
    // Empty after a touch that began at an edge, whose later moves must not disturb the slide.
    if (!dragged_from_) return true;

    const float dragged = touch.at.x - touch.start.x;
    // Measured from the start of the touch, so moves do not add up errors. Limits apply on
    // release, not here.
    row.x = *dragged_from_ + dragged;
    if (touch.is_over()) {
        dragged_from_.reset();
        slide(row, dragged, feel_.release_time);
    }
    return true;
}

void RowDrag::begin(engine::Node& row, float finger) {
    const engine::Rect screen = shell::Layout(context_).visible();
    if (finger <= screen.left + edge_width) {
        slide(row, feel_.edge_slide, edge_slide_time);
    } else if (finger >= screen.right - edge_width) {
        slide(row, -feel_.edge_slide, edge_slide_time);
    } else {
        // A tween still running would go on writing the row's x against the finger.
        slide_.cancel();
        dragged_from_ = row.x;
        row.take_focus();
    }
}

void RowDrag::slide(engine::Node& row, float distance, engine::Milliseconds time) {
    const float x = std::clamp(row.x + distance, feel_.left_limit, right_limit);
    slide_ = context_.engine.tweens.to(row, {.time = time, .x = x, .easing = engine::easing::out_quad});
}

engine::Tween animate_arrow(shell::Context context, engine::Node& arrow) {
    return shell::ui_effects::bounce(context, arrow,
                                     {.times = {175ms, 175ms, 175ms}, .scales = {1.4F, 0.6F, 1}});
}

}  // namespace scenes
