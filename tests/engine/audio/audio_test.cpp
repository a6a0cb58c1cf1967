/*
 * Checks how channels are handed out, timed, faded and paused. The rig's clock moves only as a
 * test waits, and results are read both from the audio object and from the voices of the rig's
 * speaker.
 */
#include <gtest/gtest.h>

#include "support/engine/engine_rig.hpp"

namespace engine {
namespace {

struct Channels : testing::Test, support::EngineRig {
    Channels() {
        files.resources["beep.wav"] = "half a second";
        beep = audio.load("beep.wav");
    }

    Audio& audio = engine.audio;
    std::shared_ptr<Sound> beep;
};

// One repeat of a half second sound makes one second. The five paused seconds do not count, so it
// still plays 950 ms after the resume and is over at 1050 ms.
TEST_F(Channels, AreBusyForTheSoundAndItsRepeatsLessAnyPause) {
    bool over = false;
    const Channel channel = audio.play(beep, {.loops = 1, .on_complete = [&] { over = true; }});
    audio.pause(channel);
    wait(5s);
    audio.resume(channel);
    wait(950ms);
    EXPECT_TRUE(audio.is_playing(channel));
    wait(100ms);
    EXPECT_TRUE(over);
    EXPECT_EQ(audio.find_free_channel(), channel);
}

// With 30 reserved, 31 and 32 are the last ones to be found, and a third sound gets none. A
// reserved channel can still be asked for by number.
TEST_F(Channels, ReservedOnesAreNeverFoundFreeAndBusyOnesAreNotTaken) {
    audio.reserve_channels(30);
    EXPECT_EQ(audio.play(beep), 31);
    EXPECT_EQ(audio.play(beep), 32);
    EXPECT_EQ(audio.play(beep), no_channel);
    EXPECT_EQ(audio.play(beep, {.channel = 31}), no_channel);
    EXPECT_EQ(audio.play(beep, {.channel = 1}), 1);
    EXPECT_EQ(audio.play(audio.load("absent.wav"), {.channel = 2}), no_channel);
    EXPECT_EQ(log.missing_files.size(), 1U);
}

TEST_F(Channels, AFadeLowersTheVolumeEvenlyAndEndsAnEndlessLoop) {
    audio.set_master_volume(0.5F);
    const Channel channel = audio.play(beep, {.loops = PlayOptions::endless});
    wait(10s);
    audio.fade_out(channel, 200ms);
    wait(100ms);
    // Half of the fade is over: 0.5 master volume times 0.5 is 0.25.
    EXPECT_NEAR(speaker.voices[channel].volume, 0.25, 1e-3);
    wait(120ms);
    EXPECT_FALSE(audio.is_playing(channel));
    EXPECT_EQ(speaker.voices[channel].file, "");
}

TEST_F(Channels, ASuspendSilencesThemAndAResumeLeavesPausedOnesPaused) {
    const Channel playing = audio.play(beep);
    const Channel paused = audio.play(beep);
    audio.pause(paused);

    engine.system_event(SystemEvent::Type::applicationSuspend);
    EXPECT_TRUE(speaker.voices[playing].paused);
    engine.system_event(SystemEvent::Type::applicationResume);
    EXPECT_FALSE(speaker.voices[playing].paused);
    EXPECT_TRUE(speaker.voices[paused].paused);
}

}  // namespace
}  // namespace engine
