#pragma once

#include "scenes/game/hair/hair_tool.hpp"

namespace scenes {

/// Takes hold of the locks it touches, and swings them about their roots until it slips off.
class Comb final : public HairTool {
public:
    explicit Comb(const Salon& salon);
    void pick() override;

private:
    void on_comb_touch(Strand& strand, const engine::Touch& touch);
    void on_comb_drag(const engine::Touch& touch);
    void on_stroke_end() override;

    SoundGate swish_;
};

}  // namespace scenes
