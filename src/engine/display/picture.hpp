#pragma once

#include <memory>
#include <vector>

#include "engine/ports/graphics.hpp"

namespace engine {

/// A loaded picture file, in the variant that fits the screen.
struct Picture {
    File file;                         ///< As asked for: without the suffix.
    std::shared_ptr<Texture> texture;  ///< Null when the file could not be loaded.
    Size size;                         ///< In pixels of the plain variant.
};

/// A picture cut into frames, which are given in pixels of the plain variant.
struct Sheet {
    Picture picture;
    std::vector<Rect> frames;
};

}  // namespace engine
