#pragma once

#include <cmath>
#include <numbers>

namespace engine {

/// Maps the share of a tween's time that has passed to the share of its way.
using Easing = float (*)(float);

namespace easing {

inline float linear(float t) { return t; }
inline float in_sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
inline float out_sine(float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }
inline float in_out_sine(float t) { return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2; }
inline float out_quad(float t) { return t * (2 - t); }

}  // namespace easing
}  // namespace engine
