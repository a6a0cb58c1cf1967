/*
 * Plays the app against a test server and checks both ways to the maker's other games: the icon
 * and its gallery in the game scene, and the list opened from the menu. The helpers bring a rig to
 * one of these places; the tests then tap, drag and wait, and judge by the pictures shown and by
 * the recorded links and requests. Where the parental gate is on, a link may open only after
 * solve_gate. Each test declares its server before its rig, so the server outlives the app that
 * talks to it.
 */
#include <gmock/gmock.h>

#include "support/app/app_rig.hpp"
#include "support/server/maker_server.hpp"
#include "support/shell/solve_gate.hpp"

namespace {

using support::AppRig;
using support::Kind;
using support::Launch;
using support::MakerServer;
using testing::ElementsAre;
using testing::IsEmpty;
namespace endpoints = support::endpoints;

constexpr const char* store = "https://play.store.invalid/tandrel/";

struct Screen {
    std::string name;
    int pixel_width;
    int pixel_height;
    // Also ends the name of the gallery picture that the test expects, as in
    // zoomlet_rocket_landscape.png.
    std::string orientation = "portrait";
};

Launch gated_launch(const MakerServer& server) {
    return Launch().against(server).set("parental_gate", "true").set("hide_gdpr_notice", "true");
}

Launch gated_launch(const MakerServer& server, const Screen& screen) {
    Launch launch = gated_launch(server);
    // The screen has to be settled in the launch, before a rig is built from it.
    launch.device.options.device.pixel_width = screen.pixel_width;
    launch.device.options.device.pixel_height = screen.pixel_height;
    return launch.set("orientation", screen.orientation);
}

void open_list(AppRig& game) {
    game.wait_for_scene("menu");
    game.tap("more_tandrel_games.png");
    // The close button is there before the list is filled, so a caller that needs an app's picture
    // must wait for that itself.
    game.wait_for("cross_v3/close_button.png");
    game.wait(200ms);
}

void start_playing(AppRig& game) {
    game.wait_for_scene("menu");
    game.tap("button_start.png");
    game.wait_for_scene("game");
}

/// Taps a link, and expects it to open only once the gate is solved.
void expect_gated_link(AppRig& game, std::string_view picture, const std::string& app) {
    game.tap(picture);
    game.wait(2s);
    // Two seconds after the tap, a link that slipped past the gate would have been recorded. The
    // check covers every link so far, so this helper works once per rig.
    EXPECT_THAT(game.names(Kind::url), IsEmpty());
    support::solve_gate(game);
    game.wait(2s);
    EXPECT_THAT(game.names(Kind::url), ElementsAre(store + app));
}

class CrossPromotionOn : public testing::TestWithParam<Screen> {};

TEST_P(CrossPromotionOn, TheIconRotatesAndItsGalleryLeadsToTheStore) {
    const Screen& screen = GetParam();
    const MakerServer server;
    AppRig game(gated_launch(server, screen));
    start_playing(game);
    game.wait_for("crumbly_cottage_icon.png");
    // The second icon comes by rotation, without a tap, so this wait has a limit of its own.
    game.wait_for("knitty_kitten_icon.png", 11s);
    game.screenshot("promotion_icon_" + screen.name);

    game.tap("knitty_kitten_icon.png");
    game.wait(500ms);
    game.screenshot("gallery_" + screen.name);
    // Dragging 100 to the left turns the gallery one page, from knitty_kitten to zoomlet_rocket.
    // The screenshot 150ms later is meant to catch it still moving.
    game.drag({240, 200}, {140, 200}, 100ms);
    game.wait(150ms);
    game.screenshot("gallery_turning_" + screen.name);
    game.wait(500ms);
    EXPECT_TRUE(game.shows("zoomlet_rocket_" + screen.orientation + ".png"));
    // One pixel for each gallery page seen, in that order. The crumbly_cottage icon was shown too
    // but asked for none, so the icon alone does not count as a view.
    EXPECT_THAT(game.names(Kind::http, endpoints::view_pixel),
                ElementsAre(server.url("/pixel?app=knitty_kitten"), server.url("/pixel?app=zoomlet_rocket")));

    expect_gated_link(game, "xp_download_now_red.png", "zoomlet_rocket");
    game.back();
    game.wait(500ms);
    EXPECT_FALSE(game.shows("xp_cancel.png"));
    // The icon has followed the gallery to the page that was last open.
    EXPECT_TRUE(game.shows("zoomlet_rocket_icon.png"));
    EXPECT_THAT(game.names(Kind::missing), IsEmpty());
}

TEST_P(CrossPromotionOn, TheListFillsScrollsAndLeadsToTheStore) {
    const Screen& screen = GetParam();
    const MakerServer server;
    AppRig game(gated_launch(server, screen));
    open_list(game);
    game.screenshot("more_games_waiting_" + screen.name);
    game.wait_for("crumbly_cottage_stories.png");
    game.screenshot("more_games_" + screen.name);
    // Not shown yet: only the upward drag of 210 brings this entry within reach of the tap.
    EXPECT_FALSE(game.shows("crumbly_cottage_colours.png"));

    game.drag({160, 300}, {160, 90}, 100ms);
    game.wait(2s);
    game.screenshot("more_games_scrolled_" + screen.name);
    expect_gated_link(game, "crumbly_cottage_colours.png", "crumbly_cottage_colours");
    EXPECT_THAT(game.names(Kind::missing), IsEmpty());
}

// Each row runs both tests above. Its name ends the test's name and those of its screenshots, so
// it must be unique.
INSTANTIATE_TEST_SUITE_P(, CrossPromotionOn,
                         testing::Values(Screen{"hd", 720, 1440}, Screen{"plain", 480, 800},
                                         Screen{"landscape", 1440, 720, "landscape"}),
                         [](const auto& test) { return test.param.name; });

TEST(CrossPromotion, WithoutANetworkTheListShowsTheAppsOwnGames) {
    const MakerServer unreachable;
    Launch launch = gated_launch(unreachable).set("more_tandrel_games", "true");
    // Without the certificate file no request gets as far as the server's records, although the
    // server is running; the last check confirms it.
    launch.device.options.http.ca_file.clear();
    AppRig game(launch);
    open_list(game);
    game.wait_for("cross_v3/wibble_whale.png");
    game.screenshot("more_games_offline");
    expect_gated_link(game, "cross_v3/wibble_whale.png", "wibble_whale");
    EXPECT_THAT(unreachable.requests(), IsEmpty());
}

TEST(CrossPromotion, TheListMayCloseInMidDownloadAndAnAppThatComesLaterIsMarked) {
    MakerServer server;
    engine::Json list = server.default_json(endpoints::app_list);
    // The first run sees a list of another version with its second entry taken out, so the default
    // list, once restored, holds an app that is new to this device.
    list["version"] = 6;
    list["games"].erase(1);
    server.serve_json(endpoints::app_list, list);

    AppRig first(gated_launch(server));
    open_list(first);
    first.back();
    first.wait(200ms);
    EXPECT_FALSE(first.shows("close_button.png"));
    // The missing picture shows that the list closed before its downloads were through. The second
    // that follows lets late answers arrive while the list is gone.
    EXPECT_THAT(first.device.read("crumbly_cottage_colours-hd.png"), IsEmpty());
    first.wait(1s);

    server.restore(endpoints::app_list);
    // The next run carries on from the first one, 25 hours later, and so can tell which entry was
    // not there before.
    AppRig game(first.quit(25h));
    game.wait_for_scene("menu");
    EXPECT_TRUE(game.shows("new_mini.png"));
    game.screenshot("more_games_badge");
    open_list(game);
    game.wait_for("new_big.png");
    game.screenshot("more_games_new");
    // Exactly one entry is marked as new; a second request here would mean that known apps were
    // marked too.
    EXPECT_THAT(game.names(Kind::http, "/new_icons/"),
                ElementsAre(server.url("/new_icons/wibble_whale_stories-hd.png")));
}

TEST(CrossPromotion, TheBackKeyClosesTheGateAndThenTheGalleryAndOpensNothing) {
    const MakerServer server;
    AppRig game(gated_launch(server));
    start_playing(game);
    game.wait_for("crumbly_cottage_icon.png");
    game.wait(300ms);
    game.tap("crumbly_cottage_icon.png");
    game.wait(500ms);
    game.tap("xp_download_now_red.png");
    game.wait(1s);

    // The values are what is expected after each press: the first closes the gate and leaves the
    // gallery, the second closes the gallery.
    for (const bool gallery_stays : {true, false}) {
        game.back();
        game.wait(1s);
        EXPECT_EQ(game.shows("xp_cancel.png"), gallery_stays);
    }
    // Neither press was passed on to the scene underneath, which would have left the game.
    EXPECT_EQ(game.engine.scenes.current_name(), "game");
    EXPECT_THAT(game.names(Kind::url), IsEmpty());
}

TEST(CrossPromotion, OnIosTheIconLeavesOutWhatTheBridgeFindsInstalled) {
    MakerServer server;
    engine::Json promotion = server.default_json(endpoints::promotion);
    // The first app promoted gets the id of one that the device reports as installed, so the icon
    // has to pass over it to the second, knitty_kitten.
    promotion["assets_data"][0]["app_sku"] = "invalid.system.camera";
    server.serve_json(endpoints::promotion, promotion);

    AppRig game(Launch::on_device(shell::Target::itunes).against(server).set("show_cmp", "false"));
    start_playing(game);
    game.wait(7s);
    EXPECT_TRUE(game.shows("knitty_kitten_icon.png"));
}

}  // namespace
