#pragma once

#include <array>
#include <cstddef>

#include "engine/core/colour.hpp"
#include "scenes/game/colour_tables.hpp"  // hair_colors, which the pictures of the girls use as well.

namespace scenes {

/// Of the swatches only: the blush pictures carry their own colour.
inline constexpr std::array blush_colors{
    engine::rgb(255, 151, 0), engine::rgb(242, 103, 34), engine::rgb(255, 0, 0), engine::rgb(201, 0, 64),
    engine::rgb(201, 0, 171), engine::rgb(158, 32, 0),   engine::rgb(128, 0, 0), engine::rgb(94, 22, 0),
};

inline constexpr std::array perfume_colors{
    engine::rgb(255, 201, 223), engine::rgb(153, 240, 217), engine::rgb(144, 224, 247),
    engine::rgb(247, 201, 123), engine::rgb(197, 128, 255), engine::rgb(255, 184, 158),
    engine::rgb(211, 242, 58),
};

/// The row of a table that is numbered from 1, as the items of a bar are.
template <class Table>
constexpr const auto& numbered(const Table& table, int number) {
    return table.at(static_cast<std::size_t>(number - 1));
}

}  // namespace scenes
