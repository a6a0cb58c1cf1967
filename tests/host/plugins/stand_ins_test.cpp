#include "host/plugins/stand_ins.hpp"

#include <gmock/gmock.h>

#include "engine/data/json.hpp"
#include "plugins/consent_platform.hpp"
#include "plugins/firebase_analytics.hpp"
#include "plugins/game_analytics.hpp"
#include "plugins/notifications.hpp"
#include "support/host/host_rig.hpp"

namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

class StandIns : public testing::Test {
protected:
    support::HostRig rig{support::TestDevice::android_phone()};
    host::StandIns& stand_ins = rig.host.plugins();

    std::vector<host::JournalEntry> calls(std::string_view plugin) const {
        // The colon ends the plugin's name, so a plugin whose name merely starts the same is left
        // out.
        return rig.entries(support::Kind::plugin, std::string(plugin) + ":");
    }
};

TEST_F(StandIns, FirebaseKnowsOnlyTheDefaultsAndAnswersEveryRequestAfterTheCall) {
    plugins::FirebaseAnalytics& firebase = *stand_ins.firebase_analytics();
    firebase.init_remote_config({{"developer_mode", true}});
    firebase.set_remote_config_defaults({{"xp", true}});
    firebase.set_remote_config_cache_expiration(30);
    // Just "xp" was given a default, so "mg" has no value at all rather than false.
    EXPECT_EQ(firebase.get_remote_config_value("xp", "boolean"), plugins::EventParam(true));
    EXPECT_EQ(firebase.get_remote_config_value("mg", "boolean"), std::nullopt);

    std::vector<std::string> answers;
    // Copies the result, since a view need not outlive the call.
    const auto keep = [&](std::string_view result, std::string_view /*detail*/) {
        answers.emplace_back(result);
    };
    const engine::Request fetch = firebase.fetch_remote_config(keep);
    const auto fetch_only = firebase.remote_config_fetch_only(keep);
    const auto activation = firebase.activate_last_fetched_remote_config(keep);
    const auto id = firebase.get_firebase_installation_id(keep);
    const auto token = firebase.get_firebase_installation_auth_token(keep);
    // None may answer from inside its own call; the answers come while the rig waits.
    EXPECT_THAT(answers, IsEmpty());
    rig.wait(100ms);
    EXPECT_THAT(answers, ElementsAre("success", "success", "success", "success", "success"));

    const auto journal = calls("plugin.firebaseAnalytics");
    // Three settings, two reads and five requests make ten entries, so the first request has index
    // 5.
    ASSERT_EQ(journal.size(), 10U);
    EXPECT_EQ(journal[0].args, Json::array({Json{{"developer_mode", true}}}));
    EXPECT_EQ(journal[2].args, Json::array({30.0}));
    EXPECT_EQ(journal[5].name, "plugin.firebaseAnalytics:fetch_remote_config");
}

TEST_F(StandIns, GameAnalyticsJournalsItsEventsButNotItsSecret) {
    plugins::GameAnalytics& game = *stand_ins.game_analytics();
    game.init({.game_key = "game-key", .secret_key = "the-secret", .build_name = "1.39"});
    game.newEvent("design", {{"event_id", "cut"}});

    const auto journal = calls("plugin.gameanalytics");
    ASSERT_EQ(journal.size(), 2U);
    // The game key stays readable; the secret key is masked.
    EXPECT_EQ(journal[0].args.at(0).at("game_key"), "game-key");
    EXPECT_EQ(journal[0].args.at(0).at("secret_key"), "***");
    EXPECT_EQ(journal[1].args, Json::array({"design", {{"event_id", "cut"}}}));
}

TEST_F(StandIns, TheConsentPlatformGrantsOnlyWhatTheUserAccepted) {
    plugins::ConsentPlatform& consent = *stand_ins.consent_platform();
    EXPECT_EQ(consent.consent_given(), false);
    EXPECT_EQ(consent.all_consents_accepted(), false);

    // Opens a question that the alert answers; until then both getters above say false.
    consent.display_consent(false);
    rig.alert(1);
    EXPECT_EQ(consent.consent_given(), true);
    EXPECT_EQ(consent.all_consents_accepted(), true);
    // The lists are dereferenced, so they must hold a value even when, like the vendors, they are
    // empty.
    EXPECT_THAT(*consent.get_all_consentables(), ElementsAre("advertising", "measurement"));
    EXPECT_THAT(*consent.get_all_extra_vendors(), IsEmpty());
}

TEST_F(StandIns, AndroidNotificationsJournalTheClearingOfAGroup) {
    stand_ins.android_notifications()->clear_notifications("daily");
    const auto journal = calls("plugin.tandrel.notifications_v2");
    ASSERT_EQ(journal.size(), 1U);
    EXPECT_EQ(journal[0].name, "plugin.tandrel.notifications_v2:clear_notifications");
    EXPECT_EQ(journal[0].args, Json::array({"daily"}));
}

}  // namespace
