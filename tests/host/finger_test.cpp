/*
 * Feeds raw pointer events to a finger and records the touch phases it reports, then maps window
 * positions to content. Presses and releases are reported as they come, while moves wait for the
 * end of the frame or for the release.
 */
#include "host/window/finger.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/graphics/viewport.hpp"

namespace {

using engine::Point;
using testing::ElementsAre;

TEST(Finger, MovesAtMostOnceAFrameAndOnlyWhileDown) {
    std::vector<std::string> steps;
    host::Finger finger([&](engine::Touch::Phase phase, Point at) {
        constexpr std::array names{"began", "moved", "ended", "cancelled"};
        steps.push_back(fmt::format("{} {}", names.at(static_cast<std::size_t>(phase)), at.x));
    });

    // Without a press before them, none of these may be reported.
    finger.move({1, 0});
    finger.release({1, 0});
    finger.end_frame();

    finger.press({2, 0});
    finger.move({3, 0});
    finger.move({4, 0});
    finger.end_frame();
    finger.end_frame();

    finger.move({5, 0});
    finger.release({5, 0});
    // This frame has already reported "moved 5", so the move to 7 is not reported as a second one;
    // the cancellation carries that position instead.
    finger.press({6, 0});
    finger.move({7, 0});
    finger.end_frame();
    finger.cancel();

    EXPECT_THAT(steps, ElementsAre("began 2", "moved 4", "moved 5", "ended 5", "began 6", "cancelled 7"));
}

TEST(Finger, FindsTheContentBetweenTheBarsOfAWindowOfAnyShape) {
    const engine::Rect visible{0, -80, 320, 560};
    // The content is 320 by 640. Here the height limits the scale to 320 / 640 = 0.5, so it is 160
    // wide between bars of 420, and y is 40 / 0.5 - 80 = 0.
    EXPECT_EQ(host::Viewport(visible, {1000, 320}).to_content({420, 40}), (Point{0, 0}));
    // Here the width limits the scale to 2, leaving bars of 360 above and below: (1640 - 360) / 2
    // - 80 = 560.
    EXPECT_EQ(host::Viewport(visible, {640, 2000}).to_content({640, 1640}), (Point{320, 560}));
}

}  // namespace
