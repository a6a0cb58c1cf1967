/*
 * Plays generated and bundled sounds through a desktop speaker into a mixer that the tests drain
 * themselves. steady() writes a WAV file into the documents folder and loads it back through the
 * speaker, and after() mixes blocks and returns the last sample. Sound time therefore advances by
 * the blocks mixed, and the expected levels can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "host/sound/mixer.hpp"
#include "support/host/host_rig.hpp"

namespace {

using host::Mixer;
using namespace support;

/// A speaker over a mixer that the test listens to.
struct Sound : testing::Test {
    HostRig rig;
    host::Disk disk;
    host::DiskFiles files{disk, VELMORA_RESOURCES, rig.device.options.documents};
    Mixer mixer;
    host::DesktopSpeaker speaker{files, rig.host.journal(), &mixer};

    /// A tenth of a second of one steady level, in mono.
    std::shared_ptr<engine::Sound> steady(float level, int rate = Mixer::rate) {
        const std::string name = std::to_string(level) + ".wav";
        rig.device.write(name, "");
        SF_INFO info{.samplerate = rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
        SNDFILE* const file = sf_open((rig.device.options.documents / name).c_str(), SFM_WRITE, &info);
        const std::vector<float> samples(static_cast<std::size_t>(rate / 10), level);
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return speaker.load(engine::document(name));
    }

    /// Lets time pass, in steps of 10 ms, and answers the last sample.
    float after(std::chrono::milliseconds time) {
        std::vector<float> samples(Mixer::rate / 100 * Mixer::outputs);
        // Each pass overwrites the same 10 ms block, so the answer is the last sample of the last
        // block. A time that is no multiple of 10 ms is rounded up to one.
        for (; time > 0ms; time -= 10ms) mixer.mix(samples);
        return samples.back();
    }
};

TEST_F(Sound, PlaysAsLongAsItsLoopsSayWhateverItsRate) {
    for (const int rate : {Mixer::rate, 22'050}) {
        const auto sound = steady(0.5F, rate);
        EXPECT_EQ(sound->duration(), 100ms);
        speaker.play(1, sound, 2);
        // Two loops mean two repeats after the first playing: 3 × 100 ms is 300 ms, so there is
        // sound at 280 ms and silence at 320 ms.
        EXPECT_NEAR(after(280ms), 0.5, 0.1) << rate;
        EXPECT_EQ(after(40ms), 0) << rate;
    }

    speaker.play(1, steady(0.5F), -1);
    EXPECT_FLOAT_EQ(after(2s), 0.5);
    speaker.stop(1);
    EXPECT_EQ(after(10ms), 0);
}

TEST_F(Sound, ChannelsAddUpEachAtItsVolumeAndKeepTheirPlaceWhilePaused) {
    speaker.set_volume(32, 0.5F);
    speaker.play(1, steady(0.25F), 0);
    speaker.play(32, steady(0.8F), -1);
    // 0.25 + 0.8 × 0.5 = 0.65. At full volume the sum would be 1.05, which the mixer holds at 1.
    EXPECT_FLOAT_EQ(after(50ms), 0.65F);

    speaker.set_volume(32, 1);
    EXPECT_FLOAT_EQ(after(10ms), 1) << "clipped";

    speaker.set_paused(1, true);
    speaker.set_volume(32, 0);
    EXPECT_EQ(after(500ms), 0);
    speaker.set_paused(1, false);
    // Channel 1 had played 60 of its 100 ms when it was paused, so 30 ms more still falls inside
    // it. Had it run on during the pause, it would be over.
    EXPECT_FLOAT_EQ(after(30ms), 0.25F);
}

TEST_F(Sound, BothOfTheGamesFormatsAreHeardAndNothingElseLoads) {
    for (const char* name : {"sfx/button.ogg", "sfx/button.caf"}) {
        speaker.play(1, speaker.load(name), 0);
        EXPECT_NE(after(20ms), 0) << name;
    }
    EXPECT_THAT(rig.names(Kind::sound), testing::ElementsAre("sfx/button.ogg", "sfx/button.caf"));
    EXPECT_FALSE(speaker.load("sfx/absent.ogg"));
    EXPECT_FALSE(speaker.load("items.json"));

    const std::string whole = disk.read(host::Path(VELMORA_RESOURCES) / "sfx/button.ogg").value_or("");
    rig.device.write("cut.ogg", whole.substr(0, whole.size() * 3 / 4));
    EXPECT_FALSE(speaker.load(engine::document("cut.ogg"))) << "a sound cut short has no length to go by";
}

}  // namespace
