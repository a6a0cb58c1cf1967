#pragma once

#include <vector>

namespace scenes {

struct Grid {
    int columns = 2;
    int rows = 3;

    int tile_count() const { return columns * rows; }
    int col(int slot) const { return slot % columns; }
    int row(int slot) const { return slot / columns; }
};

/// Which tile of a sliding puzzle stands where. Slots and tiles are counted row by row from 0, a tile
/// by its home slot. The last tile is the empty one.
class Slots {
public:
    explicit Slots(Grid grid);

    int empty_slot() const { return slot_of(grid_.tile_count() - 1); }
    int slot_of(int tile) const;
    int tile_in(int slot) const { return tiles_.at(static_cast<std::size_t>(slot)); }

    /// The slots whose tiles can slide: above, below, left and right of the empty one.
    std::vector<int> movable() const;

    /// The tile in the slot trades places with the empty one.
    void slide(int slot);
    bool is_solved() const;

private:
    Grid grid_;
    std::vector<int> tiles_;
};

}  // namespace scenes
