#pragma once

#include <functional>

#include "shell/context.hpp"

namespace ads {
class Placements;
}
namespace promo {
class IconPromotion;
}
namespace shell {
class Analytics;
class SoundRegistry;
}  // namespace shell

namespace scenes {

/// What the game uses of the rest of the app. Passed and kept by value.
struct GameServices {
    shell::Context context;
    shell::SoundRegistry& sounds;
    shell::Analytics& analytics;
    ads::Placements& lib_ads;
    promo::IconPromotion& lib_crosspromo_icon;
    bool& notifications_init_blocked;

    /// Lets the host decode the menu's pictures while a way back to it is on offer.
    std::function<void()> expect_menu;
};

}  // namespace scenes
