/*
 * Checks two behaviours that depend on the Android API level: hiding the system bars and asking
 * for storage access. The level is set at launch, and the results are read from the native calls
 * recorded and the events sent.
 */
#include <gmock/gmock.h>

#include "shell/system/storage_permission.hpp"
#include "support/shell/services_rig.hpp"

namespace {

support::Launch android(std::optional<int> api_level) {
    support::Launch launch{.device = support::phone(engine::Device::android)};
    launch.device.android_api_level = api_level;
    return launch;
}

TEST(SystemUi, HidesTheBarsAtTheStartAndAfterEveryResumeAndAlert) {
    // At level 19 the mode is set three times: at the start, after the resume and after the alert.
    // Level 18, an unknown level and the default device set it not once.
    for (const auto& [launch, times] :
         {std::pair{android(19), 3U}, {android(18), 0U}, {android({}), 0U}, {support::Launch{}, 0U}}) {
        support::ServicesRig rig(launch);
        rig.suspend(1s);
        int pressed = 0;
        const engine::Request alert =
            rig.lib_system_ui.show_alert({"Title"}, [&](int button) { pressed = button; });
        rig.native.answer_alert(2);
        EXPECT_EQ(pressed, 2);
        EXPECT_EQ(rig.native.system_ui_modes, std::vector<std::string>(times, "immersiveSticky"));
    }
}

TEST(StoragePermission, IsAskedForFromAndroid6OnAndAGrantIsAnnounced) {
    support::ShellRig old(android(22));
    EXPECT_TRUE(shell::StoragePermission(old.context).check_storage());

    support::ShellRig rig(android(23));
    shell::StoragePermission lib_permissions(rig.context);
    const support::Recorder<shell::gotStoragePermissionEvent> grants(rig.engine.events);
    // A grant of something else must not be announced: the events are still empty when the second
    // turn begins. Each turn asks anew, because the check believes the system's permission list
    // and not an earlier answer.
    for (const char* granted : {"Camera", "Storage"}) {
        EXPECT_TRUE(grants.events.empty());
        EXPECT_FALSE(lib_permissions.check_storage());
        rig.native.answer_permission_request({granted});
    }
    EXPECT_EQ(grants.events.at(0).status, "approved");

    rig.system.permissions = {"android.permission.WRITE_EXTERNAL_STORAGE"};
    EXPECT_TRUE(lib_permissions.check_storage());
}

}  // namespace
