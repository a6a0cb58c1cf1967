#pragma once

#include "shell/context.hpp"
#include "shell/ui/toggle.hpp"

namespace shell {
class Session;
class SoundRegistry;
}  // namespace shell

namespace scenes {

/// The sound switch and the music switch. Each flips at once, and takes effect when it has bounced.
class AudioSwitches {
public:
    /// `at` is the sound switch's place; the other stands beside it.
    AudioSwitches(engine::Group& view, engine::Point at, shell::Context context, shell::Session& session,
                  shell::SoundRegistry& sounds);

    void show_stored_music();

private:
    using Apply = void (AudioSwitches::*)(bool on);

    shell::Toggle& add_switch(engine::Group& view, engine::Point at, const std::string& name, bool on,
                              engine::Tween& bounce, Apply apply);
    void set_sound(bool on);
    void set_music(bool on);

    shell::Context context_;
    shell::Session& session_;
    shell::SoundRegistry& sounds_;
    engine::Tween sound_bounce_;
    engine::Tween music_bounce_;
    engine::Ref<shell::Toggle> music_switch_;
};

}  // namespace scenes
