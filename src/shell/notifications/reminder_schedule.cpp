/*
 * Turns the texts of the settings into at most sixteen timed reminders. `schedule_all` cancels the
 * old ones, draws texts in random order and gives each a slot, whose number picks the delay from a
 * table. The hand-over happens at once or, with a spacing set, from one timer per slot. Android's
 * plugin is chosen at construction, while the iOS facility joins when it is loaded; with neither,
 * a reminder is merely logged.
 */
#include "shell/notifications/reminder_schedule.hpp"

#include <fmt/chrono.h>

#include <algorithm>

#include "shell/util/chance.hpp"

namespace shell {
namespace {

using std::chrono::days;

// Indexed by slot, from one hour for slot 0 to 49 days for slot 15. Its length also caps how many
// reminders are drawn.
constexpr ReminderSchedule::Delays delays{
    1h,      6h,      12h,      days(1),  days(2),  days(3),  days(4),  days(5),
    days(6), days(7), days(14), days(21), days(28), days(35), days(42), days(49),
};
constexpr std::chrono::seconds debug_step = 20s;

bool uses_android_plugin(Context context) {
    const Settings& settings = context.settings;
    if (!settings.push_notifications || context.engine.system.is_simulator()) return false;
    if (settings.targetPlatform == Target::itunes) return false;
    return settings.premium_version ||
           (is_android_store(settings.targetPlatform) && settings.orvaneEnterprise);
}

}  // namespace

ReminderSchedule::ReminderSchedule(Context context, plugins::Plugins& plugins)
    : context_(context), plugins_(plugins), debug_(context, "LIB_NOTIFICATION") {
    if (uses_android_plugin(context)) android_ = plugins.android_notifications();
    if (android_ == nullptr) return;
    android_->SetDebugMode(context.settings.debug);
    android_->SetExactMode(false);
}

ReminderSchedule::Delays ReminderSchedule::time_def() const {
    Delays table = delays;
    // Debug builds can watch the whole series within minutes: slot 0 is due after 20 s, slot 1
    // after 40 s, slot 15 after 320 s.
    if (context_.settings.debug)
        std::ranges::generate(table, [delay = 0s]() mutable { return delay += debug_step; });
    return table;
}

void ReminderSchedule::set_schedule_delay(engine::Milliseconds spacing) {
    // A refused value leaves the earlier spacing in force, so spacing cannot be switched off again
    // with zero.
    if (spacing > 0ms) {
        spacing_ = spacing;
    } else {
        debug_("ERROR: bad argument passed to set_schedule_delay: {}", spacing.count());
    }
}

void ReminderSchedule::schedule_all() {
    cancel_notifications();
    for (std::size_t slot = 0; const NotificationText& text : draw_texts()) {
        if (spacing_ > 0ms) {
            // With a spacing of 200 ms, slot 0 is handed over after 200 ms and slot 1 after 400
            // ms. The reminder's own delay starts only then. The text is captured by value, as the
            // drawn list is gone by that time.
            spaced_.push_back(context_.engine.timers.after(spacing_ * (slot + 1),
                                                           [this, slot, text] { schedule(slot, text); }));
        } else {
            schedule(slot, text);
        }
        ++slot;
    }
}

void ReminderSchedule::cancel_notifications() {
    // Slots still waiting for their timer belong to the old series and must not join the new one.
    spaced_.clear();
    if (android_ != nullptr) android_->cancel_all();
    if (system_ != nullptr) system_->cancelNotification();
}

std::optional<plugins::NotificationId> ReminderSchedule::schedule_one(const Notification& notification) {
    if (!has_android_plugin()) return std::nullopt;
    return android_->schedule_notification(notification);
}

void ReminderSchedule::clear_notifications(std::string_view group) {
    if (has_android_plugin()) android_->clear_notifications(group);
}

// One for each slot. No text comes twice before every other has come once.
std::vector<NotificationText> ReminderSchedule::draw_texts() const {
    std::vector<NotificationText> enabled;
    for (std::size_t index = 0; NotificationText text : context_.settings.notifications) {
        // The index counts disabled texts too, so it stays the position in the settings that a
        // translation is looked up by.
        if (get_text) text.alert = get_text(index++);
        if (!text.disabled) enabled.push_back(std::move(text));
    }

    std::vector<NotificationText> drawn;
    // Each pass adds a whole shuffled set. Five texts with duplicates allowed give 5, 10, 15, then
    // 20, cut to 16 below; without duplicates they give 5. With no enabled text the loop is
    // skipped and nothing is drawn.
    while (!enabled.empty() && drawn.size() < delays.size()) {
        shuffle_array(context_.engine.random, enabled);
        drawn.insert(drawn.end(), enabled.begin(), enabled.end());
        if (!context_.settings.push_notifications_duplicates) break;
    }
    drawn.resize(std::min(drawn.size(), delays.size()));
    return drawn;
}

void ReminderSchedule::schedule(std::size_t slot, const NotificationText& text) {
    // `at` throws for a slot beyond the table; the cut in `draw_texts` keeps slots within it.
    const std::chrono::seconds delay = time_def().at(slot);
    std::string id = "nil";
    if (android_ != nullptr) {
        id = std::to_string(android_->schedule_notification({text.alert, delay}));
    } else if (system_ != nullptr) {
        id = std::to_string(
            system_->scheduleNotification(delay, {text.alert, text.badge, text.custom.msg, text.category}));
    }
    debug_("notification {}: delay {}, id {}, due {:%F %T} UTC, text: {}", slot + 1, delay.count(), id,
           fmt::gmtime(context_.engine.system.epoch_seconds() + delay.count()), text.alert);
}

bool ReminderSchedule::has_android_plugin() const {
    if (android_ == nullptr && system_ == nullptr) debug_("Native lib not available");
    return android_ != nullptr;
}

}  // namespace shell
