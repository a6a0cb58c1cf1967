/*
 * Checks angles and rotation on a screen whose y axis points down, and that random numbers keep to
 * their range and repeat for a seed.
 */
#include "engine/core/geometry.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.hpp"

namespace engine {
namespace {

TEST(Geometry, AnglesRunClockwiseFromTheRightAndStayBelow360) {
    EXPECT_FLOAT_EQ(angle({1, 1}, {5, 1}), 0);
    EXPECT_FLOAT_EQ(angle({1, 1}, {1, 5}), 90);
    EXPECT_FLOAT_EQ(angle({1, 1}, {1, -5}), 270);
    // Just below zero, adding 360 can round up to 360 itself in a float; the result must still be
    // less.
    EXPECT_LT(angle({0, 0}, {1000, -1e-6F}), 360);
    EXPECT_LT(distance(rotated({12, 10}, {10, 10}, 90), {10, 12}), 1e-5);
}

TEST(Chance, ReachesBothBoundsAndRepeatsForASeed) {
    Random one(7);
    Random same(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const int number = one.between(-2, 2);
        ASSERT_EQ(number, same.between(-2, 2));
        drawn.insert(number);
    }
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1, 2}));
}

}  // namespace
}  // namespace engine
