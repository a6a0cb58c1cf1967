#pragma once

#include <array>

#include "engine/core/colour.hpp"
#include "engine/display/node.hpp"

namespace engine {

struct Paint;

/// A node that draws something of its own inside a rectangle. All of that rectangle takes touches,
/// also where the picture or the fill is transparent.
class Shape : public Node {
public:
    Size size;
    Colour fill = white;  ///< Multiplied into a picture or a text.
    BlendMode blend = BlendMode::normal;

    /// Moves the corners of a picture or a rectangle, clockwise from the top left. It changes how the
    /// shape looks, not its bounds.
    std::array<Point, 4> corner_offsets;

    Rect local_bounds() const final {
        return Rect::at({-anchor.x * size.width, -anchor.y * size.height}, size);
    }

protected:
    Shape(Group& parent, Size initial_size) : Node(parent), size(initial_size) {}

    void hit(Point local, std::vector<Node*>& hits) final;

    /// Draws a part of a texture, or plain colour, over the shape's rectangle.
    void paint_quad(Painter& painter, const Transform& transform, float opacity, const Texture* texture,
                    const Rect& uv) const;
};

}  // namespace engine
