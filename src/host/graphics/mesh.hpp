#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/display/draw_list.hpp"
#include "host/graphics/viewport.hpp"

namespace host {

/// The triangles of one draw command, in the pixels of a viewport.
class Mesh {
public:
    void assign(std::span<const engine::Vertex> vertices, const Viewport& viewport);

    /// The most pixels that one unit of a texture of this size covers anywhere in the mesh.
    float density(engine::Size texture) const;

    /// Lays a texture that is drawn upright and at its own size exactly on the pixels, where filtering
    /// cannot soften it.
    void snap_to_pixels(SDL_Point texture);

    void draw(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend) const;

private:
    /// From texture coordinates to pixels, for the triangle that starts at a vertex. None for a sliver.
    std::optional<engine::Transform> mapping(std::size_t first) const;

    std::vector<SDL_Vertex> vertices_;
};

}  // namespace host
