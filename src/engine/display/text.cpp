/*
 * Renders a string to a texture whenever it changes, takes the shape's size from it, and paints
 * that one texture as a quad.
 */
#include "engine/display/text.hpp"

#include "engine/display/display.hpp"
#include "engine/display/painter.hpp"

namespace engine {

Text::Text(Group& parent, std::string text, TextStyle style) : Shape(parent, {}), style_(std::move(style)) {
    set_text(std::move(text));
}

void Text::set_text(std::string text) {
    // Empty text at construction returns here too, with no texture to paint.
    if (text == text_) return;
    text_ = std::move(text);
    texture_ = text_.empty() ? nullptr : display().graphics().render_text(text_, style_);
    size = texture_ ? texture_->size() : Size{};
}

void Text::paint(Painter& painter, const Transform& transform, float opacity) const {
    if (texture_) paint_quad(painter, transform, opacity, texture_.get(), whole_texture);
}

}  // namespace engine
