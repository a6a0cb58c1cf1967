#pragma once

#include <string>

#include "scenes/game/bars/bars.hpp"
#include "scenes/game/clothing/outfit.hpp"

namespace scenes {

/// Offers the pieces of each clothing category, and puts on the one that is picked.
class ClothingStage {
public:
    ClothingStage(shell::SoundRegistry& sounds, const Catalogue& items, Bars& bars, Effects& effects)
        : sounds_(sounds), items_(items), bars_(bars), effects_(effects) {}

    /// The entry and the outfit must outlive the side bar that this opens.
    void on_clothing_category_pick(const NavigatorEntry& entry, Outfit& outfit);

private:
    void on_clothing_piece_pick(std::string_view category, int number, Outfit& outfit);

    shell::SoundRegistry& sounds_;
    const Catalogue& items_;
    Bars& bars_;
    Effects& effects_;
    std::string last_clothing_category_;
};

}  // namespace scenes
