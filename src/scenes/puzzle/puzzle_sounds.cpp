/*
 * Loads both sounds when built and plays them on one shared channel. Each play first stops what
 * runs there, so a single slide or the win sound also ends an endless slide loop.
 */
#include "scenes/puzzle/puzzle_sounds.hpp"

#include "shell/sound/sound_registry.hpp"

namespace scenes {

PuzzleSounds::PuzzleSounds(shell::Context context)
    : audio_(context.engine.audio),
      win_(audio_.load(std::string("sfx/win").append(shell::get_sfx_suffix(context)))),
      slide_(audio_.load(std::string("sfx/slide_short").append(shell::get_sfx_suffix(context)))) {}

void PuzzleSounds::play(const std::shared_ptr<engine::Sound>& sound, float volume, int loops) {
    stop();
    audio_.set_volume(channel, volume);
    audio_.play(sound, {.channel = channel, .loops = loops});
}

}  // namespace scenes
