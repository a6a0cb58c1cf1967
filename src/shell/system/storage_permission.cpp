/*
 * Checks for the storage permission and, where it is missing, starts a request that is answered
 * later. `check_storage` returns false as soon as it has asked, so a caller that wants to carry on
 * after a grant has to listen for `gotStoragePermissionEvent`.
 */
#include "shell/system/storage_permission.hpp"

#include <algorithm>

namespace shell {
namespace {

constexpr int first_api_level_that_asks = 23;
constexpr const char* permission = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* permission_group = "Storage";

}  // namespace

bool StoragePermission::check_storage() {
    const engine::System& system = context_.engine.system;
    // Before API level 23 Android grants permissions at installation, so there is nothing to ask
    // at run time.
    if (!system.is_android_from(first_api_level_that_asks)) return true;
    if (system.has_permission(permission) || system.has_permission(permission_group)) return true;

    debug_("requesting {}", permission);
    request_ = context_.engine.native.request_permission(
        {.permission = permission,
         .urgency = "Critical",
         .rationale_title = "Write external storage required",
         .rationale_text = "This app needs to access your external storage to save image! Re-request now?",
         .settings_title = "Alert",
         .settings_text = "Without the ability to access external storage, this app can't function properly. "
                          "Please grant write external storage within Settings."},
        [this](const engine::PermissionAnswer& answer) {
            // The answer is searched for the group name, not the full permission string. A refusal
            // sends no event.
            if (std::ranges::count(answer.granted, permission_group) > 0) {
                context_.engine.events.send(gotStoragePermissionEvent{});
            }
        });
    return false;
}

}  // namespace shell
