/*
 * Frames a rectangle by walking round its corners, placing at each a turned corner picture and the
 * edge that leads to the next.
 */
#include "scenes/puzzle/border.hpp"

#include <array>

#include "engine/display/image.hpp"

namespace scenes {

engine::Group& add_border(engine::Group& parent, const engine::Rect& outline, const BorderPieces& pieces) {
    const float side = pieces.side;
    // Pictures are placed by their centres, so the walk runs half a side inside the outline.
    const auto inset =
        engine::Rect::around(outline.centre(), {outline.width() - side, outline.height() - side});
    const std::array<engine::Point, 4> corners = engine::Transform{}.corners(inset);

    auto& border = parent.add<engine::Group>();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Point from = corners[i];
        // The remainder leads the last corner back to the first.
        const engine::Point to = corners[(i + 1) % corners.size()];
        const float rotation = 90 * static_cast<float>(i);

        border.add_at<engine::Image>(from, pieces.corner, engine::Size{side, side}).rotation = rotation;
        auto& edge = border.add_at<engine::Image>((from + to) * 0.5F, pieces.edge, engine::Size{side, side});
        edge.rotation = rotation;
        // For an outline 100 wide and a side of 10, the corner centres are 90 apart, so the edge
        // covers 80 and is stretched 8 times.
        edge.xScale = (distance(from, to) - side) / side;
    }
    return border;
}

}  // namespace scenes
