/*
 * Tests the shake of a node, run directly or through an installed ShakeEffect. The node starts at
 * rotation 2, so that being set back differs from coming to rest at 0. The expected rotations are
 * stepped through one wait at a time, and the callback must not have run before the last of them.
 */
#include "shell/ui/shake.hpp"

#include <gtest/gtest.h>

#include "engine/display/rectangle.hpp"
#include "support/shell/shell_rig.hpp"

namespace {

namespace ui_effects = shell::ui_effects;

struct ShakeTest : testing::Test, support::ShellRig {
    ShakeTest() { node.rotation = 2; }

    engine::Rectangle& node = engine.stage().add_at<engine::Rectangle>({100, 100}, engine::Size{40, 20});
    int endings = 0;
    ui_effects::Shake wobble{
        .time_min = 400ms, .loops = 2, .xReference_offset = 10, .callback = [this] { ++endings; }};

    void expect_turns(engine::Milliseconds every, std::initializer_list<float> rotations) {
        for (const float rotation : rotations) {
            EXPECT_EQ(endings, 0);
            wait(every);
            EXPECT_NEAR(node.rotation, rotation, 1e-3);
        }
    }
    void expect_set_back() const {
        EXPECT_EQ(node.rotation, 2);
        EXPECT_EQ(node.x, 100);
        EXPECT_EQ(node.anchor, engine::anchors::centre);
    }
};

TEST_F(ShakeTest, DiesDownAboutItsPivotAndSetsTheNodeBack) {
    wobble.angle_decrease_factor = 0.5F;
    const engine::Tween running = ui_effects::shake(context, node, wobble);
    EXPECT_EQ(node.x, 110);
    // The pivot lies 10 units right of the centre of a 40-wide node: 0.5 + 10 / 40 = 0.75, and x
    // moves by the same 10.
    EXPECT_EQ(node.anchor.x, 0.75F);
    // The turning points halve, 10, -5, 2.5, -1.25; the 2.5 and 0.625 read between them are the
    // middle of a swing, and a loop ends at the node's own 2.
    expect_turns(100ms, {10, 2.5F, -5, 2, 2.5F, 0.625F, -1.25F, 2});
    EXPECT_EQ(endings, 1);
    expect_set_back();
}

TEST_F(ShakeTest, AHalfShakeTurnsToOneSideAndNoLoopsEndAtOnce) {
    wobble.half_shake = true;
    engine::Tween running = ui_effects::shake(context, node, wobble);
    expect_turns(200ms, {10, 2, 10, 2});

    wobble.loops = 0;
    running = ui_effects::shake(context, node, wobble);
    EXPECT_EQ(endings, 2);
    expect_set_back();
}

TEST_F(ShakeTest, AnInstalledOneCanBeHeldStoppedAndRunAgain) {
    wobble.loops = 1;
    ui_effects::ShakeEffect effect = ui_effects::add_shake_effect(context, node, wobble);
    effect.start_shake();
    expect_turns(100ms, {10});
    // With true the node is held at its angle and the next start carries on from there; without it
    // the node is set back.
    effect.stop_shake(true);
    expect_turns(1s, {10});
    effect.start_shake();
    expect_turns(200ms, {-10});

    effect.stop_shake();
    effect.stop_shake();
    expect_set_back();

    effect.start_shake();
    expect_turns(100ms, {10, 0, -10, 2});
    EXPECT_EQ(endings, 1);
    expect_set_back();
}

}  // namespace
