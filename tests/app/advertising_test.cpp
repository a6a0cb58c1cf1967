/*
 * Plays the game as a child would and checks when ads appear, what is kept between runs and how
 * the rest of the screen gives way to them. The Advertising fixture serves one settings document,
 * `online` points a launch at that server, and the helpers finish_a_play and quit_a_play lead to
 * the two placements. Both stop half a second or less after the decisive tap, so the tests can
 * look at what comes up first.
 */
#include <gmock/gmock.h>

#include "ads/core/ads_core.hpp"
#include "engine/data/json.hpp"
#include "support/app/app_rig.hpp"
#include "support/server/maker_server.hpp"

namespace {

using shell::Target;
using support::AppRig;
using support::Kind;
using support::Launch;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* endpoint = support::endpoints::ads_settings;
constexpr const char* ok_button = "button_ok_21.png";
constexpr const char* network_card = "An ad would show here.";

// The "h" entry names both placements the helpers reach: minigame_finished at the end of a play
// and minigame_exit on leaving it.
constexpr const char* document = R"({
    "a": "dovrelin", "h": "minigame_finished, minigame_exit", "tba": 5, "uh": 6,
    "s": {"play": [{"p": "ironsource", "pid": "key", "sid": "", "pr": 1, "s": 1, "cap": 9, "ty": "interstitial"},
                   {"p": "ironsource", "pid": "key", "sid": "", "pr": 1, "ty": "rewarded_video"},
                   {"p": "ironsource", "pid": "key", "sid": "", "pr": 1, "ty": "banner"}]}})";

/// Stays long enough for an ad to load, also after a refusal or two.
void play_first_stage(AppRig& game) {
    game.wait_for_scene("menu");
    game.tap("button_start.png");
    game.wait_for_scene("game");
    game.wait(1s);
    game.tap("girl_1.png");
    game.wait(40s);
}

void finish_a_play(AppRig& game) {
    play_first_stage(game);
    for (const char* onward : {"makeup_11.png", "clothing_11.png", "bg_11.png", "photo_21.png"}) {
        game.tap(onward);
        game.wait(2s);
    }
    game.tap("button_home_11.png");
    game.wait(500ms);
}

void quit_a_play(AppRig& game) {
    play_first_stage(game);
    // The back key brings up a question, and its OK button is what really leaves the game.
    game.back();
    game.wait(500ms);
    game.tap(ok_button);
}

class Advertising : public testing::Test {
protected:
    Advertising() { server.serve(endpoint, support::Answer{.body = document}); }

    // Hides the privacy notice; ThePrivacyNotice test below needs it and so builds its launch
    // without this.
    Launch online(Launch launch) const { return launch.against(server).set("hide_gdpr_notice", "true"); }

    support::MakerServer server;
};

TEST_F(Advertising, AnAdShowsAtBothPlacementsAndTheChildGetsBackToTheMenu) {
    // `way_out` is what a tap must hit to close the ad. The simulated ad has an X, while a
    // network's card is closed by tapping its own text.
    struct Case {
        Launch launch;
        const char* ad;
        const char* way_out;
    };
    for (const auto& [launch, ad, way_out] :
         {Case{Launch{}.debug(), "INTERSTITIAL", "X"},
          Case{Launch::on_device(Target::play), network_card, network_card}}) {
        SCOPED_TRACE(ad);
        AppRig game(online(launch));

        finish_a_play(game);
        // The OK button has to wait for the ad: it may be tapped only once that is closed.
        EXPECT_FALSE(game.shows(ok_button));
        game.wait_for(ad, 1s);
        game.tap(way_out);
        game.wait(500ms);
        game.tap(ok_button);

        quit_a_play(game);
        game.wait_for(ad, 1s);
        game.wait(1s);
        game.tap(way_out);
        game.wait_for_scene("menu");
        game.tap("button_start.png");
        game.wait_for_scene("game");

        // One ad after the finished play and one after the abandoned play make 2, and both stored
        // files must agree.
        EXPECT_EQ(engine::Json::parse(game.device.read("lib_ads_data.json"))["ads_counter"]["cnt"], 2);
        EXPECT_THAT(game.device.read("singular.json"), testing::HasSubstr(R"("cnt":2)"));
    }
}

TEST_F(Advertising, WithoutAnAdTheOkButtonShowsAtOnce) {
    // Replaces the fixture's document. The body is no JSON and holds a byte that is not valid
    // UTF-8.
    server.serve(endpoint, support::Answer{.status = 500, .body = "<html>\xff"});
    // The first launch is not pointed at the server at all.
    const std::pair<const char*, Launch> cases[]{{"no network", Launch::on_device(Target::play)},
                                                 {"garbage", online(Launch::on_device(Target::play))},
                                                 {"ads off", online(Launch::on_device(Target::marvesta))}};
    for (const auto& [what, launch] : cases) {
        AppRig game(launch);
        finish_a_play(game);
        ASSERT_TRUE(game.shows(ok_button)) << what;
        game.tap(ok_button);
        game.wait_for_scene("menu");
    }
}

TEST_F(Advertising, TheDocumentAndTheAdvertisingIdLastFromRunToRun) {
    Launch launch = online(Launch::on_device(Target::play));
    std::set<std::string> ids;
    // `downloads` is the total so far and `time_away` the pause after the run. The second run
    // comes 5h after the first and still uses the stored document; the third comes 7h after it and
    // downloads a second one.
    for (const auto& [downloads, time_away] : {std::pair{1U, 5h}, {1U, 2h}, {2U, 0h}}) {
        AppRig game(launch);
        game.wait(15s);
        EXPECT_THAT(server.requests(endpoint), SizeIs(downloads));
        EXPECT_TRUE(game.app.lib_ads().check_will_show_interstitial("minigame_exit"));
        EXPECT_THAT(game.names(Kind::plugin, "adquality:init"), SizeIs(1));
        ids.insert(engine::Json::parse(game.device.read("adid.json"))["adid"].get<std::string>());
        launch = game.quit(time_away);
        // Another seed would make another random id, so a single id in the set after three runs
        // shows that it was stored and read back.
        ++launch.device.options.seed;
    }
    EXPECT_THAT(ids,
                testing::ElementsAre(testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
}

TEST_F(Advertising, ThePrivacyNoticeKeepsBannersAwayWhileItIsOpen) {
    AppRig game(Launch::on_device(Target::play).against(server));
    game.wait(5s);
    EXPECT_TRUE(game.app.lib_ads().keep_banner_hidden());
    // Going straight to the game scene leaves the notice behind, and with it the reason to hide
    // banners.
    game.engine.scenes.go_to("game", {});
    game.wait(2s);
    EXPECT_FALSE(game.app.lib_ads().keep_banner_hidden());
}

TEST_F(Advertising, ThePanelPlaysEveryKindOfSimulatedAdOnANotchedScreen) {
    Launch launch = online(Launch{}.debug().set("banners_disabled", "false").set("banner_border", "true"));
    launch.device.options.device.insets = {.top = 30, .bottom = 20};
    AppRig game(launch);
    // Long enough for the ads to load before the panel opens.
    game.wait(30s);
    game.app.lib_ads().test({160, 0});
    game.screenshot("ads_panel");

    game.tap("Show interstitial");
    game.screenshot("ads_interstitial");
    game.tap("X");

    game.tap("Video not available");  // The video filled before the panel was there to hear it.
    // The simulated video lasts 3s, so it is still up for the picture and ends within the second
    // that follows.
    game.wait(2500ms);
    game.screenshot("ads_video");
    game.wait_for("Thanks for watching.", 1s);
    game.alert(1);

    game.tap("Loading screen");
    game.screenshot("ads_loading_screen");
    EXPECT_THAT(game.names(Kind::missing), IsEmpty());
}

}  // namespace
