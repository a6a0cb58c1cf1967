#pragma once

#include <functional>
#include <vector>

#include "engine/display/group.hpp"
#include "scenes/puzzle/slots.hpp"

namespace scenes {

/// The puzzle's three level buttons. Its origin is the middle of its top edge.
class LevelBar final : public engine::Group {
public:
    using Action = std::function<void(Grid)>;

    LevelBar(engine::Group& parent, float bar_width, Action action);

    /// From 1.
    void select_level_button(int level);

private:
    struct Buttons {
        int level;
        Node& normal;
        Node& selected;
    };

    Action action_;
    std::vector<Buttons> buttons_;
};

}  // namespace scenes
