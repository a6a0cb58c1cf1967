#pragma once

#include "promo/more_games/game.hpp"
#include "promo/more_games/grid.hpp"
#include "promo/promo_screen.hpp"

namespace engine {
class ScrollView;
}

namespace promo {

class GameCatalogue;

/// A grid of the maker's apps. It shows a spinner while their icons are on their way, and the list that
/// comes with the app when they take too long.
class MoreGamesList final : public PromoScreen {
public:
    MoreGamesList(engine::Group& parent, Services services, shell::DebugLog debug, GameCatalogue& catalogue,
                  const Grid& grid);

private:
    engine::ScrollView& add_scroll_view();
    void add_top_bar();
    void add_heading();

    void generate();
    void wait_for_download();
    void check_download();
    void fall_back();

    void create_cross_slider(const Games& games);
    void add_cells(Games games, std::size_t from);
    void add_cell(const Game& game, std::size_t index);
    bool touch(const engine::Touch& touch, const AppLink& link);
    void select(engine::Node& cell, const AppLink& link);

    GameCatalogue& catalogue_;
    Grid grid_;
    engine::ScrollView& crosspromo_group_;
    int currentCheck_ = 0;
    bool game_selected_ = false;
};

}  // namespace promo
