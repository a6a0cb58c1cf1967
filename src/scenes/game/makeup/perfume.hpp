/*
 * Keeps what a colour-mist tool needs between taking it up and putting it away: its emitter, a
 * touch count and an event subscription.
 */
#pragma once

#include "scenes/game/effects.hpp"
#include "scenes/game/tool_loop.hpp"

namespace scenes {

/// Sprays a coloured mist wherever the finger goes.
class Perfume {
public:
    Perfume(engine::Events& events, engine::Group& back_group, Effects& effects, ToolLoop& loop)
        : events_(events), back_group_(back_group), effects_(effects), loop_(loop) {}

    void take(engine::Colour colour);
    void put_away();

private:
    bool on_perfume_touch(const engine::Touch& touch);
    void end_stroke();

    // The four references are borrowed, so what they name must outlive this object.
    engine::Events& events_;
    engine::Group& back_group_;
    Effects& effects_;
    ToolLoop& loop_;
    engine::Ref<engine::Emitter> mist_;
    int perfume_touch_count_ = 0;
    engine::Subscription lost_touches_;
};

}  // namespace scenes
