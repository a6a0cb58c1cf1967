#pragma once

#include "engine/display/group.hpp"

namespace scenes {

/// Two square pictures: the top left corner, and a piece of the top edge.
struct BorderPieces {
    const char* corner;
    const char* edge;
    float side;
};

/// Lines the inside of a rectangle with four turned corners and four stretched edges.
engine::Group& add_border(engine::Group& parent, const engine::Rect& outline, const BorderPieces& pieces);

}  // namespace scenes
