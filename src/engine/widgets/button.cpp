/*
 * Turns touches into a press: a touch that begins here takes the focus, the look follows the
 * finger, and an end inside calls `press`.
 */
#include "engine/widgets/button.hpp"

namespace engine {

Button::Button(Group& parent, Action action) : Group(parent), on_release(std::move(action)) {
    on_touch([this](const Touch& event) { return touch(event); });
}

void Button::press() const {
    if (const Action action = on_release) action();  // A copy: the action may replace itself.
}

bool Button::touch(const Touch& touch) {
    if (touch.began()) take_focus();
    if (!has_focus()) return true;

    const bool inside = visible && bounds().contains(touch.at);
    show_pressed(inside && !touch.is_over());
    if (touch.is_over()) release_focus();
    // A touch that is over without having ended drops the focus but does not act.
    if (!touch.ended() || !inside) return true;

    if (leads_on) hold_spot();
    press();
    return true;
}

}  // namespace engine
