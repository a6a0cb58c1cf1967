/*
 * Follows the app's own full-screen ads from preload to tap, and judges them by the requests a
 * test server recorded, the pictures on screen and the files left on the device. The fixture holds
 * the server and a launch aimed at it. A test changes these first and builds its rig afterwards,
 * because the app starts to download without being asked. start_styling waits out the preload and
 * enters a game; quit_to_an_ad goes on to leave that game, which brings up the ad.
 */
#include <gmock/gmock.h>

#include "ads/core/ads_core.hpp"
#include "support/app/app_rig.hpp"
#include "support/server/maker_server.hpp"

namespace {

using support::Answer;
using support::AppRig;
using support::Kind;
using support::Launch;
using support::MakerServer;
using support::ServedRequest;
using namespace testing;
namespace endpoints = support::endpoints;

constexpr const char* play_button = "xpcache/play_button.png";
constexpr const char* close_button = "xpcache/ad_close.png";

class HouseAds : public Test {
protected:
    HouseAds() { server.serve_json(endpoints::gdpr_config, {{"t", "e"}}); }

    /// Long enough for the first preload, and for the time that must pass before an ad.
    static void start_styling(AppRig& game) {
        game.wait_for_scene("menu");
        game.wait(15s);
        game.tap("button_start.png");
        game.wait_for_scene("game");
        game.wait(2s);
        game.tap("background/girl_1.png");
        game.wait(2s);
    }

    static void quit_to_an_ad(AppRig& game) {
        start_styling(game);
        game.tap("button_home_21.png");
        game.wait(1s);
        game.tap("button_ok_21.png");
        game.wait_for(close_button);
        game.wait(1100ms);
    }

    /// The values of one key in the requests to the house ads' endpoint.
    std::vector<std::string> asked(std::string_view key) const {
        std::vector<std::string> values;
        for (const ServedRequest& request : server.requests(endpoints::house_ads)) {
            // A request without the key is left out and leaves no gap, so the result can be
            // shorter than the number of requests.
            if (const auto value = request.value(key)) values.push_back(*value);
        }
        return values;
    }

    std::size_t picture_requests() const {
        const auto is_picture = [](const ServedRequest& request) {
            return request.path.starts_with("/house/");
        };
        // Counts since the last forget_requests, whichever app run asked.
        return static_cast<std::size_t>(std::ranges::count_if(server.requests(), is_picture));
    }

    // Must stay above launch, which is initialised from it.
    MakerServer server;
    Launch launch = Launch::on_device(shell::Target::play).against(server);
};

TEST_F(HouseAds, AnAdEndsTheGameIsReportedAndComesFromTheCacheTheNextTime) {
    // Both files are written before the app starts, so it finds them as if an earlier run had
    // saved them.
    launch.device.write("adid.json", R"({"adid": "00000000-0000-0000-0000-000000000000"})");
    launch.device.write("session.dat", R"({"adid_removed": true})");
    AppRig game(launch);
    start_styling(game);
    for (const char* step : {"button_makeup_11.png", "button_clothing_11.png", "button_bg_11.png",
                             "button_photo_21.png", "button_home_11.png"}) {
        // Each tap ends one stage, and the last one leaves the finale, where the ad comes up.
        game.tap(step);
        game.wait(4s);
    }
    game.tap(play_button);
    game.wait(500ms);

    EXPECT_THAT(game.names(Kind::url), ElementsAre("https://play.store.invalid/tandrel/wibble_whale"));
    // The order matters too: loaded comes from the preload, the other two from the ad on screen.
    EXPECT_THAT(asked("cn"), ElementsAre("loaded", "displayed", "clicked"));
    EXPECT_THAT(asked("rid"), Each("1001"));
    // Both as the `openssl enc` command of docs/endpoints.md makes them.
    EXPECT_THAT(asked("aaid"), Each("QP8C6bRCqYsqX2rWtrjGatfpq5Cvbuwe1704n5Wspyqq/BJJB6sNfCFj/QtQP2T0"));
    EXPECT_THAT(
        asked("asku"),
        ElementsAre(
            _, "QP8C6bRCqYsqX2rWtrjGatfpq5Cvbuwe1704n5WspyqD6oZMpmJK2HSRAJ7IeMBBN7nCNaxoLa9/Xh8jf1C0Qg=="));
    EXPECT_THAT(server.requests(endpoints::view_pixel), SizeIs(1));
    // The first run has to fetch its pictures. The same count is 0 the next day, which shows that
    // they came from the device.
    EXPECT_EQ(picture_requests(), 6);
    game.tap("button_ok_21.png");
    game.wait_for_scene("menu");

    // Without this the first day's requests would be counted again below.
    server.forget_requests();
    AppRig next_day(game.quit(24h));
    quit_to_an_ad(next_day);
    EXPECT_TRUE(next_day.shows("xpcache/wibble_whale_title.png"));
    EXPECT_THAT(asked("cn"), ElementsAre("loaded", "displayed"));
    // Two of the three are the reports checked above; the third carries no cn.
    EXPECT_THAT(server.requests(endpoints::house_ads), SizeIs(3)) << "no template and no referrer check";
    EXPECT_EQ(picture_requests(), 0);

    next_day.back();
    // There is no wait in between, so the back key must remove the ad at once. The tap that
    // follows shows that the menu takes touches again.
    EXPECT_FALSE(next_day.shows(close_button));
    next_day.tap("button_start.png");
    next_day.wait_for_scene("game");
}

TEST_F(HouseAds, TheLinkIsBehindTheParentalGateAndTheAppMayEndAboveIt) {
    AppRig game(launch.set("parental_gate", "true"));
    quit_to_an_ad(game);
    game.tap(play_button);
    game.wait(1s);
    game.screenshot("house_ad_gate");

    EXPECT_TRUE(game.shows("parental_gate/continue.png"));
    EXPECT_THAT(game.names(Kind::url), IsEmpty());
    // A tap that only brings up the gate is not reported as a click.
    EXPECT_THAT(asked("cn"), Not(Contains("clicked")));
    game.quit();
}

TEST_F(HouseAds, ABadDownloadLeavesNoFileWhereverItWasRedirected) {
    const char* const path = "/house/ad_close-hd.png";
    // The usual answer in all but its delivery, so nothing but the broken transfer can give it
    // away.
    Answer cut_off = MakerServer::default_answer({.path = path});
    cut_off.delivery = Answer::Delivery::cut_off;
    // The redirect leads to an address that does answer, but not with the picture that was wanted.
    const Answer redirected{.status = 302, .headers = {{"Location", server.url(endpoints::view_pixel)}}};

    for (const Answer& answer : {cut_off, redirected}) {
        // Otherwise the requests of the first round would satisfy the check that the path was
        // asked for in the second.
        server.forget_requests();
        server.serve(path, answer);
        AppRig game(launch);
        game.wait(15s);
        EXPECT_THAT(server.requests(path), Not(IsEmpty()));
        // With one picture missing, the ad must not be reported as loaded.
        EXPECT_THAT(asked("cn"), IsEmpty());
        // Neither the name asked for nor that of the redirect's target may appear among the saved
        // files.
        EXPECT_THAT(game.device.documents(),
                    Each(Key(Not(AnyOf(HasSubstr("ad_close"), HasSubstr("pixel"))))));
    }
}

struct Screen {
    const char* name;
    int width;
    int height;
    engine::Insets insets;
};

class HouseAdLooks : public HouseAds, public WithParamInterface<std::tuple<const char*, Screen>> {};

TEST_P(HouseAdLooks, EverythingIsInTheSafeArea) {
    const auto& [creative, screen] = GetParam();
    engine::Json settings = server.default_json(endpoints::ads_settings);
    // The first ad takes over the par value of the third, which makes it the other template. The
    // std::string is needed because creative is a plain pointer, and == on two pointers would
    // compare addresses.
    if (creative == std::string("card")) settings["s"]["play"][0]["par"] = settings["s"]["play"][2]["par"];
    server.serve_json(endpoints::ads_settings, settings);

    host::DeviceProfile& device = launch.device.options.device;
    device.pixel_width = screen.width;
    device.pixel_height = screen.height;
    device.insets = screen.insets;
    // The orientation setting has to agree with the shape of the screen: 1440 by 720 is landscape,
    // 720 by 1560 is not.
    if (screen.width > screen.height) launch.set("orientation", "landscape");

    AppRig game(launch);
    game.wait(15s);
    // Asks for the ad directly, without playing up to it. If none is ready there is nothing to
    // measure, so the test stops.
    ASSERT_TRUE(game.app.lib_ads().show_interstitial("minigame_exit"));
    game.wait(500ms);
    game.screenshot(std::string("house_ad_") + creative + "_" + screen.name);

    const engine::Rect safe = game.engine.screen().safe_area();
    for (const char* part : {play_button, close_button, "star_rate.png", "person_icon.png"}) {
        const engine::Rect bounds = game.find(part).bounds;
        // Cutting a rectangle down to the safe area leaves it unchanged only if it lay wholly
        // inside. With a safe area that starts at 20, a part from 10 to 50 becomes 20 to 50 and
        // fails.
        EXPECT_EQ(bounds.intersected(safe), bounds) << part;
    }
    EXPECT_THAT(game.names(Kind::missing), IsEmpty());
}

// Two templates on four screens make eight runs.
INSTANTIATE_TEST_SUITE_P(BothTemplates, HouseAdLooks,
                         Combine(Values("poster", "card"),
                                 Values(Screen{"notch", 720, 1560, {.top = 36, .bottom = 28}},
                                        Screen{"small", 480, 720}, Screen{"landscape", 1440, 720},
                                        Screen{"small_landscape", 720, 480})));

}  // namespace
