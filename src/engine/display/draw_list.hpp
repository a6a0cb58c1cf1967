#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/colour.hpp"
#include "engine/core/geometry.hpp"

namespace engine {

class Texture;

struct Vertex {
    Point position;                      ///< In content coordinates, already clipped.
    Point uv;                            ///< Within 0 to 1.
    std::array<std::uint8_t, 4> colour;  ///< Red, green, blue and alpha, premultiplied.
};

struct DrawCommand {
    enum class Kind {
        triangles,
        begin_mask,  ///< What follows is drawn aside, up to the matching `end_mask`...
        end_mask,    ///< ...and shows only where these triangles of the texture are white. Masks may nest.
    };

    Kind kind = Kind::triangles;
    const Texture* texture = nullptr;  ///< Null for plain colour.
    BlendMode blend = BlendMode::normal;
    std::size_t first = 0;  ///< Three vertices make a triangle.
    std::size_t count = 0;
};

/// One frame as the host gets it. Its textures are valid until the engine runs again.
struct DrawList {
    Colour background = black;
    std::vector<Vertex> vertices;
    std::vector<DrawCommand> commands;
};

}  // namespace engine
