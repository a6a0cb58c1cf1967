/*
 * Decides whether the app may ask for Android's notification permission, asks for it, and deals
 * with the answer. The caller checks `may_ask` and `check_android_permission` for itself, since
 * `request_android_permission` looks at neither. The answer comes back to `answered`, which stores
 * the result in the session, reports it to analytics and tells the rest of the app by an event.
 */
#include "shell/notifications/notification_permission.hpp"

#include "shell/analytics/analytics.hpp"
#include "shell/storage/session.hpp"
#include "shell/system/system_ui.hpp"

namespace shell {
namespace {

constexpr int first_api_level_that_asks = 33;
constexpr const char* permission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* title = "Notifications permission required";

}  // namespace

// Android has this permission only from API level 33 on. Older versions and other platforms count
// as permitted.
bool NotificationPermission::check_android_permission() const {
    const engine::System& system = context_.engine.system;
    return !system.is_android_from(first_api_level_that_asks) || system.has_permission(permission);
}

bool NotificationPermission::may_ask(bool init_blocked) const {
    const Settings& settings = context_.settings;
    const std::chrono::duration<double> least_uptime(
        std::ceil(settings.notifications_request_min_seconds_running));
    return static_cast<double>(session_.seconds_since_first_run()) >=
               settings.fo_delay_notification.value_or(0) &&
           context_.engine.clock.has_reached(least_uptime) &&
           (!init_blocked || settings.notifications_request_allow_while_init_blocked);
}

// `on_granted` must hold a function, for it is called without a check.
void NotificationPermission::request_android_permission(std::function<void()> on_granted) {
    // Counts as not granted until the answer arrives; `answered` then sets the real value and
    // saves the session.
    session_.notifications = false;
    session_.notifications_was_requested = session_.notifications_was_requested.value_or(true);
    analytics_.logEvent("notifications_requested", {{"requested", typed_param{true}},
                                                    {"action", typed_param{"notifications_requested"}}});

    request_ = context_.engine.native.request_permission(
        {.permission = permission,
         .urgency = "Low",
         .rationale_title = title,
         .rationale_text = "This app would like to send you notifications.",
         .settings_title = title,
         .settings_text =
             "This app would like to send you notifications. Please, grant notifications permission "
             "within Settings."},
        [this, on_granted = std::move(on_granted)](const auto& answer) { answered(answer, on_granted); });
}

void NotificationPermission::answered(const engine::PermissionAnswer& answer,
                                      const std::function<void()>& on_granted) {
    // The system is asked again, so what is stored is the permission's present state. The answer
    // itself only tells whether asking again is possible.
    const bool allowed = check_android_permission();
    session_.notifications = allowed;
    session_.saveSession();
    analytics_.logEvent(
        "notifications_permission",
        {{"allowed", typed_param{allowed}},
         {"action", typed_param{allowed ? "notifications_allowed" : "notifications_denied"}}});

    if (allowed) {
        on_granted();
    } else if (answer.never_ask_again) {
        // Shown only when the system won't ask again, as the settings app is then the way left.
        // After a plain refusal no alert appears.
        alert_ =
            system_ui_.show_alert({title,
                                   "To enable notifications, please open the settings app manually and grant "
                                   "notifications permission for this app.",
                                   {"OK"}});
    }
    // Sent last and for either outcome, so listeners find the session already up to date and
    // `on_granted` already run.
    context_.engine.events.send(lib_notification_event{.has_permission = allowed, .raw_event = answer});
}

}  // namespace shell
