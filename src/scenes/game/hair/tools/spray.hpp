#pragma once

#include "scenes/game/hair/hair_tool.hpp"

namespace scenes {

/// Dyes the locks under the finger. Each time it is picked it is empty, until it is filled with a colour.
class Spray final : public HairTool {
public:
    explicit Spray(const Salon& salon) : HairTool(salon) {}
    void pick() override;

    /// With a number of `hair_colors`.
    void fill(int colour_number);

private:
    void on_dye_touch(Strand& strand, const engine::Touch& touch) const;
    void on_spray_touch(const engine::Touch& touch);
    void on_stroke_end() override;

    int hair_color_index_ = 1;
    int spray_touch_count_ = 0;
    engine::Ref<engine::Emitter> mist_;
};

}  // namespace scenes
