#pragma once

#include <string_view>

#include "promo/app_link.hpp"
#include "promo/services.hpp"
#include "shell/ui/ui_effects.hpp"

namespace promo {

/// How most controls give under the finger. `xScale` is where that axis comes to rest.
shell::ui_effects::Bounce quick_bounce(float xScale = 1);

/// Answers a tap with the button sound and a bounce, and then acts.
engine::Tween press(const Services& services, engine::Node& control, shell::ui_effects::Bounce bounce,
                    shell::ui_effects::Callback action);

/// Logs the tap as `event` and leaves through the parental gate. The screen may close under the gate.
void follow(const Services& services, const AppLink& link, std::string_view event);

}  // namespace promo
