#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

namespace engine {

/// The app's one source of chance. A seed gives the same draws on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// Both bounds included.
    int between(int low, int high);
    float real(float low, float high);

    template <class List>
    const auto& pick(const List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    struct Generator;  // <random> is slow to compile, and nearly every file includes this one.
    std::unique_ptr<Generator> generator_;
};

}  // namespace engine
