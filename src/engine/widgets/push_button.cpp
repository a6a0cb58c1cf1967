/*
 * Draws a button as an outlined rectangle with a centred label that is shrunk to fit.
 */
#include "engine/widgets/push_button.hpp"

namespace engine {
namespace {

constexpr float corner_radius = 4;
constexpr float label_margin = 4;
constexpr Colour outline = black.with_alpha(0.25F);

}  // namespace

// The style is copied because later label and colour changes read it, and the default argument is
// a temporary.
PushButton::PushButton(Group& parent, std::string label, Action action, const PushButtonStyle& style)
    : Button(parent, std::move(action)),
      style_(style),
      face_(add<Rectangle>(style.size, style.face)),
      label_(add<Text>("", TextStyle{.size = style.text_size, .align = TextAlign::centre})) {
    face_.corner_radius = corner_radius;
    face_.stroke_width = 1;
    face_.stroke = outline;
    label_.fill = style.text;
    set_label(std::move(label));
}

void PushButton::set_label(std::string label) {
    label_.set_text(std::move(label));
    const float room = style_.size.width - 2 * label_margin;
    // At a width of 150 the room is 142, so a label 284 wide gets a scale of 0.5.
    label_.set_scale(label_.width() > room ? room / label_.width() : 1);
}

void PushButton::show_pressed(bool pressed) { face_.fill = pressed ? style_.pressed_face : style_.face; }

}  // namespace engine
