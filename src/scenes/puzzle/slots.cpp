/*
 * Holds the board as a permutation, solved at first and changed only by swapping a tile with the
 * empty one. Nothing checks a slide, so callers pick its slot from movable().
 */
#include "scenes/puzzle/slots.hpp"

#include <algorithm>
#include <numeric>

namespace scenes {

Slots::Slots(Grid grid) : grid_(grid), tiles_(static_cast<std::size_t>(grid.tile_count())) {
    std::iota(tiles_.begin(), tiles_.end(), 0);
}

int Slots::slot_of(int tile) const {
    return static_cast<int>(std::ranges::find(tiles_, tile) - tiles_.begin());
}

std::vector<int> Slots::movable() const {
    const int empty = empty_slot();
    std::vector<int> slots;
    // With 2 columns, 3 rows and the empty tile in slot 5, these tests give 3 (above) and 4
    // (left).
    if (grid_.row(empty) > 0) slots.push_back(empty - grid_.columns);
    if (grid_.row(empty) < grid_.rows - 1) slots.push_back(empty + grid_.columns);
    if (grid_.col(empty) > 0) slots.push_back(empty - 1);
    if (grid_.col(empty) < grid_.columns - 1) slots.push_back(empty + 1);
    return slots;
}

void Slots::slide(int slot) { std::iter_swap(tiles_.begin() + slot, tiles_.begin() + empty_slot()); }

bool Slots::is_solved() const { return std::ranges::is_sorted(tiles_); }

}  // namespace scenes
