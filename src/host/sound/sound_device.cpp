/*
 * Opens the default sound output and has SDL fetch its samples from the mixer through a callback.
 * If the audio subsystem or the device does not start, the id stays 0 and nothing calls the mixer
 * for samples.
 */
#include "host/sound/sound_device.hpp"

namespace host {
namespace {

constexpr Uint16 frames_per_buffer = 1024;

void feed(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace

SoundDevice::SoundDevice() {
    if (!audio_) return;
    const SDL_AudioSpec wanted{.freq = Mixer::rate,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::outputs,
                               .samples = frames_per_buffer,
                               .callback = feed,
                               .userdata = &mixer_};
    const Hush hush;
    // With no changes allowed, SDL converts for the hardware itself, so `feed` can count on the
    // mixer's own format.
    id_ = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &wanted, nullptr, /*allowed_changes=*/0);
    // SDL opens a device paused.
    if (is_open()) SDL_PauseAudioDevice(id_, 0);
}

SoundDevice::~SoundDevice() {
    // Must come before the mixer is destroyed, as the callback uses it until the device is closed.
    if (is_open()) SDL_CloseAudioDevice(id_);
}

}  // namespace host
