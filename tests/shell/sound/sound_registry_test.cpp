/*
 * Starts the whole shell and looks at the voices its sound registry has set going. Music holds
 * channel 1 and effects take free channels from 3 upwards, each sound with its own volume and loop
 * count.
 */
#include <gmock/gmock.h>

#include "support/shell/shell_rig.hpp"

namespace shell {
namespace {

using engine::Device;
using support::phone;
using support::ShellRig;

TEST(Sounds, AllLoadInTheFormatOfTheBuildAndTheMusicLoops) {
    // The device matters as well as the target: a play build takes .ogg on Android but .caf in the
    // simulator.
    for (const auto& [target, device, music] :
         {std::tuple{Target::play, Device::android, "sfx/bg_music.ogg"},
          std::tuple{Target::play, Device::simulator, "sfx/bg_music.caf"},
          std::tuple{Target::itunes, Device::ios, "sfx/bg_music.caf"}}) {
        ShellRig rig({.build = {target}, .device = phone(device)});
        EXPECT_THAT(rig.log.missing_files, testing::IsEmpty());
        EXPECT_EQ(rig.speaker.voices[1].file, music);
        EXPECT_EQ(rig.speaker.voices[1].loops, -1);
        EXPECT_FLOAT_EQ(rig.speaker.voices[1].volume, 0.3F);
    }
}

TEST(Sounds, SwitchedOffTheMusicWaitsAndEffectsPlayInSilence) {
    ShellRig rig({.documents = {{"session.dat", R"({"music": false, "sound": false})"}}});
    EXPECT_TRUE(rig.engine.audio.is_paused(SoundRegistry::bgMusic));
    // With sound off the effect still takes a channel, at volume 0.
    EXPECT_EQ(rig.sounds.playSound(Sound::button), 3);
    EXPECT_EQ(rig.speaker.voices[3].volume, 0);
}

TEST(Sounds, AChannelThatWasFadedPlaysTheNextSoundAtItsOwnVolume) {
    ShellRig rig;
    const auto channel = rig.sounds.playSound(Sound::shower, SoundRegistry::endless);
    rig.sounds.stopSound(channel, 0ms);
    // The same channel is handed out again, so its volume must be set anew or the trimmer would
    // inherit what the fade left.
    EXPECT_EQ(rig.sounds.playSound(Sound::trimmer), channel);
    EXPECT_FLOAT_EQ(rig.speaker.voices[channel].volume, 0.6F);
}

TEST(Sounds, WithEveryChannelBusyNothingPlaysAndNothingIsDisturbed) {
    ShellRig rig;
    // Thirty effects fill channels 3 to 32. With the music that makes 31 sounds played, and the
    // next request gets no channel.
    for (int i = 0; i < 30; ++i) rig.sounds.playSound(Sound::button);
    EXPECT_EQ(rig.sounds.playSound(Sound::success_2), engine::no_channel);
    EXPECT_FLOAT_EQ(rig.speaker.voices[1].volume, 0.3F);
    EXPECT_EQ(rig.speaker.voices[32].volume, 1);
    EXPECT_EQ(rig.speaker.played.size(), 31U);
}

}  // namespace
}  // namespace shell
