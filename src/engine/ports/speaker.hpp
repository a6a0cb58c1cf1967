#pragma once

#include <memory>

#include "engine/ports/files.hpp"
#include "engine/time/clock.hpp"

namespace engine {

class Sound {
public:
    virtual ~Sound() = default;
    virtual Milliseconds duration() const = 0;
};

/// Makes the engine's channels heard. It keeps no state that the engine asks for, so the app behaves
/// the same with no sound device.
class Speaker {
public:
    static constexpr int channel_count = 32;  ///< Numbered from 1.

    virtual ~Speaker() = default;

    /// Null when the file is missing or damaged.
    virtual std::shared_ptr<Sound> load(const File& file) = 0;

    /// `loops` counts the repeats after the first play; -1 repeats without end.
    virtual void play(int channel, const std::shared_ptr<Sound>& sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void set_paused(int channel, bool paused) = 0;
    virtual void set_volume(int channel, float volume) = 0;

    /// Lets the app's sound mix with other audio. False where the platform has no such mode.
    virtual bool set_ambient_mix_mode() = 0;
};

}  // namespace engine
