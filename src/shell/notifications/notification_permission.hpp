#pragma once

#include <functional>
#include <string>

#include "shell/context.hpp"

namespace shell {

class Analytics;
class Session;
class SystemUi;

/// The user has answered Android's request for the permission to notify.
struct lib_notification_event {
    std::string action = "permission_request";
    bool has_permission = false;
    engine::PermissionAnswer raw_event;
};

/// The permission to notify, which Android wants from version 13 on.
class NotificationPermission {
public:
    NotificationPermission(Context context, Session& session, Analytics& analytics, SystemUi& system_ui)
        : context_(context), session_(session), analytics_(analytics), system_ui_(system_ui) {}

    bool check_android_permission() const;

    /// Whether it is late enough, and quiet enough, to ask a user who did not ask to be asked.
    bool may_ask(bool init_blocked) const;

    /// Until the answer comes, the session has notifications off: that keeps a second request away.
    void request_android_permission(std::function<void()> on_granted);

private:
    void answered(const engine::PermissionAnswer& answer, const std::function<void()>& on_granted);

    Context context_;
    Session& session_;
    Analytics& analytics_;
    SystemUi& system_ui_;
    engine::Request request_;
    engine::Request alert_;
};

}  // namespace shell
