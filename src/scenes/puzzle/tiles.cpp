/*
 * Runs one round, with Slots as the truth about positions and tweens that only bring the screen
 * into line. Building it cuts and lays out the tiles in solved order; shuffle() then chains random
 * slides, each started by the end of the one before, and opens the board to moves. A player's
 * slide closes it until the tile arrives and the order is checked. A solved board stays closed
 * while the missing piece fades in and the borders melt.
 */
#include "scenes/puzzle/tiles.hpp"

#include <algorithm>

#include "engine/display/rectangle.hpp"
#include "scenes/puzzle/border.hpp"

namespace scenes {
namespace {

using engine::Point;
using engine::Rect;

constexpr BorderPieces tile_border{"tile_corner_1.png", "tile_edge_1.png", 20};
// A grid of 2 by 3 gets 6 * 2.5 = 15 slides, about 1.1 seconds at 75 ms each.
constexpr double shuffle_factor = 2.5;  // Slides for each tile.
constexpr auto shuffle_step_time = 75ms;
constexpr auto move_time = 200ms;
constexpr auto fade_time = 500ms;
constexpr auto border_delay = 1000ms;

Point top_left(const Rect& rect) { return {rect.left, rect.top}; }

}  // namespace

Tiles::Tiles(engine::Engine& engine, PuzzleSounds& sounds, engine::Group& parent, const Rect& area,
             const engine::Picture& picture, Grid grid)
    : engine_(engine),
      sounds_(sounds),
      group_(parent.add<engine::Group>()),
      area_(area),
      grid_(grid),
      slots_(grid) {
    prepareTiles(picture);
    displayTiles();
}

void Tiles::prepareTiles(const engine::Picture& picture) {
    const int count = grid_.tile_count();
    const engine::Size size = cell(0, area_).size();
    engine::Sheet sheet{picture};

    for (int tile_index = 0; tile_index < count; ++tile_index) {
        // The sheet grows with the loop, so its newest frame is the one this tile shows. Frames
        // are measured on the picture, tile sizes on the board area.
        sheet.frames.push_back(cell(tile_index, Rect::at({}, picture.size)));
        auto& node = group_->add<engine::Group>();
        auto& piece = node.add<engine::Image>(sheet, sheet.frames.size() - 1, size);
        piece.anchor = engine::anchors::top_left;
        tiles_.push_back({node, piece, add_border(node, Rect::at({}, size), tile_border)});

        if (const bool empty_tile = tile_index == count - 1; empty_tile) {
            node.alpha = 0;
        } else {
            node.on_touch(
                [this, tile_index](const engine::Touch& touch) { return moveTile(tile_index, touch); });
        }
    }
}

void Tiles::displayTiles() {
    for (int slot = 0; slot < grid_.tile_count(); ++slot) {
        tile(slots_.tile_in(slot)).node.set_position(top_left(cell(slot, area_)));
    }
}

Rect Tiles::cell(int slot, const Rect& whole) const {
    // On a board of 900 by 300 around the origin, 2 columns and 3 rows give cells of 450 by 100;
    // slot 3 is column 1, row 1, so its corner lies at (0, -50).
    const float width = whole.width() / static_cast<float>(grid_.columns);
    const float height = whole.height() / static_cast<float>(grid_.rows);
    const Point offset{width * static_cast<float>(grid_.col(slot)),
                       height * static_cast<float>(grid_.row(slot))};
    return Rect::at(top_left(whole) + offset, {width, height});
}

// The empty tile never moves on screen: it waits, unseen, in its home slot.
void Tiles::slide(int slot, engine::Milliseconds time, std::function<void()> then) {
    // The gap and the tile must be looked up before slots_.slide(): after the swap this slot would
    // hold the empty tile, and the gap would have moved.
    const Point gap = top_left(cell(slots_.empty_slot(), area_));
    transition_ = engine_.tweens.to(tile(slots_.tile_in(slot)).node,
                                    {.time = time, .x = gap.x, .y = gap.y, .on_complete = std::move(then)});
    slots_.slide(slot);
}

void Tiles::shuffle() {
    sounds_.loop_slide_sound();
    shuffle_step(static_cast<int>(std::ceil(grid_.tile_count() * shuffle_factor)), std::nullopt);
}

void Tiles::shuffle_step(int slides_left, std::optional<int> previous_slot) {
    std::vector<int> choice = slots_.movable();
    std::erase(choice, previous_slot);  // Sliding that tile would undo the last step.
    // A grid one tile wide or high can run out of choices at its ends, and the shuffle then stops
    // early.
    if (slides_left == 0 || choice.empty()) {
        onShuffleComplete();
        return;
    }

    // The empty slot is read before the slide, so it names the place this tile goes to, which the
    // next step leaves alone.
    slide(engine_.random.pick(choice), shuffle_step_time,
          [this, slides_left, filled = slots_.empty_slot()] { shuffle_step(slides_left - 1, filled); });
}

void Tiles::onShuffleComplete() {
    sounds_.stop();
    moves_enabled_ = true;
}

bool Tiles::moveTile(int tile_index, const engine::Touch& touch) {
    if (touch.began()) touch.target->take_focus();
    if (!touch.is_over()) return true;
    touch.target->release_focus();

    const int slot = slots_.slot_of(tile_index);
    if (!moves_enabled_ || std::ranges::count(slots_.movable(), slot) == 0) return true;

    moves_enabled_ = false;
    sounds_.playSlideSound();
    slide(slot, move_time, [this] {
        moves_enabled_ = true;
        checkOrder();
    });
    return true;
}

void Tiles::checkOrder() {
    if (slots_.is_solved()) onPuzzleSolved();
}

void Tiles::onPuzzleSolved() {
    moves_enabled_ = false;

    const Tile& missing = tiles_.back();
    // The node shows its border at once while the picture on it starts clear, so the piece can
    // fade into place.
    missing.node.alpha = 1;
    missing.tile.alpha = 0;
    const auto celebrate = [this] {
        flashEffect();
        sounds_.playWinSound();
        border_timer_ = engine_.timers.after(border_delay, [this] { melt_borders(); });
    };
    transition_ = engine_.tweens.to(missing.tile, {.time = fade_time, .alpha = 1, .on_complete = celebrate});
}

void Tiles::flashEffect() {
    auto& flash = group_->add_at<engine::Rectangle>(area_.centre(), area_.size());
    engine_.tweens.to(flash, {.time = fade_time, .alpha = 0, .then_remove = true}).detach();
}

void Tiles::melt_borders() {
    for (const Tile& each : tiles_)
        engine_.tweens.to(each.borderGroup, {.time = fade_time, .alpha = 0}).detach();
}

}  // namespace scenes
