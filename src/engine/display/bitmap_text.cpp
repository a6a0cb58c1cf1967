/*
 * Lays out a line of text once, in the constructor, and draws the stored glyphs on each paint. The
 * constructor loads the font's picture and table, walks the code points with a pen, and keeps for
 * each an area on the line and a part of the texture. Colour, opacity and blending are read when
 * painting, so they can change without a new layout.
 */
#include "engine/display/bitmap_text.hpp"

#include "engine/data/json.hpp"
#include "engine/data/text.hpp"
#include "engine/display/display.hpp"
#include "engine/display/painter.hpp"

namespace engine {
namespace {

// An absent or unreadable measure counts as 0, so a character the table lacks takes no room.
float measure(const Json& record, std::string_view key) {
    return static_cast<float>(json::number(json::field(record, key)).value_or(0));
}

}  // namespace

BitmapText::BitmapText(Group& parent, std::string text, std::string_view font, float font_size)
    : Shape(parent, {}), text_(std::move(text)) {
    const std::string stem = "fonts/" + std::string(font);
    picture_ = display().load_picture(stem + ".png");
    const Json table = json::decode(display().files().read(stem + ".json").value_or("")).value_or(Json{});
    // Without a picture or a positive font size the text stays empty; this also keeps the division
    // below from a zero.
    if (!picture_.texture || measure(table, "size") <= 0) return;

    const float scale = font_size / measure(table, "size");
    const Transform to_uv = Transform::placing({}, 0, 1 / picture_.size.width, 1 / picture_.size.height);
    // Advances in the table's units; `scale` is applied on storing. With a table size of 32 and a
    // font size of 16, an advance of 20 moves the next glyph by 10.
    float pen = 0;
    for (const char32_t point : code_points(text_)) {
        const Json& glyph = json::field(json::field(table, "glyphs"), std::to_string(point));
        const Size cell{measure(glyph, "width"), measure(glyph, "height")};
        const Point corner{pen + measure(glyph, "x_offset"), measure(glyph, "y_offset")};
        const Rect uv = to_uv.bounds(Rect::at({measure(glyph, "x"), measure(glyph, "y")}, cell));
        glyphs_.push_back({Rect::at(corner * scale, cell * scale), uv.intersected(whole_texture)});
        pen += measure(glyph, "advance");
    }
    size = Size{pen, measure(table, "line_height")} * scale;
}

void BitmapText::paint(Painter& painter, const Transform& transform, float opacity) const {
    const Rect line = local_bounds();
    // Glyph areas count from the line's top left, so the origin is moved there from the node's
    // own.
    const Transform from_line = transform * Transform{.origin = {line.left, line.top}};
    for (const Glyph& glyph : glyphs_) {
        painter.quad(from_line, glyph.area, glyph.uv, {picture_.texture.get(), fill.faded(opacity), blend});
    }
}

}  // namespace engine
