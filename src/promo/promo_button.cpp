/*
 * Ties a button's visibility to a remote setting and its taps to a bounce followed by an action.
 * Each configuration event compares the setting with what is shown: the button shrinks away here,
 * while its subclass decides how it appears, for which pop_in() is at hand.
 */
#include "promo/promo_button.hpp"

#include "promo/controls.hpp"
#include "shell/settings/remote_config.hpp"
#include "shell/ui/tap.hpp"

namespace promo {
namespace {

constexpr float speck = 0.01F;  // The scale at which a button comes and goes.

}  // namespace

// The setting is kept by reference, so that each event reads its present value; it must outlive
// the button.
PromoButton::PromoButton(engine::Group& parent, Services services, shell::DebugLog debug,
                         const std::optional<bool>& setting)
    : ManagedObject(parent, services.context),
      services_(services),
      debug_(std::move(debug)),
      setting_(setting) {
    listen<shell::remote_config_event>([this](const auto&) { remote_config_event(); });
}

void PromoButton::pop_in() {
    set_scale(speck);
    transition = shell::ui_effects::bounce(context(), *this,
                                           {.times = {150ms, 70ms, 60ms}, .scales = {1.1F, 0.9F, 1}});
}

void PromoButton::act_on_tap(engine::Node& picture, shell::ui_effects::Bounce bounce,
                             shell::ui_effects::Callback action, shell::ui_effects::Callback on_press) {
    picture.on_touch([this, bounce = std::move(bounce), action = std::move(action),
                      on_press = std::move(on_press)](const engine::Touch& touch) {
        if (!enabled_ || !shell::completes_tap(touch)) return true;
        // Set before the bounce starts, so a second tap cannot run the action twice.
        enabled_ = false;
        transitions["bounce"] = press(services_, *this, bounce, [this, action] {
            // Comes before the action, so an action that calls enable(false) has the last word.
            enabled_ = true;
            action();
        });
        if (on_press) on_press();
        return true;
    });
}

void PromoButton::remote_config_event() {
    if (is_switched_on() == visible) return;
    visible ? shrink_away() : on_switched_on();
}

void PromoButton::shrink_away() {
    const auto hide = [this] {
        visible = false;
        // Restores the size while hidden, so the button is not left a speck when it is next made
        // visible.
        set_scale(1);
    };
    transition = context().engine.tweens.to(*this, {.time = 150ms, .scale = speck, .on_complete = hide});
}

void PromoButton::on_destroy() { debug_("Destroying crosspromo button"); }

}  // namespace promo
