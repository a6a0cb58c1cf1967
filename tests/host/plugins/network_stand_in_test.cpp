#include <gmock/gmock.h>

#include "plugins/ad_networks/ironsource.hpp"
#include "support/host/host_rig.hpp"

namespace {

using Loads = host::Conduct::Loads;
using testing::ElementsAre;

class NetworkStandIn : public testing::Test {
protected:
    // Declared first, since members below are made from it, and so destroyed last.
    support::HostRig rig{support::TestDevice::android_phone()};
    host::Conduct& conduct = rig.host.plugins().conduct("ironsource");
    plugins::Ironsource plugin{rig.host.plugins().ad_network(plugins::Ironsource::name)};
    std::vector<std::string> statuses;
    engine::Subscription listening = rig.engine.events.listen<plugins::NetworkEvent>(
        [this](const auto& event) { statuses.push_back(event.status); });
};

TEST_F(NetworkStandIn, FillsAfterHalfASecondAndShowsEachAdOnce) {
    int impressions = 0;
    const auto counting =
        rig.engine.events.listen<plugins::IronsourceImpressionEvent>([&](auto&) { ++impressions; });
    plugin.enable_impression_listener(true);
    plugin.load_video("unit");
    rig.wait(450ms);
    EXPECT_FALSE(plugin.is_video_loaded("unit"));
    rig.wait(100ms);
    EXPECT_TRUE(plugin.is_video_loaded("unit"));

    // The ad is shown 550 ms after the load and lasts 3 s: it is still there after 2900 ms and
    // gone after 3100. The second call finds no loaded ad, so there is one "opened".
    plugin.show_video("unit");
    rig.wait(2900ms);
    EXPECT_TRUE(rig.shows("ironSource"));
    rig.wait(200ms);
    plugin.show_video("unit");
    rig.wait(100ms);
    EXPECT_FALSE(rig.shows("ironSource"));
    EXPECT_THAT(statuses, ElementsAre("loaded", "opened", "show_video_finished", "closed"));
    EXPECT_EQ(impressions, 1);
}

TEST_F(NetworkStandIn, CanRefuseStaySilentOrLackACall) {
    // The statuses are not cleared between the rounds, so the lone "noads" in the second shows
    // that silence adds nothing.
    for (const Loads loads : {Loads::refuse, Loads::stay_silent}) {
        conduct.loads = loads;
        plugin.load_interstitial("unit");
        rig.wait(1s);
        EXPECT_THAT(statuses, ElementsAre("noads"));
        EXPECT_FALSE(plugin.is_interstitial_loaded("unit"));
    }
    // Takes effect although the plugin was made earlier: whether a call exists is looked up when
    // asked.
    conduct.lacks = {"load_banner"};
    EXPECT_FALSE(plugin.load_banner);
    EXPECT_TRUE(plugin.hide_banner);
}

TEST_F(NetworkStandIn, JournalsArgumentsButNoKeys) {
    plugin.init({"the-app-key"}, true, false, true, true, false, false);
    plugin.load_banner(std::nullopt, "top", "BANNER", 320, 50);

    const auto calls = rig.entries(support::Kind::plugin, "plugin.tandrel.lib_ads.ironsource:");
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].args, engine::Json({"***", true, false, true, true, false, false}));
    EXPECT_EQ(calls[1].args, engine::Json({nullptr, "top", "BANNER", 320, 50}));
}

}  // namespace
