#pragma once

#include "shell/sound/sound_registry.hpp"

namespace scenes {

/// The looping sound of the tool in hand. Once the loop is over its channel is anybody's, and is left alone.
class ToolLoop {
public:
    explicit ToolLoop(shell::SoundRegistry& sounds) : sounds_(sounds) {}

    /// Fades the loop before it over `crossfade`.
    void play(shell::Sound sound, engine::Milliseconds crossfade = 0ms);
    void fade_out(engine::Milliseconds time);

    /// Also while it fades.
    bool is_playing() const { return sounds_.is_playing(sound_, loop_channel_); }

private:
    shell::SoundRegistry& sounds_;
    shell::Sound sound_{};
    engine::Channel loop_channel_ = engine::no_channel;
};

}  // namespace scenes
