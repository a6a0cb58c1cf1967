/*
 * Follows the ad core from its start to its exit: where the ads document comes from, how its hooks
 * become a plan of providers to start, and what can hold back, repeat or end a run. Most of the
 * setup goes into a Launch, whose build, settings and stored files the core finds when it starts,
 * one second into the simulated time. Several tests feed the files left by one rig into a second
 * one, which shows what the next start makes of them. The order of started providers, events and
 * requests is then read from the rig's records.
 */
#include "shell/storage/table_files.hpp"
#include "support/ads/core_rig.hpp"

namespace {

using namespace support;
using ads::AdType;
using ads::lib_ads_v2_event;
using engine::Json;
using shell::Target;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* cache = "lib_ads_settings.json";
constexpr const char* data_file = "lib_ads_data.json";
// The last event tells how far a start has come: pre_init while the document is still awaited,
// initialized once one is in use.
constexpr lib_ads_v2_event pre_init{"pre_init"};
constexpr lib_ads_v2_event initialized{"init", "initialized"};

Texts started(const CoreRig& rig) {
    Texts providers;
    // The list goes by provider name, not by time of start: one test below starts C before B and
    // still reads B first. Ids are cut to six characters, and the pid has to be present, as it is
    // read without a check.
    for (const auto& [key, params] : rig.script.inits)
        providers.push_back(key + ' ' + params.pid->substr(0, 6));
    return providers;
}

TEST(AdsDocument, WithoutANetworkTheBuiltInOneServesButNotAtTheGamesPlacements) {
    const std::pair<Target, Texts> stores[]{{Target::play, {"tandrel 15"}},
                                            {Target::itunes, {"tandrel 88"}},
                                            {Target::amazon, {"admob ca-app", "tandrel 151"}}};
    for (const auto& [store, providers] : stores) {
        CoreRig rig(store_build(store));
        rig.http.fail(CoreRig::endpoint);
        rig.time_to_next_load();

        EXPECT_EQ(started(rig), providers);
        EXPECT_EQ(rig.core.get_min_time_between_ads(), 120s);
        EXPECT_TRUE(rig.core.check_will_show_interstitial("step_6", /*force=*/true));
        EXPECT_FALSE(rig.core.check_will_show_interstitial("minigame_finished", /*force=*/true));
        EXPECT_FALSE(rig.files.documents.contains(data_file))
            << "A network error must not delay the next try.";
    }
}

TEST(AdsDocument, TheQueryDescribesTheBuildAndTheDocumentInForce) {
    Launch launch = store_build(Target::play);
    launch.device.android_api_level = 30;
    // The query sends the first two parts, 1.39, as app_version and the full text as
    // app_version_string. With no cached document it gives version 13, on amazon the 14 of the
    // cached hook.
    launch.device.app_version_string = "1.39.7";
    launch.device.build = "b5";
    CoreRig play(launch);
    play.wait(1s);
    EXPECT_THAT(
        play.http.requested,
        ElementsAre("https://tandrel.invalid/ads/get_settings_v3.php?app=dovrelin&store=play&version=13"
                    "&app_version=1.39&app_version_string=1.39.7&build=b5&api=30&as=0&med=1"));

    launch.build.target = Target::amazon;
    launch.device.android_api_level = 19;
    launch.documents = {{"session.dat", R"({"coppa": false})"},
                        {cache, ads_document({hook("A", R"({"v": 14})")}).dump()}};
    CoreRig amazon(launch);
    amazon.wait(1s);
    EXPECT_THAT(
        amazon.http.requested,
        ElementsAre("http://tandrel.invalid/ads/get_settings_v3.php?app=dovrelin&store=amazon&version=14"
                    "&app_version=1.39&app_version_string=1.39.7&build=b5&api=19&as=1"));

    // The version is the server's to choose, but not what else the query asks.
    launch.documents[cache] = ads_document({hook("A", R"({"v": "14&store=play#"})")}).dump();
    CoreRig odd(launch);
    odd.wait(1s);
    // The characters &, = and # arrive encoded, so the text stays one value. Sent as they are,
    // they would add a second store to the query and cut off what follows.
    EXPECT_THAT(odd.http.requested,
                ElementsAre(testing::HasSubstr("&store=amazon&version=14%26store%3Dplay%23&app_version=")));
}

TEST(AdsDocument, AnAnswerTooLongToCacheIsRefusedBeforeItIsChecked) {
    Json too_long_to_keep = ads_document({hook("B")});
    // One field pushes an otherwise valid document past the length limit, so the length alone is
    // against it.
    too_long_to_keep["s"]["amazon"][0]["t"] = std::string(shell::utils::longest_document, 't');
    CoreRig rig(with_fake_providers(Target::amazon, {}, /*debug=*/true));
    rig.http.answer(CoreRig::endpoint, too_long_to_keep.dump());
    rig.time_to_next_load();
    EXPECT_TRUE(rig.printed("No updated settings!"));
    EXPECT_FALSE(rig.printed("Settings updated!")) << "taken as valid, and only then refused by the cache";
}

TEST(AdsDocument, AnInvalidAnswerIsStampedAndLeavesTheCacheInForce) {
    Json too_long_to_keep = ads_document({hook("B")});
    too_long_to_keep["s"]["amazon"][0]["t"] = std::string(shell::utils::longest_document, 't');
    // The first is no JSON at all. The others each fail on one point, such as the length, another
    // app, no list for this store, an entry that is no record, or a field of the wrong type.
    const std::string answers[]{"<html>",
                                too_long_to_keep.dump(),
                                "[]",
                                ads_document({hook("B")}, R"({"a": "another"})").dump(),
                                ads_document({}, R"({"s": {"play": []}})").dump(),
                                ads_document({}, R"({"s": {"amazon": "B"}})").dump(),
                                ads_document({hook("B"), 7}).dump(),
                                ads_document({hook("B", R"({"pid": null})")}).dump(),
                                ads_document({hook("B", R"({"pr": false})")}).dump()};
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer.substr(0, 100));
        Launch launch = with_fake_providers();
        launch.documents[cache] = ads_document({hook("A")}).dump();
        CoreRig rig(launch);
        rig.http.answer(CoreRig::endpoint, answer);
        rig.time_to_next_load();

        EXPECT_THAT(rig.loads(), ElementsAre("A"));
        EXPECT_TRUE(rig.files.documents[cache] == launch.documents[cache]) << "The cache was replaced.";
        // An answer that arrived is stamped however bad it is, so the next try waits its hours. A
        // failed request leaves no data file, as the test without a network shows.
        EXPECT_EQ(rig.saved(data_file)["last_update"], FakeSystem::first_start + 1);
    }
}

TEST(AdsDocument, IsDownloadedOnceItsHoursHavePassed) {
    struct Case {
        const char* fields;
        Json age;
        bool debug;
        bool downloads;
    };
    // With "uh" at 2 the limit is 7200 s: an age of 7199 keeps the cache, 7200 asks for a new
    // document. Negative ages are stamps in the future and follow the same limit, so a clock set
    // back does not block downloads for good. A debug build, a limit that is no number or a stamp
    // that is no time brings a download at once.
    const Case cases[]{{R"({"uh": "2"})", 7199, false, false},  {R"({"uh": "2"})", 7200, false, true},
                       {R"({"uh": 2})", -7199, false, false},   {R"({"uh": 2})", -7200, false, true},
                       {R"({"uh": 2})", 5, true, true},         {R"({"uh": "soon"})", 5, false, true},
                       {R"({"uh": 2})", "no time", false, true}};
    for (const auto& [fields, age, debug, downloads] : cases) {
        Launch launch = with_fake_providers(Target::amazon, {}, debug);
        // first_start + 1 is the moment the core starts, so the age is exact when it is judged.
        const Json stamp = age.is_number() ? Json(FakeSystem::first_start + 1 - age.get<int>()) : age;
        launch.documents = {{cache, ads_document({}, fields).dump()},
                            {data_file, Json{{"last_update", stamp}}.dump()}};
        CoreRig rig(launch);
        rig.wait(1050ms);
        EXPECT_EQ(rig.http.requested.size(), downloads ? 1U : 0U) << fields << age;
        EXPECT_EQ(rig.reports.events.back(), downloads ? pre_init : initialized);
    }
}

TEST(AdsDocument, ACacheThatGivesNoValidDocumentIsNoAnswerAndIsReplacedAtOnceWhateverTheStamp) {
    const std::string good = ads_document({hook("A")}, R"({"uh": 6})").dump();
    Json without_pid = ads_document({hook("A")}, R"({"uh": 6})");
    without_pid["s"]["amazon"][0].erase("pid");
    // Each entry spoils the cache in its own way. The binary text is given a length because it
    // contains zero bytes, at which a plain literal would end. The spaces in the last one are
    // valid after JSON, so they change nothing but the length.
    const std::pair<const char*, std::optional<std::string>> no_document[]{
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 3)},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
        {"a list", "[1]"},
        {"a text", R"("x")"},
        {"an empty record", "{}"},
        {"a hook without its pid", without_pid.dump()},
        {"another app's", ads_document({hook("A")}, R"({"a": "another", "uh": 6})").dump()},
        {"longer than is read", good + std::string(shell::utils::longest_document, ' ')}};
    for (const auto& [name, cached] : no_document) {
        SCOPED_TRACE(name);
        Launch launch = with_fake_providers();
        // The stamp is one second old when the core starts and "uh" is 6, so by the hours alone no
        // download would be due.
        launch.documents = {{data_file, Json{{"last_update", FakeSystem::first_start}}.dump()}};
        if (cached) launch.documents[cache] = *cached;
        CoreRig damaged(launch);
        damaged.http.answer(CoreRig::endpoint, ads_document({hook("B")}, R"({"uh": 6})").dump());
        damaged.time_to_next_load();
        EXPECT_EQ(damaged.http.requested.size(), 1U);
        EXPECT_THAT(damaged.loads(), ElementsAre("B"));

        // Starts again from the files the first run left behind: the answer must have been cached
        // and stamped, so B loads without a request.
        launch.documents = damaged.files.documents;
        CoreRig next(launch);
        next.time_to_next_load();
        EXPECT_THAT(next.http.requested, IsEmpty());
        EXPECT_THAT(next.loads(), ElementsAre("B"));
    }

    // A valid document that is merely old keeps to its hours.
    Launch launch = with_fake_providers();
    launch.documents = {{cache, good}, {data_file, Json{{"last_update", FakeSystem::first_start}}.dump()}};
    CoreRig rig(launch);
    rig.time_to_next_load();
    EXPECT_THAT(rig.http.requested, IsEmpty());
    EXPECT_THAT(rig.loads(), ElementsAre("A"));
}

TEST(AdsDocument, ADamagedDataFileCostsOneDownloadAndIsWrittenAnew) {
    const std::string stamp = Json{{"last_update", FakeSystem::first_start}}.dump();
    // The last entry holds a fresh stamp and valid JSON but is too long to be read, so it counts
    // as damaged like the others.
    const std::pair<const char*, std::string> damaged_files[]{
        {"empty", ""},
        {"cut short", stamp.substr(0, stamp.size() - 2)},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
        {"a list", "[]"},
        {"a stamp that is no time", R"({"last_update": "soon"})"},
        {"longer than is read", Json{{"last_update", FakeSystem::first_start},
                                     {"x", std::string(shell::utils::longest_document, 'x')}}
                                    .dump()}};
    for (const auto& [name, damaged] : damaged_files) {
        SCOPED_TRACE(name);
        Launch launch = with_fake_providers();
        launch.documents = {{cache, ads_document({hook("A")}, R"({"uh": 6})").dump()}, {data_file, damaged}};
        CoreRig rig(launch);
        rig.http.answer(CoreRig::endpoint, launch.documents[cache]);
        rig.time_to_next_load();
        EXPECT_EQ(rig.http.requested.size(), 1U);
        // The file holds the new stamp and nothing else, so no part of the damaged content is
        // carried over. The extra parentheses keep the macro from splitting the braces at their
        // commas.
        EXPECT_EQ(rig.saved(data_file), (Json{{"last_update", FakeSystem::first_start + 1}}));

        launch.documents = rig.files.documents;
        CoreRig next(launch);
        next.time_to_next_load();
        EXPECT_THAT(next.http.requested, IsEmpty());
    }
}

TEST(AdsDocument, HooksGoByPriorityAndFieldsOfTheWrongTypeCountAsMissing) {
    CoreRig rig;
    rig.script.refusing = {"A1", "A2", "A3", "A4"};
    // The refusals make the core walk the whole order: "pr" 1.5 first, then the two hooks with 2
    // as they were served, then the text "10" taken as a number, and last A5, whose "high" is
    // none. A5 still loads although its other fields have wrong types too.
    rig.serve({hook("A5", R"({"pr": "high", "cap": [], "par": 5, "s": {}, "mid": "x", "tid": [], "v": {}})"),
               hook("A4", R"({"pr": "10", "par": "[1"})"), hook("A2", R"({"pr": 2})"),
               hook("A3", R"({"pr": 2})"), hook("A1", R"({"pr": 1.5})")},
              R"({"h": " home ,, end", "tba": [], "eu": 1})");

    EXPECT_THAT(rig.loads(), ElementsAre("A1", "A2", "A3", "A4", "A5"));
    // Index 1 is A4, so the cache keeps the order served and not the sorted one. dump() would put
    // quotes round a text, so the bare 10 shows that a number was stored.
    EXPECT_EQ(rig.saved(cache)["s"]["amazon"][1]["pr"].dump(), "10");
    EXPECT_EQ(rig.core.get_min_time_between_ads(), 60s);
    EXPECT_TRUE(rig.utils.gdpr_request);
    // The spaces round "home" are trimmed, and the gap between the two commas does not become a
    // name.
    EXPECT_TRUE(rig.core.check_will_show_interstitial("home", /*force=*/true));
    EXPECT_FALSE(rig.core.check_will_show_interstitial("", /*force=*/true));
}

TEST(AdsDocument, ParFillsOnlyWhatTheHookLacks) {
    // yAlign is valid in the hook, so the one in "par" loses. A cap of false counts as missing,
    // and "par" supplies 3 from a text. fpe does not accept the text "1", though other tests set
    // it with the number 1. The sid from "par" reaches the hook but not the ids.
    const auto listed = ads::read_hook(hook("A", R"({"yAlign": "top", "cap": false, "fpe": "1",
        "par": "{\"yAlign\": \"bottom\", \"cap\": \"3\", \"sid\": \"S\", \"banner_width\": \"728\"}"})"));
    EXPECT_EQ(listed.hook.yAlign, "top");
    EXPECT_EQ(listed.hook.cap, 3);
    EXPECT_EQ(listed.hook.banner_width, 728);
    EXPECT_FALSE(listed.hook.fpe);
    EXPECT_EQ(listed.hook.sid, "S");
    EXPECT_EQ(listed.ids.sid, std::nullopt);
}

TEST(AdsPlan, HooksAreRemappedAndFiltered) {
    struct Case {
        const char* what;
        std::vector<shell::Override> settings;
        std::vector<Json> hooks;
        Texts providers;
        const char* fields = "{}";
    };
    const std::vector<Json> each_type{hook("A"), unit("banner", "B"), unit("rewarded_video", "C")};
    // Expected providers are written as started() gives them, name and pid. The mobvista3 hook
    // runs as mobvista and the plain mobvista one is dropped, likewise for superawesome2; a
    // chartboost hook runs as tandrel with its "tid" as the pid. A provider without a library is
    // left out, while one with just a native unit starts. Without usable hook names the
    // interstitial falls away but the banner and the video stay.
    const Case cases[]{
        {"remaps",
         {},
         {hook("old", R"({"p": "mobvista"})"), hook("new", R"({"p": "mobvista3"})"),
          hook("old", R"({"p": "superawesome"})"), hook("new", R"({"p": "superawesome2"})"),
          hook("cb", R"({"p": "chartboost", "tid": ""})"), hook("cb", R"({"p": "chartboost", "tid": "7"})")},
         {"mobvista new", "superawesome new", "tandrel 7"}},
        {"no library, no road map", {}, {hook("Z"), unit("native", "A")}, {"A A"}},
        {"no hook names", {}, each_type, {"B B", "C C"}, R"({"h": " , "})"},
        {"hook names that are no text", {}, each_type, {"B B", "C C"}, R"({"h": ["end"]})"},
        {"no banners", {{"banners_disabled", "true"}}, each_type, {"A A", "C C"}},
        {"no videos", {{"rewarded_videos_disabled", "true"}}, each_type, {"A A", "B B"}},
        {"only videos",
         {{"showAds", "false"}, {"force_show_rewarded", "true"}, {"ads_provider_mode", "config"}},
         each_type,
         {"C C"}},
        {"a fixed mode",
         {{"ads_provider_mode", "fyber"}},
         {hook("A"), hook("f", R"({"p": "fyber"})")},
         {"fyber f"}},
    };
    for (const Case& c : cases) {
        CoreRig rig(with_fake_providers(Target::amazon, c.settings));
        rig.start(ads_document(c.hooks, c.fields));
        rig.wait(5s);
        EXPECT_EQ(started(rig), c.providers) << c.what;
    }

    CoreRig vetoed;
    // Returning true switches a provider off. The check has to be in place before serve, during
    // which the plan is made.
    vetoed.core.planner().check_provider_disabled = [](std::string_view provider) { return provider != "B"; };
    vetoed.serve(each_type);
    EXPECT_THAT(started(vetoed), ElementsAre("B B"));
}

TEST(AdsPlan, SomeNetworksStartWithAllTheirUnits) {
    CoreRig rig;
    rig.serve({unit("banner", "X", R"({"p": "admob"})"), hook("I1", R"({"p": "admob"})"),
               hook("I2", R"({"p": "admob", "sid": "app"})"), unit("banner", "Y", R"({"p": "admob"})"),
               hook("c1", R"({"p": "adcolony", "sid": "z1", "pr": 9})"),
               hook("c2", R"({"p": "adcolony", "sid": "z2"})"), hook("d", R"({"p": "appodeal"})"),
               unit("rewarded_video", "d", R"({"p": "appodeal"})")});

    auto& inits = rig.script.inits;
    // admob starts with the ids of I2, the hook that has a "sid", and not with those of the banner
    // listed first. adcolony starts once, from c1, but is given the "sid" of both its hooks.
    EXPECT_EQ(inits["admob"].pid, "I2");
    EXPECT_EQ(inits["admob"].sid, "app");
    EXPECT_EQ(inits["adcolony"].pid, "c1");
    EXPECT_THAT(inits["adcolony"].sids, ElementsAre("z1", "z2"));
    EXPECT_THAT(inits["appodeal"].types,
                ElementsAre(ads::UnitType::interstitial, ads::UnitType::rewarded_video));
}

TEST(AdsPlan, ProvidersStartASecondApartAndEachApplyPutsTheFirstPreloadOff) {
    CoreRig rig;
    rig.start(ads_document({hook("C"), hook("B"), hook("A")}));
    rig.wait(100ms);
    EXPECT_THAT(started(rig), ElementsAre("C C"));
    rig.wait(1s);
    EXPECT_THAT(started(rig), ElementsAre("B B", "C C"));
    // The two providers after the first put the preload off from 7 s to 9, one second each. Of
    // these 1.1 s have passed, which leaves 7.9.
    EXPECT_NEAR(rig.time_to_next_load(), 7 + 2 - 1.1, 0.11);

    rig.core.on_settings_updated();
    EXPECT_FALSE(rig.force_show());
    // The second apply starts the wait anew and adds two more seconds, which makes 11.
    EXPECT_EQ(rig.time_to_next_load(), 7 + 2 + 2);
}

TEST(AdsLifecycle, EachGateSaysWhyItStopsTheStart) {
    const std::pair<Launch, std::string_view> cases[]{
        {store_build(Target::windows), "ads_disabled"},
        {Launch{}, "is_simulator"},
        {store_build(Target::play, {{"ads_provider_mode", "null"}}), "no_provider_mode"}};
    for (const auto& [launch, info] : cases) {
        CoreRig rig(launch);
        // Ends 50 ms before the core starts, so no gate can have reported yet.
        rig.wait(950ms);
        EXPECT_THAT(rig.reports.events, IsEmpty());
        rig.wait(1s);
        EXPECT_THAT(rig.reports.events, ElementsAre(lib_ads_v2_event{"init", "ads_disabled", info}));
        EXPECT_THAT(rig.http.requested, IsEmpty());
        EXPECT_FALSE(rig.force_show());
    }
}

TEST(AdsLifecycle, AStartHeldForConsentIsRetriedOnlyByARequest) {
    CoreRig rig;
    rig.consent = false;
    rig.start(ads_document({hook("A", R"({"s": 1})")}));
    rig.consent = true;
    rig.wait(30s);
    EXPECT_THAT(rig.reports.events, IsEmpty());

    // The request itself is refused, but it sets off the start that consent had held back. Time
    // alone does not, as the 30 s above show.
    EXPECT_FALSE(rig.core.check_will_show_interstitial("end"));
    rig.time_to_next_load();
    EXPECT_THAT(rig.reports.events, ElementsAre(pre_init, initialized));
    EXPECT_TRUE(rig.core.check_will_show_interstitial("end"));
}

TEST(AdsLifecycle, TheOldAdvertisingIdIsReplacedOnceAndTheStartWaitsForAdQuality) {
    Launch launch = store_build(Target::play);
    launch.documents["adid.json"] = R"({"adid": "of the device"})";
    CoreRig first(launch);
    first.plugins.quality_ready = false;
    // Five seconds pass without a request because the quality listener has not been called. The id
    // file is rewritten all the same, and "uuid": true marks it as replaced, so the second start
    // makes no new id.
    first.wait(5s);
    EXPECT_EQ(first.saved("adid.json"), (Json{{"adid", "uuid-1"}, {"uuid", true}}));
    EXPECT_THAT(first.http.requested, IsEmpty());

    ASSERT_EQ(first.plugins.quality_inits.size(), 1U);
    EXPECT_EQ(first.plugins.quality_inits[0].app_key, first.settings.ironsource_adquality_app_key);
    EXPECT_EQ(first.plugins.quality_inits[0].log_level, std::nullopt);
    // The answer resumes the start within the call: the request is there without time moving on.
    first.plugins.quality_inits[0].listener("success");
    EXPECT_EQ(first.http.requested.size(), 1U);

    launch.documents = first.files.documents;
    CoreRig second(launch);
    second.wait(2s);
    EXPECT_EQ(second.utils.ADID, "uuid-1");
    EXPECT_EQ(second.plugins.ids_made, 0);
}

TEST(AdsLifecycle, OnlyALongAbsenceRestartsTheCore) {
    CoreRig rig;
    Texts heard;
    rig.libraries.load("A")->onSystemEvent = [&](const auto& event) {
        heard.emplace_back(to_text(event.type));
    };
    // With no destroy_banner to call, the core falls back on hide_banner, as the calls after the
    // restart show.
    rig.libraries.load("B")->destroy_banner = {};
    rig.serve({unit("banner", "A"), unit("banner", "B")}, R"({"uh": 6})");

    rig.suspend(60min);
    EXPECT_EQ(rig.reports.events.size(), 2U);
    EXPECT_THAT(heard, ElementsAre("applicationSuspend", "applicationResume"));

    // An hour is still tolerated, 61 minutes are not. The restart repeats both events without a
    // second request, as the cached document is still within its hours.
    rig.suspend(61min);
    EXPECT_THAT(rig.reports.events, ElementsAre(pre_init, initialized, pre_init, initialized));
    EXPECT_THAT(rig.calls(), ElementsAre("destroy_banner A", "hide_banner B"));
    EXPECT_EQ(rig.http.requested.size(), 1U);
    EXPECT_EQ(rig.time_to_next_load(), 5 + 1) << "After a fill the first banner waits longer.";

    rig.core.restart_ads();
    EXPECT_EQ(rig.reports.events.size(), 6U);
    EXPECT_TRUE(rig.core.keep_banner_hidden());
}

TEST(AdsLifecycle, TheExitCancelsWhatIsPending) {
    CoreRig rig;
    rig.start(ads_document({hook("A"), hook("B")}));
    // One frame is enough to start A. B's start and the first preload are still to come when the
    // exit arrives, and neither may happen in the 20 s after it.
    rig.frame();
    rig.engine.system_event(engine::SystemEvent::Type::applicationExit);
    rig.wait(20s);
    EXPECT_THAT(started(rig), ElementsAre("A A"));
    EXPECT_THAT(rig.loads(), IsEmpty());
}

TEST(AdsUtils, OnlyDisplaysClicksAndRewardsReachAnalytics) {
    // A network's display adds a general ad_displayed to the event's own name, a display by
    // tandrel does not. A load is not passed on, and neither is a click without a network.
    const std::pair<ads::LogRecord, Texts> cases[]{
        {{"ads_tandrel", "interstitial_displayed"}, {"interstitial_displayed"}},
        {{"ads_vungle", "interstitial_displayed"}, {"interstitial_displayed", "ad_displayed"}},
        {{"ads_vungle", "rewarded_finished"}, {"rewarded_finished"}},
        {{"ads_vungle", "interstitial_loaded"}, {}},
        {{"", "interstitial_clicked"}, {}}};
    CoreRig rig;
    for (const auto& [record, names] : cases) {
        rig.logged.events.clear();
        rig.utils.log(record);
        EXPECT_EQ(rig.logged_names(), names) << record.action;
    }

    // The last event is the general ad_displayed. Its ad_type is the part of the action before the
    // underscore.
    rig.utils.log({"ads_vungle", "rewarded_displayed"});
    EXPECT_EQ(plugins::as_json(std::get<shell::EventParams>(rig.logged.events.back().log_params)),
              (Json{{"network", "ads_vungle"}, {"ad_type", "rewarded"}}));

    CoreRig quiet(store_build(Target::play, {{"lib_ads_logging_disabled", "true"}}));
    quiet.utils.log({"ads_vungle", "rewarded_displayed"});
    EXPECT_THAT(quiet.logged.events, IsEmpty());
}

TEST(AdsUtils, PrintsAConfigurationWithEveryNetworkOnOnlyInDebugBuilds) {
    const Texts networks{"adcolony",     "admob",      "applovin", "avocarrot", "chartboost", "fyber",
                         "inmobi",       "ironsource", "kidoz",    "mobvista",  "mytarget",   "startapp",
                         "superawesome", "unityads",   "vungle",   "smaato",    "onemobile"};
    Json all_on;
    for (const std::string& network : networks) all_on[network] = true;

    CoreRig rig(store_build(Target::play, {}, /*debug=*/true));
    // Marks where the log stands, so that lines written while the rig was built are not compared.
    const std::size_t before = rig.log.lines.size();
    rig.utils.get_lib_ads_config_json();
    const Texts printed(rig.log.lines.begin() + static_cast<std::ptrdiff_t>(before), rig.log.lines.end());
    // Two stores with an opening line, 17 networks and a closing line each, then the JSON: 2 * 19
    // + 1 = 39. ASSERT ends the test here if lines are missing, before the reads by index; the
    // play block begins at 19.
    ASSERT_EQ(printed.size(), 2 * (networks.size() + 2) + 1);
    EXPECT_EQ(printed[0], "[amazon] => {");
    EXPECT_EQ(printed[1], "    [adcolony] => true");
    EXPECT_EQ(printed[networks.size() + 2], "[play] => {");
    EXPECT_EQ(Json::parse(printed.back()), (Json{{"play", all_on}, {"amazon", all_on}}));

    CoreRig release(store_build(Target::play));
    const std::size_t quiet_before = release.log.lines.size();
    release.utils.get_lib_ads_config_json();
    EXPECT_EQ(release.log.lines.size(), quiet_before);
}

TEST(AdsUtils, TestDevicesGoByStore) {
    using namespace testing;
    const CoreRig rig;
    // MatchesRegex has to match the whole text, so an id of the wrong length or letter case fails.
    // The default list is in capitals, the one for itunes in small letters.
    EXPECT_THAT(*rig.utils.get_test_devices(), AllOf(SizeIs(141), Each(MatchesRegex("[0-9A-F]{32}"))));
    EXPECT_THAT(*rig.utils.get_test_devices(Target::itunes),
                AllOf(SizeIs(32), Each(MatchesRegex("[0-9a-f]{32}"))));
    EXPECT_EQ(rig.utils.get_test_devices(Target::windows), std::nullopt);
}

}  // namespace
