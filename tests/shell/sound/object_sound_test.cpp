/*
 * Plays sounds through a managed object and checks which channel it remembers. The object tracks
 * its latest sound only, so the end of an earlier one must neither clear that channel nor touch an
 * object already destroyed.
 */
#include <gtest/gtest.h>

#include "shell/ui/managed_object.hpp"
#include "support/shell/shell_rig.hpp"

namespace {

// The fixture is its own sound library. Its bases are built before its members, so the engine and
// session are ready for object and source.
struct ObjectSound : testing::Test, support::ShellRig, shell::SoundLibrary {
    ObjectSound() { session.sound = true; }

    shell::ManagedObject& object = engine.stage().add<shell::ManagedObject>(context);
    shell::SoundSource source{session, this};

    std::shared_ptr<engine::Sound> load_sound(std::string_view name) override {
        return name == "snip" ? engine.audio.load("sfx/cut1.ogg") : nullptr;
    }
    std::optional<float> volume(std::string_view /*name*/) const override { return 0.25F; }
};

TEST_F(ObjectSound, NeedsALibraryThatHasItAndSoundsSwitchedOnExpressly) {
    EXPECT_EQ(object.play_sound({session}, "snip"), engine::no_channel);
    EXPECT_EQ(object.play_sound(source, "unknown"), engine::no_channel);
    // An unset switch counts as off: sound plays only when the session holds true.
    session.sound.reset();
    EXPECT_EQ(object.play_sound(source, "snip"), engine::no_channel);
}

TEST_F(ObjectSound, TheEndOfAnEarlierSoundLeavesTheChannelOfALaterOne) {
    int endings = 0;
    const engine::Channel first = object.play_sound(source, "snip", {.callback = [&] { ++endings; }});
    EXPECT_EQ(engine.audio.volume(first), 0.25F);
    // The first sound fades out while the second plays. Its callback still runs, but sound_channel
    // must keep naming the second.
    object.fade_sound(100ms);
    const engine::Channel second = object.play_sound(source, "snip", {.loops = -1, .volume = 0.5F});
    wait(200ms);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(object.sound_channel, second);
    EXPECT_EQ(engine.audio.volume(second), 0.5F);

    object.cancel_sound();
    EXPECT_FALSE(engine.audio.is_playing(second));
    object.play_sound(source, "snip");
    wait(600ms);
    EXPECT_EQ(object.sound_channel, engine::no_channel);
}

TEST_F(ObjectSound, AnEarlierSoundMayOutliveTheObject) {
    const engine::Channel first = object.play_sound(source, "snip");
    const engine::Channel second = object.play_sound(source, "snip");
    // Destroying the object stops its latest sound. The first plays on, and the wait lets it end
    // with no object left.
    object.destroy();
    EXPECT_TRUE(engine.audio.is_playing(first));
    EXPECT_FALSE(engine.audio.is_playing(second));
    wait(600ms);
}

}  // namespace
