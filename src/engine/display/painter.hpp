#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/display/draw_list.hpp"

namespace engine {

struct Paint {
    const Texture* texture = nullptr;
    Colour colour = white;
    BlendMode blend = BlendMode::normal;
};

inline constexpr Rect whole_texture{0, 0, 1, 1};

/// Fills a draw list. It clips the geometry itself, so a turned container costs a host nothing extra.
class Painter {
public:
    struct Corner {
        Point position;
        Point uv;
        float opacity = 1;
    };

    explicit Painter(float pixel_scale) : pixel_(1 / pixel_scale) {}

    /// Starts a new list, keeping the memory of the last.
    void begin(Colour background);
    const DrawList& list() const { return list_; }

    /// The size of a screen pixel in content units.
    float pixel() const { return pixel_; }

    void quad(const Transform& transform, const Rect& area, const Rect& uv, const Paint& paint);

    /// Convex, in content coordinates.
    void polygon(std::initializer_list<Corner> corners, const Paint& paint);

    void push_clip(const Transform& transform, const Rect& area);
    void pop_clip();

    void begin_mask();
    void end_mask(const Transform& transform, const Rect& area, const Texture* texture);

private:
    struct Edge {
        Point from;
        Point inward;
    };

    void clip(const Edge& edge);

    float pixel_;
    DrawList list_;
    std::vector<Edge> edges_;
    std::vector<Corner> outline_;
    std::vector<Corner> clipped_;
    DrawCommand::Kind kind_ = DrawCommand::Kind::triangles;
};

}  // namespace engine
