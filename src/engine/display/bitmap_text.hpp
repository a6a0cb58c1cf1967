#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/picture.hpp"
#include "engine/display/shape.hpp"

namespace engine {

/// One line of UTF-8 text in a bitmap font: "fonts/NAME.png", and its glyph table "fonts/NAME.json".
class BitmapText final : public Shape {
public:
    BitmapText(Group& parent, std::string text, std::string_view font, float font_size);

    const std::string& text() const { return text_; }

private:
    struct Glyph {
        Rect area;  ///< From the top left of the line.
        Rect uv;
    };

    void paint(Painter& painter, const Transform& transform, float opacity) const override;

    std::string text_;
    Picture picture_;
    std::vector<Glyph> glyphs_;
};

}  // namespace engine
