#pragma once

#include <optional>
#include <vector>

#include "engine/display/image.hpp"
#include "engine/engine.hpp"
#include "scenes/puzzle/puzzle_sounds.hpp"
#include "scenes/puzzle/slots.hpp"

namespace scenes {

/// One round of the puzzle: the picture cut into tiles, shuffled, slid back and made whole.
/// Dropping it takes the tiles away and ends whatever runs on them.
class Tiles {
public:
    /// The tiles fill `area` in order, and take no moves until they have been shuffled.
    Tiles(engine::Engine& engine, PuzzleSounds& sounds, engine::Group& parent, const engine::Rect& area,
          const engine::Picture& picture, Grid grid);
    Tiles(const Tiles&) = delete;
    Tiles& operator=(const Tiles&) = delete;

    void shuffle();

private:
    struct Tile {
        engine::Group& node;
        engine::Image& tile;
        engine::Group& borderGroup;
    };

    void prepareTiles(const engine::Picture& picture);
    void displayTiles();
    engine::Rect cell(int slot, const engine::Rect& whole) const;
    Tile& tile(int tile_index) { return tiles_.at(static_cast<std::size_t>(tile_index)); }

    void slide(int slot, engine::Milliseconds time, std::function<void()> then);
    void shuffle_step(int slides_left, std::optional<int> previous_slot);
    void onShuffleComplete();

    bool moveTile(int tile_index, const engine::Touch& touch);
    void checkOrder();
    void onPuzzleSolved();
    void flashEffect();
    void melt_borders();

    engine::Engine& engine_;
    PuzzleSounds& sounds_;
    engine::Owned<engine::Group> group_;
    engine::Rect area_;
    Grid grid_;
    Slots slots_;
    std::vector<Tile> tiles_;
    bool moves_enabled_ = false;
    engine::Tween transition_;
    engine::Timer border_timer_;
};

}  // namespace scenes
