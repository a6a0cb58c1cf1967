#include "scenes/game/hair/strand.hpp"

#include <array>

#include "engine/display/group.hpp"
#include "scenes/game/colours.hpp"

namespace scenes {
namespace {

struct Look {
    const char* picture;
    float width;
    int natural_colour;
};

/// In the order of `HairType`.
constexpr auto looks = std::to_array<Look>({
    {"images/hair/curly_hair.png", 29, 7},
    {"images/hair/loose_curly_hair.png", 24, 6},
    {"images/hair/straight_hair.png", 18, 3},
});

constexpr engine::Point root_anchor{0.5F, 0.035F};

const Look& look_of(HairType type) { return looks.at(static_cast<std::size_t>(type)); }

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
    return parent()->on_screen({x, y + local_bounds().centre().y * yScale});
}

}  // namespace scenes
