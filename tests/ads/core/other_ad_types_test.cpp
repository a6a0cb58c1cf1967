/*
 * Checks how rewarded videos, banners and panels are loaded, shown, hidden and refused, using the
 * same rig for simulated time, scripted providers and recorded calls. Videos move to the next hook
 * after a refusal or a playback, and readiness is answered with a reason that the tests compare as
 * text. Banner and panel tests mix calls by the app with preloads, since what a fill does depends
 * on whether the app has asked for the ad or keeps it hidden. The loads and calls are emptied by
 * reading them.
 */
#include "support/ads/core_rig.hpp"

namespace {

using namespace support;
using ads::Action;
using ads::video_event;
using engine::Json;
using shell::Target;
using testing::ElementsAre;
using testing::IsEmpty;

Json video(const std::string& pid, const char* fields = "{}") { return unit("rewarded_video", pid, fields); }

// Gives each event as its action and success, such as "preload false". The events stay recorded,
// so a test that wants just the later ones has to clear them first.
Texts rewards(const CoreRig& rig) {
    Texts heard;
    for (const auto& event : rig.rewards.events)
        heard.push_back(fmt::format("{} {}", to_text(event.action), event.success));
    return heard;
}

TEST(RewardedVideos, TheNextHookFollowsARefusalAfterADelay) {
    for (const auto& [store, first, next] :
         {std::tuple{Target::amazon, 6.0, 0.1}, std::tuple{Target::play, 13.0, 2.0}}) {
        CoreRig rig(with_fake_providers(store));
        rig.script.refusing = {"A"};
        // start rather than serve, which would already have run to the first load, whose time is
        // measured here. After A's refusal H is asked 0.1 s later on amazon and 2 s later on play,
        // and the game hears both answers.
        rig.start(ads_document({video("A"), video("H")}));
        EXPECT_NEAR(rig.time_to_next_load(), first, 0.11);
        EXPECT_EQ(rig.time_to_next_load(), next);
        EXPECT_THAT(rig.loads(), ElementsAre("A", "H"));
        EXPECT_THAT(rewards(rig), ElementsAre("preload false", "preload true"));
    }
}

TEST(RewardedVideos, AHookMayWaitForAnotherProviderAndTheCycleStartsOver) {
    CoreRig rig;
    rig.serve({video("A1"), video("A2", R"({"fpe": 1})"), video("B")});
    for (int shown = 0; shown < 3; ++shown) {
        rig.core.show_video();
        rig.report<video_event>("", Action::playback_ended, true);
        // A2 has "fpe" set and lets B go first after A1. Moving on to B and then to A2 takes 0.1 s
        // each; with the three hooks shown, starting over at A1 takes 0.2 s.
        EXPECT_EQ(rig.time_to_next_load(), shown < 2 ? 0.1 : 0.2);
    }
    EXPECT_THAT(rig.loads(), ElementsAre("A1", "B", "A2", "A1"));
}

TEST(RewardedVideos, ACloseWithoutAnEarnedRewardCountsAsAFailedPlayback) {
    const std::pair<std::optional<bool>, Texts> cases[]{
        {true, {"playback_ended true"}},
        {false, {"playback_ended false", "playback_ended false"}},
        {std::nullopt, {"playback_ended false"}}};
    for (const auto& [ended, heard] : cases) {
        CoreRig rig;
        rig.serve({video("A"), hook("B", R"({"s": 1})")});
        // Gives B time to fill as well, since the check at the end needs a loaded interstitial.
        rig.wait(5s);
        rig.rewards.events.clear();
        rig.core.show_video();
        if (ended) rig.report<video_event>("A", Action::playback_ended, *ended);
        rig.report<video_event>("A", Action::closed);

        EXPECT_EQ(rewards(rig), heard);
        // !ended asks whether the optional is empty, not whether it holds false: a reported end of
        // either kind uses up the first chance, a lone close does not.
        EXPECT_EQ(rig.core.check_will_show_interstitial("end"), !ended)
            << "A playback uses up the first chance.";
    }
}

TEST(RewardedVideos, ReadinessGivesTheFirstReasonAgainstIt) {
    CoreRig disabled(with_fake_providers(Target::amazon, {{"rewarded_videos_disabled", "true"}}));
    EXPECT_EQ(disabled.core.is_video_ready().reason, "rewarded_videos_disabled");

    CoreRig rig;
    EXPECT_EQ(rig.core.is_video_ready().reason, "not_initialized");
    rig.serve({video("A")});
    EXPECT_TRUE(rig.core.is_video_ready().ready);
    // A video that is ready still carries this reason, so a caller has to go by the ready flag and
    // not by the text.
    EXPECT_EQ(rig.core.is_video_ready().reason, "videos_disabled");
    rig.script.video_ready = false;
    EXPECT_EQ(rig.core.check_is_video_ready().reason, "no_fill");
    // The lack of a fill is left in place, so the answer shows that the missing function is
    // reported before it. After the show, the hook's settings are reported ahead of both.
    rig.libraries.load("A")->is_rewarded_video_ready = {};
    EXPECT_EQ(rig.core.is_video_ready().reason, "missing_check_function");
    rig.core.show_video();
    EXPECT_EQ(rig.core.is_video_ready().reason, "bad_hook_settings_0");
}

TEST(RewardedVideos, AMissingVideoIsAskedForUnlessItIsACheckOrOneIsAwaited) {
    CoreRig rig;
    rig.script.video_ready = false;
    rig.script.silent = {"B"};
    rig.serve({video("A"), video("B"), video("C")});

    rig.core.check_is_video_ready();
    EXPECT_EQ(rig.time_to_next_load(), 120);
    // Unlike the check above, this call asks for the next hook, 1 s later. B stays silent, so the
    // call after it must not ask again, and 120 s pass without a load.
    rig.core.is_video_ready();
    EXPECT_EQ(rig.time_to_next_load(), 1);
    rig.core.is_video_ready();
    EXPECT_EQ(rig.time_to_next_load(), 120);

    rig.core.videos().check_allow_video_ads = [] { return false; };
    rig.core.preload_video();
    EXPECT_THAT(rig.loads(), ElementsAre("A", "B"));
}

TEST(RewardedVideos, AHookNameHasDailyAndHourlyCaps) {
    struct Case {
        const char* caps;
        std::vector<int> ages;  // Of earlier views.
        const char* reason;
        std::size_t kept;
    };
    const char* const none = "videos_disabled";
    // The show below adds a view of age 0 and the damaged entry is dropped. A view aged 86400 s
    // still counts for the day, which makes two and reaches the cap; at 86401 it is removed and
    // one is kept. The hour is stricter: 3599 counts, 3600 does not, though that view stays in the
    // file. With both caps reached the hour's reason is given, and a cap that is no number sets no
    // limit.
    const Case cases[]{{R"({"shows_per_day": 2})", {86400}, "day_cap_reached", 2},
                       {R"({"shows_per_day": 2})", {86401}, none, 1},
                       {R"({"shows_per_hour": "2"})", {3599}, "hour_cap_reached", 2},
                       {R"({"shows_per_hour": "2"})", {3600}, none, 2},
                       {R"({"shows_per_day": 1, "shows_per_hour": 1})", {}, "hour_cap_reached", 1},
                       {R"({"shows_per_day": 9, "shows_per_hour": 0})", {}, "hookname_disabled", 1},
                       {R"({"shows_per_day": "few"})", {90000}, none, 2}};
    for (const auto& [caps, ages, reason, kept] : cases) {
        CoreRig rig;
        Json capped = video("A", R"({"cap": 9})");
        // fmt turns the doubled braces into single ones, so "par" becomes JSON inside a text, such
        // as {"gift": {"shows_per_day": 2}}.
        capped["par"] = fmt::format(R"({{"gift": {}}})", caps);
        rig.serve({capped});

        Json views{"damaged"};
        for (const int age : ages) views.push_back(rig.system.epoch_seconds() - age);
        rig.core.data().set_data("gift", views);
        rig.core.show_video("gift");
        // Loads another video after the show, so that the last check can find one ready: asked
        // without a hook name, the caps do not apply.
        rig.core.preload_video();

        EXPECT_EQ(rig.core.is_video_ready("gift").reason, reason) << caps;
        EXPECT_EQ(rig.saved("lib_ads_data.json")["gift"].size(), kept) << caps;
        EXPECT_TRUE(rig.core.is_video_ready().ready);
    }
}

TEST(Banners, TheWalkStopsAtAFillAndRestsAfterAPassWithoutOne) {
    CoreRig rig;
    rig.script.refusing = {"A"};
    rig.serve({unit("banner", "A"), unit("banner", "B"), unit("banner", "C")});
    rig.core.show_banner();
    rig.core.show_banner(ads::Step::next);
    rig.core.show_banner(ads::Step::next);
    // A and B come from the first pass, in which A refuses. The plain show asks B again, and the
    // two steps go to C and then, past the A that refused, back to B.
    EXPECT_THAT(rig.loads(), ElementsAre("A", "B", "B", "C", "B"));

    rig.script.refusing = {"B", "C"};
    rig.core.show_banner(ads::Step::next);
    EXPECT_THAT(rig.loads(), ElementsAre("C", "B"));
    rig.skip(20s);
    EXPECT_EQ(rig.time_to_next_load(), 45);
}

TEST(Banners, StayHiddenUntilTheAppShowsThemAndSpareANewPlayer) {
    CoreRig rig(with_fake_providers(Target::amazon, {{"fo_delay_banner", "30"}}));
    rig.start(ads_document({unit("banner", "A")}));
    rig.wait(10s);
    EXPECT_FALSE(rig.core.show_banner());
    rig.wait(20s);

    rig.core.hide_banner();
    rig.core.set_preload_timer(ads::AdType::banner, 1s);
    // The preload timer runs out in this time but loads nothing while the app keeps the banner
    // hidden. The show below then loads at once.
    rig.wait(2s);
    EXPECT_THAT(rig.loads(), IsEmpty());
    EXPECT_TRUE(rig.core.show_banner());
    EXPECT_THAT(rig.loads(), ElementsAre("A"));
}

TEST(Banners, TheAdMobSwitchHidesThemForGoodOrShowsThemAgain) {
    CoreRig rig(with_fake_providers(Target::amazon));
    rig.start(ads_document({unit("banner", "A")}));
    rig.wait(10s);
    rig.loads();
    rig.calls();

    rig.core.show_admob_banner(false);
    EXPECT_TRUE(rig.core.keep_banner_hidden());
    EXPECT_THAT(rig.calls(), ElementsAre("hide_banner A"));
    rig.core.set_preload_timer(ads::AdType::banner, 1s);
    rig.wait(2s);
    EXPECT_THAT(rig.loads(), IsEmpty());

    rig.core.show_admob_banner(true);
    EXPECT_FALSE(rig.core.keep_banner_hidden());
    EXPECT_THAT(rig.loads(), ElementsAre("A"));
}

TEST(Banners, TheBorderLiesAlongTheBannersEdgeAndGoesWithIt) {
    const std::pair<const char*, engine::Rect> cases[]{{"{}", {-125, -80, 445, -20}},
                                                       {R"({"yAlign": "bottom"})", {-125, 500, 445, 560}}};
    for (const auto& [fields, expected] : cases) {
        CoreRig rig(with_fake_providers(Target::amazon, {{"banner_border", "true"}}));
        rig.start(ads_document({unit("banner", "A", fields)}));
        const engine::Rect bounds = rig.find("lib_ads_banner.png").bounds;
        EXPECT_NEAR(bounds.left, expected.left, 0.01);
        EXPECT_NEAR(bounds.top, expected.top, 0.01);
        EXPECT_NEAR(bounds.bottom, expected.bottom, 0.01);

        rig.core.hide_banner();
        EXPECT_FALSE(rig.shows("lib_ads_banner.png"));
    }
}

TEST(Panels, AFillShowsAtOnceUnlessPanelsAreKeptHidden) {
    CoreRig rig;
    rig.script.refusing = {"A"};
    rig.serve({unit("panel", "A"), unit("panel", "B")});
    EXPECT_THAT(rig.loads(), ElementsAre("A", "B"));
    EXPECT_THAT(rig.calls(), IsEmpty());

    rig.core.show_panel();
    rig.core.preload_panel();
    // The first call is the show itself; the second comes from the preload, whose fill goes on
    // screen at once now that the app has asked for panels.
    EXPECT_THAT(rig.calls(), ElementsAre("show_panel B", "show_panel B"));
    rig.core.show_panel(/*hide=*/true);
    rig.core.preload_panel();
    EXPECT_THAT(rig.calls(), IsEmpty());

    rig.script.refusing = {"A", "B"};
    rig.core.preload_panel();
    EXPECT_EQ(rig.time_to_next_load(), 120);
}

}  // namespace
