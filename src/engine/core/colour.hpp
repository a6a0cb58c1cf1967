/*
 * A colour value with its common constants, and the names of the blend modes. Nothing here clamps
 * a component to its range.
 */
#pragma once

namespace engine {

/// Components from 0 to 1.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Colour with_alpha(float alpha) const { return {r, g, b, alpha}; }
    // Scales the alpha where `with_alpha` replaces it: 0.5 faded by 0.5 becomes 0.25.
    constexpr Colour faded(float opacity) const { return {r, g, b, a * opacity}; }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

/// From components of 0 to 255.
constexpr Colour rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255}; }

inline constexpr Colour white{1, 1, 1};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour transparent{0, 0, 0, 0};

enum class BlendMode { normal, add, multiply, screen };

}  // namespace engine
