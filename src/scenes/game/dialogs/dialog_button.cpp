/*
 * Draws a button as two stacked pictures and shows the pressed state by fading out the front one.
 * A touch must begin on the button to gain focus; its moves then update the pressed state, and its
 * end reports that state and resets it.
 */
#include "scenes/game/dialogs/dialog_button.hpp"

#include <string>

#include "engine/display/image.hpp"

namespace scenes {

DialogButton::DialogButton(engine::Group& parent, shell::Context context, std::string_view image_name,
                           engine::Size size)
    : ManagedObject(parent, context) {
    const std::string stem = "images/interface/" + std::string(image_name);
    add_item("button_back", layer("back").add<engine::Image>(stem + "_22.png", size));
    add_item("button_front", layer("front").add<engine::Image>(stem + "_21.png", size));
}

void DialogButton::activate(bool mode) {
    mode_ = mode;
    transitions["fade_front"] = context().engine.tweens.to(layer("front"), {.alpha = mode ? 0 : 1});
}

bool DialogButton::completes_tap(const engine::Touch& touch) {
    if (touch.began()) take_focus();
    if (!has_focus()) return false;

    if (!touch.is_over()) {
        // The beginning of a touch always presses. Later the finger must stay within half the
        // width, which is 34 for a width of 68.
        activate(touch.began() || distance(touch.at, on_screen()) <= width() / 2);
        return false;
    }
    // Read first, because the next call clears it.
    const bool was_pressed = mode_;
    activate(false);
    release_focus();
    return was_pressed;
}

}  // namespace scenes
