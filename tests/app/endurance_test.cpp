/*
 * Looks for faults that only show after long use. One test taps about at random for each target
 * and gate setting and must find its way back to the menu after every burst; the other plays the
 * game 32 times and compares what is left alive in the engine. Both rest on play, which has to
 * start from a clear menu, and on find_the_menu, which brings that state back or throws.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <ranges>

#include "support/app/app_rig.hpp"
#include "support/server/maker_server.hpp"

namespace {

using namespace support;
using shell::Target;
using testing::IsEmpty;

constexpr engine::Point forward{285, 525};
constexpr engine::Point second_choice{75, 9};

bool leads_out(const engine::Sighting& seen) {
    constexpr std::array exits{"parental_gate/cancel_big.png",
                               "ad_close.png",
                               "xp_cancel.png",
                               "close_button.png",
                               "button_ok_21.png",
                               "button_home_11.png",
                               "button_home_21.png"};
    // Comparing only the ends lets one entry serve several folders: close_button.png also matches
    // cross_v3/close_button.png.
    return std::ranges::any_of(exits, [&](const char* exit) { return seen.name.ends_with(exit); });
}

/// Closes whatever is on top until the menu is clear. It needs no back key, since iOS has none.
void find_the_menu(AppRig& game) {
    constexpr int patience = 20;
    // Each round waits two seconds and then does at most one thing, so the search gives up after
    // 20 rounds, or at least 40 seconds of waiting.
    for (int tries = 0; tries < patience; ++tries) {
        game.wait(2s);
        const std::vector<engine::Sighting> seen = game.survey();
        // Searched from the end, so that the uppermost exit is tapped before one that lies beneath
        // it.
        const auto from_the_top = seen | std::views::reverse;
        const auto exit = std::ranges::find_if(from_the_top, leads_out);

        // An alert is answered before any picture is tapped.
        if (const int buttons = game.host.overlay().button_count(); buttons > 0) {
            game.alert(buttons);
        } else if (exit != from_the_top.end()) {
            // The middle of the uncovered part is tapped, since the middle of the whole picture
            // may lie under something else.
            game.tap(exit->uncovered.centre());
        } else if (game.engine.scenes.current_name() == "menu" && !game.host.overlay().is_open()) {
            // Reached only with no alert, no exit in sight and no overlay. An overlay without
            // buttons just costs another round.
            return;
        }
    }
    game.screenshot("no_way_out");
    throw std::runtime_error("there is no way out to the menu: see no_way_out.png");
}

/// What is picked at each stage between the choice of a girl and the finale.
constexpr std::array picks{"navigator_object_1.png", "navigator_eyeshadow.png", "navigator_dress.png",
                           "background/icon_2.png"};

/// From the menu through so many stages, with something used or put on at each.
void play(AppRig& game, int girl, std::size_t stages = picks.size()) {
    game.tap("button_start.png");
    game.wait_for_scene("game");
    game.wait(1s);
    game.tap(fmt::format("background/girl_{}.png", girl));
    // With 0 stages the loop is skipped and only the girl is chosen.
    for (const char* icon : picks | std::views::take(stages)) {
        game.wait(2s);
        game.tap(icon);
        game.wait(1s);
        game.tap(second_choice);
        game.drag({110, 260}, {230, 260}, 300ms);
        game.tap(forward);
    }
    // All four stages lead to the finale, which has a home button of its own. A shorter play is
    // still in the game, and waiting for the wrong button would fail.
    game.wait_for(stages == picks.size() ? "button_home_11.png" : "button_home_21.png");
}

class ChildsHands : public testing::TestWithParam<std::tuple<Target, bool>> {};

TEST_P(ChildsHands, BreakNothingAndLeaveAWayOut) {
    const auto [target, gate] = GetParam();
    const MakerServer server;
    Launch launch = Launch::on_device(target).against(server).set("parental_gate", gate ? "true" : "false");
    // Gives each of the ten runs its own seed, the same every time, so a failure can be repeated.
    // A target numbered 3 gets 7 with the gate and 6 without.
    launch.device.options.seed = 2 * static_cast<unsigned>(target) + (gate ? 1 : 0);
    AppRig game(launch);

    game.monkey(300);
    find_the_menu(game);

    // Left to itself the monkey lingers on the menu, and never keeps still until an ad is due.
    for (std::size_t stages = 0; stages <= picks.size(); ++stages) {
        SCOPED_TRACE(fmt::format("after {} stages", stages));
        play(game, static_cast<int>(stages % 3) + 1, stages);
        game.wait(20s);
        if (stages == picks.size()) game.tap("button_home_11.png");
        game.monkey(150);
        find_the_menu(game);
    }
    // After all that, one orderly play must still get through to the finale.
    play(game, 1);
    EXPECT_THAT(game.names(Kind::missing), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Endurance, ChildsHands,
                         testing::Combine(testing::Values(Target::play, Target::itunes, Target::amazon,
                                                          Target::windows, Target::marvesta),
                                          testing::Bool()),
                         [](const auto& tested) {
                             return fmt::format("{}_gate_{}", to_text(std::get<Target>(tested.param)),
                                                std::get<bool>(tested.param) ? "on" : "off");
                         });

std::map<std::string, std::size_t> census(engine::Engine& engine) {
    // A snapshot of what is alive at one moment. Two equal snapshots mean that nothing has piled
    // up between them, and the keys name the culprit when they differ.
    return {{"nodes", count_nodes(engine.stage())},
            {"timers", engine.timers.count()},
            {"tweens", engine.tweens.count()},
            {"listeners", engine.events.listener_count()}};
}

TEST(Endurance, ManyPlaysLeaveNoMoreBehindThanTwo) {
    const MakerServer server;
    AppRig game(Launch::on_device(Target::play).against(server));
    const auto census_after = [&](int plays) {
        for (int done = 0; done < plays; ++done) {
            play(game, done % 3 + 1);
            find_the_menu(game);
            // Lets short-lived timers and tweens run out, or the count would depend on the moment
            // it was taken.
            game.wait(10s);
        }
        return census(game.engine);
    };

    find_the_menu(game);
    // The baseline comes after two plays, so that things set up once on first use are already in
    // it. A single node left behind by each play would then show as 30 too many.
    const auto after_two = census_after(2);
    EXPECT_EQ(census_after(30), after_two);
    // An equal census says nothing about ads that never appeared, so both kinds must have been
    // shown.
    EXPECT_GE(game.names(Kind::plugin, "show_interstitial").size(), 5) << "the networks' ads took part";
    EXPECT_GE(server.requests(endpoints::view_pixel).size(), 5) << "and so did the house ads";
}

}  // namespace
