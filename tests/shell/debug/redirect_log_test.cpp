#include "shell/debug/redirect_log.hpp"

#include <gmock/gmock.h>

#include "support/shell/shell_rig.hpp"

namespace shell {
namespace {

TEST(RedirectLines, TellEachHopOfARequestInADebugBuild) {
    support::ShellRig rig;
    const RedirectLog log(rig.context);
    rig.http.respond("/a", {.status = 200, .redirects = {"https://two/b", "https://three/c"}});
    for (const bool on : {false, true}) {
        rig.settings.debug = on;
        const auto request = rig.engine.network.get("https://one/a", {});
        rig.frame();
    }
    EXPECT_THAT(rig.log.lines,
                testing::ElementsAre("HTTP (1800000000): redirected: https://one/a -> https://two/b",
                                     "HTTP (1800000000): redirected: https://two/b -> https://three/c"));
}

}  // namespace
}  // namespace shell
