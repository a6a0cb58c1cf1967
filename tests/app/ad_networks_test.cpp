/*
 * Plays the whole game once for each entry in `cases`, with a single ad network switched on.
 * launch_with writes the settings document that the MakerServer serves and the matching launch
 * options; the fixture starts the game with them. The test then shows an interstitial, closes it
 * by tapping the network's card, and for most entries goes on to a rewarded video that must pay
 * out once.
 */
#include <gmock/gmock.h>

#include "ads/core/ads_core.hpp"
#include "support/app/app_rig.hpp"
#include "support/server/maker_server.hpp"

namespace {

using engine::Json;
using shell::Target;
using support::Kind;

struct Case {
    std::string key;
    std::string card;
    // The provider name in the settings document, which may differ from the key that switches the
    // library on: mobvista is listed as mobvista3. The default reads `key`, so `key` must be
    // declared first.
    std::string listed_as = key;
    std::string type = "interstitial";
    Target target = Target::play;
    bool over_bridge = false;
};

const std::vector<Case> cases{
    {"adcolony", "AdColony"},
    {"admob", "AdMob"},
    {"applovin", "AppLovin"},
    {"appodeal", "Appodeal"},
    {"avocarrot", "Avocarrot"},
    {"chartboost", "Chartboost"},
    {"fyber", "Fyber"},
    {"huawei", "Huawei"},
    {"inmobi", "InMobi"},
    {"ironsource", "ironSource"},
    {"kidoz", "Kidoz"},
    {"mintegral", "Mintegral"},
    {"mobvista", "Mobvista", "mobvista3", "interstitial_video"},
    {"mytarget", "myTarget"},
    {"onemobile", "onemobile"},
    {"smaato", "Smaato"},
    {"startapp", "StartApp"},
    {"superawesome", "SuperAwesome", "superawesome2"},
    {"unityads", "Unity Ads", "unityads", "interstitial_video"},
    {"vungle", "Vungle"},
    {.key = "admob", .card = "AdMob", .target = Target::itunes, .over_bridge = true},
    {.key = "chartboost", .card = "Chartboost", .target = Target::itunes, .over_bridge = true},
    {.key = "fyber", .card = "Fyber", .target = Target::itunes, .over_bridge = true},
};

/// A build with this network alone, and a document that gives it an interstitial and a rewarded video.
support::Launch launch_with(const Case& network, support::MakerServer& server) {
    // The same store name heads the list in the document and in lib_ads_config; the two have to
    // agree for the network to be found.
    const std::string store(to_text(network.target));
    const auto hook = [&](const std::string& type) {
        return Json{{"p", network.listed_as},
                    {"pid", "first-id"},
                    {"sid", "second-id"},
                    {"ty", type},
                    {"pr", 1},
                    {"s", 1},
                    {"tid", network.key == "chartboost" ? "" : "third-id"}};
    };
    Json document = server.default_json(support::endpoints::ads_settings);
    // Replaces the store's whole list, so no hook of the default document is left to serve an ad
    // instead.
    document["s"][store] = Json::array({hook(network.type), hook("rewarded_video")});
    server.serve_json(support::endpoints::ads_settings, document);

    support::Launch launch = support::Launch::on_device(network.target);
    launch.against(server).set("lib_ads_config", Json{{store, {{network.key, true}}}}.dump());
    launch.set("show_cmp", "false").set("hide_gdpr_notice", "true").set("push_notifications", "false");
    if (network.over_bridge) {
        // Runs after this function has returned and holds the network by reference, so the Case
        // must outlive the launch; the fixture's comes from GetParam, which does. Without its
        // plugin the network is reached through calls named tandrelLib.
        launch.prepare = [&](host::Host& host) {
            host.plugins().withhold("plugin.tandrel.lib_ads." + network.key);
        };
    }
    return launch;
}

class AdNetwork : public testing::TestWithParam<Case> {
protected:
    const Case& network = GetParam();
    support::MakerServer server;
    // Built from the two members above, so it comes last; it is also destroyed first, while the
    // server still answers.
    support::AppRig rig{launch_with(network, server)};
};

TEST_P(AdNetwork, ServesFromTheSettingsDocumentToTheClose) {
    int closes = 0;
    int rewards = 0;
    const auto closing = rig.engine.events.listen<ads::interstitialClose>([&](auto&) { ++closes; });
    const auto rewarding = rig.engine.events.listen<ads::rewarded_video_event>([&](auto& event) {
        if (event.action == ads::Action::playback_ended && event.success) ++rewards;
    });
    rig.wait(20s);

    ASSERT_TRUE(rig.app.lib_ads().show_interstitial("minigame_finished"));
    rig.wait_for(network.card, 1s);
    EXPECT_EQ(closes, 0);
    rig.tap(network.card);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rig.names(Kind::plugin, "tandrelLib.").empty(), !network.over_bridge);

    // These entries end with the interstitial, and their rewarded video is not checked.
    if (network.key == "onemobile" || (network.key == "chartboost" && network.over_bridge)) return;
    rig.wait(2s);
    rig.app.lib_ads().show_video();
    rig.wait_for(network.card, 1s);
    // No tap here: the video has to end and take its card away by itself.
    rig.wait(4s);
    EXPECT_FALSE(rig.shows(network.card));
    EXPECT_EQ(rewards, 1);
}

// Test names must be unique, and admob, chartboost and fyber each occur twice, hence the suffix.
INSTANTIATE_TEST_SUITE_P(, AdNetwork, testing::ValuesIn(cases), [](const auto& test) {
    return test.param.key + (test.param.over_bridge ? "_over_bridge" : "");
});

}  // namespace
