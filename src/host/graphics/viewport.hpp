#pragma once

#include "engine/core/geometry.hpp"

namespace host {

/// An area of the content plane, as large as it fits into the middle of a rectangle of pixels.
struct Viewport {
    Viewport(engine::Rect shown, engine::Size room);

    engine::Rect area;
    float scale;          ///< Pixels per content unit.
    engine::Rect pixels;  ///< In whole pixels.

    engine::Point to_content(engine::Point pixel) const {
        return engine::Point{area.left, area.top} +
               (pixel - engine::Point{pixels.left, pixels.top}) * (1 / scale);
    }
};

inline Viewport::Viewport(engine::Rect shown, engine::Size room)
    : area(shown), scale(std::min(room.width / shown.width(), room.height / shown.height())) {
    const engine::Size size{std::max(std::round(shown.width() * scale), 1.0F),
                            std::max(std::round(shown.height() * scale), 1.0F)};
    pixels = engine::Rect::at(
        {std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2)}, size);
}

}  // namespace host
