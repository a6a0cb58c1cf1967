#pragma once

#include <functional>
#include <vector>

#include "scenes/game/effects.hpp"
#include "scenes/game/game_layout.hpp"
#include "scenes/game/hair/bubbles.hpp"
#include "scenes/game/hair/hair.hpp"
#include "scenes/game/hair/sound_gate.hpp"
#include "scenes/game/tool_loop.hpp"

namespace scenes {

/// What the hair tools work on and with.
struct Salon {
    shell::Context context;
    const GameLayout& layout;
    shell::SoundRegistry& sounds;
    const Groups& groups;
    Effects& effects;
    ToolLoop& loop;
    Hair& hair;
    Bubbles& bubbles;
};

/// A tool hears a stroke through every lock under the finger, topmost first, and then through the
/// background. It never takes the focus, so one stroke works on all that it sweeps across.
class HairTool {
public:
    HairTool(const HairTool&) = delete;
    HairTool& operator=(const HairTool&) = delete;
    virtual ~HairTool() = default;

    /// Makes the tool's particles and starts listening.
    virtual void pick() = 0;

    /// Stops listening. Locks that are on their way stay where they are.
    void put_down();

    /// Ends the stroke, if one is under way.
    void end_stroke();

protected:
    /// The time in which a tool's loop dies away after a stroke.
    static constexpr auto loop_fade = 500ms;

    explicit HairTool(const Salon& salon) : salon_(salon) {}

    // The handlers hear the finger come down and move. However it leaves, `on_stroke_end` runs.
    void listen_to_strands(const std::function<void(Strand&, const engine::Touch&)>& handler);
    void listen_to_background(std::function<void(const engine::Touch&)> handler);
    virtual void on_stroke_end() {}

    engine::Engine& engine() const { return salon_.context.engine; }
    SoundGate gate(std::vector<shell::Sound> sounds, SoundGate::Pause pause) const;

    /// Whether a point lies between the bars, where the shower and the dryer work.
    bool in_band(engine::Point point) const;

    /// Snippets in the lock's colour fly from the point.
    void scatter_snippets(const Strand& strand, engine::Point point) const;

    const Salon salon_;

private:
    template <class Handler>
    void listen_to(engine::Node& node, Handler handler);

    bool in_stroke_ = false;
};

}  // namespace scenes
