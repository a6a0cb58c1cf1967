/*
 * Tests when notifications are scheduled, when permission is requested and how pending ones are
 * replaced. A fake tray stands in for both platform back-ends and keeps delays and texts in
 * parallel vectors; the rig hands it to the service, and tests move time with wait and suspend. An
 * entry to the menu calls init, and the scheduling it leads to shows up in the tray after a frame
 * or later. A launch given the documents of an earlier one continues from its saved state.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/shell/services_rig.hpp"

namespace {

using shell::Target;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* permission = "android.permission.POST_NOTIFICATIONS";

/// Both back-ends, and what is scheduled in them.
struct Tray final : plugins::Plugins, plugins::AndroidNotifications, plugins::SystemNotifications {
    std::vector<long> delays;
    std::vector<std::string> texts;
    std::vector<std::string> cleared;
    // Counts cancellations, and so scheduling rounds, as a round first cancels what was pending.
    int rounds = 0;

    AndroidNotifications* android_notifications() override { return this; }
    SystemNotifications* system_notifications() override { return this; }

    void SetDebugMode(bool /*debug*/) override {}
    void SetExactMode(bool /*exact*/) override {}
    void clear_notifications(std::string_view group) override { cleared.emplace_back(group); }
    // Both back-end interfaces end in the same pair of methods, so the expectations hold for
    // either platform.
    int schedule_notification(const Notification& given) override {
        return scheduleNotification(given.delay, {given.text});
    }
    void cancel_all() override { cancelNotification(); }

    int scheduleNotification(std::chrono::seconds delay, const Options& options) override {
        delays.push_back(delay.count());
        texts.push_back(options.alert);
        // The id is the new number of entries, so ids start at 1 and restart after a cancellation.
        return static_cast<int>(texts.size());
    }
    void cancelNotification() override {
        delays.clear();
        texts.clear();
        ++rounds;
    }

    std::size_t different_texts(long from, long to) const {
        // Round brackets make a set of the strings in the range; with braces it would be a set of
        // the two iterators. The range must lie within texts, as nothing checks it.
        return std::set(texts.begin() + from, texts.begin() + to).size();
    }
};

support::Launch android(int api_level) {
    support::Launch launch{.device = support::phone(engine::Device::android)};
    launch.device.android_api_level = api_level;
    return launch;
}

support::Launch iphone(std::map<std::string, std::string> documents = {}) {
    return {.build = {Target::itunes},
            .device = support::phone(engine::Device::ios),
            .documents = std::move(documents)};
}

struct Rig : support::ServicesRig {
    explicit Rig(const support::Launch& launch = android(32)) : ServicesRig(launch) {
        session.notifications = true;
    }

    // Members are built in this order, so the tray exists before the service that takes it and
    // outlives it.
    Tray tray;
    shell::Notifications notifications{context, tray, session, analytics, lib_system_ui};

    bool enter_menu(bool blocked = false) {
        // The block holds for one init, which resets it, so it is set anew for each entry.
        notifications.notifications_init_blocked = blocked;
        const bool started = notifications.init();
        frame();
        EXPECT_FALSE(notifications.notifications_init_blocked);
        return started;
    }
};

TEST(Notifications, SchedulesEachTextOnceAndAnewAfterALongAbsence) {
    Rig rig;
    EXPECT_TRUE(rig.enter_menu());
    EXPECT_THAT(rig.tray.delays,
                ElementsAre(3600, 21600, 43200, 86400, 172800, 259200, 345600, 432000, 518400, 604800));
    EXPECT_EQ(rig.tray.different_texts(0, 10), 10);
    const std::vector<std::string> first_order = rig.tray.texts;

    rig.enter_menu();
    // Half an hour away is not yet long: at 1800 seconds the first round stands, at 1801 a second
    // one reorders the same texts.
    rig.suspend(1800s);
    EXPECT_EQ(rig.tray.rounds, 1);
    rig.suspend(1801s);
    EXPECT_THAT(rig.tray.texts, testing::UnorderedElementsAreArray(first_order));
    EXPECT_NE(rig.tray.texts, first_order);
}

TEST(Notifications, SkipsDisabledTextsAndRepeatsOnlyWhenAllowed) {
    Rig rig;
    for (const std::size_t i : {0U, 4U, 9U}) rig.settings.notifications[i].disabled = true;
    rig.enter_menu();
    EXPECT_EQ(rig.tray.texts.size(), 7);
    EXPECT_THAT(rig.tray.texts, testing::Not(testing::Contains(rig.settings.notifications[4].alert)));

    rig.settings.push_notifications_duplicates = true;
    rig.notifications.register_notifications();
    // Ten regular times are followed by six more, from day 14 (1209600 s) to day 49 (4233600 s).
    // Seven texts are enabled, so entries 7 to 13 form the second pass through them.
    ASSERT_EQ(rig.tray.texts.size(), 16);
    EXPECT_EQ(rig.tray.delays[10], 1209600);
    EXPECT_EQ(rig.tray.delays[15], 4233600);
    EXPECT_EQ(rig.tray.different_texts(7, 14), 7);

    rig.settings.notifications.clear();
    rig.notifications.register_notifications();
    EXPECT_THAT(rig.tray.texts, IsEmpty());
}

TEST(Notifications, SpacedSchedulingIsCancelledByTheNextRound) {
    Rig rig;
    rig.settings.debug = true;
    rig.notifications.schedule().set_schedule_delay(100ms);
    rig.notifications.schedule().get_text = [](std::size_t index) { return "Text " + std::to_string(index); };
    rig.notifications.register_notifications();
    // At 100 ms apart, three of the ten calls fit into 350 ms. If the next round left the other
    // seven running, the count below would be 17 instead of 10.
    rig.wait(350ms);
    EXPECT_THAT(rig.tray.delays, ElementsAre(20, 40, 60));

    rig.notifications.register_notifications();
    rig.wait(2s);
    EXPECT_EQ(rig.tray.texts.size(), 10);
    EXPECT_THAT(rig.tray.texts, testing::Contains("Text 9"));
}

TEST(Notifications, OnIosTheFirstStartWaitsThreeMinutesFromAnUnblockedEntry) {
    Rig rig(iphone());
    EXPECT_FALSE(rig.enter_menu(true));
    rig.suspend(500s);
    // The three minutes count from here, since the blocked entry 500 seconds earlier does not
    // start them: 179 seconds are too few and 180 enough.
    EXPECT_FALSE(rig.enter_menu());
    rig.suspend(179s);
    EXPECT_FALSE(rig.enter_menu());
    rig.suspend(1s);
    EXPECT_TRUE(rig.enter_menu());
    rig.wait(950ms);
    EXPECT_THAT(rig.tray.texts, IsEmpty());
    rig.wait(50ms);
    EXPECT_EQ(rig.tray.texts.size(), 10);
    rig.suspend(1s);
    EXPECT_THAT(rig.native.badges, ElementsAre(0, 0));

    // The saved documents mark the first start as done, so a new launch starts at once even when
    // blocked.
    EXPECT_TRUE(Rig(iphone(rig.files.documents)).enter_menu(true));
}

TEST(Notifications, Android13IsAskedOnlyLateEnoughAndWhenNothingElseAsks) {
    Rig rig(android(33));
    rig.wait(59s);
    rig.enter_menu();
    rig.wait(1s);
    rig.enter_menu(true);
    // The entries so far came too early at 59 seconds and blocked at 60; now the setting demands
    // 100, which the 40 suspended seconds complete.
    rig.settings.fo_delay_notification = 100;
    rig.enter_menu();
    EXPECT_THAT(rig.native.permission_requests, IsEmpty());

    rig.suspend(40s);
    EXPECT_FALSE(rig.enter_menu());
    // Entering again while the request is open must not ask twice.
    rig.enter_menu();
    ASSERT_EQ(rig.native.permission_requests.size(), 1);
    EXPECT_EQ(rig.native.permission_requests[0].permission, permission);

    rig.system.permissions = {permission};
    rig.native.answer_permission_request({permission});
    rig.frame();
    EXPECT_EQ(rig.tray.texts.size(), 10);
    EXPECT_THAT(rig.files.documents["session.dat"],
                HasSubstr(R"("notifications":true,"notifications_was_requested":true)"));
    ASSERT_EQ(rig.logged.events.size(), 2);
    EXPECT_EQ(rig.logged.events[0].log_name, "notifications_requested");
    EXPECT_EQ(std::get<shell::EventParams>(rig.logged.events[1].log_params),
              (shell::EventParams{{"allowed", shell::typed_param{true}},
                                  {"action", shell::typed_param{"notifications_allowed"}}}));
}

TEST(Notifications, ARefusalEndsItForTheRunAndAFinalOnePointsToTheSettings) {
    for (const bool final : {false, true}) {
        Rig rig(android(34));
        const support::Recorder<shell::lib_notification_event> answers(rig.engine.events);
        // A start by the user skips the delay, so the request comes right at launch.
        rig.notifications.init({.user_initiated = true});
        rig.native.answer_permission_request({}, final);
        rig.notifications.init({.user_initiated = true});

        EXPECT_EQ(rig.native.permission_requests.size(), 1);
        EXPECT_EQ(rig.native.alerts.size(), final ? 1 : 0);
        EXPECT_FALSE(answers.events.at(0).has_permission);
        EXPECT_FALSE(rig.notifications.register_notifications());
    }
}

TEST(Notifications, SingleOnesNeedAStartAndSmartOnesHearOfTheAppsComingAndGoing) {
    Rig rig;
    std::string modes;
    rig.settings.push_notifications_smart = true;
    // The modes are joined without a separator, so the string also fixes their order.
    rig.notifications.smart_notifications_func = [&](std::string_view mode, const auto&) { modes += mode; };
    EXPECT_FALSE(rig.notifications.set_notification({"Hello", 5s}));

    rig.notifications.init({.dont_register = true});
    rig.frame();
    EXPECT_EQ(rig.notifications.set_notification({"Hello", 5s}), 1);
    rig.suspend(1s);
    EXPECT_EQ(modes, "allclear");
}

TEST(Notifications, OnlyAndroidsPluginIsAskedToClearAndWithoutABackEndItIsSaid) {
    Rig rig;
    rig.notifications.schedule().clear_notifications("daily");
    EXPECT_THAT(rig.tray.cleared, ElementsAre("daily"));

    Rig on_ios(iphone());
    on_ios.settings.debug = true;
    on_ios.notifications.schedule().load_system_facility();
    on_ios.notifications.schedule().clear_notifications("daily");
    // The tray offers the Android interface here too, so it is the device that keeps the call from
    // reaching it.
    EXPECT_THAT(on_ios.tray.cleared, IsEmpty());

    Rig simulator({.device = support::phone()});
    simulator.settings.debug = true;
    simulator.notifications.schedule().clear_notifications("daily");
    EXPECT_THAT(simulator.tray.cleared, IsEmpty());
    EXPECT_THAT(simulator.log.lines.back(), HasSubstr("Native lib not available"));
    EXPECT_THAT(on_ios.log.lines, testing::Not(testing::Contains(HasSubstr("Native lib not available"))));
}

}  // namespace
