/*
 * Plays one endless sound at a time and remembers its channel for stopping it.
 */
#include "scenes/game/tool_loop.hpp"

namespace scenes {

void ToolLoop::play(shell::Sound sound, engine::Milliseconds crossfade) {
    // Must run before the two members change, because is_playing checks the old sound on its
    // channel.
    fade_out(crossfade);
    sound_ = sound;
    loop_channel_ = sounds_.playSound(sound, shell::SoundRegistry::endless);
}

void ToolLoop::fade_out(engine::Milliseconds time) {
    if (is_playing()) sounds_.stopSound(loop_channel_, time);
}

}  // namespace scenes
