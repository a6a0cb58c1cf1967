/*
 * Drives the simulated ad libraries of a CoreRig by hand: a test loads or shows an ad, moves the
 * clock on with wait, then compares the recorded events, the texts on the stage and the logged
 * names with what it expects. An interstitial or video load is answered two seconds later, which
 * is why 2s waits stand between loading and looking. The last two tests hand the core's ads to the
 * simulation with load_simulated_ads and watch what the core does with them.
 */
#include "ads/simulated/simulated_library.hpp"
#include "support/ads/core_rig.hpp"

namespace {

using namespace support;
using ads::Action;
using testing::ElementsAre;

class SimulatedProvider : public testing::Test, public CoreRig {
protected:
    // A debug build is needed: in a rig made with the defaults load_simulated_ads answers false
    // even when forced, as CanTakeTheCoresVideosOver checks.
    SimulatedProvider() : CoreRig({.build = {.debug = true}}) { core.autoinit(false); }

    ads::SimulatedAds& simulated = core.simulated_ads();
    // Initialised from `simulated`, so it must stay declared after it.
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
    // With a chance of 0.9 the expected count is 900 and the standard deviation about 9.5 (the
    // root of 1000 * 0.9 * 0.1), so the bounds lie some three deviations away on either side.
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
    // Nothing was loaded first, so the two events are the display and the close.
    ASSERT_EQ(interstitials.events.size(), 2U);
    EXPECT_EQ(interstitials.events[1].action, Action::closed);
}

TEST_F(SimulatedProvider, AnInterstitialVideoFillsAlwaysCountsDownAndCloses) {
    library.load_video({});
    wait(2s);
    // A video asked for with load_video reports to the interstitial recorder; the video recorder
    // stays empty to the end of the test.
    ASSERT_EQ(interstitials.events.size(), 1U);
    EXPECT_EQ(interstitials.events[0].action, Action::preload);
    EXPECT_TRUE(interstitials.events[0].success);
    EXPECT_EQ(interstitials.events[0].provider, "vungle");

    library.show_video({});
    EXPECT_TRUE(shows("INTERSTITIAL VIDEO") && shows("3"));
    EXPECT_THAT(logged_names(), ElementsAre("interstitial_displayed", "ad_displayed"));
    wait(3s);
    EXPECT_FALSE(shows("INTERSTITIAL VIDEO"));
    ASSERT_EQ(interstitials.events.size(), 3U);
    EXPECT_EQ(interstitials.events[1].action, Action::displayed);
    EXPECT_EQ(interstitials.events[2].action, Action::closed);
    EXPECT_TRUE(videos.events.empty());
}

TEST_F(SimulatedProvider, AVideoEarnsItsRewardOnlyWhenItIsFinishedAndLeavesNothingBehind) {
    // Each ending starts 2.5s into a video of 3s: the first waits out the last half second, the
    // second leaves early and earns nothing, the third ends it by an event that says it was
    // finished.
    const std::pair<std::function<void()>, bool> endings[]{
        {[&] { wait(500ms); }, true},
        {[&] { tap("X"); }, false},
        {[&] { engine.events.send(ads::debug_close_creative{.finished = true}); }, true}};
    const auto nodes = count_nodes(engine.stage());

    for (const auto& [end, earned] : endings) {
        // Loaded through one provider and shown through another: the simulated libraries share one
        // rewarded video, and showing it uses it up.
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
    // The second load finds the banner there and sends no further event; after hide_banner a load
    // is announced again.
    library.load_banner({});
    EXPECT_EQ(banners.events.size(), 1U);
    EXPECT_EQ(engine.stage().children().back()->bounds(), (engine::Rect{0, -80, 320, -30}));
    library.hide_banner({});
    library.load_banner({});
    EXPECT_EQ(banners.events.size(), 2U);
}

TEST_F(SimulatedProvider, ShowingABannerMakesNoneButUncoversTheOneThereIs) {
    const Recorder<ads::banner_event> banners(engine.events);
    // show_banner is called on the concrete class; were the library of another type, the cast
    // would throw and fail the test.
    auto& simulated_library = dynamic_cast<ads::SimulatedLibrary&>(library);
    const auto nodes = count_nodes(engine.stage());
    simulated_library.show_banner();
    EXPECT_EQ(count_nodes(engine.stage()), nodes);

    library.load_banner({});
    // Refers to a node on the stage, so it must not be used after destroy_banner below.
    engine::Node& banner = *engine.stage().children().back();
    banner.visible = false;
    simulated_library.show_banner();
    EXPECT_TRUE(banner.visible);
    EXPECT_EQ(banners.events.size(), 1U);

    library.destroy_banner({});
    EXPECT_EQ(count_nodes(engine.stage()), nodes);
}

TEST_F(SimulatedProvider, CanTakeTheCoresVideosOver) {
    simulated.load_simulated_ads();
    wait(2s);
    EXPECT_TRUE(core.is_video_ready().ready && core.ad_unit_enabled(ads::AdType::video));
    core.show_video();
    wait(3s);
    EXPECT_EQ(rewards.events.back().action, Action::playback_ended);
    // The core loads the next video by itself once one has ended, and that load takes its two
    // seconds too.
    wait(2s);
    EXPECT_TRUE(core.is_video_ready().ready);

    simulated.load_simulated_ads(/*force=*/false, /*on=*/false);
    EXPECT_EQ(core.is_video_ready().reason, "not_initialized");

    CoreRig release;
    EXPECT_FALSE(release.core.simulated_ads().load_simulated_ads(/*force=*/true));
}

TEST_F(SimulatedProvider, WhileItHasTakenOverAClosedInterstitialIsAnnouncedAndAnotherLoaded) {
    const Recorder<ads::interstitialClose> closes(engine.events);
    simulated.load_simulated_ads();
    wait(2s);
    library.show_interstitial({});
    tap("X");
    EXPECT_EQ(closes.events.size(), 1U);
    // Counted after the close, so that the one event more can only come from the load that follows
    // it.
    const std::size_t heard = interstitials.events.size();
    wait(2s);
    ASSERT_EQ(interstitials.events.size(), heard + 1);
    EXPECT_EQ(interstitials.events.back().action, Action::preload);
    EXPECT_TRUE(interstitials.events.back().success);
}

}  // namespace
