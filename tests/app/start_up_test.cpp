/*
 * Follows the app from launch to menu on each target, with stored files that are broken, and
 * against a local server that stands in for the maker's. A launch describes the device and its
 * settings; building a rig from it runs the app, and quitting gives the launch for the next run,
 * which is how the tests check what is kept between runs. Server answers have to be set before the
 * rig is built, because the app asks for them while it starts.
 */
#include <gmock/gmock.h>

#include "support/app/app_rig.hpp"
#include "support/server/maker_server.hpp"

namespace {

using shell::Target;
using support::Answer;
using support::AppRig;
using support::Kind;
using support::Launch;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace endpoints = support::endpoints;

/// The app, once its menu has stood for a moment.
struct OnMenu : AppRig {
    // The extra 200 ms leave time for what appears just after the menu, such as a notice or a
    // consent form.
    explicit OnMenu(const Launch& launch) : AppRig(launch) {
        wait_for_scene("menu");
        wait(200ms);
    }
};

TEST(StartUp, EveryTargetReachesTheMenuWithItsOwnServicesAndKeepsItsSession) {
    const std::string singular = "plugin.tandrel.singular:init";
    const std::string firebase = "plugin.firebaseAnalytics:init";
    for (const auto& [target, started] : std::map<Target, std::vector<std::string>>{
             {Target::play, {singular, firebase}},
             {Target::itunes, {singular, firebase}},
             {Target::amazon, {singular, "plugin.googleAnalytics:init"}},
             {Target::windows, {}},
             {Target::marvesta, {}},
         }) {
        SCOPED_TRACE(to_text(target));
        AppRig first(Launch::on_device(target));
        // Stops one frame short of 240 ms, when the journal must still be empty; the services are
        // looked for 100 ms later.
        first.wait(240ms - first.host.frame_time());
        EXPECT_THAT(first.journal, IsEmpty());
        first.wait(100ms);
        EXPECT_THAT(first.output.str(), HasSubstr("Xxxxxxxxxxxxx Velmora 1.39 xxxxxxxxxxxxxX\n"));
        // The lists are compared whole, so the order in which the services start counts too.
        EXPECT_EQ(first.names(Kind::plugin, ":init"), started);
        // A target without plugins may still ask for the remote configuration: windows does,
        // marvesta does not.
        EXPECT_EQ(first.names(Kind::http, endpoints::remote_config).size(),
                  target == Target::marvesta ? 0 : 1);
        EXPECT_EQ(first.device.read("session.dat"), R"({"first_run":1767225600,"music":true})");
        first.wait_for_scene("menu");
        EXPECT_THAT(first.names(Kind::missing), IsEmpty());

        // The second run starts a day later from what the first one stored. Its first_run must
        // still be the first run's time, not its own.
        const OnMenu second(first.quit(24h));
        EXPECT_THAT(second.device.read("session.dat"), HasSubstr(R"("first_run":1767225600)"));
        EXPECT_THAT(second.names(Kind::plugin, "singular:log_event"), IsEmpty());
    }
}

TEST(StartUp, SurvivesEveryStoredFileBeingEmptyCutShortOrOfTheWrongShape) {
    // Each content is put into all four files at once. The last one is valid JSON whose values
    // have the wrong types, so it gets past the parser and tests the reading of the single fields.
    for (const char* content :
         {"", R"({"first_run": 17)", "rate_dialog_choice<=", "[1, 2]", "null", "\xFF\xFE~:~",
          R"({"first_run": [1], "music": "loud", "first_open": {}, "ads_counter": 3, "coppa": []})"}) {
        SCOPED_TRACE(content);
        // With the rating dialog switched on the app writes options.data, which lets the test see
        // that file replaced as well.
        Launch launch = Launch::on_device(Target::play).set("rateDialog", "true");
        for (const char* file : {"session.dat", "options.data", "singular.json", "gdpr_notice.json"}) {
            launch.device.write(file, content);
        }
        const OnMenu game(launch);
        // Broken data must lead to the same values as a first start, with first_run set anew.
        EXPECT_THAT(game.device.read("session.dat"), HasSubstr(R"("first_run":1767225600,"music":true)"));
        EXPECT_EQ(game.device.read("options.data"),
                  "rate_dialog_choice<=>1~rate_dialog_first_show_date<=>1767225600~");
    }
}

TEST(StartUp, TheAttributionSecretGoesIntoNoDebugLineAndNoJournal) {
    const OnMenu game(Launch::on_device(Target::play).debug());
    std::string seen = game.output.str();
    for (const host::JournalEntry& entry : game.journal) seen += to_line(entry);
    // Finding the parameter's name proves that the request was logged at all; without it, the
    // check for the missing value could pass on an empty log.
    EXPECT_THAT(seen, HasSubstr("api_secret"));
    EXPECT_THAT(seen, Not(HasSubstr(game.app.settings().singular_secret)));
}

struct MakersEndpoints : testing::Test {
    support::MakerServer server;
    // The launch is made against the server, so the server has to be declared first.
    Launch launch = Launch::on_device(Target::play).against(server);

    // Gives the queries for one path in the order in which the server lists them, so ElementsAre
    // checks their number and sequence as well as their text.
    std::vector<std::string> queries(const char* path) const {
        std::vector<std::string> all;
        for (const support::ServedRequest& request : server.requests(path)) all.push_back(request.query);
        return all;
    }
};

TEST_F(MakersEndpoints, TheRemoteConfigurationHoldsForOneRun) {
    server.serve(endpoints::remote_config, Answer{.body = R"({"success": 1, "rd": 1, "fod_int": "90"})"});
    OnMenu first(launch);
    EXPECT_THAT(queries(endpoints::remote_config),
                ElementsAre("a=dovrelin&s=play&v=1.39&vs=1.39&b=2026.1&as=0"));
    EXPECT_TRUE(first.app.settings().rateDialog);
    // The server sent this number as text, "90", and it must arrive as a number.
    EXPECT_EQ(first.app.settings().fo_delay_interstitial, 90);

    // The second run gets no configuration, so the dialog can only be on if the first run's value
    // was wrongly kept.
    server.serve(endpoints::remote_config, Answer{.status = 404});
    EXPECT_FALSE(OnMenu(first.quit()).app.settings().rateDialog);
}

TEST_F(MakersEndpoints, TheNoticeLeadsThroughTheGateToThePrivacyPageAndComesOnlyOnce) {
    OnMenu game(launch.set("parental_gate", "true"));
    game.screenshot("privacy_notice");
    game.tap("Tap here to read our Privacy Policy.");
    // The gate's question is found by its " + ". For "7 + 5", stoi stops at the blank and gives 7,
    // and the text three characters after the blank gives 5; the sum 12 is then typed as 1 and 2.
    for (const engine::Sighting& seen : game.survey()) {
        const std::size_t plus = seen.name.find(" + ");
        if (plus == std::string::npos) continue;
        const int sum = std::stoi(seen.name) + std::stoi(seen.name.substr(plus + 3));
        for (const char digit : std::to_string(sum)) game.tap(std::string("parental_gate/") + digit + ".png");
    }
    game.screenshot("parental_gate");
    game.tap("continue.png");
    game.wait_for("Confirm");
    game.alert(2);
    EXPECT_THAT(game.names(Kind::url), ElementsAre(server.url("/privacy-policy.shtml")));

    game.tap("gdpr_notice/cancel.png");
    game.wait(200ms);
    EXPECT_FALSE(OnMenu(game.quit()).shows("gdpr_notice/cancel.png"));
    // Compared after the second run, so the list covers both: one request for the notice, one for
    // opening the policy and one for closing, and nothing more from the second start.
    const std::string query = "store=play&app=dovrelin&bid=com.tandrel.lumetta&fv=0";
    EXPECT_THAT(queries(endpoints::gdpr_config),
                ElementsAre(query, query + "&action=open", query + "&action=close"));
}

TEST_F(MakersEndpoints, ANoticeOfAnyLengthLeavesTheStartButtonFree) {
    std::string text = "Our ads use device identifiers.";
    for (int line = 2; line <= 50'000; ++line) text += "\\nLine " + std::to_string(line);
    server.serve_json(endpoints::gdpr_config, {{"t", text}, {"ttc", 0}, {"y", 0}, {"n", 0}});
    OnMenu game(launch);
    game.wait(1s);
    game.screenshot("privacy_notice_long");
    EXPECT_TRUE(game.shows("Line 5"));
    EXPECT_FALSE(game.shows("Line 6"));

    // The tap goes to a bare point, so the game scene follows only if no part of the notice takes
    // the tap there.
    game.tap(game.find("button_start.png").bounds.centre());
    game.wait_for_scene("game");
}

TEST_F(MakersEndpoints, AnErrorStatusGarbageAndADeadServerChangeNothing) {
    const auto expect_no_effect = [](const Launch& run) {
        const OnMenu game(run);
        // Exactly one request shows that the app did ask, and that it did not try again after the
        // failure.
        EXPECT_EQ(game.names(Kind::http, endpoints::gdpr_config).size(), 1);
        EXPECT_FALSE(game.app.settings().fo_delay_banner);
        EXPECT_FALSE(game.shows("gdpr_notice/cancel.png"));
        EXPECT_THAT(game.device.documents(), Not(Contains(testing::Key("gdpr_notice.json"))));
    };

    // The first answer has a good body under an error status, so the status alone must rule it
    // out. The 100,000 brackets would nest as deep in a parser, and the last body breaks off on
    // the way.
    for (const Answer& answer :
         {Answer{.status = 500, .body = R"({"success": 1})"}, Answer{.body = "<html>\xFF"},
          Answer{.body = std::string(100'000, '[')},
          Answer{.body = R"({"success": 1, "t": "Hello"})", .delivery = Answer::Delivery::cut_off}}) {
        server.serve(endpoints::remote_config, answer);
        server.serve(endpoints::gdpr_config, answer);
        expect_no_effect(launch);
    }

    // The temporary server is gone at the end of this statement, so its address is left with
    // nobody listening.
    const std::string dead_host = support::LoopbackServer().host();
    expect_no_effect(Launch::on_device(Target::play).set("maker_host", dead_host));
}

TEST(Menu, OnIosAsksForConsentOnceAndAgainAtItsButton) {
    OnMenu game(Launch::on_device(Target::itunes));
    game.screenshot("consent_form");
    game.tap("Accept");
    game.screenshot("consent_button");
    // Accepting closes the form; from then on it comes back only through the icon.
    EXPECT_FALSE(game.shows("Accept"));
    game.tap("gdpr_icon.png");
    EXPECT_TRUE(game.shows("Accept"));
}

TEST(Menu, OnAndroid12SchedulesTheReminders) {
    Launch launch = Launch::on_device(Target::play);
    // API level 32 belongs to Android 12. It has to be set before the rig is built, since the
    // reminders are scheduled by the time the menu has settled.
    launch.device.options.device.api_level = 32;
    EXPECT_EQ(OnMenu(launch).names(Kind::plugin, "notifications_v2:schedule_notification").size(), 10);
}

}  // namespace
