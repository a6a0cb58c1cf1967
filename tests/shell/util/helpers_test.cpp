/*
 * Tests the random helpers, with a fixed seed so that a run repeats exactly, and the formatting of
 * durations.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/time/clock.hpp"
#include "shell/util/chance.hpp"
#include "shell/util/time.hpp"

namespace {

TEST(Chance, DifferentRandomAvoidsOneNumberUnlessThereIsNoOther) {
    engine::Random random(1);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(shell::different_random(random, 4, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(1, 3, 4));
    // The range holds nothing but 5, so the number to avoid is returned after all.
    EXPECT_EQ(shell::different_random(random, 5, 5, 5), 5);
}

TEST(Chance, AShuffleReachesEveryOrder) {
    engine::Random random(1);
    std::set<std::string> orders;
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        orders.insert(shell::shuffle_array(random, letters));
    }
    // Three letters have 3! = 6 orders, and a hundred shuffles must show them all.
    EXPECT_EQ(orders.size(), 6);
}

TEST(Time, IsFormattedWithAsManyHoursAsThereAre) {
    EXPECT_EQ(shell::formatTime(59s), "0:00:59");
    EXPECT_EQ(shell::formatTime(3725s), "1:02:05");
    EXPECT_EQ(shell::formatTime(100h), "100:00:00");
}

}  // namespace
