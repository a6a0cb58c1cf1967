/*
 * Tests the particle emitters, the success sounds and the looping tool sound on a shell rig,
 * without playing the game. Emitters are counted as children of the layer given to the effects,
 * and sounds are read back from the rig's speaker.
 */
#include "scenes/game/effects.hpp"

#include <gmock/gmock.h>

#include <set>

#include "scenes/game/tool_loop.hpp"
#include "support/shell/shell_rig.hpp"

namespace scenes {
namespace {

struct EffectsRig : support::ShellRig {
    // Declared before the effects, which are constructed with it: members are initialised in the
    // order of their declaration.
    engine::Group& layer = engine.stage().add<engine::Group>();
    Effects effects{context, sounds, layer};
};

TEST(TheEffects, KeepOneEmitterOfAKindAndMakeTheSparklesAgainAfterAReset) {
    EffectsRig rig;
    rig.effects.create_perfume_particles(engine::white);
    // Same kind, other colour: the second emitter has to replace the first one.
    rig.effects.create_perfume_particles(engine::black);
    EXPECT_EQ(rig.layer.children().size(), 1);

    rig.effects.shine_burst({10, 10});
    rig.effects.reset_particles();
    EXPECT_TRUE(rig.layer.children().empty());

    rig.effects.shine_burst({50, 60}, Shine::second);
    rig.wait(500ms);
    // The burst was asked of the second sparkle, yet the first has an emitter again as well, idle
    // with no particles.
    EXPECT_EQ(rig.effects.emitter(Effect::shine_1)->particle_count(), 0);
    EXPECT_NEAR(static_cast<double>(rig.effects.emitter(Effect::shine_2)->particle_count()), 20, 2);
}

TEST(TheSuccessSound, IsOneOfTheThreeQuietOnes) {
    EffectsRig rig;
    rig.speaker.played.clear();
    // If the three sounds are equally likely, 25 picks miss one of them about once in 8000 runs.
    // The set below drops repeats and sorts the names.
    for (int pick = 0; pick < 25; ++pick) rig.effects.play_success_sound();
    EXPECT_THAT(std::set(rig.speaker.played.begin(), rig.speaker.played.end()),
                testing::ElementsAre("sfx/success2.caf", "sfx/success3.caf", "sfx/success4.caf"));
}

TEST(TheToolLoop, LeavesItsChannelAloneOnceAnotherSoundHasIt) {
    support::ShellRig rig;
    ToolLoop loop(rig.sounds);
    loop.play(shell::Sound::perfume);
    loop.fade_out(0ms);

    // Takes over the channel that the loop has just given up. From here on, neither fading the
    // loop out nor starting it again may touch this sound.
    const engine::Channel reused = rig.sounds.playSound(shell::Sound::success_2);
    loop.fade_out(0ms);
    loop.play(shell::Sound::shower);
    EXPECT_EQ(reused, 3);
    EXPECT_EQ(rig.speaker.voices[reused].file, "sfx/success2.caf");
}

}  // namespace
}  // namespace scenes
