/*
 * Turns a category pick into a side bar of thumbnails, and a thumbnail pick into clothes on the
 * outfit. Opening a category also announces its pieces to the outfit ahead of any pick. The table
 * of places links a category to its slots, so one pick can fill two of them.
 */
#include "scenes/game/clothing/clothing_stage.hpp"

#include "shell/sound/sound_registry.hpp"

namespace scenes {
namespace {

struct Place {
    std::string_view category;
    Slot slot;
    Shine shine = Shine::first;
};

// Wings and earrings have two rows each, left before right. Outfit's undo relies on that order:
// when the newest slot is a right one, it takes off the slot before it as well.
constexpr auto places = std::to_array<Place>({
    {"dress", Slot::dress},
    {"necklace", Slot::necklace},
    {"glasses", Slot::glasses},
    {"headwear", Slot::headwear},
    {"wings", Slot::wings_left},
    {"wings", Slot::wings_right, Shine::second},
    {"earring", Slot::earring_left},
    {"earring", Slot::earring_right, Shine::second},
});

}  // namespace

void ClothingStage::on_clothing_category_pick(const NavigatorEntry& entry, Outfit& outfit) {
    sounds_.playSound(shell::Sound::button);
    // A refused selection leaves the open side bar and the remembered category as they are.
    if (!bars_.select(entry, last_clothing_category_)) return;

    bars_.build_side_menu(
        thumbnails("images/dress/menu-" + entry.name + "_", items_.count_pieces(entry.name)),
        [this, &entry, &outfit](int number) { on_clothing_piece_pick(entry.name, number, outfit); });
    last_clothing_category_ = entry.name;
    for (int number = 1; number <= items_.count_pieces(entry.name); ++number)
        outfit.expect(items_.piece(entry.name, number));
}

void ClothingStage::on_clothing_piece_pick(std::string_view category, int number, Outfit& outfit) {
    effects_.play_success_sound();
    bars_.highlight_side_item(number);

    const Piece& piece = items_.piece(category, number);
    for (const Place& place : places) {
        if (place.category == category) outfit.put_on_item(place.slot, piece, place.shine);
    }
}

}  // namespace scenes
