/*
 * Works out where a slot's piece lies and how much it is scaled. Slots on the body use one offset
 * for every girl, while those on the head look theirs up by girl. Only glasses and headwear have
 * scales that differ by piece.
 */
#include "scenes/game/clothing/slots.hpp"

#include "scenes/game/clothing/slot_tables.hpp"
#include "scenes/game/colours.hpp"

namespace scenes {

engine::Point base_position(Slot slot, Girl girl) {
    switch (slot) {
        case Slot::dress: return body_point + dress_from_body;
        case Slot::necklace: return body_point + necklace_from_body;
        case Slot::wings_left: return body_point + left_wing_from_body;
        case Slot::wings_right: return body_point + right_wing_from_body;
        case Slot::headwear: return head_point + headwear_from_head[girl];
        case Slot::glasses: return head_point + glasses_from_head[girl];
        case Slot::earring_left: return head_point + left_earring_from_head[girl];
        case Slot::earring_right: return head_point + right_earring_from_head[girl];
    }
    // Reached only by a value that is none of the listed slots.
    return {};
}

float fitting_scale(Slot slot, int piece_index, Girl girl) {
    // Piece indexes start at 1, so piece 1 reads row 0. An index of 0 wraps to a huge row number,
    // which the table's checked access has to reject.
    if (slot == Slot::glasses) return numbered(glasses_scales, piece_index)[girl];
    if (slot == Slot::headwear) return numbered(headwear_scales, piece_index)[girl];
    return 1;
}

}  // namespace scenes
