#include "engine/core/random.hpp"

#include <random>

namespace engine {

// The standard fixes the generator's output but not that of its distributions, so those are not used.
struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int Random::between(int low, int high) {
    if (high <= low) return low;
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>((*generator_)() % choices));
}

float Random::real(float low, float high) {
    constexpr int steps = 1 << 24;  // As many as a float tells apart.
    return low + (high - low) * static_cast<float>(between(0, steps - 1)) / steps;
}

}  // namespace engine
