/*
 * Tests the bounces of scale, position and opacity: when their callbacks run, what happens when
 * one replaces another on the same node, and what a stopped one leaves behind. `note` makes
 * callbacks that append a letter to `called`, which thereby records who called and in what order.
 */
#include "shell/ui/ui_effects.hpp"

#include <gmock/gmock.h>

#include "support/shell/shell_rig.hpp"

namespace shell {
namespace {

struct Bounces : testing::Test, support::ShellRig {
    engine::Group& node = engine.stage().add<engine::Group>();
    engine::Tween field;
    std::string called;

    ui_effects::Callback note(char name) {
        return [this, name] { called += name; };
    }
};

TEST_F(Bounces, ThePressBounceShowsItsControlAndActsAFrameAfterItsLastStep) {
    node.visible = false;
    field = ui_effects::press_bounce(context, node, [&] {
        called = "acted";
        node.remove();
    });
    wait(100ms);
    EXPECT_TRUE(node.visible);
    EXPECT_FLOAT_EQ(node.xScale, 1.2F);

    // The steps are over at 300 ms, but the action waits for the next frame; here it removes the
    // very node that was bouncing.
    wait(200ms);
    EXPECT_EQ(called, "");
    frame();
    EXPECT_EQ(called, "acted");
}

TEST_F(Bounces, OneThatIsReplacedLoopsOrIsStoppedNeverCallsBack) {
    field = ui_effects::press_bounce(context, node, note('p'));
    wait(100ms);
    field = ui_effects::bounce(context, node,
                               {.times = {50ms, 50ms},
                                .scales = {2, 3},
                                .flipped = -1,
                                .step_callbacks = {note('1'), note('2')},
                                .loop = true,
                                .callback = note('l')});
    // Two loops of 100 ms and one more first step: the scale is 2, mirrored across by `flipped`.
    // Three first steps leave three 1s in `called`; neither the second step's note nor the loop's
    // own callback is heard.
    wait(250ms);
    EXPECT_EQ(node.xScale, -2);
    EXPECT_EQ(node.yScale, 2);

    field = ui_effects::stop_bounce(context, node, {.callback = note('s')});
    wait(1s);
    EXPECT_EQ(node.xScale, 1);
    EXPECT_EQ(called, "111s");
}

TEST_F(Bounces, MovePositionsAndOpacitiesToo) {
    // Offsets add up: 5 + 5 across and 1 + 2 down, ending at (10, 3).
    const auto move = ui_effects::bouncexy(context, node,
                                           {.times = {50ms, 50ms}, .offsets_x = {5, 5}, .offsets_y = {1, 2}});
    const auto fade = ui_effects::bounce_alpha(context, node, {.times = {50ms}, .values = {0.5F}});
    wait(100ms);
    EXPECT_EQ(node.position(), (engine::Point{10, 3}));
    EXPECT_EQ(node.alpha, 0.5F);
}

TEST_F(Bounces, ListsThatDoNotMatchAreRefused) {
    settings.debug = true;
    EXPECT_FALSE(ui_effects::bounce(context, node, {.times = {1ms, 1ms, 1ms}, .scales = {2, 3}}));
    EXPECT_THAT(log.lines,
                testing::ElementsAre("UI EFFECTS: Lenghts of times and scales tables must match!"));
}

}  // namespace
}  // namespace shell
