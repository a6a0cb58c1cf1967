#pragma once

#include "scenes/game/clothing/outfit.hpp"
#include "scenes/game/makeup/face.hpp"

namespace scenes {

/// The chosen girl for the length of one play, all but her hair.
struct Doll {
    Doll(engine::Engine& engine, const Groups& groups, Effects& effects, const Zoom& zoom, Girl girl);

    engine::Owned<engine::Image> body;
    Outfit outfit;
    Face face;
};

}  // namespace scenes
