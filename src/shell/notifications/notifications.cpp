/*
 * Starts the local reminders behind a chain of gates and keeps them current while the app runs.
 * `init` checks the settings and the session, then the iOS waiting period, then Android's
 * permission. `start` follows at once or from the permission callback, and arms a timer that leads
 * to `register_notifications` and so to the schedule. A refused `init` can simply be repeated, as
 * the gates are judged afresh. Once started, system events drive the rest: a long absence renews
 * the reminders.
 */
#include "shell/notifications/notifications.hpp"

#include <cstdlib>

#include "shell/storage/session.hpp"

namespace shell {
namespace {

using SystemEventType = engine::SystemEvent::Type;

constexpr engine::Milliseconds ios_register_delay = 1s;
// In seconds, so half an hour. An absence of exactly 1800 does not count, one of 1801 does.
constexpr engine::EpochSeconds long_absence = 1800;

}  // namespace

Notifications::Notifications(Context context, plugins::Plugins& plugins, Session& session,
                             Analytics& analytics, SystemUi& system_ui)
    : context_(context),
      session_(session),
      debug_(context, "LIB_NOTIFICATION"),
      permission_(context, session, analytics, system_ui),
      schedule_(context, plugins) {}

bool Notifications::init(const NotificationOptions& options) {
    if (!notifications_enabled()) {
        debug_("Local notifications disabled.");
    } else if (!initialized_) {
        // The result can be false although a permission request is under way; `start` then runs
        // from its callback.
        try_to_start(options);
    }
    // Cleared only after the gates have read it, so a block holds for a single `init`.
    notifications_init_blocked = false;
    return initialized_;
}

bool Notifications::notifications_enabled(bool require_initialized) const {
    return context_.settings.push_notifications && session_.notifications == true &&
           (initialized_ || !require_initialized);
}

bool Notifications::register_notifications() {
    if (!notifications_enabled()) return false;
    // `dont_register` keeps `start` from arming its timer, which would schedule everything a
    // second time after the call below.
    if (!initialized_ && !init({.dont_register = true})) return false;
    schedule_.schedule_all();
    return true;
}

std::optional<plugins::NotificationId> Notifications::set_notification(
    const ReminderSchedule::Notification& notification) {
    // Unlike `register_notifications`, this does not start anything itself: before a successful
    // start it refuses.
    if (!notifications_enabled(true)) return std::nullopt;
    if (notification.text.empty()) {
        debug_("set_notification - bad params");
        return std::nullopt;
    }
    return schedule_.schedule_one(notification);
}

void Notifications::set_smart_notifications(std::string_view mode, const EventParams& data) const {
    if (!context_.settings.push_notifications_smart) {
        debug_("smart notifications disabled");
    } else if (smart_notifications_func) {
        smart_notifications_func(mode, data);
    } else {
        debug_("smart notifications not available");
    }
}

void Notifications::try_to_start(const NotificationOptions& options) {
    if (!passes_start_gate()) {
        debug_("Can not initialize at this time");
    } else if (permission_.check_android_permission()) {
        start(options);
    } else if (options.user_initiated || permission_.may_ask(notifications_init_blocked)) {
        // The options are copied into the callback, because the caller's object may be gone when
        // the answer comes.
        permission_.request_android_permission([this, options] { start(options); });
    } else {
        debug_("WARNING: permission request denied");
    }
}

// iOS asks the user at the first start, which is put off until they have played for a while.
bool Notifications::passes_start_gate() {
    const double delay = context_.settings.push_notifications_delay;
    if (delay <= 0 || !is_ios_build() || session_.notifications_alert_shown == true) return true;
    // Returns before the clock below is set, so a blocked call does not begin the waiting period.
    if (notifications_init_blocked) return false;

    const engine::EpochSeconds now = context_.engine.system.epoch_seconds();
    // With a delay of 300, a first call at 1000 sets the mark and fails, one at 1299 fails too,
    // and one at 1300 passes. The mark is not saved, so a new run waits from the beginning.
    if (!first_run_) first_run_ = now;
    if (static_cast<double>(now - *first_run_) < delay) return false;

    session_.notifications_alert_shown = true;
    session_.saveSession();
    return true;
}

void Notifications::start(const NotificationOptions& options) {
    engine::Engine& engine = context_.engine;
    initialized_ = true;

    engine::Milliseconds delay = 0ms;
    if (is_ios_build() && !engine.system.is_simulator()) {
        // Must come before anything is scheduled, since the schedule has no iOS back-end until
        // then.
        schedule_.load_system_facility();
        engine.native.set_app_icon_badge(0);
        delay = ios_register_delay;
    }
    if (!context_.settings.push_notifications_smart || !smart_notifications_func)
        debug_("smart notifications disabled");

    if (!options.dont_register) {
        register_timer_ =
            engine.timers.after(options.register_delay.value_or(delay), [this] { register_notifications(); });
    }
    system_events_ =
        engine.events.listen<engine::SystemEvent>([this](const auto& event) { on_system_event(event.type); });
}

void Notifications::on_system_event(SystemEventType type) {
    switch (type) {
        case SystemEventType::applicationSuspend:
            suspended_at_ = context_.engine.system.epoch_seconds();
            [[fallthrough]];
        case SystemEventType::applicationExit: set_smart_notifications("all"); break;
        case SystemEventType::applicationResume:
            if (context_.settings.push_notifications) on_resume();
            set_smart_notifications("clear");
            break;
        case SystemEventType::applicationStart: break;
    }
}

void Notifications::on_resume() {
    if (is_ios_build()) context_.engine.native.set_app_icon_badge(0);
    const engine::EpochSeconds now = context_.engine.system.epoch_seconds();
    // Delays count from the moment of scheduling, so a long absence calls for new ones. The
    // absolute value also catches a clock that was set back.
    if (suspended_at_ && std::abs(now - *suspended_at_) > long_absence) register_notifications();
}

}  // namespace shell
