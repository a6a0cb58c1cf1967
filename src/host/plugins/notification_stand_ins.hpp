/*
 * Declares the doubles of two notification plugins, which only record their calls and number the
 * notifications.
 */
#pragma once

#include "host/plugins/stand_in.hpp"
#include "plugins/notifications.hpp"

namespace host {

class AndroidNotificationsStandIn final : public StandIn, public plugins::AndroidNotifications {
public:
    using StandIn::StandIn;

    void SetDebugMode(bool debug) override;
    void SetExactMode(bool exact) override;
    plugins::NotificationId schedule_notification(const Notification& notification) override;
    void cancel_all() override { record("cancel_all"); }
    void clear_notifications(std::string_view group) override;

private:
    // The id given last; 0 means that none has been given yet.
    plugins::NotificationId last_id_ = 0;
};

class SystemNotificationsStandIn final : public StandIn, public plugins::SystemNotifications {
public:
    using StandIn::StandIn;

    plugins::NotificationId scheduleNotification(std::chrono::seconds delay, const Options& options) override;
    void cancelNotification() override { record("cancelNotification"); }

private:
    // Counted apart from the Android ids, so the two classes can give equal numbers.
    plugins::NotificationId last_id_ = 0;
};

}  // namespace host
