/*
 * Checks what the desktop host answers for the time zone and for mail. The zone test changes the
 * TZ variable of the whole process and puts it back; the mail test reads the journal entry that
 * stands in for a sent mail.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "host/files/disk_files.hpp"
#include "host/system/desktop_system.hpp"
#include "support/host/host_rig.hpp"

namespace {

TEST(DesktopSystem, TellsTheStandardOffsetOfTheZoneAndNoneOnTheVirtualClock) {
    const host::TemporaryFolder folder;
    host::Disk disk;
    host::DiskFiles files(disk, folder.path(), folder.path());
    const char* const zone = std::getenv("TZ");
    // The value is copied because setenv() may invalidate the text that getenv() points to.
    const std::optional<std::string> earlier_zone = zone != nullptr ? std::optional(zone) : std::nullopt;
    ASSERT_EQ(setenv("TZ", "EST5EDT", 1), 0);
    EXPECT_EQ(host::DesktopSystem({}, files, std::nullopt).utc_offset(), -5 * 3600)
        << "with or without daylight saving";
    earlier_zone ? setenv("TZ", earlier_zone->c_str(), 1) : unsetenv("TZ");

    const support::HostRig rig;
    // The rig runs on the virtual clock, so its offset is 0 in whatever zone the machine is.
    EXPECT_EQ(rig.engine.system.utc_offset(), 0);
}

TEST(DesktopUi, JournalsAMailWithItsAttachmentForWantOfAMailer) {
    support::HostRig rig;
    rig.engine.native.compose_mail(
        {.subject = "Velmora", .body = "Look!", .attachment = {"lumetta.jpg", engine::Directory::temporary}});
    const auto mails = rig.entries(support::Kind::url, "mailto:");
    ASSERT_EQ(mails.size(), 1U);
    EXPECT_EQ(mails[0].args, engine::Json::array({"Velmora", "Look!", "lumetta.jpg"}));
}

}  // namespace
