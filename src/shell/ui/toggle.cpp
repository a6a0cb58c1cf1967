/*
 * Keeps two faces in one group and shows one of them; the visibility of the "on" face is the only
 * record of the state. Touches arrive at the group itself or, for a text face, at a child group of
 * transparent rectangles, and both lead to `touch`, which flips the state through `setState`.
 */
#include "shell/ui/toggle.hpp"

#include "engine/display/image.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/display/text.hpp"

namespace shell {
namespace {

// A text's box is narrow for a finger, and much taller than its letters.
constexpr float hit_width = 1.25F;
constexpr float hit_height = 0.6F;
constexpr float hit_drop = 0.2F;

struct Face {
    engine::File picture;
    std::optional<engine::Size> size;
    std::optional<std::string> text;
    engine::Colour text_colour;
};

engine::Shape& add_face(engine::Group& toggle, const Face& face, const ToggleOptions& options) {
    if (face.size || !face.text) return toggle.add<engine::Image>(face.picture, face.size);
    auto& text = toggle.add<engine::Text>(*face.text, engine::TextStyle{options.font, options.textSize});
    text.fill = face.text_colour;
    return text;
}

}  // namespace

Toggle::Toggle(engine::Group& parent, ToggleOptions options)
    : Group(parent),
      on_(add_face(*this, {options.on, options.onSize, options.onText, options.textColorOn}, options)),
      off_(add_face(
          *this,
          {options.off, options.offSize, options.offText, options.textColorOff.value_or(options.textColorOn)},
          options)),
      callback_(std::move(options.callback)) {
    on_.anchor = off_.anchor = options.referencePoint;
    // Leaves the callback out, so building a toggle does not report a change.
    setState(options.state);

    const bool shows_text = options.onText && !options.onSize;
    (shows_text ? add_hit_group() : *this).on_touch([this](const auto& event) { return touch(event); });
}

void Toggle::setState(bool state, bool run_callback) {
    on_.visible = state;
    off_.visible = !state;
    // Runs after both faces are set, so `state()` already gives the new value inside it. It also
    // runs when the value was the same before.
    if (run_callback && callback_) callback_(*this);
}

bool Toggle::touch(const engine::Touch& touch) {
    if (touch.began()) setState(!state(), true);
    return false;
}

engine::Group& Toggle::add_hit_group() {
    auto& group = add<engine::Group>();
    for (const engine::Shape* face : {&on_, &off_}) {
        // A text box of 100 by 20 gets a touch area of 125 by 12. Both faces get one, as the area
        // does not change with the state.
        const engine::Size size{face->size.width * hit_width, face->size.height * hit_height};
        group.add<engine::Rectangle>(size, engine::transparent).anchor = face->anchor;
    }
    group.y = group.height() * hit_drop;
    return group;
}

}  // namespace shell
