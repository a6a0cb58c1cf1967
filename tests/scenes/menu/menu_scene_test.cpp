#include <gmock/gmock.h>

#include "support/scenes/scenes_rig.hpp"

namespace scenes {
namespace {

using support::ScenesRig;
using testing::ElementsAre;
using testing::HasSubstr;

// The wait lets the change of scene finish, so that the menu has been entered again when this
// returns.
void come_back_from_the_game(ScenesRig& rig) {
    rig.play_to(Step::girl_choice);
    rig.back();
    rig.wait(300ms);
}

TEST(TheMenu, StartsTheGameOnceAfterTheButtonHasBounced) {
    ScenesRig rig;
    // Made after the rig, so the menu's own first entry is not among the recorded ones.
    const support::Recorder<engine::SceneEntered> entries(rig.engine.events);
    const std::size_t sounds_before = rig.speaker.played.size();

    rig.tap("button_start.png");
    // The first tap locks the menu: this one and the one on the privacy button bring neither a
    // second sound nor an alert.
    rig.tap("button_start.png");
    rig.tap("privacy.png");
    rig.wait(150ms);
    EXPECT_EQ(rig.scene(), "menu");
    EXPECT_EQ(rig.speaker.played.size(), sounds_before + 1);
    EXPECT_TRUE(rig.native.alerts.empty());

    rig.wait(200ms);
    // 350 ms after the tap the scene is already the game, but its view stays hidden until the
    // entry is complete.
    EXPECT_EQ(rig.scene(), "game");
    EXPECT_FALSE(rig.shows("button_home_21.png")) << "the game shows only once it is entered";
    rig.wait(300ms);
    EXPECT_EQ(entries.events.size(), 1);
    EXPECT_TRUE(rig.shows("button_home_21.png"));
}

TEST(TheMenu, HasTheChoiceOfGirlsDecodedAheadAtEveryEntry) {
    ScenesRig rig;
    EXPECT_EQ(rig.games_expected, 1);
    come_back_from_the_game(rig);
    EXPECT_EQ(rig.scene(), "menu");
    EXPECT_EQ(rig.games_expected, 2);
}

TEST(TheMenu, WobblesItsStartButtonEveryFewSeconds) {
    ScenesRig rig;
    const auto size = [&] { return rig.find("button_start.png").bounds.size(); };
    for (int round = 0; round < 2; ++round) {
        rig.wait(1900ms);
        // The button rests at 1900 ms and is squashed wide at 2150 ms. The 500 ms at the end of
        // the round let it settle, so the second round finds it at rest at 4550 ms and squashed at
        // 4800 ms.
        EXPECT_EQ(size(), (engine::Size{96, 97}));
        rig.wait(250ms);
        EXPECT_GT(size().width, 110);
        EXPECT_LT(size().height, 92);
        rig.wait(500ms);
    }
}

TEST(TheMenu, HoldsItsStartButtonStillUnderAnOverlayAndWobblesAgainAfterIt) {
    ScenesRig rig;
    rig.engine.scenes.add("overlay",
                          [](engine::Group& /*view*/) { return std::make_unique<engine::Scene>(); });
    const auto size = [&] { return rig.find("button_start.png").bounds.size(); };
    rig.wait(2100ms);
    // Makes sure that the overlay comes in the middle of a wobble, so the button has to return to
    // its size and not merely stay there.
    EXPECT_GT(size().width, 100);

    rig.engine.scenes.show_overlay("overlay");
    rig.wait(3s);
    EXPECT_EQ(size(), (engine::Size{96, 97})) << "the next squash would be under way";

    rig.engine.scenes.hide_overlay();
    // The pause starts from the beginning once the overlay is gone, with the same times as after a
    // fresh entry.
    rig.wait(1900ms);
    EXPECT_EQ(size(), (engine::Size{96, 97}));
    rig.wait(250ms);
    EXPECT_GT(size().width, 110);
}

TEST(TheMenu, StoresItsSwitchesWhenTheyHaveBounced) {
    ScenesRig rig;
    rig.tap("button_music_11.png");
    // The picture changes with the tap, but the music plays on until the bounce is over. Pictures
    // ending in 11 stand for on, those in 12 for off.
    EXPECT_TRUE(rig.shows("button_music_12.png"));
    EXPECT_TRUE(rig.engine.audio.is_playing(1));
    rig.tap("button_sound_11.png");
    rig.wait(400ms);
    EXPECT_TRUE(rig.engine.audio.is_paused(1));
    EXPECT_THAT(rig.files.documents["session.dat"], HasSubstr(R"("music":false)"));
    EXPECT_THAT(rig.files.documents["session.dat"], HasSubstr(R"("sound":false)"));

    // The stored files are handed to a second rig, which starts as the next run of the program
    // would.
    ScenesRig next_run({.documents = rig.files.documents});
    EXPECT_TRUE(next_run.shows("button_sound_12.png"));
    next_run.tap("button_music_12.png");
    next_run.wait(400ms);
    EXPECT_TRUE(next_run.engine.audio.is_playing(1));

    // Changed behind the menu's back, so that the stored state and the playing music disagree when
    // the menu is entered again.
    next_run.session.music = false;
    come_back_from_the_game(next_run);
    EXPECT_TRUE(next_run.shows("button_music_12.png"));
    EXPECT_TRUE(next_run.engine.audio.is_playing(1)) << "showing the stored state does not act on it";
}

TEST(TheMenu, OpensThePrivacyPageAfterAConfirmation) {
    ScenesRig rig;
    rig.tap("privacy.png");
    // The second button of the alert is the one that leads on to the page.
    rig.native.answer_alert(2);
    EXPECT_THAT(rig.native.opened_urls, ElementsAre("https://tandrel.invalid/privacy-policy.shtml"));
}

TEST(TheMenu, AsksForARatingOnlyAfterAPlayAndNeverOverAnAd) {
    // With zero days to wait, only the other conditions can hold the question back.
    ScenesRig rig({.build = {.overrides = {{"rateDialog", "true"}, {"rate_after_days", "0"}}}});
    EXPECT_TRUE(rig.native.alerts.empty());

    // The test sets this once and does not clear it, yet the second return asks.
    rig.lib_notification.notifications_init_blocked = true;
    come_back_from_the_game(rig);
    EXPECT_TRUE(rig.native.alerts.empty());

    come_back_from_the_game(rig);
    ASSERT_EQ(rig.native.alerts.size(), 1);
    EXPECT_EQ(rig.native.alerts[0].title, "Rate Velmora");
}

TEST(TheMenu, LendsItsTapLockToTheConsentButton) {
    ScenesRig rig(
        {.build = {.target = shell::Target::itunes}, .device = support::phone(engine::Device::ios)});
    rig.plugins.consent.answer("success");
    // This form came without a tap and is noted as false. The one opened by the icon below is
    // noted as true.
    EXPECT_THAT(rig.plugins.consent.forms, ElementsAre(false));

    rig.tap("gdpr_icon.png");
    rig.tap("button_start.png");
    // The icon's first tap leaves the start button usable, but the start button then takes the
    // lock, so this tap opens no further form.
    rig.tap("gdpr_icon.png");
    EXPECT_THAT(rig.plugins.consent.forms, ElementsAre(false, true));

    rig.wait(400ms);
    EXPECT_EQ(rig.scene(), "game");
    EXPECT_FALSE(rig.shows("gdpr_icon.png"));
}

TEST(TheMenu, LeavesOutWhatThePartnerDoesNotWant) {
    for (const auto& [target, label, full] : {std::tuple{shell::Target::play, "1.39.p", true},
                                              std::tuple{shell::Target::marvesta, "1.39.m", false}}) {
        // The switch for more games is on in both builds, so only the target can explain a missing
        // button.
        ScenesRig rig({.build = {.target = target, .overrides = {{"more_tandrel_games", "true"}}}});
        EXPECT_TRUE(rig.shows(label));
        EXPECT_TRUE(rig.shows("crosspromotion_bg_2.png"));
        EXPECT_EQ(rig.shows("privacy.png"), full);
        EXPECT_EQ(rig.shows("more_tandrel_games.png"), full);
        EXPECT_EQ(std::ranges::any_of(rig.http.requested,
                                      [](const std::string& url) {
                                          return url.find("get_gdpr_config") != std::string::npos;
                                      }),
                  full);
    }
}

}  // namespace
}  // namespace scenes
