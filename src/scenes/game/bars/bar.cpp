/*
 * Lays a scroll view over a coloured strip and fills it with pictures at given x positions. The
 * touch handlers decide between picking and scrolling, and centre_row() belongs after the last
 * picture, when the row's width is final.
 */
#include "scenes/game/bars/bar.hpp"

#include "shell/ui/ui_effects.hpp"

namespace scenes {
namespace {

constexpr float margin_before = 10;
constexpr float margin_after = 20;
constexpr float scroll_threshold = 20;
constexpr float unseen = 0.001F;

}  // namespace

Bar::Bar(engine::Group& strip_layer, engine::Group& row_layer, const engine::Rect& area,
         engine::Colour colour)
    : selector_(strip_layer.add_at<engine::Rectangle>(area.centre(), area.size(), colour)),
      menu_(row_layer.add_at<engine::ScrollView>(
          area.centre(),
          engine::ScrollViewOptions{
              .size = area.size(), .margin_before = margin_before, .margin_after = margin_after})) {}

engine::Image& Bar::add_picture(float x, const engine::File& file, float side) {
    return row().add_at<engine::Image>({x, selector_->height() / 2}, file, engine::Size{side, side});
}

engine::Image& Bar::add_button(float x, const engine::File& file, float side, std::function<void()> on_pick) {
    engine::Image& button = add_picture(x, file, side);
    // Captures the scroll view and not the bar; the button lies in that view's own content.
    button.on_touch([&menu = *menu_, on_pick = std::move(on_pick)](const engine::Touch& touch) {
        if (touch.moved() && std::abs(touch.at.x - touch.start.x) > scroll_threshold) menu.take_touch(touch);
        if (touch.ended()) on_pick();
        return true;
    });
    return button;
}

void Bar::centre_row() {
    // On a bar 360 wide, a row of 280 leaves 360 - 20 - 280 = 60, so each picture moves 30. The
    // row's width stays the same, so a second call would move it again.
    const float spare = selector_->width() - 2 * margin_before - row().width();
    if (spare <= 0) return;
    for (const auto& node : row().children()) node->x += spare / 2;
}

void Bar::pop_in(shell::Context context, engine::Image& picture, engine::Milliseconds delay, float peak,
                 float dip) {
    picture.set_scale(unseen);
    // The first step holds the tiny scale for the length of the delay.
    shell::ui_effects::bounce(context, picture,
                              {.times = {delay, 150ms, 100ms, 50ms}, .scales = {unseen, peak, dip, 1}})
        .detach();
}

}  // namespace scenes
