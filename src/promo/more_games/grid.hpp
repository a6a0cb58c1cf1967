#pragma once

#include <cstddef>

#include "shell/context.hpp"

namespace promo {

/// Where the cells of the more-games list lie, measured from the top left of its scroll view.
struct Grid {
    static constexpr engine::Size icon_size{96, 130};

    explicit Grid(shell::Context context);

    std::size_t columns;
    float scale;  ///< Of a cell. An icon is never shown larger than it is drawn.
    engine::Size step;
    engine::Point first;

    engine::Point cell(std::size_t index) const;
    float left() const { return first.x - step.width / 2; }
    engine::Point middle_of_first_row() const { return (first + cell(columns - 1)) * 0.5F; }
};

}  // namespace promo
