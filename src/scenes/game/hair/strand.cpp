/*
 * Sets up one lock and later changes its look. The look table is indexed by the type's number,
 * which the compile-time check guards. Type and colour are independent after construction: a new
 * type keeps the dyed colour and the length.
 */
#include "scenes/game/hair/strand.hpp"

#include <cstddef>

#include "engine/display/group.hpp"
#include "scenes/game/colours.hpp"

namespace scenes {
namespace {

constexpr bool in_order_of_types() {
    std::size_t position = 0;
    for (const StrandLook& look : strand_looks) {
        if (static_cast<std::size_t>(look.type) != position++) return false;
    }
    // Also catches a missing last entry: `straight` is number 2, so three looks are needed.
    return position == static_cast<std::size_t>(HairType::straight) + 1;
}
static_assert(in_order_of_types(), "every type of hair needs its look, in the order of HairType");

const StrandLook& look_of(HairType type) { return strand_looks.at(static_cast<std::size_t>(type)); }

}  // namespace

Strand::Strand(engine::Group& layer, HairType type, const Root& root, std::size_t creation_index)
    : Image(layer, look_of(type).picture, engine::Size{look_of(type).width, full_length}),
      constIndex(creation_index),
      back(root.back),
      behind(root.behind),
      type_(type) {
    anchor = root_anchor;
    hit_testable = true;
    set_position(root.position);
    dye(look_of(type).natural_colour);
}

void Strand::set_type(HairType type) {
    type_ = type;
    size.width = look_of(type).width;
    set_picture(look_of(type).picture);
}

void Strand::dye(int colour_number) {
    colorIndex_ = colour_number;
    fill = numbered(hair_colors, colour_number);
}

engine::Point Strand::unrotated_centre_on_screen() const {
    // The parent is asked, because the lock's own transform would include its rotation. With the
    // centre 100 below the root and `yScale` 0.5, the point lies 50 below it.
    return parent()->on_screen({x, y + local_bounds().centre().y * yScale});
}

}  // namespace scenes
