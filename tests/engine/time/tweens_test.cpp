/*
 * Moves a node that starts at (10, 20) by single tweens and by chains, and checks where it ends
 * and how often completion is told. The handles are held while the frames run, and turn false once
 * their tween or chain has ended.
 */
#include <gtest/gtest.h>

#include "support/engine/engine_rig.hpp"

namespace engine {
namespace {

struct TweensTest : testing::Test, support::EngineRig {
    Tweens& tweens = engine.tweens;
    Group& parent = engine.stage().add<Group>();
    Group& node = parent.add_at<Group>({10, 20});
    int completions = 0;
};

TEST_F(TweensTest, MoveOnlyWhatTheyNameAlongTheirEasing) {
    const Tween tween =
        tweens.to(node, {.time = 200ms, .x = 110, .scale = 3, .easing = easing::out_quad, .on_complete = [&] {
                             ++completions;
                         }});
    wait(100ms);
    // Halfway in time, easing out has covered 1 - 0.5 * 0.5 = 0.75 of the way: 10 + 0.75 * 100 =
    // 85.
    EXPECT_NEAR(node.x, 85, 1e-3);
    EXPECT_EQ(completions, 0);

    wait(300ms);
    EXPECT_EQ(node.position(), (Point{110, 20}));
    EXPECT_EQ(node.yScale, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, EndSilentlyWhenTheirNodeIsGone) {
    const Tween tween = tweens.to(node, {.time = 50ms, .x = 0, .on_complete = [&] { ++completions; }});
    frame();
    parent.remove();
    wait(100ms);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween);
}

TEST_F(TweensTest, AChainTakesTheSumOfItsStepsNotOfWholeFrames) {
    const Tween chain = tweens.chain(node, [&]() -> std::optional<TweenOptions> {
        if (completions == 10) return std::nullopt;
        return TweenOptions{.time = 20ms, .x = node.x + 1, .on_complete = [&] { ++completions; }};
    });
    // Ten steps of 20 ms fill this exactly; were each rounded up to whole frames, fewer would
    // complete. Each step starts from the x that the last one reached, so 10 + 10 * 1 = 20.
    wait(200ms);
    EXPECT_EQ(completions, 10);
    EXPECT_EQ(node.x, 20);
    EXPECT_FALSE(chain);
}

TEST_F(TweensTest, AStepMayCancelItsOwnChain) {
    Tween chain;
    // This never answers nullopt, so without the cancel the chain would go on for ten steps.
    chain = tweens.chain(node, [&] {
        return TweenOptions{.time = 20ms, .on_complete = [&] {
                                ++completions;
                                chain.cancel();
                            }};
    });
    wait(200ms);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
