#include "promo/more_games/more_games.hpp"

#include "promo/more_games/more_games_list.hpp"

namespace promo {

MoreGames::MoreGames(Services services)
    : services_(services),
      debug_(services.context, "MORE TANDREL GAMES", shell::DebugLog::Form::colon_timed),
      grid_(services.context),
      catalogue_(services.context, debug_) {}

shell::ManagedObject& MoreGames::new_crosspromo_button(engine::Group& parent, ButtonSize size) {
    return parent.add<MoreGamesButton>(services_, debug_, catalogue_, size, [this] { new_crosspromo(); });
}

shell::ManagedObject& MoreGames::new_crosspromo() {
    if (!crosspromo_obj_) {
        engine::Group& stage = services_.context.engine.stage();
        crosspromo_obj_ = own(stage.add<MoreGamesList>(services_, debug_, catalogue_, grid_));
    }
    return *crosspromo_obj_;
}

}  // namespace promo
