#pragma once

#include <array>

#include "engine/core/geometry.hpp"
#include "scenes/game/figure_tables.hpp"

namespace scenes {

enum class Girl { lumetta1 = 1, lumetta2, lumetta3 };

inline constexpr std::array girls{Girl::lumetta1, Girl::lumetta2, Girl::lumetta3};

/// From 1, as in the names of her files.
constexpr int girl_number(Girl girl) { return static_cast<int>(girl); }

/// A table with a row for each girl.
template <class Row>
struct PerGirl {
    Row lumetta1;
    Row lumetta2;
    Row lumetta3;

    constexpr const Row& operator[](Girl girl) const {
        if (girl == Girl::lumetta1) return lumetta1;
        return girl == Girl::lumetta2 ? lumetta2 : lumetta3;
    }
};

// In girl coordinates, and the same for all three: `body_point` is the top centre of the body.
inline constexpr engine::Point head_point = body_point + head_from_body;  ///< The head's bottom centre.

}  // namespace scenes
