#pragma once

#include "engine/display/shape.hpp"

namespace engine {

/// A filled rectangle, with round corners and an outline if wanted.
class Rectangle : public Shape {
public:
    Rectangle(Group& parent, Size drawn_size, Colour colour = white) : Shape(parent, drawn_size) {
        fill = colour;
    }

    float corner_radius = 0;
    float stroke_width = 0;  ///< Centred on the edge.
    Colour stroke = white;

private:
    /// A copy of the edge, this far outside it, and how opaque the paint is there.
    struct Contour {
        float offset;
        float opacity;
    };

    void paint(Painter& painter, const Transform& transform, float opacity) const final;
    void paint_band(Painter& painter, const Transform& transform, const Paint& paint, Contour inner,
                    Contour outer) const;
};

class Circle final : public Rectangle {
public:
    Circle(Group& parent, float radius, Colour colour = white)
        : Rectangle(parent, {2 * radius, 2 * radius}, colour) {
        corner_radius = radius;
    }
};

/// A straight line between two points of the parent.
class Line final : public Rectangle {
public:
    Line(Group& parent, Point from, Point to, float line_width, Colour colour = white)
        : Rectangle(parent, {distance(from, to), line_width}, colour) {
        anchor = anchors::left;
        set_position(from);
        rotation = angle(from, to);
    }

    void set_line_width(float line_width) { size.height = line_width; }
};

}  // namespace engine
