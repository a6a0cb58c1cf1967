#pragma once

#include "scenes/game/clothing/outfit.hpp"
#include "scenes/game/makeup/face.hpp"

namespace scenes {

/// The chosen girl for the length of one play, all but her hair.
struct Doll {
    /// Lets the host decode her largest pictures, the body, the head and the base clothes, before the frame
    /// that builds her has to wait for them.
    static void expect(engine::Display& display, Girl girl);

    Doll(engine::Engine& engine, const Groups& groups, Effects& effects, const Zoom& zoom, Girl girl);

    engine::Owned<engine::Image> body;
    Outfit outfit;
    Face face;
};

}  // namespace scenes
