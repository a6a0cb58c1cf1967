/*
 * Checks how the bars of the game answer a finger: which entries and items get picked, what a side
 * bar does to the promotion icon, and how far a row slides. The first tests play a whole scene up
 * to a step and act through its bars. The later ones put a bare rectangle on the stage and feed
 * its touches to a `RowDrag`, so that the movement can be read from `x` alone.
 */
#include <gmock/gmock.h>

#include "promo/events.hpp"
#include "scenes/game/bars/row_drag.hpp"
#include "support/scenes/scenes_rig.hpp"

namespace scenes {
namespace {

using engine::Point;
using support::near;
using support::ScenesRig;

TEST(ABarButton, IsPickedUnlessTheFingerGoesMoreThanTwentySideways) {
    // Twenty is still a pick and twenty-one is a drag, so the limit itself belongs to the pick.
    for (const auto& [sideways, picks] : {std::pair{-20.0F, true}, std::pair{-21.0F, false}}) {
        ScenesRig rig;
        rig.play_to(Step::makeup);
        const Point start = rig.find("navigator_eyeshadow.png").bounds.centre();
        rig.drag(start, start + Point{sideways, 0}, 100ms);
        EXPECT_EQ(rig.shows("navigator_vertical_button.png"), picks);
    }
}

TEST(ACategory, OpensItsSideBarOverThePromotionIconAndClosesItOnASecondTap) {
    ScenesRig rig;
    rig.play_to(Step::clothing);
    // Recording starts only once the step is reached, so the first event comes from the first pick
    // below.
    const support::Recorder<promo::show_crosspromo_icon> icon(rig.engine.events);

    rig.pick_entry("navigator_dress.png");
    EXPECT_TRUE(near(rig.find("menu-dress_2.png").bounds.centre(), {85, 9}));
    // Picking another category closes the open side bar first. The old entry returns to its width
    // of 52 and the new one grows to 62.4, with a single marker between them.
    rig.pick_entry("navigator_glasses.png");
    EXPECT_FALSE(rig.shows("menu-dress_2.png"));
    EXPECT_FLOAT_EQ(rig.find("navigator_dress.png").bounds.width(), 52);
    EXPECT_FLOAT_EQ(rig.find("navigator_glasses.png").bounds.width(), 52 * 1.2F);
    EXPECT_EQ(rig.all("navigator_button_12.png").size(), 1);

    rig.pick_item("menu-glasses_1.png");
    rig.pick_item("menu-glasses_3.png");
    EXPECT_FLOAT_EQ(rig.find("menu-glasses_1.png").bounds.width(), 32);
    EXPECT_NEAR(rig.find("menu-glasses_3.png").bounds.width(), 32 * 1.2F, 0.001);

    rig.pick_entry("navigator_glasses.png");
    EXPECT_FALSE(rig.shows("navigator_vertical_button.png") || rig.shows("navigator_button_12.png"));
    rig.pick_entry("navigator_glasses.png");
    rig.next_step();

    std::vector<bool> modes;
    for (const auto& event : icon.events) modes.push_back(event.mode);
    // False on opening "dress", true and false on changing to "glasses", true on closing it, false
    // on opening it again, and true as the next step closes it.
    EXPECT_THAT(modes, testing::ElementsAre(false, true, false, true, false, true));
}

TEST(TheNavigatorBar, CentresAShortRowExceptOnNook) {
    const std::vector<NavigatorEntry> entries{{1, "a", "images/navigator/navigator_eye.png"},
                                              {2, "b", "images/navigator/navigator_lips.png"}};
    // Centred on 160, the first of the two entries lies 24 to the left, at 136. On nook the row
    // starts at 40, however short it is.
    for (const auto& [target, x] :
         {std::pair{shell::Target::play, 136.0F}, std::pair{shell::Target::nook, 40.0F}}) {
        support::ShellRig rig({.build = {.target = target}});
        const Groups groups(rig.engine.stage());
        Bars bars(rig.context, GameLayout(rig.context), groups);
        bars.build_navigator(entries, [](const NavigatorEntry& /*entry*/) {});
        rig.wait(1s);
        EXPECT_TRUE(near(rig.find("navigator_eye.png").bounds.centre(), {x, -46}));
    }
}

TEST(ADraggedRow, SlidesFromTheEdgesAndGoesAsFarAgainWithinItsLimits) {
    support::ShellRig rig;
    auto& row = rig.engine.stage().add<engine::Rectangle>(engine::Size{2000, 50});
    RowDrag drag = RowDrag::on_navigator_drag(rig.context, Step::makeup);
    row.on_touch([&](const engine::Touch& touch) { return drag.touch(touch); });

    struct Stroke {
        float from;
        float to;
        float row_x;
    };
    // The strokes build on each other. A press at the right edge moves the row from 0 to -60.
    // Twenty to the right move it by forty, to -20. A hundred to the left would reach -220 but
    // stops at -130. A press at the left edge adds 60, giving -70, and the last stroke stops at
    // 30.
    for (const Stroke& stroke :
         {Stroke{310, 310, -60}, {160, 180, -20}, {200, 100, -130}, {10, 10, -70}, {50, 250, 30}}) {
        rig.drag({stroke.from, 0}, {stroke.to, 0}, 100ms);
        rig.wait(800ms);
        EXPECT_FLOAT_EQ(row.x, stroke.row_x);
    }

    RowDrag side_drag = RowDrag::on_side_menu_drag(rig.context, 10);
    row.on_touch([&](const engine::Touch& touch) { return side_drag.touch(touch); });
    // From 30, twice the 240 would lead to -450. The side menu's own limit stops it at -230.
    rig.drag({280, 0}, {40, 0}, 100ms);
    rig.wait(400ms);
    EXPECT_FLOAT_EQ(row.x, -230);
}

TEST(ADraggedRow, StopsAtTheLeftLimitOfItsStage) {
    for (const auto& [step, limit] :
         {std::pair{Step::hair, -280.0F}, {Step::makeup, -130}, {Step::clothing, -30}}) {
        support::ShellRig rig;
        auto& row = rig.engine.stage().add<engine::Rectangle>(engine::Size{2000, 50});
        RowDrag drag = RowDrag::on_navigator_drag(rig.context, step);
        row.on_touch([&](const engine::Touch& touch) { return drag.touch(touch); });
        // Doubled, this stroke asks for -480, beyond all three limits, so each row ends exactly at
        // its own.
        rig.drag({280, 0}, {40, 0}, 100ms);
        rig.wait(800ms);
        EXPECT_FLOAT_EQ(row.x, limit) << static_cast<int>(step);
    }
}

TEST(AnArrowOfARow, SwellsShrinksAndSettlesOnceUnlessItsHandleIsDropped) {
    support::ShellRig rig;
    auto& arrow = rig.engine.stage().add<engine::Rectangle>(engine::Size{20, 20});
    // The handle is kept in a variable until the movement is over, as its end would stop the arrow
    // halfway.
    const engine::Tween once = animate_arrow(rig.context, arrow);
    rig.wait(175ms);
    EXPECT_NEAR(arrow.xScale, 1.4F, 0.05F);
    rig.wait(175ms);
    EXPECT_NEAR(arrow.yScale, 0.6F, 0.05F);
    rig.wait(1s);
    EXPECT_FLOAT_EQ(arrow.xScale, 1);
    EXPECT_FLOAT_EQ(arrow.yScale, 1);

    engine::Tween dropped = animate_arrow(rig.context, arrow);
    rig.wait(100ms);
    const float held = arrow.xScale;
    EXPECT_GT(held, 1.1F);
    // Cancelling freezes the arrow at the scale it has reached. It is not set back to 1.
    dropped.cancel();
    rig.wait(500ms);
    EXPECT_FLOAT_EQ(arrow.xScale, held);
}

}  // namespace
}  // namespace scenes
