/*
 * Holds the triangles of a draw command as SDL vertices in viewport pixels and hands them to SDL.
 * `assign` has to come first; `density` then measures the scale a texture is drawn at, and
 * `snap_to_pixels` may move the vertices before `draw`. Both rest on `mapping`, which recovers
 * from a triangle's corners how texture coordinates lie on the pixels.
 */
#include "host/graphics/mesh.hpp"

namespace host {
namespace {

using engine::Point;
using engine::Transform;

Point point(SDL_FPoint p) { return {p.x, p.y}; }

}  // namespace

void Mesh::assign(std::span<const engine::Vertex> vertices, const Viewport& viewport) {
    const Point corner{viewport.area.left, viewport.area.top};
    vertices_.clear();
    for (const auto& [position, uv, colour] : vertices) {
        const Point pixel = (position - corner) * viewport.scale;
        vertices_.push_back({{pixel.x, pixel.y}, {colour[0], colour[1], colour[2], colour[3]}, {uv.x, uv.y}});
    }
}

float Mesh::density(engine::Size texture) const {
    float most = 0;
    for (std::size_t first = 0; first < vertices_.size(); first += 3) {
        if (const auto map = mapping(first)) {
            // An axis is the way across the pixels as one texture coordinate goes from 0 to 1: 200
            // pixels for a texture 100 wide makes 2.
            most = std::max({most, distance({}, map->x_axis) / texture.width,
                             distance({}, map->y_axis) / texture.height});
        }
    }
    return most;
}

void Mesh::snap_to_pixels(SDL_Point texture) {
    const auto map = mapping(0);
    if (!map) return;
    const Transform exact{{static_cast<float>(texture.x), 0},
                          {0, static_cast<float>(texture.y)},
                          {std::round(map->origin.x), std::round(map->origin.y)}};
    // More than a pixel off on either axis means the texture is scaled or turned, so the mesh
    // stays as it is: 100.6 across for a texture 100 wide is snapped, 102 is not.
    if (distance(map->x_axis, exact.x_axis) > 1 || distance(map->y_axis, exact.y_axis) > 1) return;

    for (SDL_Vertex& vertex : vertices_) {
        const Point pixel = exact(point(vertex.tex_coord));
        vertex.position = {pixel.x, pixel.y};
    }
}

void Mesh::draw(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend) const {
    if (vertices_.empty()) return;
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, blend);
    }
    SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

std::optional<Transform> Mesh::mapping(std::size_t first) const {
    if (first + 3 > vertices_.size()) return std::nullopt;
    const auto from_triangle = [&](SDL_FPoint SDL_Vertex::* place) {
        const Point a = point(vertices_[first].*place);
        return Transform{point(vertices_[first + 1].*place) - a, point(vertices_[first + 2].*place) - a, a};
    };
    const Transform to_uv = from_triangle(&SDL_Vertex::tex_coord);
    const Transform to_pixels = from_triangle(&SDL_Vertex::position);

    constexpr float sliver = 1e-6F;
    // Without area in texture space there is no inverse; the negated test also turns NaN away.
    if (!(std::abs(to_uv.determinant()) > sliver)) return std::nullopt;
    const auto pixel_at = [&](Point uv) { return to_pixels(*to_uv.source_of(uv)); };
    const Point origin = pixel_at({0, 0});
    return Transform{pixel_at({1, 0}) - origin, pixel_at({0, 1}) - origin, origin};
}

}  // namespace host
