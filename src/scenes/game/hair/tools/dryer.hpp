#pragma once

#include "scenes/game/hair/hair_tool.hpp"

namespace scenes {

/// Blows every lock straight away from the finger, and the foam off the head.
class Dryer final : public HairTool {
public:
    explicit Dryer(const Salon& salon) : HairTool(salon) {}
    void pick() override;

private:
    void on_dryer_touch(const engine::Touch& touch);
    void on_stroke_end() override;

    void switch_on(engine::Point nozzle);
    void blow(engine::Point nozzle);
    void twitch();
    void stop_air();

    engine::Ref<engine::Emitter> air_;
    engine::Timer hairDryerTimer_;
    engine::Timer hairShakeTimer_;
    engine::Timer spin_up_;
};

}  // namespace scenes
