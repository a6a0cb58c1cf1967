#pragma once

#include <optional>

#include "engine/engine.hpp"

namespace shell::touch_module {

struct Ripple {
    std::optional<engine::Point> at;  ///< By default the centre of the content area.
    float size = 30;
    engine::Colour colour = engine::rgb(255, 130, 255);
};

/// A dot that grows and fades and two rings that spread, above everything. They remove themselves.
void start(engine::Engine& engine, const Ripple& ripple = {});

}  // namespace shell::touch_module
