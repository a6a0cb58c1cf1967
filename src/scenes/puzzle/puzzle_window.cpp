/*
 * Builds the puzzle's window once and deals any number of rounds into it. Everything hangs under
 * one root: the backdrop behind, then a container with the board and, beside it, the level bar. A
 * deal replaces the tiles and bounces the board, and the end of that bounce starts the shuffle, so
 * the tiles must exist before the bounce begins.
 */
#include "scenes/puzzle/puzzle_window.hpp"

#include "engine/widgets/picture_button.hpp"
#include "scenes/puzzle/border.hpp"
#include "scenes/puzzle/level_bar.hpp"
#include "shell/ui/layout.hpp"
#include "shell/ui/ui_effects.hpp"

namespace scenes {
namespace {

using engine::Rect;

constexpr BorderPieces frame{"window_corner_1.png", "window_edge_1.png", 40};
constexpr float container_scale = 0.8F;
constexpr float opening_scale = 0.1F;
constexpr float margins = 100;  // What the board leaves free of the content area, on each axis.
constexpr auto backdrop_fade_time = 800ms;

Rect fit_board(engine::Size picture, engine::Size content) {
    // The larger ratio wins, so the picture fits on both axes and keeps its shape. A picture of
    // 1800 by 600 in content of 1000 by 700 gives ratios 2 and 1, hence a board of 900 by 300
    // around the origin. Smaller pictures are enlarged in the same way.
    const float factor =
        std::max(picture.width / (content.width - margins), picture.height / (content.height - margins));
    return Rect::around({}, picture * (1 / factor));
}

}  // namespace

// picture_ is set before board_area_, which reads its size; the parameter has been moved from by
// then.
PuzzleWindow::PuzzleWindow(shell::Context context, engine::Picture picture, int level, const Actions& actions)
    : context_(context),
      picture_(std::move(picture)),
      board_area_(fit_board(picture_.size, context.engine.screen().content)),
      sounds_(context),
      root_(context.engine.stage().add_at<engine::Group>(context.engine.screen().centre())),
      container_(root_->add<engine::Group>()),
      board_(container_.add<engine::Group>()) {
    add_backdrop();
    createWindow(actions.close);
    generateButtonBar(level, actions.choose_level);
    container_.set_scale(container_scale);
    board_.set_scale(opening_scale);
}

void PuzzleWindow::deal(Grid grid) {
    // An earlier round may be cut off in mid-shuffle, with its endless slide sound still running.
    sounds_.stop();
    tiles_.emplace(context_.engine, sounds_, board_, board_area_, picture_, grid);
    bounceEffect();
}

void PuzzleWindow::add_backdrop() {
    auto& backdrop =
        root_->add<engine::Image>("promotion_bg.png", shell::Layout(context_).design_area().size());
    backdrop.to_back();
    backdrop.on_touch(engine::swallow_touch);
    backdrop.hit_testable = true;
    backdrop.alpha = 0;
    context_.engine.tweens.to(backdrop, {.time = backdrop_fade_time, .alpha = 1}).detach();
}

void PuzzleWindow::createWindow(std::function<void()> close) {
    const engine::Size inner = board_area_.size();
    add_border(board_, Rect::around({}, {inner.width + 2 * frame.side, inner.height + 2 * frame.side}),
               frame);
    board_.add<engine::Image>("window_main_1.png", inner);

    const engine::Point corner{board_area_.right + frame.side / 2, board_area_.top - frame.side / 2};
    board_.add_at<engine::PictureButton>(
        corner, engine::ButtonPictures{"menu_close_11.png", "menu_close_12.png", {44, 44}}, std::move(close));
}

void PuzzleWindow::generateButtonBar(int level, std::function<void(Grid)> choose_level) {
    // The bar goes into the container, not the board, so the bounce leaves it at rest.
    const engine::Point under_window{0, board_area_.bottom + frame.side};
    container_.add_at<LevelBar>(under_window, board_area_.width(), std::move(choose_level))
        .select_level_button(level);
}

void PuzzleWindow::bounceEffect() {
    bounce_ = shell::ui_effects::bounce(
        context_, board_, {.times = {150ms, 150ms, 150ms}, .scales = {1.1F, 0.97F, 1}, .callback = [this] {
                               tiles_->shuffle();
                           }});
}

}  // namespace scenes
