/*
 * Checks that a run of the app can be repeated from its seed, and that no texture memory is in use
 * while no screenshot is taken. A run is flattened into strings, so two runs compare with plain
 * equality.
 */
#include <gmock/gmock.h>

#include "support/app/app_rig.hpp"

namespace {

using support::AppRig;
using support::Kind;
using support::Launch;
using testing::IsEmpty;

/// All that can be seen of a run from outside.
std::vector<std::string> trace_of_a_wild_run(std::uint64_t seed) {
    Launch launch = Launch::on_device(shell::Target::play);
    launch.device.options.seed = seed;
    AppRig game(launch);
    game.wait_for_scene("menu");
    game.monkey(400);
    EXPECT_THAT(game.names(Kind::missing), IsEmpty());

    std::vector<std::string> trace;
    std::ranges::transform(game.journal, std::back_inserter(trace), host::to_line);
    // The dump goes into the documents folder before the documents are gathered, so the final
    // screen can become part of the trace.
    game.dump(game.device.options.documents / "screen.json");
    for (const auto& [name, content] : game.device.documents()) trace.insert(trace.end(), {name, content});
    return trace;
}

TEST(Launch, TheSameSeedAndStepsGiveTheSameRun) {
    const auto first = trace_of_a_wild_run(7);
    EXPECT_EQ(trace_of_a_wild_run(7), first);
    EXPECT_NE(trace_of_a_wild_run(8), first);
}

TEST(Launch, ARunThatTakesNoShotDrawsNothing) {
    AppRig game;
    game.wait_for_scene("menu");
    EXPECT_EQ(game.engine.display.graphics().texture_bytes(), 0U);
}

}  // namespace
