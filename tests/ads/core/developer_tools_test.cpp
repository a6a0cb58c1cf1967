/*
 * Drives the ad core through its developer panel: a test serves settings, taps buttons by their
 * labels, lets fake time pass, and then looks at library calls, requests, printed lines, alerts
 * and stored files. Tests on the fixture share its setup, a debug build with the panel open. The
 * plain tests build their own `CoreRig`, as they vary the stored files or the build before the
 * core exists. `calls()` and `loads()` give what has happened since they were last read, so the
 * order of the readings matters.
 */
#include "support/ads/core_rig.hpp"

namespace {

using namespace support;
using ads::Action;
using engine::Json;
using shell::Target;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class AdsDeveloperPanel : public testing::Test, public CoreRig {
protected:
    AdsDeveloperPanel()
        : CoreRig(with_fake_providers(Target::amazon, {{"show_ad_loading_screen", "true"}}, true)) {
        // Opens the panel; without it there are no buttons to tap.
        core.test({160, -50});
    }

    /// Offers the house banner a place: the only banner hook never answers.
    void allow_house_banner(const char* record) {
        script.silent = {"A"};
        serve({unit("banner", "A", R"({"yAlign": "bottom"})")});
        // The house banner is off by default, which `DrivesBannersAndPanels` relies on.
        core.banners().tandrel_banner_disabled = false;
        http.answer("/plovix/banners.php", record);
        http.answer_with_picture("/plovix/banners/");
        tap("Tandrel banner");
        wait(100ms);
    }
};

TEST_F(AdsDeveloperPanel, StartsTheCoreAndDownloads) {
    http.answer(endpoint, ads_document({hook("A")}).dump());
    tap("Init");
    wait(100ms);
    EXPECT_EQ(reports.events.size(), 2U);

    // A new hook name shows that the second document has replaced the first.
    http.answer(endpoint, ads_document({hook("Brandnew")}).dump());
    tap("Download settings");
    wait(100ms);
    // Earlier lines go, so that the match below can only come from the roadmap.
    log.lines.clear();
    tap("Print roadmap");
    EXPECT_TRUE(printed("[pid] => Brandnew"));

    tap("Loading screen");
    tap("Download settings");
    // The two requests are those of "Init" and of the first download; the last tap adds none.
    EXPECT_EQ(http.requested.size(), 2U) << "The screen covers the buttons.";
}

TEST_F(AdsDeveloperPanel, DrivesInterstitials) {
    core.set_debug_params({.change_scene_max_counter = 1});
    serve({hook("A", R"({"cap": 9})"), hook("B", R"({"s": 1})")}, R"({"h": "change_scene"})");
    tap("Preload interstitial");
    tap("Interstitial BAD HOOK");
    EXPECT_TRUE(printed("show_interstitial() - bad hook name: i_am_a_bad_hook_name"));
    tap("Show interstitial");
    EXPECT_THAT(calls(), ElementsAre("show_interstitial B"));
    close_ad();
    // Called for the time it lets pass, up to the next load; the result is not needed.
    time_to_next_load();

    tap("Change scene");
    // The same tap shows an ad further down, once the times are reset, so it is the reset that
    // makes the difference.
    EXPECT_THAT(calls(), IsEmpty());
    tap("Reset times");
    // The reset drops the counter but keeps the stamp of the last update.
    EXPECT_TRUE(core.data().get_data("ads_counter").is_null());
    EXPECT_TRUE(core.data().time_stamp("last_update"));
    tap("Change scene");
    EXPECT_THAT(calls(), ElementsAre("show_interstitial A"));
}

TEST_F(AdsDeveloperPanel, DrivesBannersAndPanels) {
    serve({unit("banner", "A"), unit("banner", "B"), unit("panel", "C")});
    wait(10s);
    // Throws away the loads made so far, so that the check below counts only those caused by the
    // taps.
    loads();
    for (const char* label :
         {"Hide banner", "Show banner", "Show NEXT banner", "Show Panel", "Hide Panel", "Tandrel banner"}) {
        tap(label);
    }
    EXPECT_THAT(loads(), ElementsAre("A", "B"));
    EXPECT_THAT(calls(), ElementsAre("hide_banner A", "hide_banner B", "show_panel C", "hide_panel C"));
    // The one request is for the settings, so the tap on "Tandrel banner" fetched nothing.
    EXPECT_EQ(http.requested.size(), 1U) << "The house banner is switched off.";

    // The label includes the current value, so after the tap the button is found under another
    // text.
    tap("Keep banner hidden false");
    EXPECT_TRUE(core.keep_banner_hidden());
    EXPECT_TRUE(shows("Keep banner hidden true"));
}

TEST_F(AdsDeveloperPanel, DrivesVideos) {
    serve({unit("rewarded_video", "A"), unit("rewarded_video", "B")});
    tap("Load video");
    tap("Is video ready");
    EXPECT_TRUE(printed("VIDEO READY: true"));
    tap("Show video");
    EXPECT_THAT(calls(), ElementsAre("show_rewarded_video B"));

    // The two reports differ only in the last argument, which decides between the thanks and the
    // refusal.
    report<ads::video_event>("B", Action::playback_ended, true);
    EXPECT_TRUE(shows("Video not available"));
    report<ads::video_event>("B", Action::playback_ended, false);
    ASSERT_EQ(native.alerts.size(), 2U);
    EXPECT_EQ(native.alerts[0].message, "Thanks for watching.");
    EXPECT_EQ(native.alerts[1].message, "No prize for you");
}

TEST_F(AdsDeveloperPanel, TheHouseBannerIsFetchedDrawnAndLeadsToItsLink) {
    allow_house_banner(R"({"name": "dino", "url": "store.invalid/dino"})");
    // The order is settings, banner record, picture. The picture's file name is put together from
    // the record's name, the orientation and the suffix.
    EXPECT_THAT(http.requested,
                ElementsAre(HasSubstr(endpoint),
                            EndsWith("banners.php?app=dovrelin&store=amazon&orientation=portrait&suffix=-hd"),
                            EndsWith("/plovix/banners/dino_portrait-hd.png")));
    // The node goes by the name without the suffix. It is 360 wide and 50 high, with its middle at
    // x = 160.
    EXPECT_EQ(find("dino_portrait.png").bounds, (engine::Rect{-20, 510, 340, 560}));
    EXPECT_EQ(saved("lib_ads_banner.json")["name"], "dino");

    tap("dino_portrait.png");
    EXPECT_THAT(native.opened_urls, ElementsAre("https://store.invalid/dino"));
    EXPECT_THAT(logged_names(), ElementsAre("crosspromo_banner"));
}

TEST_F(AdsDeveloperPanel, AHouseBannerWhoseNameIsAPathIsRefused) {
    allow_house_banner(R"({"name": "../dino", "url": "store.invalid/dino"})");
    EXPECT_TRUE(printed("NO TANDREL BANNER DATA"));
    // Settings and record only: the name would become part of a file name, so it is turned down
    // before a picture is requested or the record is stored.
    EXPECT_EQ(http.requested.size(), 2U);
    EXPECT_FALSE(files.documents.contains("lib_ads_banner.json"));
}

TEST(AdsHouseBanner, IsFetchedAgainADayAfterItWasStoredOrWhenItsDateLiesAhead) {
    // Offsets in seconds from the first start. A record 86340 seconds old is kept, one of 86460 is
    // fetched again, and so is one stamped two days ahead.
    for (const auto& [fetched, fetches] : {std::pair{-86400 + 60, 0U}, {-86400 - 60, 1U}, {2 * 86400, 1U}}) {
        Launch launch = with_fake_providers();
        // Files must be in place before the rig is built from the launch. With record and picture
        // both stored, the banner can be drawn even when nothing is fetched.
        launch.documents = {
            {"lib_ads_banner.json", R"({"name": "dino", "url": "store.invalid/dino"})"},
            {"lib_ads_data.json", Json{{"last_banner_update", FakeSystem::first_start + fetched}}.dump()},
            {"dino_portrait-hd.png", png_header(720, 100)}};
        CoreRig rig(launch);
        rig.core.test({160, -50});
        rig.script.silent = {"A"};
        rig.serve({unit("banner", "A")});
        rig.core.banners().tandrel_banner_disabled = false;
        rig.http.answer("/plovix/banners.php", R"({"name": "dino", "url": "store.invalid/dino"})");
        rig.tap("Tandrel banner");
        rig.wait(100ms);
        // One request is for the settings. A new fetch adds only the record, because the picture
        // is already stored.
        EXPECT_EQ(rig.http.requested.size(), 1 + fetches) << fetched;
        EXPECT_TRUE(rig.shows("dino_portrait.png")) << fetched;
    }
}

TEST(AdsDebugParams, CountOnlyInDebugBuilds) {
    for (const bool debug : {true, false}) {
        CoreRig rig(with_fake_providers(Target::amazon, {}, debug));
        rig.core.set_debug_params(
            {.download_settings_url = "https://elsewhere.invalid/ads/get_settings_v3.php",
             .interstitial_preload_after_time = 2s,
             .interstitial_preload_delay = 4s});
        rig.start(ads_document({hook("A", R"({"cap": 2})")}));
        EXPECT_EQ(rig.http.requested[0].starts_with("https://elsewhere"), debug);
        // The release build ignores the parameters: its first load comes after about 7 seconds
        // instead of 2, and the next one after 1 instead of 4.
        EXPECT_NEAR(rig.time_to_next_load(), debug ? 2 : 7, 0.11);
        rig.force_show();
        rig.close_ad();
        EXPECT_EQ(rig.time_to_next_load(), debug ? 4 : 1);
    }

    // With remote settings disabled, a load still happens without a single request, so its
    // settings do not come from the network.
    CoreRig simulator({.build = {.debug = true, .overrides = {{"force_simulated_ads", "false"}}}});
    simulator.core.set_debug_params({.get_remote_settings_disabled = true, .skip_simulator_check = true});
    simulator.time_to_next_load();
    EXPECT_THAT(simulator.loads(), ElementsAre("15"));
    EXPECT_THAT(simulator.http.requested, IsEmpty());
}

TEST(AdsResponses, ArePrintedOnceTheSettingsAreAppliedAndOnlyInDebugBuilds) {
    for (const bool debug : {true, false}) {
        CoreRig rig(with_fake_providers(Target::amazon, {}, debug));
        // Sent before the settings are applied, so it stays unprinted in the debug build too.
        rig.engine.events.send(ads::ads_response{"before any settings"});
        rig.start(ads_document({hook("A")}));
        rig.engine.events.send(ads::ads_response{"a word from the network"});
        EXPECT_FALSE(rig.printed("before any settings"));
        EXPECT_EQ(rig.printed("a word from the network"), debug);
    }
}

TEST(AdsTestEvents, AnInjectedLibraryAsksTheDeveloperForEachOutcome) {
    CoreRig rig({.build = {.debug = true}});
    // Injected before the start, so that the core's first preload already meets the simulated
    // library.
    rig.core.test_events().inject_simulated_ads("tandrel", *rig.libraries.load("tandrel"));
    rig.start(ads_document({hook("H1"), unit("rewarded_video", "H2")}));
    rig.wait(11s);
    EXPECT_EQ(rig.native.alerts.back().title, "Preload INTERSTITITAL");
    EXPECT_THAT(rig.native.alerts.back().message, HasSubstr("pid : H1\n"));
    // This answer lets the preload succeed, as the forced show below confirms. The frame after
    // each answer gives the outcome time to reach the core.
    rig.native.answer_alert(1);
    rig.frame();
    EXPECT_TRUE(rig.force_show());
    // A tap on the simulated ad closes it, which is reported once.
    rig.tap("interstitial");
    EXPECT_EQ(rig.closes.events.size(), 1U);

    rig.wait(1s);
    // Supplies the video's outcome directly, with no alert to answer.
    rig.core.test_events().dispatch_test_event(ads::AdType::video, {.success = true});
    rig.frame();
    rig.core.show_video();
    rig.tap("rewarded video");
    EXPECT_EQ(rig.native.alerts.back().title, "Playback");
    // Ends the playback without success, so the reward event arrives but grants nothing.
    rig.native.answer_alert(2);
    rig.frame();
    EXPECT_EQ(rig.rewards.events.back().action, Action::playback_ended);
    EXPECT_FALSE(rig.rewards.events.back().success);
}

}  // namespace
