/*
 * Gives a screen its layers, its fades and its way of closing. Touches on the controls count only
 * while enabled_ is set, from the end of the fade-in until a close begins. A close button bounces
 * first and then fades out; the back key fades out directly, and the screen is destroyed once the
 * fade ends.
 */
#include "promo/promo_screen.hpp"

#include "promo/controls.hpp"
#include "shell/ui/layout.hpp"
#include "shell/ui/tap.hpp"

namespace promo {

PromoScreen::PromoScreen(engine::Group& parent, Services services, shell::DebugLog debug)
    : ModalScreen(parent, services.context, services.back_key, std::move(debug)),
      services_(services),
      area_(shell::Layout(services.context).visible()) {
    debug_("Creating crosspromo");
    for (const char* name : {"back", "middle", "front"}) add_layer(name);

    alpha = 0.01F;
    // Lets touches land on the screen while it is still almost transparent.
    hit_testable = true;
    fade_to(1, [this] { enabled_ = true; });
}

void PromoScreen::set_background(engine::Shape& background) {
    add_item("bg", background).set_position(area_.centre());
    background.on_touch(engine::swallow_touch);
}

void PromoScreen::close_on_tap(engine::Node& button, shell::ui_effects::Bounce bounce) {
    button.on_touch([this, bounce = std::move(bounce)](const engine::Touch& touch) {
        // A touch that does nothing is still reported as handled.
        if (!enabled_ || !shell::completes_tap(touch)) return true;
        enabled_ = false;
        transitions["bounce_close"] = press(services_, *touch.target, bounce, [this] { fade_out(); });
        return true;
    });
}

void PromoScreen::on_destroy() { debug_("Destroying crosspromo"); }

void PromoScreen::fade_out() {
    enabled_ = false;
    fade_to(0, [this] { destroy(); });
}

// Both fades are kept in the same transition, so a fade-out takes the place of a fade-in.
void PromoScreen::fade_to(float opacity, std::function<void()> then) {
    transition = context().engine.tweens.to(
        *this,
        {.time = 200ms, .alpha = opacity, .easing = engine::easing::in_sine, .on_complete = std::move(then)});
}

}  // namespace promo
