#include "support/ads/core_rig.hpp"

namespace {

using namespace support;
using ads::Action;
using testing::ElementsAre;

class SimulatedProvider : public testing::Test, public CoreRig {
protected:
    SimulatedProvider() : CoreRig({.build = {.debug = true}}) { core.autoinit(false); }

    ads::SimulatedAds& simulated = core.simulated_ads();
    ads::ProviderLibrary& library = *simulated.get_lib_ads_simulated_plugin("vungle");
    Recorder<ads::interstitial_event> interstitials{engine.events};
    Recorder<ads::video_event> videos{engine.events};
};

TEST_F(SimulatedProvider, FillsNineInterstitialsInTenAfterTwoSeconds) {
    for (int i = 0; i < 1000; ++i) library.load_interstitial({});
    wait(1950ms);
    EXPECT_EQ(interstitials.events.size(), 0U);
    wait(50ms);
    ASSERT_EQ(interstitials.events.size(), 1000U);
    EXPECT_EQ(interstitials.events[0].provider, "vungle");
    EXPECT_THAT(std::ranges::count(interstitials.events, true, &ads::AdEvent::success),
                testing::AllOf(testing::Gt(870), testing::Lt(930)));
}

TEST_F(SimulatedProvider, TheHouseAdsKeepTheirOwnLibrary) {
    EXPECT_EQ(simulated.get_lib_ads_simulated_plugin("tandrel"), libraries.load("tandrel"));
    EXPECT_NE(simulated.get_lib_ads_simulated_plugin("ironsource"), libraries.load("ironsource"));
}

TEST_F(SimulatedProvider, AnInterstitialStaysUntilItIsClosed) {
    library.show_interstitial({});
    wait(10s);
    EXPECT_TRUE(shows("INTERSTITIAL") && shows("<= vungle =>") && back_key.KEY_EVENT_BLOCKED);
    EXPECT_THAT(logged_names(), ElementsAre("interstitial_displayed", "ad_displayed"));

    tap("X");
    EXPECT_FALSE(shows("INTERSTITIAL") || back_key.KEY_EVENT_BLOCKED);
    ASSERT_EQ(interstitials.events.size(), 2U);
    EXPECT_EQ(interstitials.events[1].action, Action::closed);
}

TEST_F(SimulatedProvider, AVideoEarnsItsRewardOnlyWhenItIsFinishedAndLeavesNothingBehind) {
    const std::pair<std::function<void()>, bool> endings[]{
        {[&] { wait(500ms); }, true},
        {[&] { tap("X"); }, false},
        {[&] { engine.events.send(ads::debug_close_creative{.finished = true}); }, true}};
    const auto nodes = count_nodes(engine.stage());

    for (const auto& [end, earned] : endings) {
        simulated.get_lib_ads_simulated_plugin("kidoz")->load_rewarded_video({});
        wait(2s);
        EXPECT_TRUE(library.is_rewarded_video_ready({}));
        library.show_rewarded_video({});
        EXPECT_FALSE(library.is_rewarded_video_ready({}));
        EXPECT_TRUE(shows("REWARDED VIDEO") && shows("3"));
        wait(2500ms);
        EXPECT_TRUE(shows("1"));

        end();
        EXPECT_EQ(videos.events.back().action, Action::playback_ended);
        EXPECT_EQ(videos.events.back().success, earned);
        EXPECT_EQ(count_nodes(engine.stage()), nodes);
        EXPECT_EQ(engine.timers.count() + engine.tweens.count(), 0U);
    }
}

TEST_F(SimulatedProvider, ABannerIsAnnouncedOnceUntilItIsHidden) {
    const Recorder<ads::banner_event> banners(engine.events);
    library.load_banner({});
    library.load_banner({});
    EXPECT_EQ(banners.events.size(), 1U);
    EXPECT_EQ(engine.stage().children().back()->bounds(), (engine::Rect{0, -80, 320, -30}));
    library.hide_banner({});
    library.load_banner({});
    EXPECT_EQ(banners.events.size(), 2U);
}

TEST_F(SimulatedProvider, CanTakeTheCoresVideosOver) {
    simulated.load_simulated_ads();
    wait(2s);
    EXPECT_TRUE(core.is_video_ready().ready && core.ad_unit_enabled(ads::AdType::video));
    core.show_video();
    wait(3s);
    EXPECT_EQ(rewards.events.back().action, Action::playback_ended);
    wait(2s);
    EXPECT_TRUE(core.is_video_ready().ready);

    simulated.load_simulated_ads(/*force=*/false, /*on=*/false);
    EXPECT_EQ(core.is_video_ready().reason, "not_initialized");

    CoreRig release;
    EXPECT_FALSE(release.core.simulated_ads().load_simulated_ads(/*force=*/true));
}

}  // namespace
