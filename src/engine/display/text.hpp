#pragma once

#include <memory>
#include <string>

#include "engine/display/shape.hpp"
#include "engine/ports/graphics.hpp"

namespace engine {

/// Text in an outline font, white unless it is given a `fill`.
class Text final : public Shape {
public:
    Text(Group& parent, std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void set_text(std::string text);

private:
    void paint(Painter& painter, const Transform& transform, float opacity) const override;

    std::string text_;
    TextStyle style_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
