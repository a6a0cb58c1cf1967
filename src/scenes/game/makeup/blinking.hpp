#pragma once

#include "engine/engine.hpp"
#include "scenes/game/makeup/face_pieces.hpp"

namespace scenes {

/// Blinks every few seconds, and now and then twice. Each blink schedules the next.
class Blinking {
public:
    Blinking(engine::Engine& engine, const FacePieces& face) : engine_(engine), face_(face) {}

    void schedule_blink();

    /// Six quick blinks, after which the usual ones go on.
    void celebrate_blinks();
    void end_celebration();

    /// Leaves the eyes open.
    void stop_blinking();

private:
    struct Pace {
        engine::Milliseconds close;
        engine::Milliseconds hold;
    };

    void blink(Pace pace);
    void hold_shut();
    void reopen();
    void move_lids(float y_scale, std::function<void()> on_complete);
    engine::Milliseconds any_time(int low, int high) const;

    engine::Engine& engine_;
    const FacePieces& face_;
    int blink_count_ = 0;
    Pace scheduled_{};  // Kept here, so that no callback is large enough to allocate.
    Pace running_{};
    engine::Timer blink_timer_;
    engine::Timer blink_end_timer_;
    engine::Tween blink_left_;
    engine::Tween blink_right_;
};

}  // namespace scenes
