/*
 * Declares a tool whose pick installs the strand handler, and whose timer sets the pace between
 * two bubbles.
 */
#pragma once

#include "scenes/game/hair/hair_tool.hpp"

namespace scenes {

/// Lathers the hair.
class Soap final : public HairTool {
public:
    explicit Soap(const Salon& salon);
    void pick() override;

private:
    void on_soap_touch(Strand& strand, const engine::Touch& touch);

    SoundGate pop_;
    engine::Timer bubble_timeout_;
};

}  // namespace scenes
