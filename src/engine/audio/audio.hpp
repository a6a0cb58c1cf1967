#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/events.hpp"
#include "engine/ports/speaker.hpp"

namespace engine {

/// A channel's number, from 1. Every operation ignores a number that names no channel.
using Channel = int;
inline constexpr Channel no_channel = 0;

struct PlayOptions {
    static constexpr int endless = -1;

    Channel channel = no_channel;       ///< By default a free one.
    int loops = 0;                      ///< Repeats after the first play.
    std::function<void()> on_complete;  ///< Runs when the sound ends, played out or stopped.
};

/// The audio channels, kept on the engine's clock.
class Audio {
public:
    Audio(Speaker& speaker, Log& log, Events& events) : speaker_(speaker), log_(log), events_(events) {}

    /// Null, and reported, when the file cannot be loaded. Null plays nothing.
    std::shared_ptr<Sound> load(const File& file);

    /// Keeps the first `count` channels out of the search for a free one.
    void reserve_channels(int count) { reserved_ = count; }
    Channel find_free_channel() const;

    /// Answers the channel, or `no_channel` when the one asked for is busy or none is free.
    Channel play(const std::shared_ptr<Sound>& sound, PlayOptions options = {},
                 Origin origin = Origin::current());
    void stop(Channel channel);

    /// Fades to silence, then stops. The channel's volume is left at 0.
    void fade_out(Channel channel, Milliseconds time, std::function<void()> on_complete = {});

    void pause(Channel channel) { set_paused(channel, true); }
    void resume(Channel channel) { set_paused(channel, false); }
    void pause_all();
    void resume_all();

    void set_volume(Channel channel, float volume);
    float volume(Channel channel) const;
    void set_master_volume(float volume);
    float master_volume() const { return master_volume_; }
    bool set_ambient_mix_mode() { return speaker_.set_ambient_mix_mode(); }

    bool is_playing(Channel channel) const;
    bool is_paused(Channel channel) const;

    /// What holds the channel, playing or paused. Null when it is free.
    const Sound* sound_on(Channel channel) const;

    /// Silences the speaker without the app noticing.
    void set_suspended(bool suspended);

    /// Stops every channel and calls nobody back.
    void reset();
    void update(Milliseconds elapsed);

private:
    struct Fade {
        Milliseconds left;
        std::function<void()> on_complete;
    };
    struct Playback {
        std::shared_ptr<Sound> sound;
        Milliseconds left;
        bool paused = false;
        std::optional<Fade> fade;
        std::function<void()> on_complete;
        Origin origin;
    };
    struct State {
        float volume = 1;
        std::optional<Playback> playback;
    };

    static bool exists(Channel channel) { return channel >= 1 && channel <= Speaker::channel_count; }
    State& state(Channel channel) { return channels_[static_cast<std::size_t>(channel - 1)]; }
    const State& state(Channel channel) const { return channels_[static_cast<std::size_t>(channel - 1)]; }
    Playback* playback(Channel channel);
    const Playback* playback(Channel channel) const;

    void set_paused(Channel channel, bool paused);
    void finish(Channel channel);

    Speaker& speaker_;
    Log& log_;
    Events& events_;
    std::array<State, Speaker::channel_count> channels_;
    int reserved_ = 0;
    float master_volume_ = 1;
};

}  // namespace engine
