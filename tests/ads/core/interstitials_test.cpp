/*
 * Runs the ad core in a simulated rig and pins down which interstitial loads next, when one may be
 * shown, and what a show does to banners, touches, counters and sound. A case serves a document of
 * hooks, scripts which providers refuse or stay silent, moves time by hand and compares the
 * recorded loads and provider calls with exact lists. Reading either record empties it, so the
 * place of a read decides what the next one holds.
 */
#include "engine/display/rectangle.hpp"
#include "support/ads/core_rig.hpp"

namespace {

using namespace support;
using ads::Action;
using engine::Json;
using shell::Target;
using testing::ElementsAre;
using testing::IsEmpty;

/// Shows and closes ad after ad. Answers the loads, with the seconds from each close to the next load.
std::string play_through(CoreRig& rig, int ads) {
    std::string trace;
    // The loads are read before the loop may end, so the trace closes with what followed the last
    // ad. With ads at 0 it holds just the first pass; a refused show also ends the run.
    for (int shown = 0;; ++shown) {
        for (const std::string& pid : rig.loads()) trace += pid + ' ';
        // Drops the final space. For an empty trace size() - 1 wraps to the largest value, which
        // substr takes as "up to the end", so the result is empty rather than an error.
        if (shown == ads || !rig.force_show()) return trace.substr(0, trace.size() - 1);
        rig.close_ad();
        trace += fmt::format("({}) ", rig.time_to_next_load());
    }
}

TEST(InterstitialWaterfall, WalksTheRoadMap) {
    struct Case {
        const char* what;
        std::vector<Json> hooks;
        std::set<std::string> refusing;
        int ads;
        const char* trace;
        bool counted = true;
    };
    const char* const twice = R"({"cap": "2"})";
    // In the first case A is shown, H loads 1 s after the close, and after H the way back to A
    // takes 2 s. Ids without a gap between them, as in "A B (1) B", belong to one pass in which
    // the earlier hook refused. In the shared count A and B have the same "mid", so one display of
    // A rules out B as well and C comes next.
    const Case cases[]{
        {"the house ad after one network ad", {hook("A"), hook("H")}, {}, 3, "A (1) H (2) A (1) H"},
        {"the house ad first", {hook("H"), hook("A")}, {}, 2, "H (1) A (2) H"},
        {"its turn goes before a cap", {hook("A", twice), hook("H")}, {}, 3, "A (1) H (1) A (2) A"},
        {"its turn counts displays", {hook("A", twice), hook("B"), hook("H")}, {}, 3, "A (1) A (1) H (1) B"},
        {"a house ad that does not fill", {hook("H"), hook("A")}, {"H"}, 0, "H A"},
        {"backfill", {hook("A"), hook("H")}, {"A"}, 1, "A H (2) H"},
        {"a cap of two", {hook("A", twice), hook("B")}, {}, 3, "A (1) A (1) B (2) A"},
        {"a shared count",
         {hook("A", R"({"mid": 5})"), hook("B", R"({"mid": 5})"), hook("C")},
         {},
         1,
         "A (1) C"},
        {"a resting hook", {hook("A"), hook("B", twice)}, {"A"}, 1, "A B (1) B"},
        {"no waiting in counted mode",
         {hook("A1"), hook("A2", R"({"fpe": 1})"), hook("B")},
         {},
         1,
         "A1 (1) A2"},
        {"waiting for another provider",
         {hook("A1"), hook("A2", R"({"fpe": 1})"), hook("B")},
         {},
         2,
         "A1 (1) B (1) A2",
         false},
        {"skipped hooks after the pass",
         {hook("A1"), hook("A2", R"({"fpe": 1})"), hook("B")},
         {"B"},
         1,
         "A1 (1) B A2",
         false},
        {"house ads in their place", {hook("A", twice), hook("H")}, {}, 2, "A (1) A (1) H", false},
    };
    for (const Case& c : cases) {
        CoreRig rig;
        rig.script.refusing = c.refusing;
        // Set before the hooks are served, so the first pass already runs under it. With A1, A2
        // that has "fpe", and B, counted mode goes from A1 to A2; the other mode takes B first and
        // A2 after it.
        rig.core.set_xp_counted_mode(c.counted);
        rig.serve(c.hooks);
        EXPECT_EQ(play_through(rig, c.ads), c.trace) << c.what;
    }
}

TEST(InterstitialWaterfall, RestsAfterACycleWithoutAFillUntilItsHooksHaveRestedToo) {
    struct Case {
        Target store;
        bool debug;
        double rest;
    };
    // Both hooks refuse, so the first pass ends without a fill. The second begins after the rest
    // given here and asks A and B again, so their own rests must be over by then.
    for (const auto [store, debug, rest] : {Case{Target::amazon, false, 90}, Case{Target::play, false, 60},
                                            Case{Target::amazon, true, 45}, Case{Target::play, true, 10}}) {
        CoreRig rig(with_fake_providers(store, {}, debug));
        rig.script.refusing = {"A", "B"};
        rig.serve({hook("A"), hook("B")});
        EXPECT_NEAR(rig.time_to_next_load(), rest, 0.3);
        EXPECT_THAT(rig.loads(), ElementsAre("A", "B", "A", "B"));
    }
}

TEST(InterstitialWaterfall, TakesOnlyTheAwaitedAnswerAndOnlyAShowMovesPastASilentProvider) {
    CoreRig rig;
    rig.script.silent = {"A", "B"};
    rig.serve({hook("A"), hook("B")});
    // A is the provider being waited for, so B's fill is ignored and the check finds nothing to
    // show, even with force.
    rig.report("B", Action::preload, true);
    EXPECT_FALSE(rig.core.check_will_show_interstitial("end", /*force=*/true));
    // No load comes, and the rig stops looking at 120 s: the list below holds just the first A and
    // the B that the show asks for.
    EXPECT_EQ(rig.time_to_next_load(), 120);

    // The show is refused, yet it gives up on A and moves to B. From here A's late fill no longer
    // counts, and once B has filled, its later refusal does not undo that.
    EXPECT_FALSE(rig.force_show());
    EXPECT_THAT(rig.loads(), ElementsAre("A", "B"));
    rig.report("A", Action::preload, true);
    EXPECT_FALSE(rig.core.is_interstitial_available());
    rig.report("B", Action::preload, true);
    rig.report("B", Action::preload, false);
    EXPECT_TRUE(rig.core.is_interstitial_available());
}

TEST(InterstitialWaterfall, PassesAProviderWithoutInitButStandsAtOneWithoutTheLoad) {
    CoreRig rig;
    // A is passed over for want of init, and B1 loads and refuses. B2 needs load_video, which its
    // library lacks, and there the pass stops: C is not asked even within a minute.
    rig.libraries.load("A")->init = {};
    rig.libraries.load("B")->load_video = {};
    rig.script.refusing = {"B1"};
    rig.serve({hook("A"), hook("B1"), unit("interstitial_video", "B2"), hook("C")});
    rig.wait(1min);
    EXPECT_THAT(rig.loads(), ElementsAre("B1"));
}

TEST(InterstitialWaterfall, AHouseTurnThatComesUpInMidPassAndCannotBeTriedEndsThePass) {
    CoreRig rig;
    rig.libraries.load("tandrel")->init = {};
    rig.script.silent = {"A"};
    rig.serve({hook("A"), hook("H"), hook("B")});
    // A display reported while A's load is still awaited makes the house ad due in the middle of
    // the pass. When A then refuses, H cannot be tried without init, and B is the one further
    // load.
    rig.report("A", Action::displayed);
    rig.report("A", Action::preload, false);
    EXPECT_THAT(rig.loads(), ElementsAre("A", "B"));
}

TEST(Waterfalls, ThousandsOfRefusalsInsideTheCallDoNotDeepenTheStack) {
    // The refusals come inside the load call itself, so a walk that went on from within the answer
    // would nest deeper with each hook. At this count that would threaten the stack.
    constexpr std::size_t count = 20'000;
    for (const char* type : {"interstitial", "banner", "panel"}) {
        CoreRig rig;
        rig.script.refusing = {"A"};
        rig.http.fail(CoreRig::endpoint);
        rig.files.documents["lib_ads_settings.json"] =
            Json{{"a", "dovrelin"}, {"h", "end"}, {"s", {{"amazon", std::vector(count, unit(type, "A"))}}}}
                .dump();
        rig.time_to_next_load();
        EXPECT_EQ(rig.loads().size(), count) << type;
    }
}

TEST(ShowRule, DecidesInOrder) {
    enum Ask { check, show };
    struct Request {
        std::chrono::seconds after;
        Ask ask;
        bool allowed;
    };
    struct Case {
        const char* what;
        const char* hook_fields;
        std::vector<shell::Override> settings;
        std::vector<Request> requests;  // The first load comes 7 s after the core's start, and `tba` is 120.
    };
    // serve ends at the first load, 7 s after the start. Another 112 s make 119, and the show is
    // refused; one more second makes 120 and allows it. With time_between_ads at 10, 7 + 2 = 9 is
    // refused and 7 + 3 = 10 allowed, so the setting overrides the document's 120.
    const Case cases[]{
        {"checks leave the first chance to the show",
         R"({"s": "1", "cap": 9})",
         {},
         {{0s, check, true}, {0s, check, true}, {0s, show, true}, {0s, check, false}}},
        {"a refused check uses it up", R"({"s": 0})", {}, {{500s, check, false}, {0s, check, true}}},
        {"the wait counts from the start",
         "{}",
         {},
         {{0s, check, false}, {112s, show, false}, {1s, show, true}}},
        {"and from the close",
         R"({"s": 1, "cap": 9})",
         {},
         {{0s, show, true}, {118s, check, false}, {1s, check, true}}},
        {"and with a clock set back", "{}", {}, {{0s, check, false}, {-1h, check, true}}},
        {"the setting goes before the document",
         "{}",
         {{"time_between_ads", "10"}},
         {{0s, check, false}, {2s, check, false}, {1s, check, true}}},
        {"the first-open delay uses no chance",
         R"({"s": 1})",
         {{"fo_delay_interstitial", "20"}},
         {{0s, show, false}, {11s, check, false}, {1s, show, true}}},
    };
    for (const Case& c : cases) {
        CoreRig rig(with_fake_providers(Target::amazon, c.settings));
        rig.serve({hook("A", c.hook_fields)}, R"({"tba": "120"})");
        for (const Request& request : c.requests) {
            SCOPED_TRACE(fmt::format("{}: request {}", c.what, &request - c.requests.data()));
            // A negative skip sets the clock back. The wait then counts as over, where a plain
            // difference of times would have kept ads away for the extra hour.
            rig.skip(request.after);
            const bool answer = request.ask == show ? rig.core.show_interstitial("end")
                                                    : rig.core.check_will_show_interstitial("end");
            EXPECT_EQ(answer, request.allowed);
            if (rig.calls().empty()) continue;

            EXPECT_TRUE(request.allowed && request.ask == show);
            EXPECT_EQ(rig.core.data().time_stamp("last_suspend"), rig.system.epoch_seconds());
            // Leaves the ad open for 30 s to tell the close from the show as the start of the
            // wait. In "and from the close" the next load takes 1 s, and 118 more make 119, still
            // refused; counted from the show, 149 s would have passed.
            rig.skip(30s);
            rig.close_ad();
            rig.time_to_next_load();
        }
    }
}

TEST(ShowRule, ABadHookNameUsesNoChanceButAMissingShowOperationDoes) {
    CoreRig rig;
    ads::ProviderLibrary& library = *rig.libraries.load("A");
    const auto show_video = std::exchange(library.show_video, {});
    rig.serve({unit("interstitial_video", "A", R"({"s": 1})")});

    // The unknown name is turned down without touching the first chance. The next check fails for
    // the missing operation, and once that is back the chance is still there.
    EXPECT_FALSE(rig.core.show_interstitial("elsewhere"));
    EXPECT_FALSE(rig.core.check_will_show_interstitial("end"));
    library.show_video = show_video;
    EXPECT_TRUE(rig.core.check_will_show_interstitial("end"));

    library.show_video = {};
    // This show fails at the provider and still uses up the chance, so the check below falls under
    // the usual wait. No close is reported, as nothing was opened.
    EXPECT_FALSE(rig.core.show_interstitial("end"));
    library.show_video = show_video;
    EXPECT_FALSE(rig.core.check_will_show_interstitial("end"));
    EXPECT_THAT(rig.closes.events, IsEmpty());
}

TEST(Interstitials, BannerAndPanelMakeRoomAndTheBannerComesBack) {
    CoreRig rig;
    rig.serve({hook("A"), unit("banner", "B"), unit("panel", "C")});
    rig.wait(10s);
    rig.loads();

    EXPECT_TRUE(rig.core.show_interstitial("end", {.force = true, .disable_panel_next = true}));
    EXPECT_THAT(rig.calls(), ElementsAre("hide_banner B", "hide_panel C", "show_interstitial A"));
    EXPECT_FALSE(rig.core.is_interstitial_available());
    EXPECT_TRUE(rig.core.fullscreen_adverisment_mode());

    rig.close_ad();
    EXPECT_FALSE(rig.core.fullscreen_adverisment_mode());
    EXPECT_EQ(rig.closes.events.size(), 1U);
    EXPECT_EQ(rig.time_to_next_load(), 1);
    EXPECT_THAT(rig.loads(), ElementsAre("B"));
    // disable_panel_next costs one panel show: the first is refused without a provider call, the
    // second goes through.
    EXPECT_FALSE(rig.core.show_panel());
    EXPECT_TRUE(rig.core.show_panel());
    EXPECT_THAT(rig.calls(), ElementsAre("show_panel C"));
}

TEST(Interstitials, AnAdThatClosesInsideItsShowIsStillCounted) {
    CoreRig rig;
    // The close arrives while the show is still running. Were the display not counted, A would be
    // next again; instead B loads 1 s later.
    rig.libraries.load("A")->show_interstitial = [&](const ads::Hook&) { rig.close_ad(); };
    rig.serve({hook("A"), hook("B")});
    EXPECT_TRUE(rig.force_show());
    EXPECT_EQ(rig.time_to_next_load(), 1);
    EXPECT_THAT(rig.loads(), ElementsAre("A", "B"));
}

TEST(Interstitials, EverySeventhChangeOfSceneShowsOne) {
    CoreRig rig;
    rig.serve({hook("A", R"({"s": 1})")});
    for (int change = 1; change < 7; ++change) EXPECT_FALSE(rig.core.change_scene("end"));
    // A change at a name the document does not list shows nothing, but it does not cost the turn
    // either: the next change at "end" gets the ad.
    EXPECT_FALSE(rig.core.change_scene("elsewhere"));
    EXPECT_TRUE(rig.core.change_scene("end"));
    EXPECT_THAT(rig.calls(), ElementsAre("show_interstitial A"));
}

TEST(AdLoadingScreen, KeepsTouchesFromTheGameUntilItGoes) {
    using Step = std::function<void(CoreRig&)>;
    const auto tap_after = [](engine::Milliseconds time) {
        return [time](CoreRig& rig) {
            rig.wait(time);
            rig.tap(engine::Point{5, -75});
        };
    };
    const auto video = [](Action action) {
        return [action](CoreRig& rig) { rig.engine.events.send(ads::rewarded_video_event{action}); };
    };
    const std::tuple<const char*, Step, bool> cases[]{
        {"an early touch", tap_after(300ms), true},
        {"a later touch", tap_after(600ms), false},
        {"just before its time", [](CoreRig& rig) { rig.wait(1950ms); }, true},
        {"its time", [](CoreRig& rig) { rig.wait(2s); }, false},
        {"the ad's close", [](CoreRig& rig) { rig.close_ad(); }, false},
        {"a video's preload", video(Action::preload), true},
        {"a video's end", video(Action::playback_ended), false}};
    for (const auto& [what, step, stays] : cases) {
        CoreRig rig(with_fake_providers(Target::amazon, {{"show_ad_loading_screen", "true"}}));
        bool touched = false;
        // Lies below the loading screen, as the game does, and remembers a touch once it has
        // begun. The tap at 600 ms removes the screen and must still not reach this rectangle.
        rig.engine.stage().add<engine::Rectangle>(engine::Size{2000, 2000}).on_touch([&](const auto& touch) {
            return touched = touched || touch.began();
        });
        rig.serve({hook("A")});
        const auto without = count_nodes(rig.engine.stage());
        rig.force_show();
        step(rig);
        EXPECT_EQ(count_nodes(rig.engine.stage()) > without, stays) << what;
        EXPECT_FALSE(touched) << what;
    }
}

TEST(Milestones, CountOnlyNetworkAdsAndAreLoggedOnce) {
    Launch launch = with_fake_providers();
    launch.documents["lib_ads_data.json"] =
        R"({"ads_counter": {"cnt": 18, "ads_displayed_05": true}, "kept": 1})";
    CoreRig rig(launch);
    rig.serve({hook("A"), unit("rewarded_video", "B")});

    // The count starts at 18. The house ad leaves it there and A makes it 19, which logs 01 and 10
    // as overdue but not 05, already marked in the file. Had the house ad counted, 20 would have
    // been logged here too.
    rig.report("tandrel", Action::displayed);
    rig.report("A", Action::displayed);
    EXPECT_THAT(rig.logged_names(), ElementsAre("ads_displayed_01", "ads_displayed_10"));
    rig.report<ads::video_event>("B", Action::displayed);
    EXPECT_THAT(rig.logged_names(), ElementsAre("ads_displayed_01", "ads_displayed_10", "ads_displayed_20"));

    rig.core.set_ads_displayed_logging(false);
    rig.report("A", Action::displayed);
    EXPECT_EQ(rig.saved("lib_ads_data.json")["ads_counter"]["cnt"], 20);
    EXPECT_EQ(rig.saved("lib_ads_data.json")["kept"], 1);

    rig.core.set_ads_displayed_logging(true);
    rig.core.data().set_data("ads_counter", "damaged");
    rig.report("A", Action::displayed);
    EXPECT_EQ(rig.core.data().get_data("cnt", "ads_counter"), 1);
}

TEST(AdAudio, OnIosANetworksAdSilencesTheGameUntilASecondAfterItCloses) {
    struct Case {
        Target store;
        const char* pid;
        bool music;
        bool silenced;
    };
    for (const auto [store, pid, music, silenced] :
         {Case{Target::itunes, "A", true, true}, Case{Target::itunes, "A", false, true},
          Case{Target::itunes, "H", true, false}, Case{Target::play, "A", true, false}}) {
        CoreRig rig(with_fake_providers(store));
        rig.session.music = music;
        rig.serve({hook(pid)});
        rig.force_show();
        rig.close_ad();
        // Just short of the second after the close. In the case without music the track is paused
        // anyway, so there the volume alone shows the silencing.
        rig.wait(950ms);
        EXPECT_EQ(rig.engine.audio.is_paused(shell::SoundRegistry::bgMusic), silenced);
        EXPECT_EQ(rig.engine.audio.master_volume(), silenced ? 0.0001F : 1);

        rig.wait(100ms);
        // The restored sound must not start music that is switched off in the session.
        EXPECT_EQ(rig.engine.audio.is_paused(shell::SoundRegistry::bgMusic), !music);
        EXPECT_EQ(rig.engine.audio.master_volume(), 1);
    }
}

TEST(AdAudio, SoundMixesOnIosWithIronSourceOrWhereTheSettingSaysSo) {
    // Without the setting, the store and the providers decide together: itunes alone is not
    // enough, as the rig with fake providers shows. The setting overrides them in both directions.
    const std::pair<Launch, bool> cases[]{
        {store_build(Target::itunes), true},
        {store_build(Target::itunes, {{"lib_ads_apply_audio_fix", "false"}}), false},
        {with_fake_providers(Target::itunes), false},
        {store_build(Target::play), false},
        {store_build(Target::play, {{"lib_ads_apply_audio_fix", "true"}}), true}};
    for (const auto& [launch, mixes] : cases) {
        CoreRig rig(launch);
        rig.wait(1s);
        EXPECT_EQ(rig.speaker.ambient, mixes);
    }
}

}  // namespace
