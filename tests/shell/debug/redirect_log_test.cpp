/*
 * Checks that a RedirectLog, once built on a context, reports the redirects of requests made
 * through that engine's network without being called itself. Fake answers are keyed by path, one
 * with two followed hops and one with a followed hop and a refusal.
 */
#include "shell/debug/redirect_log.hpp"

#include <gmock/gmock.h>

#include "support/shell/shell_rig.hpp"

namespace shell {
namespace {

TEST(RedirectLines, TellEachHopOfARequestAndWhyOneWasRefusedInADebugBuild) {
    support::ShellRig rig;
    const RedirectLog log(rig.context);
    rig.http.respond("/a", {.status = 200, .redirects = {"https://two/b", "https://three/c"}});
    rig.http.respond("/x",
                     {.network_error = "The redirect to http://two/y was refused: plain HTTP after HTTPS",
                      .redirects = {"https://one/y"},
                      .refused_redirect = engine::RefusedRedirect{"http://two/y", "plain HTTP after HTTPS"}});
    // The same requests run with debug off and on; the four lines expected all come from the
    // second pass.
    for (const bool on : {false, true}) {
        rig.settings.debug = on;
        const auto followed = rig.engine.network.get("https://one/a", {});
        const auto refused = rig.engine.network.get("https://one/x", {});
        rig.frame();
    }
    // A refused hop is told from the last address reached, /y, not from the one requested, /x.
    EXPECT_THAT(
        rig.log.lines,
        testing::ElementsAre(
            "HTTP (1800000000): redirected: https://one/a -> https://two/b",
            "HTTP (1800000000): redirected: https://two/b -> https://three/c",
            "HTTP (1800000000): redirected: https://one/x -> https://one/y",
            "HTTP (1800000000): redirect refused: https://one/y -> http://two/y: plain HTTP after HTTPS"));
}

}  // namespace
}  // namespace shell
