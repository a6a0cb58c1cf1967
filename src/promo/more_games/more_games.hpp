#pragma once

#include <string_view>

#include "promo/more_games/game_catalogue.hpp"
#include "promo/more_games/grid.hpp"
#include "promo/more_games/more_games_button.hpp"
#include "promo/services.hpp"

namespace promo {

/// The menu's promotion of the maker's other apps: a button, and the list behind it.
/// It makes no request until the remote configuration shows the button or the player opens the list.
class MoreGames {
public:
    static constexpr std::string_view lib_version = "v3";

    explicit MoreGames(Services services);

    /// It places itself at the bottom right of the screen.
    shell::ManagedObject& new_crosspromo_button(engine::Group& parent, ButtonSize size = ButtonSize::full);

    /// Opens the list, unless it is open.
    shell::ManagedObject& new_crosspromo();

    /// Closes the list at once, if it is open, which ends its wait for icons. The button stays.
    void destroy() { crosspromo_obj_.reset(); }

private:
    Services services_;
    shell::DebugLog debug_;
    Grid grid_;
    GameCatalogue catalogue_;
    engine::Owned<shell::ManagedObject> crosspromo_obj_;
};

}  // namespace promo
