/*
 * Journals notification calls and hands out ids without scheduling anything. Each class counts its
 * own ids up from 1, and recording a cancel or a clear leaves the count alone.
 */
#include "host/plugins/notification_stand_ins.hpp"

#include "engine/data/json.hpp"

namespace host {

using engine::Json;
using plugins::NotificationId;

void AndroidNotificationsStandIn::SetDebugMode(bool debug) { record("SetDebugMode", debug); }

void AndroidNotificationsStandIn::SetExactMode(bool exact) { record("SetExactMode", exact); }

NotificationId AndroidNotificationsStandIn::schedule_notification(const Notification& notification) {
    Json given{{"text", notification.text}, {"delay", notification.delay.count()}};
    // Group and tag are written only when given, so their absence shows in the journal.
    if (notification.group) given["group"] = *notification.group;
    if (notification.tag) given["tag"] = *notification.tag;
    record("schedule_notification", given);
    // Increments first, so the first call gives 1 and the second 2.
    return ++last_id_;
}

void AndroidNotificationsStandIn::clear_notifications(std::string_view group) {
    record("clear_notifications", group);
}

NotificationId SystemNotificationsStandIn::scheduleNotification(std::chrono::seconds delay,
                                                                const Options& options) {
    const Json given{{"alert", options.alert},
                     {"badge", options.badge},
                     {"custom", {{"msg", options.custom_msg}}},
                     {"category", options.category}};
    // Two arguments: the delay as a bare number of seconds, then the options.
    record("scheduleNotification", Json::array({delay.count(), given}));
    return ++last_id_;
}

}  // namespace host
