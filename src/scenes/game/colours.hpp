#pragma once

#include <array>
#include <cstddef>

#include "engine/core/colour.hpp"

namespace scenes {

/// Multiplied into the locks and the eyebrows. The first leaves a picture its own colours.
inline constexpr std::array hair_colors{
    engine::rgb(255, 255, 255), engine::rgb(255, 230, 160), engine::rgb(205, 150, 0),
    engine::rgb(110, 60, 20),   engine::rgb(80, 30, 0),     engine::rgb(100, 15, 15),
    engine::rgb(36, 20, 1),     engine::rgb(5, 5, 5),       engine::rgb(255, 230, 60),
    engine::rgb(255, 50, 0),    engine::rgb(223, 40, 155),  engine::rgb(135, 40, 170),
    engine::rgb(0, 170, 255),   engine::rgb(20, 245, 205),  engine::rgb(115, 220, 0),
};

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
