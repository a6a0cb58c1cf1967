/*
 * Draws labelled vertical and horizontal lines over the visible area, in one new group on the
 * stage. `stops` works out the coordinates and `add_line` draws each line with its label.
 */
#include "shell/debug/grid.hpp"

#include "engine/data/text.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/display/text.hpp"
#include "shell/ui/layout.hpp"

namespace shell {
namespace {

using engine::Point;

constexpr int most_lines = 100;
constexpr engine::Colour red{1, 0, 0};

// Each stop is computed from the first, so rounding errors don't add up. From 0 to 320 in steps of
// 20 gives 17 stops. The cap of 100 also ends the loop when the step is zero or negative.
std::vector<float> stops(float first, float last, float step) {
    std::vector<float> all;
    for (int i = 0; i < most_lines && first + step * static_cast<float>(i) <= last; ++i) {
        all.push_back(first + step * static_cast<float>(i));
    }
    return all;
}

void add_line(engine::Group& group, Point from, Point to, float coordinate, float content_side) {
    // The comparison is exact: with stops 0, 20, 40 and so on and a content width of 320, the
    // lines at 0, 160 and 320 are red.
    const bool is_landmark = coordinate == 0 || coordinate == content_side / 2 || coordinate == content_side;
    group.add<engine::Line>(from, to, 1.0F, is_landmark ? red : engine::white.with_alpha(0.5F));

    auto& label = group.add_at<engine::Text>(from + Point{1, 1}, engine::format_number(coordinate),
                                             engine::TextStyle{.size = 6});
    label.anchor = engine::anchors::top_left;
    label.fill = red;
}

}  // namespace

// The stage holds the group, and every call adds another, so the caller removes it through the
// returned reference.
engine::Group& grid(Context context, float dx, float dy) {
    const auto [left, top, right, bottom] = Layout(context).visible();
    const engine::Size content = context.engine.screen().content;

    auto& group = context.engine.stage().add<engine::Group>();
    for (const float x : stops(left, right, dx)) add_line(group, {x, top}, {x, bottom}, x, content.width);
    for (const float y : stops(top, bottom, dy)) add_line(group, {left, y}, {right, y}, y, content.height);
    return group;
}

}  // namespace shell
