/*
 * Builds two toggles and carries each flip through to the session and, for music, to the music
 * channel. A flip clicks and starts a bounce; when that ends, the matching setter runs through a
 * member pointer and the session is saved. The callbacks hold this object's address, so it must
 * not move and must outlive its toggles.
 */
#include "scenes/menu/audio_switches.hpp"

#include "shell/sound/sound_registry.hpp"
#include "shell/storage/session.hpp"
#include "shell/ui/ui_effects.hpp"

namespace scenes {
namespace {

constexpr engine::Size switch_size{55, 55};
// From a sound switch at (30, 400) the music switch stands at (85, 390), to the right and slightly
// higher.
constexpr engine::Point sound_to_music{55, -10};

}  // namespace

AudioSwitches::AudioSwitches(engine::Group& view, engine::Point at, shell::Context context,
                             shell::Session& session, shell::SoundRegistry& sounds)
    : context_(context), session_(session), sounds_(sounds) {
    add_switch(view, at, "sound", session.sound != false, sound_bounce_, &AudioSwitches::set_sound);
    // Only this toggle is kept, because show_stored_music sets it again later.
    music_switch_ = add_switch(view, at + sound_to_music, "music", session.music != false, music_bounce_,
                               &AudioSwitches::set_music);
}

void AudioSwitches::show_stored_music() { music_switch_->setState(session_.music != false); }

shell::Toggle& AudioSwitches::add_switch(engine::Group& view, engine::Point at, const std::string& name,
                                         bool on, engine::Tween& bounce, Apply apply) {
    // The bounce refers to a member of this object, so the captured reference stays valid after
    // add_switch returns.
    const auto flipped = [this, &bounce, apply](shell::Toggle& toggle) {
        sounds_.playSound(shell::Sound::button);
        // The state is read when the bounce ends, so a flip made in the meantime counts.
        bounce = shell::ui_effects::press_bounce(context_, toggle, [this, apply, &toggle] {
            (this->*apply)(toggle.state());
            session_.saveSession();
        });
    };
    return view.add_at<shell::Toggle>(at, shell::ToggleOptions{
                                              .state = on,
                                              .on = "menu/button_" + name + "_11.png",
                                              .off = "menu/button_" + name + "_12.png",
                                              .onSize = switch_size,
                                              .offSize = switch_size,
                                              .callback = flipped,
                                          });
}

void AudioSwitches::set_sound(bool on) { session_.sound = on; }

void AudioSwitches::set_music(bool on) {
    constexpr engine::Channel music = shell::SoundRegistry::bgMusic;
    // Pausing instead of stopping keeps the music's place for the next resume.
    on ? sounds_.resumeSound(music) : sounds_.pauseSound(music);
    session_.music = on;
}

}  // namespace scenes
