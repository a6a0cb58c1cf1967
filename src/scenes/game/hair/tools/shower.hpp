#pragma once

#include "scenes/game/hair/hair_tool.hpp"

namespace scenes {

/// Rinses the foam away and lets the locks hang straight down.
class Shower final : public HairTool {
public:
    explicit Shower(const Salon& salon) : HairTool(salon) {}
    void pick() override;

private:
    void on_shower_touch(const engine::Touch& touch);
    void on_stroke_end() override;
    void straighten(Strand& strand);

    engine::Ref<engine::Emitter> water_;
    engine::Timer shower_timeout_;
};

}  // namespace scenes
