#pragma once

#include "scenes/game/hair/hair_tool.hpp"

namespace scenes {

/// Grows cut and trimmed locks back to their full length.
class Growth final : public HairTool {
public:
    explicit Growth(const Salon& salon);
    void pick() override;

private:
    void on_grow_touch(Strand& strand, const engine::Touch& touch);

    SoundGate chime_;
    engine::Ref<engine::Emitter> sparkles_;
};

}  // namespace scenes
