#pragma once

#include <array>
#include <cstddef>

#include "engine/core/geometry.hpp"
#include "scenes/game/hair/hair_type.hpp"

namespace scenes {

/// How the locks of one type look. `natural_colour` is a number of `hair_colors`.
struct StrandLook {
    HairType type;
    const char* picture;
    float width;
    int natural_colour;
};

/// A girl's hair as she is picked.
struct Hairstyle {
    HairType type;
    engine::Point parting;  ///< From the centre of the screen. The locks nearest to it lie on top.
    engine::Rect face;      ///< From the head's point.
};

/// Single roots, each `dx` right of the head's middle and `up` above the base line.
template <std::size_t count>
struct Places {
    std::array<float, count> dx;
    std::array<float, count> up;
};

/// Evenly spaced columns, each a pair of roots. Those from the second to `last_raised` have another pair
/// above.
struct Row {
    int columns;
    int last_raised;
    float left;  ///< One step left of the first column.
    float step;
    float up;
    float raised_up;
    float pair_gap;
};

/// Where the locks of one type of hair grow, block by block in the order they are made.
struct Scalp {
    float base_line;  ///< Above the head's bottom edge.
    Row upper_row;
    Row lower_row;
    Places<15> hairline;
    Places<12> crown;
    Places<4> crown_sides;
    Places<16> outer_sides;
    Places<10> inner_sides;
    Places<4> temples;
};

/// A row at the back of the head.
struct NapeRow {
    int columns;
    float left;
    float up;
};

}  // namespace scenes
