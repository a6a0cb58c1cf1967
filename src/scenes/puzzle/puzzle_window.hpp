#pragma once

#include <functional>
#include <optional>

#include "scenes/puzzle/tiles.hpp"

namespace scenes {

/// The puzzle on screen, above everything else: backdrop, framed board, close button and level buttons.
class PuzzleWindow {
public:
    struct Actions {
        std::function<void()> close;
        std::function<void(Grid)> choose_level;
    };

    PuzzleWindow(shell::Context context, engine::Picture picture, int level, const Actions& actions);
    PuzzleWindow(const PuzzleWindow&) = delete;
    PuzzleWindow& operator=(const PuzzleWindow&) = delete;
    ~PuzzleWindow() { sounds_.stop(); }

    /// Cuts the picture anew, bounces the board and then shuffles it.
    void deal(Grid grid);

private:
    void add_backdrop();
    void createWindow(std::function<void()> close);
    void generateButtonBar(int level, std::function<void(Grid)> choose_level);
    void bounceEffect();

    shell::Context context_;
    engine::Picture picture_;
    engine::Rect board_area_;
    PuzzleSounds sounds_;
    engine::Owned<engine::Group> root_;
    engine::Group& container_;
    engine::Group& board_;
    std::optional<Tiles> tiles_;
    engine::Tween bounce_;
};

}  // namespace scenes
