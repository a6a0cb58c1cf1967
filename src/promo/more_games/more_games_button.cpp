#include "promo/more_games/more_games_button.hpp"

#include <array>

#include "engine/display/image.hpp"
#include "promo/events.hpp"
#include "promo/more_games/game_catalogue.hpp"
#include "shell/ui/layout.hpp"

namespace promo {
namespace {

struct Look {
    const char* picture;
    engine::Size size;
    engine::Size badge_size;
    engine::Point badge_place;
};

/// In the order of `ButtonSize`.
constexpr std::array looks{
    Look{"cross_v3/more_tandrel_games.png", {88, 83}, {25, 25}, {35, -12}},
    Look{"cross_v3/more_tandrel_mini.png", {55, 33}, {15, 15}, {21, -13}},
    Look{"cross_v3/more_tandrel_micro.png", {34, 34}, {15, 15}, {11, -11}},
};

const Look& look_of(ButtonSize size) { return looks.at(static_cast<std::size_t>(size)); }

engine::Point bottom_right(const shell::Layout& layout, engine::Size size) {
    const float margin = layout.orientation() == shell::Orientation::portrait ? 5 : 10;
    return {layout.visible().right - size.width / 2 - margin, layout.visible().bottom - size.height / 2 + 12};
}

shell::ui_effects::Bounce wobble() {
    return {.times = {100ms, 90ms, 80ms, 70ms, 60ms},
            .scales_x = {1.1F, 0.91F, 1.08F, 0.93F, 1},
            .scales_y = {0.9F, 1.09F, 0.92F, 1.07F, 1}};
}

}  // namespace

MoreGamesButton::MoreGamesButton(engine::Group& parent, Services services, shell::DebugLog debug,
                                 GameCatalogue& catalogue, ButtonSize size, std::function<void()> on_tap)
    : PromoButton(parent, services, std::move(debug), services.context.settings.more_tandrel_games),
      catalogue_(catalogue),
      size_(size) {
    debug_("Creating crosspromo button");
    const Look& look = look_of(size);
    act_on_tap(add_item("button", add<engine::Image>(look.picture, look.size)), wobble(), std::move(on_tap));
    set_position(bottom_right(shell::Layout(context()), look.size));
    visible = is_switched_on();

    listen<new_crosspromo_apps>([this](const new_crosspromo_apps& event) { show_badge(event.status); });
}

void MoreGamesButton::show_badge(bool shown) {
    if (!shown) {
        destroy_item("exclamation");
    } else if (!items.contains("exclamation")) {
        const Look& look = look_of(size_);
        add_item("exclamation",
                 add_at<engine::Image>(look.badge_place, "cross_v3/new_mini.png", look.badge_size));
    }
}

void MoreGamesButton::on_switched_on() {
    pop_in();
    catalogue_.check_data_in_background();
}

}  // namespace promo
