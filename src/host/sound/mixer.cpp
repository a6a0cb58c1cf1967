/*
 * Mixes streamed sound files into interleaved stereo at one fixed rate. The control calls and the
 * sound thread share the channels, and one mutex guards them. For each buffer, every voice that is
 * not paused is decoded, converted and added with a gain that glides towards its channel's volume.
 * A voice that cannot fill the buffer has ended and is removed.
 */
#include "host/sound/mixer.hpp"

#include <algorithm>

namespace host {
namespace {

// The step is taken for each float, left and right alike: 512 steps are 256 frames, and 256 /
// 44100 s is 5.8 ms.
constexpr float max_gain_step = 1.0F / 512;  // From silence to full volume in about 6 ms.

int byte_count(std::span<float> samples) { return static_cast<int>(samples.size_bytes()); }

}  // namespace

void Mixer::play(int channel, SoundFile file, int loops) {
    // Made before the lock is taken, to keep the sound thread waiting less. If it fails, the
    // channel goes on with what it had.
    SDL_AudioStream* const converter = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(file.channels()),
                                                          file.rate(), AUDIO_F32SYS, outputs, rate);
    if (converter == nullptr) return;
    const std::scoped_lock lock(mutex_);
    Channel& target = numbered(channel);
    // The gain starts at the channel's volume, so the beginning of a sound is not faded in.
    target.voice = Voice{std::move(file), loops, decltype(Voice::converter)(converter), target.volume};
}

void Mixer::stop(int channel) {
    const std::scoped_lock lock(mutex_);
    numbered(channel).voice.reset();
}

void Mixer::set_paused(int channel, bool paused) {
    const std::scoped_lock lock(mutex_);
    if (auto& voice = numbered(channel).voice) voice->paused = paused;
}

void Mixer::set_volume(int channel, float volume) {
    const std::scoped_lock lock(mutex_);
    numbered(channel).volume = volume;
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    const std::scoped_lock lock(mutex_);
    scratch_.resize(samples.size());

    for (auto& [volume, voice] : channels_) {
        if (!voice || voice->paused) continue;
        // The voices share one scratch buffer, so each must be added in before the next is pulled.
        const std::span<float> heard = voice->pull(scratch_);
        for (std::size_t i = 0; i < heard.size(); ++i) {
            voice->gain += std::clamp(volume - voice->gain, -max_gain_step, max_gain_step);
            samples[i] += heard[i] * voice->gain;
        }
        if (heard.size() < samples.size()) voice.reset();
    }
    // Clipped only after the sum: 0.8 + 0.6 - 0.5 comes out whole as 0.9, where clipping on the
    // way would give 0.5.
    for (float& sample : samples) sample = std::clamp(sample, -1.0F, 1.0F);
}

std::span<float> Mixer::Voice::pull(std::span<float> buffer) {
    while (SDL_AudioStreamAvailable(converter.get()) < byte_count(buffer)) {
        std::span<float> decoded = file.read(buffer);
        // A negative count repeats without end, and 2 plays the sound three times. If nothing can
        // be read even after the rewind, the voice ends and does not spin here.
        if (decoded.empty() && loops != 0) {
            if (loops > 0) --loops;
            file.rewind();
            decoded = file.read(buffer);
        }
        if (decoded.empty()) {
            // The converter holds back some samples for resampling, and the flush releases them.
            // Without it the sound would lose its tail.
            SDL_AudioStreamFlush(converter.get());
            break;
        }
        SDL_AudioStreamPut(converter.get(), decoded.data(), byte_count(decoded));
    }
    const int bytes = SDL_AudioStreamGet(converter.get(), buffer.data(), byte_count(buffer));
    return buffer.first(static_cast<std::size_t>(std::max(bytes, 0)) / sizeof(float));
}

}  // namespace host
