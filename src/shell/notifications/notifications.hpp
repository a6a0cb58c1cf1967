#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "shell/analytics/analytics.hpp"
#include "shell/notifications/notification_permission.hpp"
#include "shell/notifications/reminder_schedule.hpp"

namespace shell {

struct NotificationOptions {
    bool dont_register = false;
    std::optional<engine::Milliseconds> register_delay;
    bool user_initiated = false;  ///< Android's permission is asked for without waiting.
};

/// Decides when the local reminders that invite the player back are scheduled.
class Notifications {
public:
    Notifications(Context context, plugins::Plugins& plugins, Session& session, Analytics& analytics,
                  SystemUi& system_ui);

    /// Set while the user has something else to answer, so that no system question comes on top of it.
    /// Every `init` clears it.
    bool notifications_init_blocked = false;

    /// A build with smart notifications puts their entry point here.
    std::function<void(std::string_view mode, const EventParams& data)> smart_notifications_func;

    /// Starts, once, when the platform's gates allow it. Answers whether it has started.
    bool init(const NotificationOptions& options = {});
    bool notifications_enabled(bool require_initialized = false) const;

    /// Schedules every reminder anew, from now. False when refused.
    bool register_notifications();

    std::optional<plugins::NotificationId> set_notification(
        const ReminderSchedule::Notification& notification);
    void set_smart_notifications(std::string_view mode, const EventParams& data = {}) const;

    ReminderSchedule& schedule() { return schedule_; }

private:
    void try_to_start(const NotificationOptions& options);
    bool passes_start_gate();
    void start(const NotificationOptions& options);
    void on_system_event(engine::SystemEvent::Type type);
    void on_resume();
    bool is_ios_build() const { return context_.settings.targetPlatform == Target::itunes; }

    Context context_;
    Session& session_;
    DebugLog debug_;
    NotificationPermission permission_;
    ReminderSchedule schedule_;
    bool initialized_ = false;
    std::optional<engine::EpochSeconds> first_run_;  // When this run first came to the start gate.
    std::optional<engine::EpochSeconds> suspended_at_;
    engine::Timer register_timer_;
    engine::Subscription system_events_;
};

}  // namespace shell
