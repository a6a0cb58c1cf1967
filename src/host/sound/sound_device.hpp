#pragma once

#include "host/sdl.hpp"
#include "host/sound/mixer.hpp"

namespace host {

/// The default sound output, fed by a mixer.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();

    bool is_open() const { return id_ != 0; }
    Mixer& mixer() { return mixer_; }

private:
    Subsystem audio_{SDL_INIT_AUDIO};
    Mixer mixer_;
    SDL_AudioDeviceID id_ = 0;
};

}  // namespace host
