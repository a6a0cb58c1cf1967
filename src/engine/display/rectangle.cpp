/*
 * Draws the fill and the outline of a rectangle as rings between two contours, each a copy of the
 * edge moved in or out. Opacity runs from one contour to the other, which gives the soft edges. A
 * fill with sharp corners goes through paint_quad instead and has no such fade.
 */
#include "engine/display/rectangle.hpp"

#include "engine/display/painter.hpp"

namespace engine {

void Rectangle::paint(Painter& painter, const Transform& transform, float opacity) const {
    // The mean scale: stretching by 2 and 8 counts as 4. At 0 there is nothing to see, and the
    // division below would fail.
    const float scale = std::sqrt(std::abs(transform.determinant()));
    if (scale == 0) return;
    // A curved edge fades over one pixel, which is all the anti-aliasing there is.
    const float feather = painter.pixel() / scale / 2;

    if (corner_radius > 0) {
        const Paint inside{nullptr, fill.faded(opacity), blend};
        // Half the shorter side inward, the ring's inner contour shrinks to a line or a point, so
        // the band fills the whole middle.
        const float middle = -std::min(size.width, size.height) / 2;
        paint_band(painter, transform, inside, {middle, 1}, {-feather, 1});
        paint_band(painter, transform, inside, {-feather, 1}, {feather, 0});
    } else {
        paint_quad(painter, transform, opacity, nullptr, {});
    }

    if (stroke_width > 0) {
        const Paint outline{nullptr, stroke.faded(opacity), blend};
        // With a width of 4 and a feather of 0.5 the stroke is solid to 1.5 and gone at 2.5, so it
        // is half faded at its true edge, 2.
        const float solid = std::max(stroke_width / 2 - feather, 0.0F);
        paint_band(painter, transform, outline, {-solid - 2 * feather, 0}, {-solid, 1});
        paint_band(painter, transform, outline, {-solid, 1}, {solid, 1});
        paint_band(painter, transform, outline, {solid, 1}, {solid + 2 * feather, 0});
    }
}

void Rectangle::paint_band(Painter& painter, const Transform& transform, const Paint& paint, Contour inner,
                           Contour outer) const {
    const Point centre = local_bounds().centre();
    const float shortest = std::min(size.width, size.height) / 2;
    const float radius = std::min(corner_radius, shortest);

    // Enough steps a quarter turn that no chord strays a third of a pixel from its arc.
    const float radius_in_pixels = radius * std::sqrt(std::abs(transform.determinant())) / painter.pixel();
    // An arc of 100 pixels gets 11 steps, so 48 points in all. The clamp keeps the steps between 2
    // and 32.
    const int steps = 1 + static_cast<int>(std::sqrt(std::clamp(radius_in_pixels, 1.0F, 1000.0F)));
    const int points = 4 * (steps + 1);

    // The points run clockwise from the right side, one corner's arc after the other.
    const auto corner = [&](int index, const Contour& contour) {
        // Each quarter has both ends of its arc, so the straight sides lie between one quarter's
        // last point and the next one's first. The index wraps, and the last piece closes the
        // ring.
        const int quarter = index % points / (steps + 1);
        const float turned = static_cast<float>(index % (steps + 1)) / static_cast<float>(steps);
        const float offset = std::max(contour.offset, -shortest);
        const float arc = std::max(radius + offset, 0.0F);
        // Once the offset has used up the radius, the arc is 0 and the hub itself moves inward.
        // For 100 by 40 with radius 10, an offset of -20 puts the hubs at 30 either side of the
        // centre, on one line.
        const Point hub{(size.width / 2 + offset - arc) * (quarter == 0 || quarter == 3 ? 1.0F : -1.0F),
                        (size.height / 2 + offset - arc) * (quarter < 2 ? 1.0F : -1.0F)};
        const Point local = centre + hub + direction(90 * (static_cast<float>(quarter) + turned)) * arc;
        return Painter::Corner{transform(local), {}, contour.opacity};
    };
    for (int i = 0; i < points; ++i) {
        painter.polygon({corner(i, inner), corner(i, outer), corner(i + 1, outer), corner(i + 1, inner)},
                        paint);
    }
}

}  // namespace engine
