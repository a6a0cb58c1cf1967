/*
 * Checks that DebugLog prints nothing while the debug setting is off and that it reads the setting
 * at each call, since one object built beforehand serves both passes. Nested tables gain four
 * spaces per level.
 */
#include "shell/debug/debug_log.hpp"

#include <gmock/gmock.h>

#include "engine/data/json.hpp"
#include "support/shell/shell_rig.hpp"

namespace shell {
namespace {

TEST(DebugLines, ArePrintedOnlyInADebugBuild) {
    support::ShellRig rig;
    const DebugLog debug(rig.context, "TAG");
    for (const bool on : {false, true}) {
        rig.settings.debug = on;
        debug("{} apples", 2);
        debug.print_r({{"a", 1}, {"b", {{"c", 2}}}}, "P");
    }
    EXPECT_THAT(rig.log.lines, testing::ElementsAre("TAG (1800000000): 2 apples", "P    [a] => 1",
                                                    "P    [b] => {", "P        [c] => 2", "P    }"));
}

}  // namespace
}  // namespace shell
