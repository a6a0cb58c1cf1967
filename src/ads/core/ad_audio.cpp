/*
 * Silences the game around ads on iOS and brings its sound back later, and sets the mix mode on
 * request.
 */
#include "ads/core/ad_audio.hpp"

#include "shell/sound/sound_registry.hpp"

namespace ads {
namespace {

constexpr float all_but_silent = 0.0001F;
constexpr engine::Milliseconds resume_delay = 1s;

}  // namespace

void AdAudio::on_ios_ads_event(bool mode) const {
    if (!is_ios()) return;

    engine::Audio& audio = context_.engine.audio;
    if (!mode) {
        audio.pause_all();
        audio.set_master_volume(all_but_silent);
        return;
    }

    // The detached timer outlives this call, so the audio and the session, captured by reference,
    // must still exist when it fires.
    const auto resume = [&audio, &session = session_] {
        audio.resume_all();
        // resume_all() would otherwise also wake music that the session has switched off.
        if (session.music == false) audio.pause(shell::SoundRegistry::bgMusic);
        audio.set_master_volume(1);
    };
    context_.engine.timers.after(resume_delay, resume).detach();
    context_.engine.particles.reset_frame_clock();
}

void AdAudio::audio_fix(bool force) const {
    // The setting decides where it is present; the platform and provider count just when it is
    // unset.
    if (!force && !context_.settings.lib_ads_apply_audio_fix.value_or(is_ios() && has_ironsource_)) {
        debug_("AUDIO_FIX: audio fix NOT applied");
    } else if (!context_.engine.audio.set_ambient_mix_mode()) {
        debug_("AUDIO_FIX: the mix mode cannot be set on this platform");
    }
}

}  // namespace ads
