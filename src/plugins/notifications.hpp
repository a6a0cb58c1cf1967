#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace plugins {

using NotificationId = int;

/// "plugin.tandrel.notifications_v2": local notifications on Android.
class AndroidNotifications {
public:
    struct Notification {
        std::string text;
        std::chrono::seconds delay{0};
        std::optional<std::string> group;
        std::optional<std::string> tag;
    };

    virtual ~AndroidNotifications() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual void SetExactMode(bool exact) = 0;
    virtual NotificationId schedule_notification(const Notification& notification) = 0;
    virtual void cancel_all() = 0;

    /// Takes delivered notifications of a group off the screen.
    virtual void clear_notifications(std::string_view group) = 0;
};

/// "notifications": the system's own facility on iOS.
class SystemNotifications {
public:
    struct Options {
        std::string alert;
        int badge = 0;
        std::string custom_msg;
        int category = 0;
    };

    virtual ~SystemNotifications() = default;

    virtual NotificationId scheduleNotification(std::chrono::seconds delay, const Options& options) = 0;

    /// Cancels every one.
    virtual void cancelNotification() = 0;
};

}  // namespace plugins
