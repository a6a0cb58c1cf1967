/*
 * Tests a toggle made from two pictures and one made from two texts: when a touch flips it,
 * whether an object beneath still gets the touch, and when the callback runs. Both start switched
 * on.
 */
#include "shell/ui/toggle.hpp"

#include <gmock/gmock.h>

#include "engine/display/rectangle.hpp"
#include "support/engine/engine_rig.hpp"

namespace {

using shell::Toggle;
using shell::ToggleOptions;

TEST(Toggle, FlipsOnceWhenATouchBeginsAndLetsItPass) {
    support::EngineRig rig;
    int beneath = 0;
    rig.engine.stage().add<engine::Rectangle>(engine::Size{99, 99}).on_touch([&](const auto& touch) {
        beneath += touch.began();
        return true;
    });
    std::vector<bool> states;
    auto& toggle = rig.engine.stage().add<Toggle>(
        ToggleOptions{.on = "images/parental_gate/1.png",
                      .off = "images/parental_gate/0.png",
                      .onSize = engine::Size{20, 20},
                      .callback = [&](Toggle& flipped) { states.push_back(flipped.state()); }});
    EXPECT_EQ(rig.find("1.png").bounds.size(), (engine::Size{20, 20}));

    rig.drag({0, 0}, {5, 5}, 50ms);
    EXPECT_EQ(beneath, 1);
    EXPECT_FALSE(rig.shows("1.png"));
    EXPECT_EQ(rig.find("0.png").bounds.size(), (engine::Size{58, 30}));

    toggle.setState(true);
    // The call above changes the state silently; this one asks for the callback, which runs though
    // the state is already true.
    toggle.setState(true, true);
    EXPECT_THAT(states, testing::ElementsAre(false, true));
}

TEST(Toggle, WithTextsItListensInAWiderAndLowerArea) {
    support::EngineRig rig;
    auto& toggle =
        rig.engine.stage().add<Toggle>(ToggleOptions{.onText = "yeah", .offText = "no", .textSize = 40});
    ASSERT_EQ(rig.find("yeah").bounds, (engine::Rect{-40, -25, 40, 25}));

    // Within the text's bounds but above the listening area, so the toggle stays on. The next tap,
    // at 49, lies beyond the text's edge at 40 and still flips it.
    rig.tap({1, -10});
    EXPECT_TRUE(toggle.state());
    rig.tap({49, 20});
    EXPECT_FALSE(toggle.state());
}

}  // namespace
