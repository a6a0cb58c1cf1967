/*
 * Plays sounds on numbered channels and decides by the engine's clock when each one ends. A
 * channel keeps a volume and, while it is in use, a playback: `play` fills it, `update` counts its
 * time down, and `finish` empties it and runs the callbacks. The speaker is told what to do but is
 * not asked when a sound is over.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>

#include "engine/ports/log.hpp"

namespace engine {

std::shared_ptr<Sound> Audio::load(const File& file) {
    auto sound = speaker_.load(file);
    if (!sound) log_.missing(file);
    return sound;
}

// With 2 channels reserved the search starts at 3. A paused channel still counts as taken.
Channel Audio::find_free_channel() const {
    for (Channel channel = reserved_ + 1; exists(channel); ++channel) {
        if (playback(channel) == nullptr) return channel;
    }
    return no_channel;
}

Channel Audio::play(const std::shared_ptr<Sound>& sound, PlayOptions options, Origin origin) {
    const Channel channel = options.channel == no_channel ? find_free_channel() : options.channel;
    // A busy channel is not taken over. A failed search is caught here too, because `no_channel`
    // does not exist as a channel. In either case `on_complete` is dropped without being run.
    if (!sound || !exists(channel) || playback(channel) != nullptr) return no_channel;

    // The time left covers all repeats: a sound of one second with `loops` at 2 gets three
    // seconds. A negative count gets the longest time there is.
    state(channel).playback = Playback{
        .sound = sound,
        .left = options.loops < 0 ? Milliseconds::max() : sound->duration() * (options.loops + 1),
        .on_complete = std::move(options.on_complete),
        .origin = origin,
    };
    // The channel's volume outlives its sounds. After a fade out it is 0, and the next sound stays
    // silent until someone raises it.
    set_volume(channel, volume(channel));
    speaker_.play(channel, sound, options.loops);
    return channel;
}

void Audio::stop(Channel channel) {
    if (playback(channel) == nullptr) return;
    speaker_.stop(channel);
    finish(channel);
}

// A second fade replaces the first, whose callback is then never run.
void Audio::fade_out(Channel channel, Milliseconds time, std::function<void()> on_complete) {
    Playback* const playing = playback(channel);
    if (playing == nullptr) return;
    playing->fade = Fade{time, std::move(on_complete)};
    // Ending a fade of no length here also keeps `update` from dividing by zero.
    if (time > 0ms) return;
    set_volume(channel, 0);
    stop(channel);
}

void Audio::pause_all() {
    for (Channel channel = 1; exists(channel); ++channel) pause(channel);
}

void Audio::resume_all() {
    for (Channel channel = 1; exists(channel); ++channel) resume(channel);
}

// The volume is kept without the master's share: 0.5 under a master of 0.5 sends 0.25 to the
// speaker, while `volume` still answers 0.5.
void Audio::set_volume(Channel channel, float volume) {
    if (!exists(channel)) return;
    state(channel).volume = std::clamp(volume, 0.0F, 1.0F);
    speaker_.set_volume(channel, state(channel).volume * master_volume_);
}

float Audio::volume(Channel channel) const { return exists(channel) ? state(channel).volume : 0; }

void Audio::set_master_volume(float volume) {
    master_volume_ = std::clamp(volume, 0.0F, 1.0F);
    for (Channel channel = 1; exists(channel); ++channel) set_volume(channel, state(channel).volume);
}

bool Audio::is_playing(Channel channel) const { return playback(channel) != nullptr && !is_paused(channel); }

bool Audio::is_paused(Channel channel) const {
    return playback(channel) != nullptr && playback(channel)->paused;
}

const Sound* Audio::sound_on(Channel channel) const {
    const Playback* const playing = playback(channel);
    return playing != nullptr ? playing->sound.get() : nullptr;
}

// The `paused` flags are left alone, so a channel that the app paused is skipped here and stays
// paused afterwards.
void Audio::set_suspended(bool suspended) {
    for (Channel channel = 1; exists(channel); ++channel) {
        if (is_playing(channel)) speaker_.set_paused(channel, suspended);
    }
}

// Channel volumes return to 1. The master volume and the reserved count are kept.
void Audio::reset() {
    for (Channel channel = 1; exists(channel); ++channel) {
        if (playback(channel) != nullptr) speaker_.stop(channel);
        state(channel) = {};
    }
}

void Audio::update(Milliseconds elapsed) {
    for (Channel channel = 1; exists(channel); ++channel) {
        if (!is_playing(channel)) continue;
        Playback& playing = *playback(channel);
        playing.left -= elapsed;

        if (playing.fade) {
            const Milliseconds left = std::max(playing.fade->left - elapsed, Milliseconds{0});
            // Scaling by the share of time left makes the fade linear. From volume 1 over 100 ms
            // in steps of 25 ms, the factors 75/100, 50/75 and 25/50 give 0.75, 0.5 and 0.25, and
            // the last step gives 0.
            set_volume(channel, volume(channel) * static_cast<float>(left / playing.fade->left));
            playing.fade->left = left;
            if (left == 0ms) {
                stop(channel);
                // `stop` has destroyed what `playing` refers to, so nothing below may use it.
                continue;
            }
        }
        // Not stopped: the speaker runs a little behind, and would lose the sound's tail.
        if (playing.left <= 0ms) finish(channel);
    }
}

Audio::Playback* Audio::playback(Channel channel) {
    return const_cast<Playback*>(std::as_const(*this).playback(channel));
}

const Audio::Playback* Audio::playback(Channel channel) const {
    if (!exists(channel)) return nullptr;
    const auto& playing = state(channel).playback;
    return playing ? &*playing : nullptr;
}

void Audio::set_paused(Channel channel, bool paused) {
    Playback* const playing = playback(channel);
    if (playing == nullptr || playing->paused == paused) return;
    playing->paused = paused;
    speaker_.set_paused(channel, paused);
}

// The channel must hold a playback. It is freed before the callbacks run, so a callback can start
// a new sound on it. The sound's own callback comes before the fade's.
void Audio::finish(Channel channel) {
    const Playback over = std::move(*playback(channel));
    state(channel).playback.reset();
    if (over.on_complete) events_.guard(over.origin, over.on_complete);
    if (over.fade && over.fade->on_complete) events_.guard(over.origin, over.fade->on_complete);
}

}  // namespace engine
