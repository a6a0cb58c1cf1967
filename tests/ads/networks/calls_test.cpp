/*
 * Checks ad network adapters against one table of expected calls, in which each network is a row.
 * Each test takes one `Case`, builds its adapter through the rig with a fake plugin, runs
 * operations and looks at the rig's transcript. Reading the transcript also empties it, so a
 * comparison covers only what happened since the last read. Loading, starting and ordinary
 * operations are compared exactly, down to spaces and order, while the tests for an absent or
 * unready plugin only search the text for telling marks.
 */
#include <gtest/gtest.h>

#include <map>

#include "ads/networks/network_rig.hpp"

namespace {

using ads::NetworkAdapter;
using shell::Target;
using support::network_launch;
using support::NetworkRig;

/// What a step leads to with all ids, and with none. The plugin answers yes to every query.
struct Step {
    // The whole transcript of the step, with entries joined by single spaces in the order they
    // happened. Order counts: `chartboost` expects `isLoaded() <interstitial_show> show()`, so its
    // query comes before the angle-bracketed entry, while `checked_show` has it after.
    std::string with_ids;
    // Unset and empty mean different things. Unset expects the same text as `with_ids`; an empty
    // string expects that nothing at all is recorded. For `admob`, `load_interstitial` without ids
    // must leave "", but `show_interstitial` must still give the full `checked_show` text.
    std::optional<std::string> without_ids;  ///< Where it differs.
};

// Where the adapter asks for its plugin. All three kinds do so for the Play target; `both_systems`
// adds iTunes, and `always` adds Windows as well as a Play launch with `orvaneEnterprise` set to
// "false", which stops the other two kinds.
enum Plugin { both_systems, android_only, always };
// What a first start without ids does to a later one with ids. Under `starts_once` the first
// attempt uses up the start even if it recorded nothing, as with `kidoz`; under
// `retries_without_pid` the later start runs in full, as with `unityads`.
enum Retry { starts_once, retries_without_pid };

struct Case {
    // Selects the adapter in the rig, forms the usual plugin name and serves as the test's name
    // suffix. It therefore has to be unique in the table and hold only characters that GoogleTest
    // accepts in a test name.
    std::string key;
    Plugin plugin;
    // What building the adapter records before any start. It is empty for `appodeal`, which makes
    // no debug call at that point.
    std::string on_load;
    // The first call of `init`; a second one with the same ids must record nothing, whatever
    // stands here.
    Step init;
    Retry retry;
    // The keys must be spelled as in `operations_of`. The list has to be complete in both
    // directions: an operation that is offered but not listed fails the count, and one that is
    // listed but not offered fails the lookup.
    std::map<std::string, Step> operations;  ///< All that it offers.
};

// For an operation that exists but records nothing, such as `is_rewarded_video_ready` of `fyber`.
// Leaving the entry out would instead claim that the adapter lacks the operation. This and the
// constants below are copied into `cases` during initialization, which runs from top to bottom
// within a file, so they must stay above it.
const Step idle{""};
const Step show_banner{"show_banner()"};
const Step hide_banner{"hide_banner()"};
// Serves as the expected system event of `fyber` too, whose adapter destroys its banner when the
// app exits.
const Step destroy_banner{"destroy_banner()"};
// The plugin is told to show without being asked first whether it has an ad. With no query in the
// text, `ShowsNothingThatThePluginDeniesHaving` skips such steps.
const Step plain_show{"<interstitial_show> show_interstitial()"};
// The query before the show call is what lets the denial test pick this step up: it looks for a
// closing parenthesis followed by a space.
const Step checked_show{"<interstitial_show> is_interstitial_loaded() show_interstitial()"};
const Step checked_rewarded_show{"<rewarded_show> is_video_loaded() show_video()"};
// The usual `on_load` text. Rows whose adapters use another spelling or more arguments, such as
// `mintegral` and `ironsource`, write out their own.
const std::string debug_mode = "SetDebugMode(true)";
// Appended to the text of a start, hence the leading space. For `huawei` the result is `<init>
// init(true, false) set_auto_banner_sticker(true, 2) get_auto_banner_sticker()`; without that
// space the exact comparison would fail.
const std::string sticker = " set_auto_banner_sticker(true, 2) get_auto_banner_sticker()";

// clang-format off
const std::vector<Case> cases{
    {"adcolony", both_systems, debug_mode,
     {"<init> init(P, {S S2}, true, false) set_test_mode(true)", "<init>"}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(S, P)", ""}},
      {"show_interstitial", plain_show},
      {"load_rewarded_video", {"<rewarded_load> load_video(S, P)", ""}},
      {"show_rewarded_video", {"<rewarded_show> is_video_loaded() show_video(S)", "<rewarded_show>"}},
      {"is_rewarded_video_ready", {"is_video_loaded()"}},
      {"onSystemEvent", idle}}},
    {"admob", both_systems, debug_mode,
     {"<init> init(S, true, false, false) set_test_devices(141 texts) set_test_mode(true)" + sticker,
      "<init> set_test_devices(141 texts) set_test_mode(true)" + sticker}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(P)", ""}},
      {"show_interstitial", checked_show},
      {"load_rewarded_video", {"<rewarded_load> load_video(P)", ""}},
      {"show_rewarded_video", checked_rewarded_show},
      {"is_rewarded_video_ready", {"is_video_loaded()"}},
      {"check_async", {"is_video_loaded()"}},
      {"load_banner", {"<banner_load> load_banner(P, true, true, false, top, portrait, BANNER, 320, 50, 0)", ""}},
      {"show_banner", show_banner}, {"hide_banner", hide_banner}, {"destroy_banner", destroy_banner},
      {"load_native_ad", {"<native_ad_load> load_native_ad(P, true, true, false, top, portrait)", ""}},
      {"show_native_ad", {"show_native_ad()"}},
      {"onSystemEvent", idle}}},
    {"applovin", both_systems, debug_mode, {"<init> init(true, false) set_test_mode(true)"}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(S)", "<interstitial_load> load_interstitial(nil)"}},
      {"show_interstitial", {"<interstitial_show> show_interstitial(S)", "<interstitial_show> show_interstitial(nil)"}},
      {"load_rewarded_video", {"<rewarded_load> load_video(S)", "<rewarded_load> load_video(nil)"}},
      {"show_rewarded_video", {"<rewarded_show> is_video_loaded(S) show_video(S)",
                               "<rewarded_show> is_video_loaded(nil) show_video(nil)"}},
      {"is_rewarded_video_ready", {"is_video_loaded(S)", "is_video_loaded(nil)"}}}},
    {"appodeal", always, "",
     {"<init> init(listener, {appKey=*P* autoCacheAds=true testMode=true})", ""}, starts_once,
     {{"load_interstitial", {"<interstitial_load> isLoaded(interstitial) [interstitial preload+]"}},
      {"show_interstitial", {"<interstitial_show> isLoaded(interstitial) show(interstitial)"}},
      {"load_rewarded_video", {"<rewarded_load> isLoaded(rewardedVideo) [video preload+]"}},
      {"show_rewarded_video", {"<rewarded_show> isLoaded(rewardedVideo) show(rewardedVideo)"}},
      {"is_rewarded_video_ready", {"isLoaded(rewardedVideo)"}},
      {"load_banner", {"<banner_load> isLoaded(banner, {yAlign=top}) isLoaded(banner) "
                       "show(banner, {yAlign=top}) [banner show+]"}},
      {"show_banner", {"isLoaded(banner) show(banner, {yAlign=top})"}},
      {"hide_banner", {"hide(banner)"}}}},
    {"avocarrot", android_only, debug_mode, {"<init> init(true)"}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(P)", ""}},
      {"show_interstitial", {"<interstitial_show> is_interstitial_ready() show_interstitial()"}},
      {"load_rewarded_video", {"<rewarded_load> load_video(P)", ""}},
      {"show_rewarded_video", {"<rewarded_show> is_video_ready() show_video()"}},
      {"is_rewarded_video_ready", {"is_video_ready()"}},
      {"check_async", {"is_video_loaded(callback)"}},
      {"load_banner", {"<banner_load> load_banner(P, top, small)", ""}},
      {"show_banner", show_banner}, {"hide_banner", hide_banner}, {"onSystemEvent", idle}}},
    {"chartboost", both_systems, debug_mode, {"<init> init(P, *S*)", ""}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load()"}},
      {"show_interstitial", {"isLoaded() <interstitial_show> show()"}},
      {"load_rewarded_video", {"<rewarded_load> load_video()"}},
      {"show_rewarded_video", checked_rewarded_show},
      {"is_rewarded_video_ready", {"is_video_loaded()"}},
      {"onSystemEvent", idle}}},
    {"fyber", android_only, debug_mode, {"<init> init(P, *S*)", ""}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial()"}},
      {"show_interstitial", plain_show},
      {"load_rewarded_video", {"<rewarded_load> load_video()"}},
      {"show_rewarded_video", {"<rewarded_show> show_video()"}},
      {"is_rewarded_video_ready", idle},
      {"load_banner", {"<banner_load> load_banner(top, portrait)"}},
      {"show_banner", show_banner}, {"hide_banner", hide_banner}, {"destroy_banner", destroy_banner},
      {"onSystemEvent", destroy_banner}}},
    {"huawei", android_only, debug_mode, {"<init> init(true, false)" + sticker}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(P)", ""}},
      {"show_interstitial", checked_show},
      {"load_rewarded_video", {"<rewarded_load> load_video(P)", ""}},
      {"show_rewarded_video", checked_rewarded_show},
      {"is_rewarded_video_ready", {"is_video_loaded()"}},
      {"load_banner", {"<banner_load> load_banner(P, top, BANNER, 320, 50) [banner show+]",
                       "<banner_load> load_banner(nil, top, BANNER, 320, 50) [banner show+]"}},
      {"show_banner", show_banner}, {"hide_banner", hide_banner}, {"destroy_banner", destroy_banner}}},
    {"inmobi", both_systems, debug_mode, {"<init> init(*ACCOUNT*, true, 0, true)"}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(P)", ""}},
      {"show_interstitial", {"<interstitial_show> show_interstitial(P)", "<interstitial_show>"}},
      {"load_rewarded_video", {"<rewarded_load> load_video(P)", ""}},
      {"show_rewarded_video", {"<rewarded_show> is_video_loaded(P) show_video(P)", "<rewarded_show>"}},
      {"is_rewarded_video_ready", {"is_video_loaded(P)", ""}},
      {"load_banner", {"<banner_load> load_banner(P, top)", ""}},
      {"show_banner", show_banner}, {"hide_banner", hide_banner}, {"onSystemEvent", idle}}},
    {"ironsource", both_systems, "SetDebugMode(true, false)",
     {"<init> set_banners_enabled(true) enable_impression_listener(true) "
      "init(*P*, true, false, true, true, false, false)" + sticker + " check_integration()", "<init>"},
     retries_without_pid,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(S)", "<interstitial_load> load_interstitial(nil)"}},
      {"show_interstitial", {"<interstitial_show> is_interstitial_loaded(S) show_interstitial(S)",
                             "<interstitial_show> is_interstitial_loaded(nil) show_interstitial(nil)"}},
      {"load_rewarded_video", {"<rewarded_load> load_video(S)", "<rewarded_load> load_video(nil)"}},
      {"show_rewarded_video", {"<rewarded_show> is_video_loaded(S) show_video(S)",
                               "<rewarded_show> is_video_loaded(nil) show_video(nil)"}},
      {"is_rewarded_video_ready", {"is_video_loaded(S)", "is_video_loaded(nil)"}},
      {"load_banner", {"<banner_load> load_banner(S, top, BANNER, 320, 50)", ""}},
      {"show_banner", show_banner}, {"hide_banner", hide_banner}, {"destroy_banner", destroy_banner},
      {"onSystemEvent", idle}}},
    {"kidoz", both_systems, debug_mode, {"<init> init(P, *S*)", ""}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial()"}},
      {"show_interstitial", plain_show},
      {"load_rewarded_video", {"<rewarded_load> load_video()"}},
      {"show_rewarded_video", checked_rewarded_show},
      {"is_rewarded_video_ready", {"is_video_loaded()"}}}},
    {"mintegral", android_only, "set_debug_mode(true)",
     {"<init> init(P, *KEY*, false, false)" + sticker, "<init>"}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(S, T)", ""}},
      {"show_interstitial", {"<interstitial_show> show_interstitial(S, T)", "<interstitial_show>"}},
      {"load_rewarded_video", {"<rewarded_load> load_video(S, T)", ""}},
      {"show_rewarded_video", {"is_video_loaded(S, T) <rewarded_show> show_video(S, T)", ""}},
      {"is_rewarded_video_ready", {"is_video_loaded(S, T)", ""}},
      {"load_banner", {"<banner_load> load_banner(S, T, top, BANNER, 320, 50)", ""}},
      {"show_banner", show_banner}, {"hide_banner", hide_banner}, {"destroy_banner", destroy_banner},
      {"onSystemEvent", idle}}},
    {"mobvista", both_systems, debug_mode, {"<init> init(P, *KEY*, true, false)", "<init>"}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(S)", ""}},
      {"show_interstitial", plain_show},
      {"load_video", {"<video_load> load_skippable_video(S)", ""}},
      {"show_video", {"<video_show> show_skippable_video()"}},
      {"load_rewarded_video", {"<rewarded_load> load_video(S)", ""}},
      {"show_rewarded_video", {"<rewarded_show> is_video_loaded(S) show_video(T, S)", "<rewarded_show>"}},
      {"is_rewarded_video_ready", {"is_video_loaded(S)", ""}},
      {"onSystemEvent", idle}}},
    {"mytarget", both_systems, debug_mode, {"<init> init(true, false)"}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(S)", ""}},
      {"show_interstitial", plain_show},
      {"load_rewarded_video", {"<rewarded_load> load_video(S)", ""}},
      {"show_rewarded_video", {"<rewarded_show>"}},
      {"is_rewarded_video_ready", idle},
      {"load_banner", {"<banner_load> load_banner(S, top)", ""}},
      {"show_banner", show_banner}, {"hide_banner", hide_banner}, {"onSystemEvent", idle}}},
    {"onemobile", android_only, debug_mode, {"<init> init(P)", "<init>"}, retries_without_pid,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(P, S)", ""}},
      {"show_interstitial", plain_show},
      {"load_banner", {"<banner_load> load_banner(P, S, top, small)", ""}},
      {"show_banner", show_banner}, {"hide_banner", hide_banner}, {"onSystemEvent", idle}}},
    {"smaato", android_only, debug_mode, {"<init> init(P)", "<init>"}, retries_without_pid,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(P, S)", ""}},
      {"show_interstitial", plain_show},
      {"load_video", {"<video_load> load_skippable_video(P, S)", ""}},
      {"show_video", {"<video_show> show_skippable_video()"}},
      {"load_rewarded_video", {"<rewarded_load> load_video(P, S)", ""}},
      {"show_rewarded_video", {"<rewarded_show>"}},
      {"is_rewarded_video_ready", idle},
      {"load_banner", {"<banner_load> load_banner(P, S, top, small)", ""}},
      {"show_banner", show_banner}, {"hide_banner", hide_banner}, {"onSystemEvent", idle}}},
    {"startapp", android_only, debug_mode, {"<init> init(P)", "<init>"}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial()"}},
      {"show_interstitial", plain_show},
      {"load_rewarded_video", {"<rewarded_load> load_video()"}},
      {"show_rewarded_video", checked_rewarded_show},
      {"is_rewarded_video_ready", {"is_video_loaded()"}},
      {"load_banner", {"<banner_load> load_banner(top)"}},
      {"show_banner", show_banner}, {"hide_banner", hide_banner}, {"onSystemEvent", idle}}},
    {"superawesome", both_systems, debug_mode, {"<init> init() set_test_mode(true)"}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(P)", ""}},
      {"show_interstitial", {"<interstitial_show> show_interstitial(P)", ""}},
      {"load_video", {"<interstitial_load> load_skippable_video(P)", ""}},
      {"show_video", {"<interstitial_show> show_skippable_video(P)", ""}},
      {"load_rewarded_video", {"<rewarded_load> load_video(P)", ""}},
      {"show_rewarded_video", {"<rewarded_show> is_video_loaded(P) show_video(P)", ""}},
      {"is_rewarded_video_ready", {"is_video_loaded(P)", ""}}}},
    {"unityads", both_systems, "SetDebugMode(true, false)",
     {"<init> init(P, true, true, false)", ""}, retries_without_pid,
     {{"load_video", {"<interstitial_load> load_skippable_video(S)", "<interstitial_load>"}},
      {"show_video", {"<interstitial_show> is_skippable_video_loaded(S) show_skippable_video(S)",
                      "<interstitial_show>"}},
      {"load_rewarded_video", {"<rewarded_load> load_video(S)", "<rewarded_load>"}},
      {"show_rewarded_video", {"<rewarded_show> is_video_loaded(S) show_video(S)", "<rewarded_show>"}},
      {"is_rewarded_video_ready", {"is_video_loaded(S)", ""}}}},
    {"vungle", both_systems, debug_mode,
     {"<init> init(P, {S S2}, true, false, true, true)", "<init>"}, starts_once,
     {{"load_interstitial", {"<interstitial_load> load_interstitial(S)", "<interstitial_load>"}},
      {"show_interstitial", {"<interstitial_show> show_interstitial(S)", "<interstitial_show>"}},
      {"load_rewarded_video", {"<rewarded_load> load_video(S)", "<rewarded_load>"}},
      {"show_rewarded_video", {"<rewarded_show> is_video_loaded(S) show_video(S)", "<rewarded_show>"}},
      {"is_rewarded_video_ready", {"is_video_loaded(S)", ""}},
      {"onSystemEvent", idle}}},
};
// clang-format on

/// The operations that an adapter offers. Its system event is the app's exit.
std::map<std::string, NetworkAdapter::Operation> operations_of(const NetworkAdapter& adapter) {
    // Lists every hook operation the tests know, whether or not this adapter has it. The panel
    // operations appear in no row of the table, so an adapter that began to offer one would fail
    // the count in `OffersItsOperationsAndPassesItsIds` until its row named it.
    std::map<std::string, NetworkAdapter::Operation> operations{
        {"load_interstitial", adapter.load_interstitial},
        {"show_interstitial", adapter.show_interstitial},
        {"load_video", adapter.load_video},
        {"show_video", adapter.show_video},
        {"load_rewarded_video", adapter.load_rewarded_video},
        {"show_rewarded_video", adapter.show_rewarded_video},
        {"is_rewarded_video_ready", adapter.is_rewarded_video_ready},
        {"check_async", adapter.is_rewarded_video_ready_check_async},
        {"load_banner", adapter.load_banner},
        {"show_banner", adapter.show_banner},
        {"hide_banner", adapter.hide_banner},
        {"destroy_banner", adapter.destroy_banner},
        {"load_panel", adapter.load_panel},
        {"show_panel", adapter.show_panel},
        {"hide_panel", adapter.hide_panel},
        {"load_native_ad", adapter.load_native_ad},
        {"show_native_ad", adapter.show_native_ad},
    };
    // An operation the adapter leaves unset is an empty function. Removing those makes the map's
    // size the number of operations offered, and lets callers invoke whatever they find in it.
    std::erase_if(operations, [](const auto& entry) { return !entry.second; });
    // Added after the others because it takes an event instead of a hook and needs a wrapper to
    // fit the map.
    if (adapter.onSystemEvent) {
        // The hook is ignored, so the step gives the same text with and without ids. The wrapper
        // refers to the adapter instead of copying it, so the adapter must outlive the returned
        // map.
        operations["onSystemEvent"] = [&](auto&) {
            adapter.onSystemEvent({engine::SystemEvent::Type::applicationExit});
        };
    }
    return operations;
}

class NetworkCalls : public testing::TestWithParam<Case> {
protected:
    // Refers to the parameter that GoogleTest holds for the running test, which is the network's
    // row in `cases`.
    const Case& network = GetParam();
    // GoogleTest builds a new fixture for each test and network, so no start or plugin state
    // carries over. The two settings supply values that show up in expected starts: `*ACCOUNT*`
    // for `inmobi`, and `*KEY*` for `mintegral` and `mobvista`.
    NetworkRig rig{
        network_launch(Target::play, {{"inmobi_account_id", "ACCOUNT"}, {"mintegral_app_key", "KEY"}})};
};

TEST_P(NetworkCalls, LoadsItsPluginOnlyWhereItHasOne) {
    // Plugins whose names do not follow the common pattern. A key absent from here gets the
    // prefix, so `admob` must ask for `plugin.tandrel.lib_ads.admob`.
    const std::map<std::string, std::string> odd_names{{"appodeal", "plugin.appodeal"},
                                                       {"huawei", "plugin.tandrel.huawei.ads"}};
    rig.make(network.key);
    EXPECT_EQ(rig.native.asked_for, odd_names.contains(network.key)
                                        ? odd_names.at(network.key)
                                        : "plugin.tandrel.lib_ads." + network.key);
    // No start has been made yet, so this text comes from building the adapter alone.
    EXPECT_EQ(rig.transcript(), network.on_load);

    // Tells whether building the adapter under the given launch asks for a plugin at all. Each
    // call uses a rig of its own, because the fixture's rig has already recorded a request under
    // the Play launch.
    const auto loads = [&](const support::Launch& launch) {
        NetworkRig other(launch);
        other.make(network.key);
        return !other.native.asked_for.empty();
    };
    // Together the three launches tell the kinds apart: `both_systems` gives true, false, false;
    // `android_only` gives false three times; `always` gives true three times.
    EXPECT_EQ(loads(network_launch(Target::itunes)), network.plugin != android_only);
    EXPECT_EQ(loads(network_launch(Target::windows)), network.plugin == always);
    // The target is Play again, so only the setting can keep the plugin from being asked for.
    EXPECT_EQ(loads(network_launch(Target::play, {{"orvaneEnterprise", "false"}})), network.plugin == always);
}

TEST_P(NetworkCalls, StartsItsPluginOnce) {
    NetworkAdapter& adapter = rig.make(network.key);
    // Discards what building the adapter recorded. Otherwise the next read would begin with the
    // `on_load` text, such as `SetDebugMode(true)`, and not match the expected start.
    rig.transcript();
    adapter.init(rig.ids);
    EXPECT_EQ(rig.transcript(), network.init.with_ids);
    // Same ids again: the adapter has to remember that it has started, and must not even record
    // the `<init>` entry a second time.
    adapter.init(rig.ids);
    EXPECT_EQ(rig.transcript(), "");
}

TEST_P(NetworkCalls, AStartWithoutIdsIsFinalUnlessItRetries) {
    NetworkAdapter& adapter = rig.make(network.key);
    rig.transcript();
    // An empty set of ids, as opposed to one with a single id left out.
    adapter.init({});
    // Falls back to the full text where the ids make no difference. `applovin` has no separate
    // text and must start normally here, `vungle` must record just `<init>`, and `kidoz` nothing.
    EXPECT_EQ(rig.transcript(), network.init.without_ids.value_or(network.init.with_ids));
    adapter.init(rig.ids);
    // For `ironsource` the first attempt leaves `<init>` and this one the complete start. For
    // `vungle` the first attempt also leaves `<init>`, but this one must leave nothing.
    EXPECT_EQ(rig.transcript(), network.retry == retries_without_pid ? network.init.with_ids : "");
}

TEST_P(NetworkCalls, OffersItsOperationsAndPassesItsIds) {
    // The rig hands out a reference to the adapter, so the adapter is still there when the map's
    // system event wrapper uses it later.
    const auto operations = operations_of(rig.start(network.key));
    // Catches operations that the adapter offers but its row does not mention, which the loop
    // below would never visit.
    EXPECT_EQ(operations.size(), network.operations.size());
    // A `std::map` is walked in key order, not in the order of the table: `destroy_banner` and
    // `hide_banner` run before `load_banner`, and `show_banner` after it. One adapter serves the
    // whole loop, so an expected text must hold in that sequence.
    for (const auto& [name, step] : network.operations) {
        // Stops the test here, because `at` would throw for a name that is not in the map.
        ASSERT_TRUE(operations.contains(name)) << name;
        operations.at(name)(rig.hook);
        EXPECT_EQ(rig.transcript(), step.with_ids) << name;
        // An empty hook, straight after the call with ids. The text may be empty, may contain
        // `nil` in place of an id as for `applovin`, or may equal the one with ids.
        operations.at(name)({});
        EXPECT_EQ(rig.transcript(), step.without_ids.value_or(step.with_ids)) << name << " without ids";
    }
}

TEST_P(NetworkCalls, ShowsNothingThatThePluginDeniesHaving) {
    const auto operations = operations_of(rig.start(network.key));
    // Set after the start, so the adapter has started with a ready plugin and only the operations
    // below get a negative answer.
    rig.native.plugin.ready = false;
    for (const auto& [name, step] : network.operations) {
        // Finds the end of the first query that is followed by another entry. In `checked_show`
        // the parenthesis closing `is_interstitial_loaded()` is at index 43. `plain_show` has its
        // only closing parenthesis at the very end, with no space after it, so it gives `npos` and
        // the step is skipped.
        const std::size_t query_end = step.with_ids.find(") ");
        if (!name.starts_with("show_") || query_end == std::string::npos) continue;
        operations.at(name)(rig.hook);
        // Searching from the end of the query leaves out what came before it. The space in the
        // pattern matters as well: for `chartboost` the entry `<interstitial_show>` can follow the
        // query, and its `_show` must not be taken for a show call.
        EXPECT_EQ(rig.transcript().find(" show", query_end), std::string::npos) << name;
    }
}

TEST_P(NetworkCalls, WithoutItsPluginIsHarmlessAndSilent) {
    // Has to be set before `start`, which builds the adapter and thereby asks for the plugin.
    rig.native.has_plugin = false;
    NetworkAdapter& adapter = rig.start(network.key);
    for (const auto& [name, operation] : operations_of(adapter)) {
        operation(rig.hook);
        // Looks only for entries in square brackets, such as `[banner show+]`. Other entries, such
        // as `<interstitial_load>`, may still appear when the plugin is absent.
        const bool answers = rig.transcript().find('[') != std::string::npos;
        // The comparison works both ways: no other operation may answer, and `load_rewarded_video`
        // of `chartboost` has to.
        EXPECT_EQ(answers, network.key == "chartboost" && name == "load_rewarded_video") << name;
    }
    // The first operand guards adapters without this operation, since an empty function cannot be
    // called. Where it exists, it must answer no.
    EXPECT_FALSE(adapter.is_rewarded_video_ready && adapter.is_rewarded_video_ready(rig.hook));
}

INSTANTIATE_TEST_SUITE_P(, NetworkCalls, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.key; });

}  // namespace
