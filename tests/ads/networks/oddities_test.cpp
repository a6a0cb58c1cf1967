/*
 * Pins down where single ad networks go their own way: start arguments, impression reports, banner
 * measures, readiness, refusals, load timeouts and the bridges that stand in for a plugin. Apart
 * from the last one, the cases set up a NetworkRig, start an adapter, call its operations or send
 * it events, and compare the transcript. Because transcript() empties the log, printed() has to be
 * asked first, and a case that wants to see the init calls must use make().init() instead of
 * start(), which clears them.
 */
#include <gmock/gmock.h>

#include "ads/networks/network_rig.hpp"
#include "ads/networks/windows_bridge.hpp"
#include "plugins/ad_networks/ironsource.hpp"

namespace {

using plugins::NetworkEvent;
using shell::Target;
using shell::typed_param;
using support::network_launch;
using support::NetworkRig;
using support::Recorder;
using testing::HasSubstr;
using testing::Not;
using enum engine::SystemEvent::Type;

std::string start_of(std::string_view key, const support::Launch& launch,
                     const ads::InitParams& ids = NetworkRig::ids) {
    NetworkRig rig(launch);
    rig.make(key).init(ids);
    return rig.transcript();
}

TEST(NetworkStart, FollowsTheSettings) {
    struct Case {
        std::string key;
        Target target;
        std::vector<shell::Override> overrides;
        std::string call;
    };
    const shell::Override no_mediation{"ironsource_mediation", "false"};
    // Each call is only a fragment to be found in the transcript, so the rest of the start
    // sequence may change freely. For ironsource the last two init arguments go from true, false
    // to false, true once demandOnly is off and disable_dff is on; for admob the last one is true
    // on play and false on amazon.
    const std::vector<Case> cases{
        {"ironsource", Target::play, {{"banners_disabled", "true"}}, "set_banners_enabled(false)"},
        {"ironsource", Target::play, {no_mediation}, "set_banners_enabled(false)"},
        {"ironsource", Target::play, {no_mediation}, "init(*P*, true, false, false, true, true, false)"},
        {"ironsource",
         Target::play,
         {no_mediation, {"ironsource_demandOnly", "false"}, {"ironsource_disable_dff", "true"}},
         "init(*P*, true, false, false, true, false, true)"},
        {"ironsource",
         Target::play,
         {{"ironsource_rv_manual_mode", "false"}, {"ironsource_level_play_listeners", "true"}},
         "set_rv_manual_mode(false) set_level_play_listeners(true)"},
        {"admob", Target::play, {{"admob_mediation", "true"}}, "init(S, true, false, true)"},
        {"admob", Target::amazon, {{"admob_mediation", "true"}}, "init(S, true, false, false)"},
        {"huawei", Target::play, {{"banner_sticker", "0"}}, "set_auto_banner_sticker(false, 0)"},
        {"inmobi", Target::play, {{"gdpr_request", "true"}}, "*, true, 1, true)"},
        {"superawesome", Target::play, {{"parental_gate", "true"}}, "set_parental_gate_mode(true)"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(start_of(c.key, network_launch(c.target, c.overrides)), HasSubstr(c.call)) << c.key;

    EXPECT_THAT(start_of("adcolony", network_launch(Target::itunes)), Not(HasSubstr("set_test_mode")));
    // Leading, trailing and doubled commas give no entries. The list is joined with spaces, so {a
    // b c} reads the same whether "b c" is one entry or two.
    EXPECT_THAT(start_of("adcolony", network_launch(), {.pid = "P", .sid = ",a,,b c,"}),
                HasSubstr("init(P, {a b c},"));
    using enum ads::UnitType;
    // The types are given out of order and with panel among them; the plugin gets the other three,
    // banner first.
    EXPECT_THAT(start_of("appodeal", network_launch(),
                         {.pid = "P", .types = {rewarded_video, panel, interstitial, banner}}),
                HasSubstr("supportedAdTypes={banner interstitial rewardedVideo}"));
}

TEST(Ironsource, PassesImpressionsToAttributionAndAnalytics) {
    NetworkRig rig;
    rig.start("ironsource");
    const auto impression = [&](std::optional<std::string> data) {
        rig.engine.events.send(plugins::IronsourceImpressionEvent{std::move(data)});
    };
    // Only JSON objects count: absent data, broken JSON and the bare number 7 are dropped, which
    // leaves two of the five. The last of them shows that an impression without revenue still
    // counts.
    impression({});
    impression("{broken");
    impression("7");
    impression(R"({"adNetwork": "n", "adUnit": "u", "instanceName": "i", "revenue": 0.25})");
    impression(R"({"adNetwork": "n"})");

    EXPECT_EQ(rig.plugins.attribution.impressions, 2);
    ASSERT_EQ(rig.logged.events.size(), 2);
    EXPECT_EQ(rig.logged.events[0].log_name, "ad_impression");
    // The whole parameter list is compared, so an extra or missing entry fails. The revenue of
    // 0.25 becomes the value, and the currency is USD although the report names none.
    EXPECT_EQ(std::get<shell::EventParams>(rig.logged.events[0].log_params),
              (shell::EventParams{{"ad_platform", typed_param{"ironSource"}},
                                  {"ad_source", typed_param{"n"}},
                                  {"ad_format", typed_param{"u"}},
                                  {"ad_unit_name", typed_param{"i"}},
                                  {"currency", typed_param{"USD"}},
                                  {"value", typed_param{0.25}}}));

    // Switched off after the start and still obeyed: attribution stays at 2 while analytics rises
    // to 3, even for an empty object.
    rig.settings.singular_enabled = false;
    impression("{}");
    EXPECT_EQ(rig.plugins.attribution.impressions, 2);
    EXPECT_EQ(rig.logged.events.size(), 3);
}

TEST(Ironsource, OffersItsTestSuiteAtTheFootOfTheScreen) {
    NetworkRig rig(network_launch(Target::play, {{"ironsource_test_suite", "true"}}));
    rig.make("ironsource").init(rig.ids);
    EXPECT_THAT(rig.transcript(), HasSubstr("enable_test_suite(true) init("));
    // Tapped by position to prove where the button sits: y 558 is below the 480 units that the
    // network panels keep to.
    rig.tap(engine::Point{160, 558});
    EXPECT_EQ(rig.transcript(), "launch_test_suite()");

    // Taken away after the start, so the button is still there and the lack is noticed at the tap.
    rig.native.plugin.lacks = {"launch_test_suite"};
    rig.tap("IS Test Suite");
    EXPECT_TRUE(rig.printed("test suite not available"));
}

TEST(NetworkBanners, AreRefusedWhileSwitchedOff) {
    for (const char* key : {"ironsource", "huawei"}) {
        NetworkRig rig(network_launch(Target::play, {{"banners_disabled", "true"}}));
        auto& adapter = rig.start(key);
        for (const auto& operation :
             {adapter.load_banner, adapter.show_banner, adapter.hide_banner, adapter.destroy_banner}) {
            operation(rig.hook);
            EXPECT_TRUE(rig.printed("banners disabled")) << key;
            // The refusal comes before anything else: no plugin call and no analytics action
            // either.
            EXPECT_EQ(rig.transcript(), "") << key;
        }
    }
}

TEST(NetworkBanners, TakeTheirMeasuresFromTheHookOrTheScreen) {
    const auto load = [](const char* key, Target target, const ads::Hook& hook) {
        support::Launch launch = network_launch(target);
        launch.device.pixel_width = 1080;  // 360 units across, of 3 pixels each.
        // At 3 pixels a unit, 20.1 units are 60.3 pixels, which have to be rounded up to the 61
        // that ends the first admob expectation.
        launch.device.safe_insets.top = 20.1F;
        NetworkRig rig(launch);
        rig.start(key).load_banner(hook);
        return rig.transcript();
    };
    ads::Hook hook = NetworkRig::hook;
    // Without sizes in the hook the banner takes the screen's 360 units across and a height of 50.
    EXPECT_THAT(load("admob", Target::play, hook), HasSubstr("BANNER, 360, 50, 61)"));
    hook.yAlign = "bottom";
    hook.banner_size = "CALCULATED";
    hook.banner_width = 300;
    hook.banner_height = 40;
    // A CALCULATED banner takes its 300 by 40 from the hook, and here at the bottom the last
    // argument is 0.
    EXPECT_THAT(load("admob", Target::itunes, hook), HasSubstr("bottom, portrait, CALCULATED, 300, 40, 0)"));
    // Mintegral passes on the hook's alignment and size name, but keeps the screen's width and a
    // height of 50.
    EXPECT_THAT(load("mintegral", Target::play, hook), HasSubstr("bottom, CALCULATED, 360, 50)"));
}

TEST(NetworkPlugins, ALackingCallIsNamedInTheDebugLog) {
    using ads::NetworkAdapter;
    // The third item has to be the whole message, since printed() matches from the end of the log
    // prefix.
    const std::vector<std::tuple<const char*, NetworkAdapter::Operation NetworkAdapter::*, const char*>>
        cases{
            {"admob", &NetworkAdapter::destroy_banner, "admob.destroy_banner not implemented"},
            {"admob", &NetworkAdapter::load_native_ad, "load_native_ad: no native ads implementation"},
            {"huawei", &NetworkAdapter::load_banner, "callback not found: huawei_ads.load_banner"},
            {"inmobi", &NetworkAdapter::load_banner, "load_banner not implemented"},
            {"mytarget", &NetworkAdapter::hide_banner, "hide_banner not implemented"},
        };
    for (const auto& [key, operation, line] : cases) {
        NetworkRig rig;
        // Set before start(), so the calls are lacking from the adapter's creation on.
        rig.native.plugin.lacks = {"load_banner", "hide_banner", "destroy_banner", "load_native_ad"};
        (rig.start(key).*operation)(rig.hook);
        EXPECT_TRUE(rig.printed(line)) << line;
        // A round bracket would mean that a plugin call got through; an analytics action in angle
        // brackets may remain.
        EXPECT_THAT(rig.transcript(), Not(HasSubstr("("))) << line;
    }
}

TEST(NetworkReadiness, SomeGoByWhatTheyLastHeard) {
    for (const auto& [key, name] :
         {std::pair{"fyber", "FyberEvent"}, {"mytarget", "MyTargetEvent"}, {"smaato", "SmaatoEvent"}}) {
        SCOPED_TRACE(key);
        NetworkRig rig;
        auto& adapter = rig.start(key);
        NetworkEvent report{name, key, "rewardedVideo", "loaded"};
        // The fake plugin answers true to a query, so false here shows that the adapter goes by
        // events instead.
        EXPECT_FALSE(adapter.is_rewarded_video_ready(rig.hook));
        rig.engine.events.send(report);
        EXPECT_TRUE(adapter.is_rewarded_video_ready(rig.hook));

        rig.transcript();
        adapter.show_rewarded_video(rig.hook);
        EXPECT_EQ(rig.transcript(), "<rewarded_show> show_video()");
        // Showing uses up the readiness; it takes another loaded report to restore it.
        EXPECT_FALSE(adapter.is_rewarded_video_ready(rig.hook));

        rig.engine.events.send(report);
        // A later noads cancels the loaded report sent just before it.
        report.status = "noads";
        rig.engine.events.send(report);
        EXPECT_FALSE(adapter.is_rewarded_video_ready(rig.hook));
    }
}

TEST(NetworkLoads, SomeAreRefusedInsideTheCall) {
    NetworkRig rig;
    // The fake passes this value to the isLoaded callback before the call returns, so the adapter
    // learns of the refusal while it is still loading and reports the failure without an event
    // from the plugin.
    rig.native.plugin.ready = false;
    auto& appodeal = rig.start("appodeal");
    appodeal.load_interstitial(rig.hook);
    EXPECT_EQ(rig.transcript(), "<interstitial_load> isLoaded(interstitial) [interstitial preload]");
    appodeal.load_banner(rig.hook);
    EXPECT_EQ(rig.transcript(), "<banner_load> isLoaded(banner, {yAlign=top}) [banner show]");

    // A lacking load_video is treated as no fill: the adapter sends the failed preload itself and
    // calls no plugin.
    rig.native.plugin.lacks = {"load_video"};
    rig.start("chartboost").load_rewarded_video(rig.hook);
    EXPECT_EQ(rig.transcript(), "<rewarded_load> <rewarded_noads> [video preload]");
}

TEST(Huawei, UsesItsInterstitialTestIdsInTurn) {
    NetworkRig rig(network_launch(Target::play, {{"huawei_ads_test_ids", "true"}}));
    auto& huawei = rig.start("huawei");
    std::vector<std::string> ids;
    // Two interstitial ids, one rewarded and one banner make four different ones; the third
    // interstitial load is back at the first id.
    for (const auto& load : {huawei.load_interstitial, huawei.load_interstitial, huawei.load_rewarded_video,
                             huawei.load_banner, huawei.load_interstitial}) {
        load(rig.hook);
        const std::string call = rig.transcript();
        // Takes the 14 characters after the first bracket: "test" and the ten that the pattern
        // allows.
        ids.push_back(call.substr(call.find('(') + 1, 14));
    }
    EXPECT_THAT(ids, testing::Each(testing::MatchesRegex("test[a-z0-9]{10}")));
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 4);
    EXPECT_EQ(ids.front(), ids.back());
}

TEST(Mintegral, TakesItsConsentFlagsFromTheConsentService) {
    support::Launch launch = network_launch(Target::play, {{"show_cmp", "true"}, {"gdpr_consent", "true"}});
    // The fragment begins at the closing asterisk of a secret, so it fixes the two flags between
    // there and the end of the call.
    EXPECT_THAT(start_of("mintegral", launch), HasSubstr("*, false, true)"));
}

// On iOS, a load that hears nothing for 15 seconds is answered by the adapter itself: it asks the
// plugin whether the ad is ready and sends the preload event with that result. Interstitials and
// videos are waited for separately.
class VungleWatchdog : public testing::Test {
protected:
    // Drops what is in the log first, so the result covers only the waiting time.
    std::string after(engine::Milliseconds time) {
        rig.transcript();
        rig.wait(time);
        return rig.transcript();
    }

    // Has to stand before vungle, whose initialiser uses it: members are built in the order of
    // their declaration.
    NetworkRig rig{network_launch(Target::itunes)};
    ads::NetworkAdapter& vungle = rig.start("vungle");
};

TEST_F(VungleWatchdog, AnswersASilentLoadOnceWithThePluginsReadiness) {
    vungle.load_interstitial(rig.hook);
    vungle.load_rewarded_video(rig.hook);
    rig.wait(5s);
    // A second load starts the interstitial's wait again. The video, loaded at 0 s, is due at 15
    // s, between the checks at 14.9 s and 15.1 s, while the interstitial is now due at 20 s.
    vungle.load_interstitial(rig.hook);
    EXPECT_EQ(after(9900ms), "");
    EXPECT_EQ(after(200ms), "is_video_loaded(S) [video preload+]");
    // Readiness is asked when the wait ends, so this change still reaches the interstitial. Its
    // answer comes once in the 60 seconds and isn't repeated.
    rig.native.plugin.ready = false;
    EXPECT_EQ(after(60s), "is_interstitial_loaded(S) [interstitial preload]");
}

TEST_F(VungleWatchdog, IsCalledOffByAnAnswerOrTheExit) {
    vungle.load_interstitial(rig.hook);
    vungle.load_rewarded_video(rig.hook);
    // This report ends only the interstitial's wait; the video is still answered.
    rig.engine.events.send(NetworkEvent{"VungleEvent", "vungle", "interstitial", "noads"});
    EXPECT_EQ(after(20s), "is_video_loaded(S) [video preload+]");

    vungle.load_interstitial(rig.hook);
    vungle.onSystemEvent({applicationExit});
    EXPECT_EQ(after(20s), "");
}

TEST_F(VungleWatchdog, DoesNotRunOnAndroid) {
    NetworkRig android;
    android.start("vungle").load_interstitial(rig.hook);
    android.wait(20s);
    // Twenty seconds are past the limit on iOS, so a readiness query would have shown up by now.
    EXPECT_EQ(android.transcript(), "<interstitial_load> load_interstitial(S)");
}

/// Starts a network in a build that has the bridge but no plugin, and takes it through a life.
std::string life_over_bridge(std::string_view key, Target target) {
    // Setting child_directed by target covers both spellings with one helper: admob's bridge gets
    // "child_directed" on play and "no" on iOS.
    NetworkRig rig(network_launch(target, {{"child_directed", target == Target::play ? "true" : "false"}}));
    rig.native.has_plugin = false;
    if (key != "fyber") rig.tandrelLib = &rig.native;  // Fyber brings its own.
    auto& adapter = rig.make(key);
    adapter.init(rig.ids);
    for (const auto& operation : {adapter.load_interstitial, adapter.show_interstitial, adapter.load_banner,
                                  adapter.hide_banner, adapter.load_rewarded_video}) {
        // An operation can be unset where a network has no such ad, so it is tested before the
        // call.
        if (operation) operation(rig.hook);
    }
    for (const auto type : {applicationSuspend, applicationResume}) adapter.onSystemEvent({type});
    adapter.show_rewarded_video(rig.hook);
    adapter.onSystemEvent({applicationExit});

    // Analytics actions are removed so that the expected strings hold just bridge calls and ad
    // events.
    std::erase_if(rig.log.lines,
                  [](const std::string& line) { return line.find("[action]") != std::string::npos; });
    return rig.transcript();
}

TEST(NativeBridge, ServesThreeNetworksThatLackTheirPlugin) {
    EXPECT_EQ(
        life_over_bridge("admob", Target::play),
        "bridge.load_interstitial(P, test, child_directed, ) bridge.isLoaded(nil, nil, nil, nil, callback) "
        "bridge.show_interstitial() bridge.load_banner(P, test, child_directed, , nil, top) "
        "bridge.hide_banner() bridge.load_video(P, test, child_directed, ) bridge.on_pause() "
        "bridge.on_resume() bridge.isVideoLoaded(nil, nil, nil, nil, callback) bridge.show_video() "
        "bridge.on_destroy()");
    EXPECT_THAT(life_over_bridge("admob", Target::itunes),
                testing::AllOf(HasSubstr("bridge.load_banner(P, test, no, smart_p, 0, 0)"),
                               Not(HasSubstr("on_pause"))));

    // The failed video preload comes from load_rewarded_video, ahead of the suspend; the later
    // show adds nothing.
    const std::string chartboost = "bridge.load() bridge.isLoaded() bridge.show() [video preload]";
    EXPECT_EQ(life_over_bridge("chartboost", Target::itunes), chartboost);
    // On play the bridge also hears of the pause, the resume and the exit, which on iOS leave no
    // trace.
    EXPECT_EQ(life_over_bridge("chartboost", Target::play),
              chartboost + " bridge.on_pause() bridge.on_resume() bridge.destroy()");

    EXPECT_EQ(
        life_over_bridge("fyber", Target::itunes),
        "bridge.init(P, *S*) bridge.load_interstitial() bridge.show_interstitial() "
        "bridge.create_banner(top, portrait) bridge.hide_banner() bridge.load_video() bridge.show_video() "
        "bridge.destroy_banner()");
}

TEST(NativeBridge, IsLeftAloneWhereThePluginIsThere) {
    for (const char* key : {"admob", "chartboost", "fyber"}) {
        NetworkRig rig;
        rig.tandrelLib = &rig.native;
        auto& adapter = rig.start(key);
        adapter.load_interstitial(rig.hook);
        adapter.show_interstitial(rig.hook);
        for (const auto type : {applicationSuspend, applicationResume, applicationExit})
            adapter.onSystemEvent({type});
        // The plugin's calls carry no prefix, so "bridge." can only come from the bridge's
        // dispatcher.
        EXPECT_THAT(rig.transcript(), Not(HasSubstr("bridge."))) << key;
    }
}

TEST(WindowsBridge, TakesTheBridgesPlaceAndOnlyNotesItsCommands) {
    for (const auto& [key, command] :
         {std::pair{"admob", "load_interstitial"}, {"chartboost", "load"}, {"fyber", "load_interstitial"}}) {
        NetworkRig rig(network_launch(Target::windows));
        rig.start(key).load_interstitial(rig.hook);
        // The rig begins with a null tandrelLib, so a bridge found here was put in while the
        // adapter was made or started.
        EXPECT_NE(dynamic_cast<ads::WindowsBridge*>(rig.tandrelLib), nullptr) << key;
        EXPECT_TRUE(rig.printed(std::string("the bridge has no dispatcher for ") + command)) << key;
        // The fake plugin is available, yet it gets no call.
        EXPECT_EQ(rig.transcript(), "<interstitial_load>") << key;
    }
}

TEST(WindowsBridge, TurnsItsCommandsIntoEvents) {
    support::EngineRig rig;
    Recorder<ads::showAdMobBanner> shown(rig.engine.events);
    Recorder<ads::showAdMobInterstitial> interstitials(rig.engine.events);
    Recorder<ads::hideAdMobBanner> hidden(rig.engine.events);
    Recorder<ads::unhideAdMobBanner> unhidden(rig.engine.events);
    Recorder<ads::removeAdMobBanner> removed(rig.engine.events);
    const ads::WindowsBridge lib_tandrel_win(rig.engine.events);
    // A command that isn't one of the known words is taken as the unit to show, as "unit" is;
    // on_pause and on_resume are not mistaken for units.
    for (const char* command :
         {"on_pause", "on_resume", "unit", "show", "hide", "hide", "destroy", "destroy"}) {
        lib_tandrel_win.loadAdmob(command, "test");
    }
    lib_tandrel_win.remove_banner();
    lib_tandrel_win.loadAdmobInterstitial("other", "production");

    using testing::ElementsAre;
    using testing::FieldsAre;
    EXPECT_THAT(shown.events, ElementsAre(FieldsAre("unit", "test")));
    EXPECT_THAT(interstitials.events, ElementsAre(FieldsAre("other", "production")));
    // One show, two hides, and two destroys plus remove_banner give 1, 2 and 3: repeated commands
    // aren't merged.
    EXPECT_EQ(unhidden.events.size(), 1);
    EXPECT_EQ(hidden.events.size(), 2);
    EXPECT_EQ(removed.events.size(), 3);
}

}  // namespace
