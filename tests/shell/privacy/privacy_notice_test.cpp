/*
 * Runs the privacy notice from its config request to its closing, with replies, files and time
 * under the test's control. Each test feeds a JSON reply through the rig, lets time pass and then
 * reads the request list, the stage, the marker document or the banner callbacks. The last test
 * covers the separate EU policy alert and its own state document.
 */
#include <gmock/gmock.h>

#include "shell/privacy/eu_policy.hpp"
#include "support/shell/services_rig.hpp"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// The scene is entered before init because the notice belongs to the scene it starts in. Members
// are built in declaration order, so banner exists before the callbacks that append to it.
struct Rig : support::ServicesRig {
    explicit Rig(const support::Launch& launch = {}) : ServicesRig(launch) {
        for (const char* name : {"menu", "game"}) {
            engine.scenes.add(name, [](engine::Group&) { return std::make_unique<engine::Scene>(); });
        }
        go_to("menu");
        notice.init();
    }

    std::string banner;
    shell::PrivacyNotice notice{
        context, privacy_link, {[this] { banner += "hide;"; }, [this] { banner += "restore;"; }}};

    void go_to(std::string_view scene) {
        engine.scenes.go_to(scene, {});
        frame();
    }
    void answer(std::string body, engine::Milliseconds then_wait = 100ms) {
        http.answer("get_gdpr_config.php", std::move(body));
        wait(then_wait);
    }
    bool has_marker() const { return files.documents.contains("gdpr_notice.json"); }
    engine::Rect bar() { return engine.stage().children().back()->bounds(); }
};

TEST(PrivacyNotice, AsksOnceARunUntilItHasBeenSeen) {
    Rig rig({.build = {shell::Target::windows, false, {{"more_games_app_id", ""}}}});
    // The constructor has already called init, so this call must not send a second request while
    // the first is unanswered.
    rig.notice.init();
    EXPECT_THAT(
        rig.http.requested,
        ElementsAre("https://tandrel.invalid/get_gdpr_config.php?store=windows&app=lumetta&bid=&fv=1"));
    rig.answer(R"({"t": "Hello"})");
    EXPECT_EQ(rig.files.documents["gdpr_notice.json"], R"({"seen":true})");
    EXPECT_EQ(rig.http.requested.size(), 1);

    EXPECT_THAT(Rig({.documents = {{"gdpr_notice.json", ""}}}).http.requested, IsEmpty());
}

TEST(PrivacyNotice, ShowsNothingOutsideTheEuOrForAnAnswerWithoutText) {
    // The bool tells whether a marker is left. The text "e" shows nothing yet still marks the
    // notice as seen, while a reply without usable text leaves no marker, so a later run can ask
    // again.
    for (const auto& [body, marks] : std::map<std::string, bool>{{R"({"t": "e", "n": 1})", true},
                                                                 {R"({"ttc": 5})", false},
                                                                 {R"({"t": {}})", false},
                                                                 {"<html>", false},
                                                                 {"[]", false}}) {
        Rig rig;
        rig.answer(body);
        EXPECT_FALSE(rig.notice.is_showing()) << body;
        EXPECT_EQ(rig.has_marker(), marks) << body;
        EXPECT_EQ(rig.http.requested.size(), 1) << body;
    }
}

TEST(PrivacyNotice, LaysItsLinesOutBelowTheInsetAndShrinksThemAlike) {
    Rig single;
    // Here \n is a JSON escape and the decoded line break stays inside one text object. Further
    // down \\n decodes to a backslash and an n, and that pair splits the notice into separate
    // lines.
    single.answer(R"({"t": "One\nline"})");
    EXPECT_EQ(single.find("One\nline").bounds.centre(), (engine::Point{160, -68.5F}));

    engine::SystemInfo notched = support::phone();
    notched.safe_insets = {.top = 30, .right = 4};
    Rig rig({.device = notched});
    const std::string wide(116, 'w');
    rig.answer(R"({"y": 5, "t": "short\\n)" + wide + R"("})");
    // Lines stand 13 apart, at -35 and -22, and two of them make the bar 36 high. Five lines add 3
    // * 13 and give the 75 of the next test.
    EXPECT_EQ(rig.bar(), (engine::Rect{0, -45, 320, -9}));
    EXPECT_EQ(rig.find("cancel.png").bounds.centre(), (engine::Point{303, -32}));
    EXPECT_EQ(rig.find("short").bounds.centre().y, -35);
    EXPECT_EQ(rig.find(wide).bounds.centre().y, -22);
    // The wide line sets the scale for both: at 0.5 its 580 becomes 290, and the short line
    // shrinks with it.
    EXPECT_EQ(rig.find(wide).bounds.width(), 290);
    EXPECT_EQ(rig.find("short").shape->xScale, 0.5F);
}

TEST(PrivacyNotice, KeepsToAFewLinesWhateverTheText) {
    std::string text = "first\\\\n" + std::string(100'000, 'w');
    for (int line = 3; line <= 50'000; ++line) text += "\\\\nline " + std::to_string(line);
    Rig rig;
    rig.answer(R"({"t": ")" + text + R"("})");
    EXPECT_EQ(rig.bar(), (engine::Rect{0, -80, 320, -5}));
    EXPECT_TRUE(rig.shows("first") && rig.shows(std::string(256, 'w')) && rig.shows("line 5"));
    EXPECT_FALSE(rig.shows("line 6"));
}

TEST(PrivacyNotice, WithPingsTheMarkerWaitsForTheOpenPing) {
    Rig rig;
    // The notice still shows at 5000 ms and is gone 100 ms later. The open ping fails, so no
    // marker is written, yet the close ping goes out and the banner comes back.
    rig.http.answer("fv=0", R"({"t": "Hello", "n": 1, "ttc": 5000})");
    rig.http.fail("action=open");
    rig.wait(5s);
    EXPECT_TRUE(rig.shows("Hello"));
    rig.wait(100ms);
    EXPECT_FALSE(rig.notice.is_showing());
    EXPECT_FALSE(rig.has_marker());
    EXPECT_THAT(rig.http.requested, ElementsAre(EndsWith("&fv=0"), EndsWith("&fv=0&action=open"),
                                                EndsWith("&fv=0&action=close")));
    EXPECT_EQ(rig.banner, "hide;restore;");
}

TEST(PrivacyNotice, LeavingTheSceneDropsTheRequestOrTheNotice) {
    Rig waiting;
    waiting.go_to("game");
    waiting.go_to("menu");
    // Coming back and calling init again does not revive the dropped request, so its late reply
    // shows nothing.
    waiting.notice.init();
    waiting.answer(R"({"t": "Hello"})");
    EXPECT_FALSE(waiting.notice.is_showing());

    Rig fading_in;
    // After 20 ms the banner is hidden but the open ping has not been sent. Leaving now sends the
    // close ping alone and writes no marker.
    fading_in.answer(R"({"t": "Hello", "n": 1})", 20ms);
    fading_in.go_to("game");
    fading_in.wait(1s);
    EXPECT_FALSE(fading_in.has_marker());
    EXPECT_THAT(fading_in.http.requested, ElementsAre(EndsWith("&fv=0"), EndsWith("&action=close")));
    EXPECT_EQ(fading_in.banner, "hide;restore;");
}

TEST(PrivacyNotice, ATapLeadsThroughTheGateAndAConfirmationToThePage) {
    Rig rig({.build = {.overrides = {{"parental_gate", "true"}}}});
    rig.answer(R"({"t": "Hello", "pp": "https://example.invalid/p"})");
    rig.tap("Hello");
    EXPECT_EQ(survey(rig.engine.display).back().name, "Hello") << "It must stay in front of the gate";

    rig.solve_gate();
    rig.wait(1s);
    EXPECT_THAT(rig.native.alerts.at(0).buttons, ElementsAre("No", "Yes"));
    rig.native.answer_alert(2);
    EXPECT_THAT(rig.native.opened_urls, ElementsAre("https://example.invalid/p"));

    // A press that starts on the cancel button and ends away from it must close the notice without
    // opening the gate again.
    rig.down(rig.find("cancel.png").bounds.centre());
    rig.up({160, -70});
    rig.wait(50ms);
    EXPECT_FALSE(rig.parental_gate.is_open());
    EXPECT_FALSE(rig.notice.is_showing());
}

TEST(EuPolicy, ComesUntilItIsClosedForGood) {
    // A record cut short counts as a first run. Button 2 opens the page and lets the alert return;
    // button 1 stores 0, so the third show adds no alert.
    support::ServicesRig rig({.documents = {{"eu_policy.data", "is_fir"}}});
    shell::EuPolicy eu_policy(rig.context, rig.lib_system_ui);
    eu_policy.show();
    rig.native.answer_alert(2);
    EXPECT_THAT(rig.native.opened_urls, ElementsAre("https://tandrel.invalid/eu-policy.shtml"));

    rig.settings.coppa = true;
    eu_policy.show();
    rig.native.answer_alert(1);
    eu_policy.show();
    ASSERT_EQ(rig.native.alerts.size(), 2);
    EXPECT_THAT(rig.native.alerts[0].message, StartsWith("We use device identifiers to personalise"));
    EXPECT_THAT(rig.native.alerts[1].message, StartsWith("We use device identifiers to deliver"));
    EXPECT_EQ(rig.files.documents["eu_policy.data"], "is_first_run<=>0~");
}

}  // namespace
