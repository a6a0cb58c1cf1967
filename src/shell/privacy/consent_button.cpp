#include "shell/privacy/consent_button.hpp"

#include "shell/sound/sound_registry.hpp"
#include "shell/ui/layout.hpp"

namespace shell {
namespace {

constexpr float pressed_scale = 0.9F;

}  // namespace

ConsentButton::ConsentButton(engine::Group& parent, Context context, SoundRegistry& sounds,
                             ConsentButtonDef def, std::function<void()> action)
    : Image(parent, def.icon, engine::Size{def.width, def.height}),
      debug_(context, "LIB_CMP"),
      sounds_(sounds),
      def_(std::move(def)),
      action_(std::move(action)) {
    const engine::Rect screen = Layout(context).visible();
    x = def_.x.value_or(screen.left + def_.width / 2 + def_.offset_x.value_or(def_.offset));
    y = def_.y.value_or(screen.bottom - def_.height / 2 - def_.offset_y.value_or(def_.offset));

    on_touch([this](const engine::Touch& touch) {
        if (touch.began()) {
            begin_press(touch);
        } else if (pressed_) {
            follow_press(touch);
        }
        return true;
    });
}

void ConsentButton::begin_press(const engine::Touch& touch) {
    if (def_.check_enabled && !def_.check_enabled()) {
        debug_("WARNING: button disabled");
        return;
    }
    pressed_ = true;
    take_focus();
    set_scale(pressed_scale);
    sounds_.play_sound("button_sound");
    if (def_.on_began) def_.on_began(touch);
}

void ConsentButton::follow_press(const engine::Touch& touch) {
    set_scale(1);  // The finger is measured against the full size, so that the edge does not flicker.
    const bool inside = bounds().contains(touch.at);
    if (!touch.is_over()) {
        if (inside) set_scale(pressed_scale);
        return;
    }

    pressed_ = false;
    release_focus();
    if (inside) action_();
    if (def_.on_ended) def_.on_ended(touch);
}

// The owner locks its other controls for the length of a press, and must hear of the end of each.
void ConsentButton::on_remove() {
    if (pressed_ && def_.on_ended) def_.on_ended({.phase = engine::Touch::Phase::cancelled, .target = this});
}

}  // namespace shell
