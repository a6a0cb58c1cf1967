/*
 * Puts the app's alerts and permission requests on the overlay as dialogs, and hands its addresses
 * to a browser. A permission question takes the same path as an alert, so it is journalled like
 * one. Its button first changes the system's permissions, and only then does the listener hear of
 * them.
 */
#include "host/system/desktop_ui.hpp"

#include <fmt/core.h>

#include <array>

#include "engine/data/json.hpp"
#include "host/journal/journal.hpp"
#include "host/network/url.hpp"
#include "host/overlay/overlay.hpp"
#include "host/system/desktop_system.hpp"

namespace host {
namespace {

struct Permission {
    std::string_view name;
    std::string_view group;
    std::string_view purpose;
};

constexpr std::array<Permission, 2> known_permissions{{
    {"android.permission.POST_NOTIFICATIONS", "Notifications", "send you notifications"},
    {"android.permission.WRITE_EXTERNAL_STORAGE", "Storage", "save pictures on this device"},
}};

// Must match the place of "Allow" among the buttons in `request_permission`; every other button
// counts as a refusal.
constexpr int allow_button = 1;

}  // namespace

engine::Request DesktopUi::show_alert(engine::Alert alert, engine::Alert::Listener listener) {
    journal_.record(Journal::Kind::alert, alert.title, engine::Json::array({alert.message, alert.buttons}));
    // Done after the journal entry, which therefore shows the buttons as the app gave them, even
    // when there were none.
    if (alert.buttons.empty()) alert.buttons = {"OK"};
    return overlay_.show_dialog(alert, std::move(listener));
}

engine::Request DesktopUi::request_permission(engine::PermissionRequest request,
                                              engine::PermissionRequest::Listener listener) {
    // Asks for the list when it runs and not when it is made, so that it holds what the dialog has
    // just granted.
    const auto answer = [this, listener = std::move(listener)] {
        if (listener) listener({system_.granted_permissions()});
    };
    const auto* const known = std::ranges::find(known_permissions, request.permission, &Permission::name);
    // A permission that is not in the table is never asked about or granted: the listener just
    // gets the list as it stands.
    if (known == known_permissions.end() || system_.is_granted(request.permission)) {
        return overlay_.timers().after(0ms, answer);
    }

    const std::string question = fmt::format("Allow {} to {}?", system_.info().app_name, known->purpose);
    return show_alert({request.rationale_title, question, {"Allow", "Don't allow"}},
                      [this, known, answer](int button) {
                          if (button == allow_button) {
                              system_.grant(std::string(known->name));
                              // The listener's list then names both, such as
                              // "android.permission.WRITE_EXTERNAL_STORAGE" and "Storage". The
                              // check before the question looks for the full name alone.
                              system_.grant(std::string(known->group));
                          }
                          answer();
                      });
}

bool DesktopUi::open_url(const std::string& address) {
    // A refused address leaves no trace in the journal.
    if (!url::is_web(address) && !url::is_app_store(address)) return false;
    journal_.record(Journal::Kind::url, address);
    // With no browser the app is told that the address was opened.
    return !browser_ || browser_(url::escaped(address));
}

void DesktopUi::compose_mail(const engine::Mail& mail) {
    journal_.record(Journal::Kind::url,
                    "mailto:", engine::Json::array({mail.subject, mail.body, mail.attachment.name}));
}

}  // namespace host
