#pragma once

#include "shell/context.hpp"

namespace scenes {

/// The rows and columns that the game scene's controls stand on.
struct GameLayout {
    explicit GameLayout(shell::Context context);

    engine::Rect visible;
    engine::Point centre;
    float left_column;
    float right_column;
    float top_row;
    float bottom_row;

    /// Added to the upper limit of the dryer and the shower: without a banner they reach higher.
    float top_adjust;
};

}  // namespace scenes
