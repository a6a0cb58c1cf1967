#pragma once

#include <functional>
#include <optional>

#include "scenes/puzzle/puzzle_window.hpp"
#include "shell/debug/debug_log.hpp"
#include "shell/sound/sound_registry.hpp"

namespace scenes {

struct PuzzleOptions {
    std::optional<Grid> grid;  ///< By default that of the last round.
    int level = 1;             ///< Only chooses the level button that shows as selected.
    std::function<void()> on_end;
};

/// A sliding-tile puzzle made of a picture of any display object. It shows nothing until a game starts.
class Puzzle {
public:
    Puzzle(shell::Context context, shell::SoundRegistry& sounds) : context_(context), sounds_(sounds) {}

    /// Takes the picture for the next game, which uses it up.
    void takeSnapshot(const engine::Node& object);
    void startGame(PuzzleOptions options = {});

private:
    void restartGame(Grid grid);
    void destroy();
    void discard_snapshot();

    shell::Context context_;
    shell::SoundRegistry& sounds_;
    shell::DebugLog debug_{context_, "PUZZLE"};
    std::optional<engine::File> snapshot_;
    Grid grid_;
    std::function<void()> on_end_;
    std::optional<PuzzleWindow> window_;
};

}  // namespace scenes
