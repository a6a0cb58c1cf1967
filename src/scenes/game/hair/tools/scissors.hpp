#pragma once

#include <optional>

#include "scenes/game/hair/hair_tool.hpp"

namespace scenes {

/// Shortens every lock the finger crosses, and leaves a white trail.
class Scissors final : public HairTool {
public:
    explicit Scissors(const Salon& salon);
    void pick() override;

private:
    void on_scissors_touch(Strand& strand, const engine::Touch& touch);
    void on_scissors_trail_touch(const engine::Touch& touch);
    void draw_trail(engine::Point from, engine::Point to);

    SoundGate snip_;
    std::optional<engine::Point> trail_end_;
};

}  // namespace scenes
