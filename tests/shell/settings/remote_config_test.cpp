/*
 * Checks how a remote answer turns into settings and into the event that reports it. The rig
 * queues a response, calls get_config and runs a frame, after which the newest recorded event
 * holds either the applied values or the reason for the failure. Settings persist between calls on
 * one rig, so later answers build on earlier ones.
 */
#include "shell/settings/remote_config.hpp"

#include <gmock/gmock.h>

#include "engine/data/json.hpp"
#include "shell/debug/remote_config_panel.hpp"
#include "support/shell/shell_rig.hpp"

namespace {

using shell::remote_config_event;
using testing::ElementsAre;
using testing::StartsWith;
using Values = decltype(remote_config_event::settings);

struct Rig : support::ShellRig {
    using ShellRig::ShellRig;

    shell::RemoteConfig config{context, session};
    support::Recorder<remote_config_event> heard{engine.events};

    // The frame delivers the reply, so the event is there to return. The reference points into the
    // recorder, and callers read it before they ask again.
    const remote_config_event& ask(engine::Response response) {
        http.respond("tandrel_rc.php", std::move(response));
        config.get_config();
        frame();
        return heard.events.back();
    }
    const remote_config_event& ask(const char* body, int status = 200) {
        return ask({.status = status, .body = body});
    }
};

TEST(RemoteConfig, AsksWithOneRequestAtATime) {
    Rig rig({.documents = {{"session.dat", R"({"coppa": "false"})"}}});
    rig.config.get_config();
    rig.ask("{}");
    EXPECT_EQ(rig.http.requested.back(),
              "https://tandrel.invalid/c/tandrel_rc.php?a=dovrelin&s=play&v=1.39&vs=1.39.0&b=2026.1&as=1");
    EXPECT_EQ(rig.heard.events.size(), 1);
}

TEST(RemoteConfig, ChangesWhatTheAnswerNamesAndZeroesAbsentDelays) {
    Rig rig;
    // A "success" of 0 and a status of 304 both count as success. The two delays the answer leaves
    // out become 0, as nothing had set them before.
    EXPECT_EQ(rig.ask(R"({"success": 0, "rd": 1, "fod_ban": 7})", 304).settings,
              (Values{{"rateDialog", true},
                      {"fo_delay_notification", 0.0},
                      {"fo_delay_banner", 7.0},
                      {"fo_delay_interstitial", 0.0}}));
    EXPECT_FALSE(rig.settings.more_tandrel_games.has_value());

    rig.settings.fo_delay_notification_default_value = 9;
    // An empty "success" passes too, and a null "rd" changes nothing. "soon" is no number, so that
    // delay takes its default of 9. The banner delay is absent but keeps the 7 of the answer
    // before, and "xp": true yields false where "mg": "1" yields true.
    const auto& event = rig.ask(
        R"({"success": "", "rd": null, "mg": "1", "xp": true, "fod_not": "soon", "fod_int": "3600"})");
    EXPECT_EQ(event.response->at("fod_not"), "soon");
    EXPECT_TRUE(rig.settings.rateDialog);
    EXPECT_EQ(rig.settings.more_tandrel_games, true);
    EXPECT_EQ(rig.settings.show_crosspromo_icon, false);
    EXPECT_EQ(rig.settings.fo_delay_notification, 9);
    EXPECT_EQ(rig.settings.fo_delay_banner, 7);
    EXPECT_EQ(rig.settings.fo_delay_interstitial, 3600);

    // An excluded setting is missing from the event as well as left unchanged, although "rd": 0
    // would have switched it off.
    rig.config.exclude_settings = {"rateDialog"};
    EXPECT_FALSE(rig.ask(R"({"success": 1, "rd": 0})").settings.contains("rateDialog"));
    EXPECT_TRUE(rig.settings.rateDialog);
}

TEST(RemoteConfig, ReportsAFailureAndChangesNothing) {
    Rig rig;
    EXPECT_EQ(rig.ask({.network_error = "Timed out"}).info, "Timed out");
    EXPECT_EQ(rig.ask(R"({"success": 1, "rd": 1})", 500).info, "bad response code: 500");
    for (const char* body : {"", "<html>", "[1]", R"({"rd": 1})", R"({"success": false, "rd": 1})"}) {
        EXPECT_EQ(rig.ask(body).info, "unsuccessful config response") << body;
    }
    // Calling the parser directly reports at once, with no frame needed.
    rig.config.parse_config(std::make_shared<const engine::Json>(7));
    EXPECT_EQ(rig.heard.events.back().info, "parse_config: bad config data");

    EXPECT_THAT(rig.heard.events,
                Each(testing::Field(&remote_config_event::status, remote_config_event::Status::error)));
    EXPECT_FALSE(rig.settings.rateDialog);
    EXPECT_FALSE(rig.settings.fo_delay_banner);
}

TEST(RemoteConfig, ThePanelReachesTheDevelopmentMachineOnlyInADebugBuild) {
    Rig rig;
    shell::lib_remote_config::test(rig.context, rig.session);
    // Without debug the first tap has no effect: the label still reads "Mode: remote" for the
    // second pass, and the request goes to the usual host.
    for (const bool debug : {false, true}) {
        rig.settings.debug = debug;
        rig.tap("Mode: remote");
        rig.tap("Get config");
    }
    EXPECT_TRUE(rig.shows("Mode: local"));
    EXPECT_THAT(rig.http.requested,
                ElementsAre(StartsWith("https://tandrel.invalid/c/"),
                            StartsWith("http://development.tandrel.invalid/c/tandrel_rc.php?a=")));
}

}  // namespace
