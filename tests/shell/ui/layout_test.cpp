/*
 * Tests where the visible edges fall on screens of several shapes, how positions and safe insets
 * follow from them, and how an object is shrunk to a width limit.
 */
#include "shell/ui/layout.hpp"

#include <gtest/gtest.h>

#include "engine/display/rectangle.hpp"
#include "support/shell/shell_rig.hpp"

namespace shell {
namespace {

using engine::Rect;

TEST(ScreenEdges, NeverLieOutsideTheDesignArea) {
    for (const auto& [width, height, visible] :
         {std::tuple{400, 480, Rect{-20, 0, 340, 480}}, std::tuple{320, 800, Rect{0, -112, 320, 592}},
          std::tuple{320, 560, Rect{0, -40, 320, 520}}}) {
        const support::ShellRig rig({.device = {.pixel_width = width, .pixel_height = height}});
        EXPECT_EQ(Layout(rig.context).visible(), visible);
    }
}

TEST(ScreenEdges, PlaceThingsAndRespectTheInsets) {
    const support::ShellRig rig(
        {.device = {.pixel_width = 320, .pixel_height = 560, .safe_insets = {44, -3, 34, 0}}});
    const Layout layout(rig.context);
    // The screen is 80 units taller than the 480 of the design, 40 at either end, so 78 moves up
    // to 38 and 415 down to 455.
    EXPECT_EQ(layout.calcY(78), 38);
    EXPECT_EQ(layout.calcYBottom(415), 455);
    EXPECT_EQ(layout.get_safe_offset(Orientation::portrait), 44);
    EXPECT_EQ(layout.get_safe_offset(), 0);
}

TEST(MaxWidth, ShrinksOnlyWhatIsTooWideAndKeepsItsProportions) {
    support::ShellRig rig;
    auto& wide = rig.engine.stage().add<engine::Rectangle>(engine::Size{200, 40});
    auto& narrow = rig.engine.stage().add<engine::Rectangle>(engine::Size{80, 40});
    set_max_width(wide, 100);
    set_max_width(narrow, 100);
    // 100 / 200 gives 0.5 for both axes; the 80-wide one keeps 1 and is not enlarged to 1.25.
    EXPECT_EQ(wide.xScale, 0.5F);
    EXPECT_EQ(wide.yScale, 0.5F);
    EXPECT_EQ(narrow.xScale, 1);
    EXPECT_EQ(narrow.yScale, 1);
}

}  // namespace
}  // namespace shell
