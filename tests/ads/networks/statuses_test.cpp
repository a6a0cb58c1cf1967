/*
 * Checks, for twenty networks, which plugin reports an adapter understands and which analytics
 * action and ad event each one leads to. The standard table holds the common meanings; a Case
 * takes rows away from it and adds or replaces others, and expected_of() works out the result.
 * Each network is then sent the reports known to any of them, so a word that belongs only to
 * others must leave no trace. A second test checks that reports are ignored before init and under
 * a foreign event name.
 */
#include <gtest/gtest.h>

#include <map>

#include "ads/networks/network_rig.hpp"

namespace {

using support::NetworkRig;

/// From "type status" to what follows. Every event carries the detail "why".
using Meanings = std::map<std::string, std::string>;

// Shared by networks whose status words differ while the outcome is the same.
const std::string interstitial_displayed = "<interstitial_displayed> [interstitial displayed]";
const std::string interstitial_closed = "<interstitial_closed> [interstitial closed]";
// Lacks the detail "why", which the standard row for an interstitial noads passes on.
const std::string bare_no_fill = "<interstitial_noads> [interstitial preload]";
const std::string video_displayed = "<rewarded_displayed> [video displayed]";
const std::string video_closed = "<rewarded_closed> [video closed]";
const std::string video_cancelled = "<rewarded_cancelled> [video playback_ended]";

// A "+" marks success. Of the three noads rows only the interstitial one carries the detail into
// the ad event, so a network that drops it there needs a row of its own.
const Meanings standard{
    {"interstitial loaded", "<interstitial_loaded> [interstitial preload+]"},
    {"interstitial noads", "<interstitial_noads> [interstitial preload why]"},
    {"interstitial opened", interstitial_displayed},
    {"interstitial closed", interstitial_closed},
    {"interstitial clicked", "<interstitial_clicked>"},
    {"rewardedVideo loaded", "<rewarded_loaded> [video preload+]"},
    {"rewardedVideo noads", "<rewarded_noads> [video preload]"},
    {"rewardedVideo show_video_started", video_displayed},
    {"rewardedVideo show_video_finished", "<rewarded_finished> [video playback_ended+]"},
    {"rewardedVideo show_video_error", "<rewarded_error> [video playback_ended]"},
    {"rewardedVideo show_video_aborted", "<rewarded_aborted> [video playback_ended]"},
    {"rewardedVideo clicked", "<rewarded_clicked>"},
    {"banner loaded", "<banner_loaded> [banner show+]"},
    {"banner noads", "<banner_noads> [banner show]"},
    {"banner clicked", "<banner_clicked>"},
};

// One network's departures from the standard table. Listing "interstitial opened" as unheard and
// "interstitial displayed" as its own describes a network with another word for the same thing. An
// empty event_name, as for appodeal, goes with reports that arrive through a listener instead of
// an event.
struct Case {
    std::string key;
    std::string event_name;
    std::vector<std::string> unheard;  ///< The standard rows that begin so mean nothing to it.
    Meanings own;
};

// clang-format off
const std::vector<Case> cases{
    {"adcolony", "AdColonyEvent", {"banner"}, {{"init success", "set_test_mode(true)"}}},
    {"admob", "AdmobEvent", {},
     {{"native_ad loaded", "[native_ad preload+]"}, {"native_ad noads", "[native_ad preload why]"},
      {"native_ad opened", "[native_ad displayed]"}, {"native_ad closed", "[native_ad closed]"}}},
    {"applovin", "ApplovinEvent", {"banner", "interstitial opened", "rewardedVideo show_video_aborted"},
     {{"interstitial displayed", interstitial_displayed}, {"rewardedVideo show_video_cancelled", video_cancelled}}},
    {"appodeal", "", {"interstitial noads", "interstitial opened", "rewardedVideo noads", "rewardedVideo show", "banner noads"},
     {{"interstitial loaded", "<interstitial_loaded>"}, {"interstitial failed", "<interstitial_noads>"},
      {"interstitial displayed", interstitial_displayed},
      {"rewardedVideo loaded", "<rewarded_loaded>"}, {"rewardedVideo failed", "<rewarded_noads>"},
      {"rewardedVideo playbackBegan", video_displayed},
      {"rewardedVideo playbackEnded", "<rewarded_finished> [video playback_ended+ coins]"},
      {"banner loaded", "<banner_loaded>"}, {"banner failed", "<banner_noads>"}}},
    {"avocarrot", "AvocarrotEvent", {"interstitial opened", "rewardedVideo show_video_error"},
     {{"interstitial displayed", interstitial_displayed}}},
    {"chartboost", "ChartboostEvent", {"banner"}, {{"interstitial noads", bare_no_fill}}},
    {"fyber", "FyberEvent",
     {"interstitial opened", "interstitial closed", "interstitial clicked", "rewardedVideo clicked"},
     {{"interstitial displayed", interstitial_displayed},
      {"interstitial show_interstitial_closed", interstitial_closed},
      {"interstitial show_interstitial_clicked", "<interstitial_clicked>"},
      {"interstitial show_interstitial_error", "<interstitial_error> [interstitial closed]"}}},
    {"huawei", "HuaweiAdsEvent", {"banner", "interstitial opened", "rewardedVideo show_video_aborted"},
     {{"interstitial displayed", interstitial_displayed}, {"rewardedVideo show_video_cancelled", video_cancelled}}},
    {"inmobi", "InMobiEvent"},
    {"ironsource", "IronsourceEvent", {"rewardedVideo show_video_started"},
     {{"rewardedVideo opened", video_displayed}, {"rewardedVideo closed", video_closed}}},
    {"kidoz", "KidozEvent",
     {"interstitial noads", "interstitial opened", "interstitial clicked", "rewardedVideo noads",
      "rewardedVideo show", "rewardedVideo clicked", "banner noads", "banner clicked"},
     {{"interstitial failed", bare_no_fill}, {"interstitial displayed", interstitial_displayed},
      {"rewardedVideo failed", "<rewarded_noads> [video preload]"}, {"rewardedVideo displayed", video_displayed},
      {"rewardedVideo reward", "<rewarded_finished> [video playback_ended+]"},
      {"rewardedVideo closed", video_closed}, {"banner failed", "<banner_noads> [banner show]"},
      {"panelView loaded", "<panel_loaded> [panel preload+]"}, {"panelView failed", "<panel_noads> [panel preload]"},
      {"panelView displayed", "<panel_displayed> [panel displayed]"},
      {"panelView closed", "<panel_closed> [panel closed]"}}},
    {"mintegral", "MintegralEvent"},
    {"mobvista", "MobvistaEvent", {"banner"}},
    {"mytarget", "MyTargetEvent"},
    {"onemobile", "OnemobileEvent", {"rewardedVideo"}},
    {"smaato", "SmaatoEvent"},
    {"startapp", "StartAppEvent"},
    {"superawesome", "SuperawesomeEvent", {"banner", "interstitial opened", "rewardedVideo show_video_aborted"},
     {{"interstitial displayed", interstitial_displayed}, {"rewardedVideo closed", video_closed}}},
    {"unityads", "UnityAdsEvent",
     {"banner", "interstitial opened", "interstitial closed", "interstitial clicked",
      "rewardedVideo show_video_error", "rewardedVideo clicked"},
     {{"interstitial noads", bare_no_fill}, {"interstitial displayed", interstitial_displayed},
      {"interstitial finished", interstitial_closed}}},
    {"vungle", "VungleEvent", {"banner"}},
};
// clang-format on

Meanings expected_of(const Case& network) {
    // Works on a copy, and removes rows before it writes the network's own, so an own row stays
    // even if it begins with an unheard prefix.
    Meanings meanings = standard;
    for (const std::string& start : network.unheard) {
        // A prefix can cover several rows: "banner" removes three and "rewardedVideo show" four.
        std::erase_if(meanings, [&](const auto& row) { return row.first.starts_with(start); });
    }
    // Replaces a standard row with the same key, as chartboost does for "interstitial noads", or
    // adds a new one.
    for (const auto& [report, meaning] : network.own) meanings[report] = meaning;
    return meanings;
}

/// Every type and status that any network knows.
std::set<std::string> all_reports() {
    // Being a set, it holds a report once however many networks know it.
    std::set<std::string> reports;
    for (const Case& network : cases) {
        for (const auto& [report, meaning] : expected_of(network)) reports.insert(report);
    }
    return reports;
}

class NetworkStatuses : public testing::TestWithParam<Case> {};

TEST_P(NetworkStatuses, UnderstandsItsOwnWordsAndNoOthers) {
    const Case& network = GetParam();
    NetworkRig rig;
    rig.start(network.key);

    // Holds only the reports that left a trace, so the comparison at the end fails for a missing
    // reaction as well as for an unexpected one.
    Meanings heard;
    for (const std::string& report : all_reports()) {
        // Splits at the first space: "rewardedVideo show_video_error" gives the type rewardedVideo
        // and the status show_video_error.
        const std::string type = report.substr(0, report.find(' '));
        const std::string status = report.substr(type.size() + 1);
        // The fake keeps a listener if the adapter passed one to a plugin call. Only this way
        // carries a fourth value, "coins", which turns up in appodeal's playbackEnded row.
        if (const plugins::Listener& listener = rig.native.plugin.listener) {
            listener({type, status, "why", "coins"});
        } else {
            rig.engine.events.send(
                plugins::NetworkEvent{network.event_name, network.key, type, status, "why"});
        }
        // Gives work put off to the next frame a chance to run before the transcript is read.
        rig.frame();
        // Emptying the log for each report keeps one reaction from being counted under the next.
        if (const std::string meaning = rig.transcript(); !meaning.empty()) heard[report] = meaning;
    }
    EXPECT_EQ(heard, expected_of(network));
}

TEST_P(NetworkStatuses, HearsOnlyItsOwnPluginAndOnlyOnceStarted) {
    const Case& network = GetParam();
    NetworkRig rig;
    // Drains the log first, so the answer concerns this one event. An interstitial "loaded" serves
    // as the probe because it has a meaning for each network in the table.
    const auto hears = [&rig](const std::string& name, const std::string& provider) {
        rig.transcript();
        rig.engine.events.send(plugins::NetworkEvent{name, provider, "interstitial", "loaded"});
        return !rig.transcript().empty();
    };
    ads::NetworkAdapter& adapter = rig.make(network.key);
    EXPECT_FALSE(hears(network.event_name, network.key));
    adapter.init(rig.ids);
    EXPECT_FALSE(hears("OtherEvent", network.key));
    // Kidoz goes by the event name and reacts even to a foreign provider; the others stay silent.
    EXPECT_EQ(hears(network.event_name, "other"), network.key == "kidoz");
}

// The key becomes the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, NetworkStatuses, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.key; });

}  // namespace
