/*
 * Turns quads and convex polygons into a list of triangles, cut to the clips in force and grouped
 * into commands. A shape passes through each clip edge in turn, and what is left is fanned into
 * vertices with premultiplied colours. Between begin calls, the clip edges and the current command
 * kind are state that later shapes depend on, so pushes and pops must pair up.
 */
#include "engine/display/painter.hpp"

namespace engine {
namespace {

constexpr std::size_t edges_per_clip = 4;

// Written so that a value that is no number becomes 0.
float unit(float value) { return value > 0 ? std::min(value, 1.0F) : 0; }

// Half-transparent red, {1, 0, 0, 0.5}, becomes {128, 0, 0, 128}: 127.5 rounds up in both places.
std::array<std::uint8_t, 4> premultiplied(const Colour& colour) {
    const float alpha = unit(colour.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(value + 0.5F); };
    return {byte(unit(colour.r) * alpha), byte(unit(colour.g) * alpha), byte(unit(colour.b) * alpha),
            byte(alpha)};
}

// The texture coordinates are held within 0 to 1, so a cut corner cannot sample beyond the
// texture.
Painter::Corner between(const Painter::Corner& a, const Painter::Corner& b, float share) {
    const Point uv = a.uv + (b.uv - a.uv) * share;
    return {a.position + (b.position - a.position) * share,
            {unit(uv.x), unit(uv.y)},
            a.opacity + (b.opacity - a.opacity) * share};
}

}  // namespace

void Painter::begin(Colour background) {
    list_.background = background;
    list_.vertices.clear();
    list_.commands.clear();
    edges_.clear();
}

void Painter::quad(const Transform& transform, const Rect& area, const Rect& uv, const Paint& paint) {
    const auto [a, b, c, d] = transform.corners(area);
    polygon({{a, {uv.left, uv.top}},
             {b, {uv.right, uv.top}},
             {c, {uv.right, uv.bottom}},
             {d, {uv.left, uv.bottom}}},
            paint);
}

void Painter::polygon(std::initializer_list<Corner> corners, const Paint& paint) {
    if (paint.colour.a <= 0) return;
    outline_.assign(corners);
    for (const Edge& edge : edges_) clip(edge);
    if (outline_.size() < 3) return;

    auto& commands = list_.commands;
    // A shape that agrees with the last command in kind, texture and blend extends it instead of
    // starting another. Drawing order is kept, since no earlier command is looked at.
    if (commands.empty() || commands.back().kind != kind_ || commands.back().texture != paint.texture ||
        commands.back().blend != paint.blend) {
        commands.push_back({kind_, paint.texture, paint.blend, list_.vertices.size()});
    }

    const auto solid = premultiplied(paint.colour);
    const auto emit = [&](const Corner& corner) {
        const auto colour = corner.opacity == 1 ? solid : premultiplied(paint.colour.faded(corner.opacity));
        list_.vertices.push_back({corner.position, corner.uv, colour});
    };
    // A fan around the first corner, which works because clipping a convex outline leaves it
    // convex. Four corners give 6 vertices, five give 9.
    for (std::size_t i = 2; i < outline_.size(); ++i) {
        emit(outline_[0]);
        emit(outline_[i - 1]);
        emit(outline_[i]);
    }
    commands.back().count = list_.vertices.size() - commands.back().first;
}

void Painter::push_clip(const Transform& transform, const Rect& area) {
    const auto corners = transform.corners(area);
    // A mirroring transform reverses the way round the corners run, which would turn the normals
    // outward; the sign turns them back. Unmirrored, the top edge runs along (10, 0) and its
    // normal is (0, 10), down into the area.
    const float handedness = transform.determinant() < 0 ? -1 : 1;
    for (std::size_t i = 0; i < edges_per_clip; ++i) {
        const Point along = corners[(i + 1) % edges_per_clip] - corners[i];
        edges_.push_back({corners[i], Point{-along.y, along.x} * handedness});
    }
}

// Needs a matching push_clip: with no edges left the subtraction would wrap.
void Painter::pop_clip() { edges_.resize(edges_.size() - edges_per_clip); }

void Painter::begin_mask() { list_.commands.push_back({.kind = DrawCommand::Kind::begin_mask}); }

void Painter::end_mask(const Transform& transform, const Rect& area, const Texture* texture) {
    kind_ = DrawCommand::Kind::end_mask;
    // Pushed before the quad, so the mask is closed even when the clips leave nothing of the quad.
    list_.commands.push_back({.kind = kind_, .texture = texture, .first = list_.vertices.size()});
    quad(transform, area, whole_texture, {texture});
    kind_ = DrawCommand::Kind::triangles;
}

// One step of Sutherland and Hodgman's algorithm.
void Painter::clip(const Edge& edge) {
    // Positive inside the edge. It grows with the edge's length, which cancels out in the share
    // below.
    const auto depth = [&edge](const Corner& corner) {
        const Point offset = corner.position - edge.from;
        return offset.x * edge.inward.x + offset.y * edge.inward.y;
    };
    clipped_.clear();
    for (std::size_t i = 0; i < outline_.size(); ++i) {
        const Corner& corner = outline_[i];
        const Corner& next = outline_[(i + 1) % outline_.size()];
        const float here = depth(corner);
        const float there = depth(next);
        if (here >= 0) clipped_.push_back(corner);
        // Depths of 3 and -1 cut at 3/4 of the way. A corner right on the edge makes the product
        // 0, so it is kept once and not added again as a cut.
        if (here * there < 0) clipped_.push_back(between(corner, next, here / (here - there)));
    }
    outline_.swap(clipped_);
}

}  // namespace engine
