/*
 * Loads each sound in a fixed table at construction, then plays by looking up the enumerator in
 * the resulting map. Music and effects both go through the private `play`, which sets the
 * channel's volume before starting the sound. The session is held by reference and its sound
 * setting is read at each `playSound`, so a change takes effect from the next sound on.
 */
#include "shell/sound/sound_registry.hpp"

#include <array>

#include "shell/storage/session.hpp"

namespace shell {
namespace {

struct Row {
    Sound sound;
    std::string_view file;  ///< Without an extension where the build's own applies.
    float volume = 1;
};

// Each enumerator of `Sound` needs a row here: `sounds_` is filled from these rows alone, and its
// `at` throws for a missing one. Two enumerators may share a file, as the two buttons do.
constexpr auto rows = std::to_array<Row>({
    {Sound::bg_music, "bg_music", 0.3F},
    {Sound::button, "button"},
    {Sound::button_start, "button"},
    {Sound::camera, "camera"},
    {Sound::success_1, "success1", 0.3F},
    {Sound::success_2, "success2", 0.1F},
    {Sound::success_3, "success3", 0.1F},
    {Sound::success_4, "success4", 0.1F},
    {Sound::success_5, "success5", 0.3F},
    {Sound::cut_1, "cut1"},
    {Sound::cut_2, "cut2"},
    {Sound::cut_3, "cut3"},
    {Sound::comb_1, "comb1", 0.5F},
    {Sound::comb_2, "comb2", 0.5F},
    {Sound::comb_3, "comb3", 0.5F},
    {Sound::bubble_1, "bubble1"},
    {Sound::bubble_2, "bubble2"},
    {Sound::bubble_3, "bubble3"},
    {Sound::dryer_start, "dryer_start"},
    {Sound::dryer_on, "dryer_on.wav"},
    {Sound::shower, "shower.wav"},
    {Sound::trimmer, "trimmer.wav", 0.6F},
    {Sound::spray_shake, "spray_shake"},
    {Sound::spray, "hair_spray", 0.7F},
    {Sound::hair_burn, "hair_burn", 0.2F},
    {Sound::perfume, "perfume"},
    {Sound::open, "bottle_open", 0.3F},
    {Sound::hair_grow, "grow", 0.7F},
});

constexpr int reserved_channels = 2;

}  // namespace

std::string_view get_sfx_suffix(Context context) {
    return context.settings.targetPlatform == Target::itunes || context.engine.system.is_simulator() ? ".caf"
                                                                                                     : ".ogg";
}

SoundRegistry::SoundRegistry(Context context, const Session& session)
    : audio_(context.engine.audio), session_(session) {
    for (const Row& row : rows) {
        std::string file = "sfx/" + std::string(row.file);
        // So "button" becomes "sfx/button.ogg" or "sfx/button.caf", while "shower.wav" stays
        // "sfx/shower.wav" on each platform.
        if (!file.ends_with(".wav")) file += get_sfx_suffix(context);
        sounds_[row.sound] = {audio_.load(file), row.volume};
    }

    audio_.reserve_channels(reserved_channels);
    const Loaded& music = sounds_.at(Sound::bg_music);
    play(music, music.volume, endless, bgMusic);
    // The music is started first even when it is off, so that a later `resumeSound` has something
    // to resume. An unset setting counts as on.
    if (session.music == false) audio_.pause(bgMusic);
}

engine::Channel SoundRegistry::playSound(Sound sound, int loops, engine::Channel channel) {
    const Loaded& loaded = sounds_.at(sound);
    // Only a stored false silences the sound; unset means on.
    return play(loaded, session_.sound == false ? 0 : loaded.volume, loops,
                channel == engine::no_channel ? audio_.find_free_channel() : channel);
}

void SoundRegistry::stopSound(engine::Channel channel, std::optional<engine::Milliseconds> time,
                              std::function<void()> listener) {
    // The listener is handed on only with a fade; an immediate stop drops it.
    if (time) {
        audio_.fade_out(channel, *time, std::move(listener));
    } else {
        audio_.stop(channel);
    }
}

bool SoundRegistry::is_playing(Sound sound, engine::Channel channel) const {
    // Compares the loaded objects by address, so an empty channel or another sound gives false.
    const engine::Sound* const holder = audio_.sound_on(channel);
    return holder != nullptr && holder == sounds_.at(sound).sound.get();
}

void SoundRegistry::play_sound(std::string_view name) {
    if (name == "button_sound") playSound(Sound::button);
}

engine::Channel SoundRegistry::play(const Loaded& loaded, float volume, int loops, engine::Channel channel) {
    audio_.set_volume(channel, volume);  // A fade or a quiet sound may have left it at another.
    return audio_.play(loaded.sound, {.channel = channel, .loops = loops});
}

}  // namespace shell
