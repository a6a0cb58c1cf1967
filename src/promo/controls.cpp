/*
 * Carries out a tap on a promotion: the sound and bounce of the control, and the logged exit to
 * the promoted app behind the parental gate.
 */
#include "promo/controls.hpp"

#include "shell/analytics/analytics.hpp"
#include "shell/privacy/parental_gate.hpp"
#include "shell/sound/sound_registry.hpp"

namespace promo {

using shell::ui_effects::Bounce;

Bounce quick_bounce(float xScale) {
    // Only the x axis follows `xScale`, so a mirrored control stays mirrored: -1 gives -0.9, -1.1
    // and -1.
    return {.times = {80ms, 70ms, 60ms},
            .scales_x = {0.9F * xScale, 1.1F * xScale, xScale},
            .scales_y = {0.9F, 1.1F, 1}};
}

engine::Tween press(const Services& services, engine::Node& control, Bounce bounce,
                    shell::ui_effects::Callback action) {
    services.sounds.play_sound("button_sound");
    // Replaces any callback that `bounce` came with.
    bounce.callback = std::move(action);
    return shell::ui_effects::bounce(services.context, control, std::move(bounce));
}

void follow(const Services& services, const AppLink& link, std::string_view event) {
    shell::EventParams params;
    if (link.app_name) params["app_name"] = *link.app_name;
    services.analytics.logEvent(event, params);
    if (!link.url) return;

    // Takes a copy of the url and a reference to the engine's `native`, since `services` and
    // `link` may be gone when the gate succeeds.
    const auto open = [&native = services.context.engine.native, url = *link.url] { native.open_url(url); };
    services.parental_gate.show_dialog({.success_callback = open});
}

}  // namespace promo
