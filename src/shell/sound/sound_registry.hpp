#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "shell/context.hpp"

namespace shell {

class Session;

// clang-format off
enum class Sound {
    bg_music, button, button_start, camera,
    success_1, success_2, success_3, success_4, success_5,
    cut_1, cut_2, cut_3, comb_1, comb_2, comb_3, bubble_1, bubble_2, bubble_3,
    dryer_start, dryer_on, shower, trimmer, spray_shake, spray, hair_burn, perfume, open, hair_grow,
};
// clang-format on

/// The extension of the sound files that this build plays.
std::string_view get_sfx_suffix(Context context);

/// Every sound of the app, loaded once.
class SoundRegistry {
public:
    static constexpr int endless = engine::PlayOptions::endless;
    static constexpr engine::Channel bgMusic = 1;

    /// Loads the sounds and starts the background music, paused if the user turned it off.
    SoundRegistry(Context context, const Session& session);

    /// Answers the channel. With the sound switched off it plays all the same, in silence.
    /// With every channel busy it plays nothing and answers `no_channel`.
    engine::Channel playSound(Sound sound, int loops = 0, engine::Channel channel = engine::no_channel);

    /// Fades out when a time is given, else stops at once.
    void stopSound(engine::Channel channel, std::optional<engine::Milliseconds> time = {},
                   std::function<void()> listener = {});
    void pauseSound(engine::Channel channel) { audio_.pause(channel); }
    void resumeSound(engine::Channel channel) { audio_.resume(channel); }

    /// Whether the channel still holds that sound, paused or not.
    bool is_playing(Sound sound, engine::Channel channel) const;

    /// The hook of the maker's shared modules. Of their names this game knows only "button_sound".
    void play_sound(std::string_view name);

private:
    struct Loaded {
        std::shared_ptr<engine::Sound> sound;
        float volume;
    };

    engine::Channel play(const Loaded& loaded, float volume, int loops, engine::Channel channel);

    engine::Audio& audio_;
    const Session& session_;
    std::map<Sound, Loaded> sounds_;
};

}  // namespace shell
