#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plugins/notifications.hpp"
#include "plugins/plugins.hpp"
#include "shell/debug/debug_log.hpp"

namespace shell {

/// Hands the reminders of the settings, in random order, to whichever back-end the build has.
class ReminderSchedule {
public:
    using Notification = plugins::AndroidNotifications::Notification;
    using Delays = std::array<std::chrono::seconds, 16>;

    ReminderSchedule(Context context, plugins::Plugins& plugins);

    /// A language's wording for the text at an index of the settings, if the app is translated.
    std::function<std::string(std::size_t index)> get_text;

    /// Loading it makes iOS ask the user for permission, so it waits until it is wanted.
    void load_system_facility() { system_ = plugins_.system_notifications(); }

    Delays time_def() const;

    /// Spreads the scheduling of the reminders out, by this much each.
    void set_schedule_delay(engine::Milliseconds spacing);

    /// Replaces whatever was scheduled, in this run or an earlier one.
    void schedule_all();
    void cancel_notifications();

    // Only Android's plugin does these.
    std::optional<plugins::NotificationId> schedule_one(const Notification& notification);
    void clear_notifications(std::string_view group);

private:
    std::vector<NotificationText> draw_texts() const;
    void schedule(std::size_t slot, const NotificationText& text);
    bool has_android_plugin() const;

    Context context_;
    plugins::Plugins& plugins_;
    DebugLog debug_;
    plugins::AndroidNotifications* android_ = nullptr;
    plugins::SystemNotifications* system_ = nullptr;
    engine::Milliseconds spacing_{0};
    std::vector<engine::Timer> spaced_;
};

}  // namespace shell
