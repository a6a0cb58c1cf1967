#pragma once

#include <algorithm>
#include <iterator>

#include "engine/core/random.hpp"

namespace shell {

constexpr int get_direction(double number) { return number < 0 ? -1 : 1; }

inline int random_sign(engine::Random& random) { return random.between(1, 100) <= 50 ? 1 : -1; }

/// Any number of the range but the excluded one, unless the range holds no other.
inline int different_random(engine::Random& random, int low, int high, int excluded) {
    int drawn = random.between(low, high);
    while (drawn == excluded && low < high) drawn = random.between(low, high);
    return drawn;
}

/// The same for a range that starts at 1.
inline int different_random(engine::Random& random, int high, int excluded = 0) {
    return different_random(random, 1, high, excluded);
}

/// Unlike `std::shuffle`, it gives the same order for a seed with every standard library.
template <class List>
List& shuffle_array(engine::Random& random, List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        std::iter_swap(std::begin(list) + last, std::begin(list) + random.between(0, last));
    }
    return list;
}

}  // namespace shell
