/*
 * Tests touches against a shape's plain rectangle and paints that rectangle, bent if its corners
 * were moved. Moved corners do not enter the hit test.
 */
#include "engine/display/shape.hpp"

#include "engine/display/painter.hpp"

namespace engine {

void Shape::hit(Point local, std::vector<Node*>& hits) {
    const Rect area = local_bounds();
    if (!area.empty() && area.contains(local)) hits.push_back(this);
}

void Shape::paint_quad(Painter& painter, const Transform& transform, float opacity, const Texture* texture,
                       const Rect& uv) const {
    const Paint paint{texture, fill.faded(opacity), blend};
    // With no corner moved, one quad is enough.
    if (corner_offsets == std::array<Point, 4>{}) {
        painter.quad(transform, local_bounds(), uv, paint);
        return;
    }

    // Two triangles would fold a distorted picture along their diagonal; a grid bends it evenly.
    constexpr int cells = 8;
    auto corners = Transform{}.corners(local_bounds());
    // The offsets are added before the transform, so they scale and turn with the shape.
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = transform(corners[i] + corner_offsets[i]);
    // Blends along the top and bottom edges, then between them. Column 4, row 4 is the mean of the
    // four corners and the middle of the uv area. Neighbouring cells get their shared corners from
    // the same sums, so no gaps open.
    const auto grid = [&](int column, int row) {
        const float across = static_cast<float>(column) / cells;
        const float down = static_cast<float>(row) / cells;
        const Point upper = corners[0] + (corners[1] - corners[0]) * across;
        const Point lower = corners[3] + (corners[2] - corners[3]) * across;
        return Painter::Corner{upper + (lower - upper) * down,
                               {std::lerp(uv.left, uv.right, across), std::lerp(uv.top, uv.bottom, down)}};
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            painter.polygon(
                {grid(column, row), grid(column + 1, row), grid(column + 1, row + 1), grid(column, row + 1)},
                paint);
        }
    }
}

}  // namespace engine
