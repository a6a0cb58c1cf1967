#pragma once

#include <vector>

#include "engine/core/geometry.hpp"
#include "scenes/game/hair/hair_type.hpp"

namespace scenes {

/// Where a lock grows.
struct Root {
    engine::Point position;
    bool back = false;    ///< On the crown or high on a side: combed upward, it falls behind the others.
    bool behind = false;  ///< Hangs behind the head.
};

/// The roots of a whole head of hair, in the order of the preset files.
std::vector<Root> lay_out_hair(HairType type);

}  // namespace scenes
