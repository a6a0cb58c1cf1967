#pragma once

#include <SDL.h>

#include <array>
#include <mutex>
#include <vector>

#include "engine/ports/speaker.hpp"
#include "host/sound/sound_file.hpp"

namespace host {

/// Adds up the channels. Sounds are streamed from their files, so even the music costs no memory and no
/// time to load. `mix` runs on the sound device's thread.
class Mixer {
public:
    static constexpr int rate = 44'100;
    static constexpr int outputs = 2;

    void play(int channel, SoundFile file, int loops);
    void stop(int channel);
    void set_paused(int channel, bool paused);
    void set_volume(int channel, float volume);

    /// Left and right in turn.
    void mix(std::span<float> samples);

private:
    struct Voice {
        SoundFile file;
        int loops;
        Unique<SDL_AudioStream, SDL_FreeAudioStream> converter;
        float gain;  ///< Follows the channel's volume gradually: a jump would click.
        bool paused = false;

        /// Answers the part of `buffer` that it filled: less than all of it at the sound's end.
        std::span<float> pull(std::span<float> buffer);
    };
    struct Channel {
        float volume = 1;
        std::optional<Voice> voice;
    };

    Channel& numbered(int channel) { return channels_.at(static_cast<std::size_t>(channel - 1)); }

    std::mutex mutex_;
    std::array<Channel, engine::Speaker::channel_count> channels_;
    std::vector<float> scratch_;
};

}  // namespace host
