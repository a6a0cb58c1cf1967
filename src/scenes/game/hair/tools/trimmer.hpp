#pragma once

#include "scenes/game/hair/hair_tool.hpp"

namespace scenes {

/// Takes locks away altogether, until they are grown again.
class Trimmer final : public HairTool {
public:
    explicit Trimmer(const Salon& salon) : HairTool(salon) {}
    void pick() override;

private:
    void on_trimmer_touch(Strand& strand, const engine::Touch& touch);
    void on_trimmer_sound_touch();
    void on_stroke_end() override;

    engine::Channel motor_ = engine::no_channel;
};

}  // namespace scenes
