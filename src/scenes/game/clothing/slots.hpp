#pragma once

#include "scenes/game/girl.hpp"

namespace scenes {

/// A place on the girl that holds one piece of clothing.
enum class Slot { dress, necklace, headwear, glasses, wings_left, wings_right, earring_left, earring_right };

/// Where a piece without an offset lies, in the coordinates of whichever group it is drawn in.
engine::Point base_position(Slot slot, Girl girl);

/// Glasses and headwear are drawn for the widest head, and shrunk piece by piece for the others.
float fitting_scale(Slot slot, int piece_index, Girl girl);

}  // namespace scenes
