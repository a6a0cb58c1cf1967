#pragma once

#include <array>
#include <optional>

#include "engine/core/geometry.hpp"

namespace engine {

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Point x_axis{1, 0};
    Point y_axis{0, 1};
    Point origin;

    /// Scales, then turns, then moves.
    static Transform placing(Point position, float rotation, float x_scale, float y_scale) {
        const Point turn = rotation == 0 ? Point{1, 0} : direction(rotation);
        return {turn * x_scale, Point{-turn.y, turn.x} * y_scale, position};
    }

    constexpr Point operator()(Point p) const { return origin + x_axis * p.x + y_axis * p.y; }

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y,
                x_axis * inner.y_axis.x + y_axis * inner.y_axis.y, (*this)(inner.origin)};
    }

    /// Negative when the map mirrors.
    constexpr float determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }

    /// The point that maps to `p`; none when the map flattens the plane.
    constexpr std::optional<Point> source_of(Point p) const {
        const float scale = determinant();
        if (scale == 0) return std::nullopt;
        const Point d = p - origin;
        return Point{(d.x * y_axis.y - d.y * y_axis.x) / scale, (d.y * x_axis.x - d.x * x_axis.y) / scale};
    }

    /// Clockwise from the top left.
    constexpr std::array<Point, 4> corners(const Rect& r) const {
        const Transform& map = *this;
        return {map({r.left, r.top}), map({r.right, r.top}), map({r.right, r.bottom}),
                map({r.left, r.bottom})};
    }

    constexpr Rect bounds(const Rect& r) const {
        const auto [a, b, c, d] = corners(r);
        return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
                std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
    }
};

}  // namespace engine
