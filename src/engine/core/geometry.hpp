/*
 * Small value types for points, sizes and rectangles, with the angle arithmetic that goes with
 * them. Rectangles are stored as edges, so width, height and centre are worked out on demand, and
 * no function puts crossed edges back in order.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// The plane as the screen has it: y grows downward, and angles are degrees, clockwise.
namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }
};

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect at(Point top_left, Size size) {
        return {top_left.x, top_left.y, top_left.x + size.width, top_left.y + size.height};
    }
    // Around (10, 10), a size of 4 by 6 gives the edges 8, 7, 12 and 13.
    static constexpr Rect around(Point centre, Size size) {
        return at({centre.x - size.width / 2, centre.y - size.height / 2}, size);
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Crossed edges count as empty, as does a width or height of zero.
    constexpr bool empty() const { return right <= left || bottom <= top; }

    /// Edges included.
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    // Empty rectangles are not skipped: uniting with a default one stretches the result to take in
    // (0, 0).
    constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    // Rectangles that do not meet give crossed edges, so test the result with `empty`. Spans of 0
    // to 10 and 20 to 30 give a left of 20 and a right of 10, a width of -10.
    constexpr Rect intersected(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

constexpr float to_radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

inline float distance(Point a, Point b) {
    const Point d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

/// The direction from one point to another, from 0 up to 360: 0 points right and 90 down.
inline float angle(Point from, Point to) {
    // `atan2` answers from -180 to 180. A point straight above gives -90, which the next step
    // turns into 270.
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
    const float turned = degrees < 0 ? degrees + 360 : degrees;
    // A tiny negative angle can round to exactly 360 when 360 is added, and that must come out as
    // 0.
    return turned < 360 ? turned : 0;
}

/// The unit vector that points along an angle.
inline Point direction(float degrees) {
    return {std::cos(to_radians(degrees)), std::sin(to_radians(degrees))};
}

// Turns the arm from the centre to the point. An arm of (1, 0) turned by 90 becomes (0, 1), up to
// rounding, which points down the screen and so is clockwise.
inline Point rotated(Point point, Point centre, float degrees) {
    const Point turn = direction(degrees);
    const Point arm = point - centre;
    return centre + Point{arm.x * turn.x - arm.y * turn.y, arm.x * turn.y + arm.y * turn.x};
}

}  // namespace engine
