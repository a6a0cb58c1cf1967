/*
 * Turns a captured display object into a picture puzzle and owns the round from snapshot to end
 * callback. The snapshot must be taken before the game starts; its file stays on disk until the
 * window closes or another snapshot replaces it. The last grid is kept, so a game started without
 * one repeats it.
 */
#include "scenes/puzzle/puzzle.hpp"

namespace scenes {

void Puzzle::takeSnapshot(const engine::Node& object) {
    discard_snapshot();
    const engine::File file{fmt::format("{:.0f}.jpg", context_.engine.clock.uptime().count()),
                            engine::Directory::temporary};
    if (context_.engine.display.capture(object, file)) snapshot_ = file;
}

void Puzzle::startGame(PuzzleOptions options) {
    engine::Picture picture =
        snapshot_ ? context_.engine.display.load_picture(*snapshot_) : engine::Picture{};
    if (!picture.texture) {
        debug_("startGame without a snapshot");
        return;
    }
    if (options.on_end) on_end_ = std::move(options.on_end);

    const PuzzleWindow::Actions actions{
        .close =
            [this] {
                sounds_.playSound(shell::Sound::button);
                destroy();
            },
        .choose_level = [this](Grid grid) { restartGame(grid); },
    };
    window_.emplace(context_, std::move(picture), options.level, actions);
    restartGame(options.grid.value_or(grid_));
}

void Puzzle::restartGame(Grid grid) {
    grid_ = grid;
    window_->deal(grid);
}

void Puzzle::destroy() {
    window_.reset();
    discard_snapshot();
    // Emptied before the call, so an on_end that starts another game keeps the callback it sets.
    if (const auto on_end = std::exchange(on_end_, {})) on_end();
}

void Puzzle::discard_snapshot() {
    if (const auto file = std::exchange(snapshot_, {})) context_.engine.files.remove(*file);
}

}  // namespace scenes
