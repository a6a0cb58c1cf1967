#pragma once

#include <optional>

#include "engine/display/node.hpp"
#include "scenes/game/step.hpp"
#include "shell/context.hpp"

namespace scenes {

/// Moves a row of buttons that has no scroll view. A touch at an edge of the screen slides the row a little;
/// any other drags it, and on release it goes as far again.
class RowDrag {
public:
    /// For the hair, makeup or clothing stage.
    static RowDrag on_navigator_drag(shell::Context context, Step step);
    static RowDrag on_side_menu_drag(shell::Context context, int item_count);

    /// The row's touch listener.
    bool touch(const engine::Touch& touch);

private:
    struct Feel {
        float left_limit;
        float edge_slide;
        engine::Milliseconds release_time;
    };

    RowDrag(shell::Context context, Feel feel) : context_(context), feel_(feel) {}

    void begin(engine::Node& row, float finger);
    void slide(engine::Node& row, float distance, engine::Milliseconds time);

    shell::Context context_;
    Feel feel_;
    std::optional<float> dragged_from_;
    engine::Tween slide_;
};

/// What an arrow at the end of such a row does to be noticed. Dropping the handle stops it.
engine::Tween animate_arrow(shell::Context context, engine::Node& arrow);

}  // namespace scenes
