/*
 * Sends events through the analytics code into recording back-ends and compares the calls that
 * arrive, written as lines of text. The rig starts the analytics for a given build and device, and
 * which back-end is then fed depends on these two. A recorder beside it collects what is announced
 * inside the program, which can differ from what a back-end receives. The second half covers the
 * remote configuration: its requests stay pending until a test answers them or lets their time run
 * out.
 */
#include <gmock/gmock.h>

#include "engine/data/json.hpp"
#include "plugins/game_analytics.hpp"
#include "plugins/google_analytics.hpp"
#include "shell/analytics/firebase_config.hpp"
#include "support/shell/services_rig.hpp"

namespace {

using shell::EventParams;
using shell::Target;
using shell::typed_param;
using testing::ElementsAre;
using testing::IsEmpty;
using Text = std::string_view;

// Keys come out sorted, whatever order the parameters were given in, so the expected texts can be
// fixed.
std::string encoded(const EventParams& params) { return engine::json::encode(plugins::as_json(params)); }

/// All three back-ends, writing into one list.
struct BackEnds final : plugins::Plugins,
                        plugins::FirebaseAnalytics,
                        plugins::GoogleAnalytics,
                        plugins::GameAnalytics {
    std::vector<std::string> calls;
    // Requests wait here until answer_fetch, so a test decides whether the answer or the time
    // limit comes first.
    engine::TaskList<Listener> fetches;
    EventParams defaults;

    // Answers the waiting requests of each kind with success and no detail. It takes nothing off
    // the list itself, so a second call can show whether a caller hears twice.
    void answer_fetch() {
        fetches.for_each([](auto& task) { task.work("success", {}); });
    }

    // The back-ends are present for any build. Where no call arrives, the analytics code has
    // decided against it.
    FirebaseAnalytics* firebase_analytics() override { return this; }
    GoogleAnalytics* google_analytics() override { return this; }
    GameAnalytics* game_analytics() override { return this; }

    // Leaves no note, so the list of a build with Firebase begins with its first event, whereas
    // the other two note their start.
    void init() override {}
    void SetDebugMode(bool /*debug*/) override {}
    void LogEvent(Text name, const EventParams& params) override { note("event", name, encoded(params)); }
    void LogEvent_typed(Text name, const EventParams& params) override {
        note("typed", name, encoded(params));
    }
    void LogError(Text text) override { note("error", text); }
    void LogScreen(Text name) override { note("screen", name); }
    void init_remote_config(const EventParams& options) override { note("remote init", encoded(options)); }
    engine::Request fetch_remote_config(Listener listener) override {
        return fetches.add(std::move(listener));
    }
    void set_remote_config_defaults(const EventParams& given) override {
        note("defaults", encoded(given));
        defaults = given;
    }
    std::optional<plugins::EventParam> get_remote_config_value(Text key, Text /*kind*/) override {
        // Values set as defaults are the only ones known here. Another key gives nullopt, which is
        // not the same as a stored false.
        const auto found = defaults.find(std::string(key));
        return found != defaults.end() ? std::optional(found->second) : std::nullopt;
    }
    void set_remote_config_cache_expiration(double seconds) override {
        note("expiry", fmt::format("{}", seconds));
    }
    // The one optional call that it lacks is `activate_last_fetched_remote_config`.
    Optional remote_config_fetch_only(const Listener& listener) override { return fetches.add(listener); }
    Optional get_firebase_installation_id(const Listener& listener) override { return fetches.add(listener); }
    Optional get_firebase_installation_auth_token(const Listener& listener) override {
        return fetches.add(listener);
    }

    void init(Text app_name, Text /*property_id*/) override { note("ga init", app_name); }
    void logEvent(Text category, Text action, Text label) override { note("ga", category, action, label); }
    void logScreenName(Text name) override { note("ga screen", name); }

    void init(const Options& options) override { note("game init", options.game_key, options.build_name); }
    void newEvent(Text category, const EventParams& event) override {
        note("game", category, encoded(event));
    }

private:
    // Joins the call and its arguments with bars: note("ga", "tap", "door", "left") becomes
    // ga|tap|door|left.
    void note(std::string call, const auto&... arguments) {
        ((call += '|', call += arguments), ...);
        calls.push_back(std::move(call));
    }
};

struct Rig : support::ShellRig {
    explicit Rig(Target target = Target::play, engine::Device device = engine::Device::android)
        : ShellRig({.build = {target}, .device = support::phone(device)}) {
        // Both are started for each target, and it is left to the analytics code to skip what the
        // build does not use.
        analytics.init_google_analytics();
        analytics.init_firebase_analytics();
    }

    // Declared before analytics, which is constructed from it, and so also destroyed after it.
    BackEnds back_ends;
    shell::Analytics analytics{context, back_ends};
    support::Recorder<shell::analytics_event> announced{engine.events};
};

TEST(Analytics, EachBuildFeedsItsOwnBackEndAndAnnouncesOnlyWithAds) {
    struct Case {
        Target target;
        engine::Device device;
        std::vector<std::string> calls;
        bool logs;
    };
    // The simulator reports success and announces its events although no back-end is called. The
    // last two builds do neither.
    for (const auto& [target, device, calls, logs] : std::vector<Case>{
             {Target::play, engine::Device::android, {R"(event|tap|{"door":"left"})", "screen|menu"}, true},
             {Target::amazon,
              engine::Device::android,
              {"ga init|Velmora", "ga|tap|door|left", "ga screen|menu"},
              true},
             {Target::play, engine::Device::simulator, {}, true},
             {Target::windows, engine::Device::winphone, {}, false},
             {Target::marvesta, engine::Device::android, {}, false},
         }) {
        SCOPED_TRACE(to_text(target));
        Rig rig(target, device);
        EXPECT_EQ(rig.analytics.logEvent("tap", "door", "left"), logs);
        EXPECT_EQ(rig.analytics.logScreen("menu"), logs);
        EXPECT_EQ(rig.back_ends.calls, calls);
        // Must stop the test on a mismatch, because the events are accessed by index below.
        ASSERT_EQ(rig.announced.events.size(), logs ? 2 : 0);
        if (!logs) continue;
        EXPECT_EQ(std::get<std::string>(rig.announced.events[0].log_params), "door");
        // A screen is announced as an event of this name with its parameters, while the back-end
        // gets a call of its own for it.
        EXPECT_EQ(rig.announced.events[1].log_name, "screen_view");
        EXPECT_EQ(encoded(std::get<EventParams>(rig.announced.events[1].log_params)),
                  R"({"screen_name":"menu"})");
    }
}

TEST(Analytics, FitsTextsToFirebaseWithoutSplittingACharacterAndAnnouncesThemWhole) {
    Rig rig;
    // The line break becomes a space, so "a " and 97 letters make 99 bytes. The ü takes two bytes
    // in UTF-8 and would reach past the limit of 100, so the text ends before it. The key is cut
    // from 50 to 40.
    const std::string start(97, 'v');
    const EventParams params{{std::string(50, 'k'), "a\n" + start + "ü and more"}, {"n", 3}, {"ok", true}};
    rig.analytics.logEvent("long", params);

    EXPECT_THAT(rig.back_ends.calls, ElementsAre("event|long|{\"" + std::string(40, 'k') + "\":\"a " + start +
                                                 R"(","n":3,"ok":true})"));
    // Listeners inside the program get the parameters uncut, with the line break.
    EXPECT_EQ(std::get<EventParams>(rig.announced.events.at(0).log_params), params);
}

TEST(Analytics, ChoosesFirebasesCallByWhatIsLogged) {
    Rig rig;
    rig.analytics.logEvent("empty", EventParams{});
    // One typed value is enough to send the whole event through the typed call. The plain text
    // beside it stays as it is.
    rig.analytics.logEvent("paid", {{"value", typed_param{0.5}}, {"plain", "text"}});
    // An action without a label becomes a parameter with the value not_set.
    rig.analytics.logEvent("bare", "action");
    // The category errors is sent as an error, with message and trace joined by a space.
    rig.analytics.logEvent("errors", "message", "trace");
    EXPECT_THAT(
        rig.back_ends.calls,
        ElementsAre("event|empty|{}", R"(typed|paid|{"plain":"text","value":{"kind":"double","value":0.5}})",
                    R"(event|bare|{"action":"not_set"})", "error|message trace"));
}

TEST(Analytics, TheThirdBackEndNeedsBothKeysAndAnEventId) {
    Rig rig;
    rig.settings.gameanalytics_game_key = "game";
    // With one key missing this starts nothing, so the event below is refused. Once the second key
    // is set, it has to be called again.
    rig.analytics.init_gameanalytics("scenes");
    EXPECT_FALSE(rig.analytics.log({{"event_id", "cut"}}));

    rig.settings.gameanalytics_secret_key = "secret";
    rig.analytics.init_gameanalytics("scenes");
    // Refused for lack of an event_id even though the back-end is running now.
    EXPECT_FALSE(rig.analytics.log({{"value", 1}}));
    EXPECT_TRUE(rig.analytics.log({{"event_id", "cut"}}));
    EXPECT_THAT(rig.back_ends.calls, ElementsAre("game init|game|1.39", R"(game|design|{"event_id":"cut"})"));
}

struct FirebaseConfigTest : testing::Test {
    std::vector<std::string> answers;
    shell::FirebaseConfig::Callback keep = [this](Text result, Text detail) {
        // An answer without detail ends in the colon, as in "success:".
        answers.push_back(fmt::format("{}:{}", result, detail));
    };
};

TEST_F(FirebaseConfigTest, TheAnswerOrTheTimeLimitWinsAndTheOtherIsDropped) {
    Rig rig;
    shell::FirebaseConfig lib_firebase(rig.context, rig.back_ends);

    lib_firebase.fetch_remote_config_with_timeout(keep);
    rig.wait(9900ms);
    EXPECT_THAT(answers, IsEmpty());
    // Completes the 10 s that apply when no limit is given. The plugin's answer comes after that
    // and must not be passed on.
    rig.wait(100ms);
    rig.back_ends.answer_fetch();
    EXPECT_THAT(answers, ElementsAre("failed:fetch timeout"));

    lib_firebase.fetch_remote_config_with_timeout(keep, 2s);
    rig.back_ends.answer_fetch();
    // Goes past the 2 s limit of a request already answered, which must not add a failure.
    rig.wait(3s);
    EXPECT_THAT(answers, ElementsAre("failed:fetch timeout", "success:"));
}

TEST_F(FirebaseConfigTest, HandsEachCallToThePluginAndEachAnswerOnceToTheCaller) {
    Rig rig;
    shell::FirebaseConfig lib_firebase(rig.context, rig.back_ends);
    lib_firebase.init_remote_config({{"developer_mode", true}});
    lib_firebase.set_remote_config_defaults({{"xp", true}});
    lib_firebase.set_remote_config_cache_expiration(shell::FirebaseConfig::Seconds(1.5));
    EXPECT_EQ(lib_firebase.get_remote_config_value("xp", "boolean"), plugins::EventParam(true));
    EXPECT_EQ(lib_firebase.get_remote_config_value("mg", "boolean"), std::nullopt);
    EXPECT_THAT(rig.back_ends.calls, ElementsAre(R"(remote init|{"developer_mode":true})",
                                                 R"(defaults|{"xp":true})", "expiry|1.5"));

    lib_firebase.fetch_remote_config(keep);
    lib_firebase.remote_config_fetch_only(keep);
    // Called without a callback, so the answers to these two have nowhere to go and must do no
    // harm.
    lib_firebase.get_firebase_installation_id();
    lib_firebase.get_firebase_installation_auth_token();
    EXPECT_THAT(answers, IsEmpty());
    rig.back_ends.answer_fetch();
    // The second round reaches nobody: two callers were waiting, and each is answered once.
    rig.back_ends.answer_fetch();
    EXPECT_THAT(answers, ElementsAre("success:", "success:"));
}

TEST_F(FirebaseConfigTest, FailsWithoutThePluginOrItsOptionalCall) {
    Rig simulator(Target::play, engine::Device::simulator);
    shell::FirebaseConfig absent(simulator.context, simulator.back_ends);
    absent.fetch_remote_config_with_timeout(keep);
    // Longer than the default limit of 10 s, to show that no timeout follows the failure already
    // given.
    simulator.wait(11s);
    EXPECT_FALSE(absent.get_remote_config_value("key", "boolean"));

    Rig phone;
    // No time passes between this call and the check, so the refusal has to come at once and not
    // through a later answer.
    shell::FirebaseConfig(phone.context, phone.back_ends).activate_last_fetched(keep);
    EXPECT_THAT(answers, ElementsAre("failed:", "failed:"));
}

}  // namespace
