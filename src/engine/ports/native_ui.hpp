#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/ports/files.hpp"

namespace engine {

struct Alert {
    /// Gets the number of the pressed button, from 1, or `dismissed`.
    using Listener = std::function<void(int button)>;
    static constexpr int dismissed = 0;

    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

struct PermissionAnswer {
    std::vector<std::string> granted;  ///< Every permission, and group of them, that the app now holds.
    bool never_ask_again = false;
};

struct PermissionRequest {
    using Listener = std::function<void(const PermissionAnswer&)>;

    std::string permission;
    std::string urgency;
    std::string rationale_title;
    std::string rationale_text;
    std::string settings_title;
    std::string settings_text;
};

struct Mail {
    std::string subject;
    std::string body;
    File attachment;
};

/// What the system shows for the app. Nothing blocks: answers come later, on the main loop.
class NativeUi {
public:
    virtual ~NativeUi() = default;

    /// Cancelling the request takes the alert away unanswered. The listener may be empty.
    virtual Request show_alert(Alert alert, Alert::Listener listener) = 0;
    virtual Request request_permission(PermissionRequest request, PermissionRequest::Listener listener) = 0;

    /// False for anything but a web or app-store address.
    virtual bool open_url(const std::string& url) = 0;
    virtual void compose_mail(const Mail& mail) = 0;

    virtual void hide_status_bar() = 0;
    virtual void set_android_system_ui_visibility(std::string_view mode) = 0;
    virtual void set_app_icon_badge(int number) = 0;
};

}  // namespace engine
