/*
 * Builds the scene's tree of layers and finds a layer by its name. The order in which siblings are
 * added decides which covers which, and the members' declaration order decides when each is added.
 * A new layer therefore has to be declared at its height in the header, below its parent, and also
 * entered in the table of named() if records are to reach it.
 */
#include "scenes/game/groups.hpp"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/display/display.hpp"

namespace scenes {
namespace {

using engine::Group;
using engine::Point;

// Maps a child's point p to origin + scale * p in the parent.
struct Frame {
    Point origin;
    float scale;
};

// Each undoes the zoom of one stage, so that what is put there at screen coordinates lands about right.
constexpr Frame clothing_frame{{-142.5F, -258.2F}, 1.89F};
// The point (150, 250) stays where it is, as -60 + 1.4 * 150 = 150 and -100 + 1.4 * 250 = 250.
// Other points move away from it.
constexpr Frame bubble_frame{{-60, -100}, 1.4F};

Group& add_frame(Group& parent, Frame frame) {
    auto& group = parent.add_at<Group>(frame.origin);
    group.set_scale(frame.scale);
    return group;
}

}  // namespace

// `girl_group` is shifted back by the position of `scale_group`. With that at (160, 240), a child
// at (160, 240) falls on the zoom's centre and appears at (160, 240) on the screen as long as the
// scale is 1.
Groups::Groups(Group& view)
    : main_group(view.add<Group>()),
      back_group(main_group.add<Group>()),
      scale_group(main_group.add_at<Group>(view.display().screen().centre())),
      addons_group(main_group.add<Group>()),
      effect_group(main_group.add<Group>()),
      interface_group(main_group.add<Group>()),
      selector_group(main_group.add<Group>()),
      menu_group(main_group.add<Group>()),
      menu_side_group(main_group.add<Group>()),
      popup_group(main_group.add<Group>()),
      girl_group(scale_group.add_at<Group>(scale_group.position() * -1)),
      hair_back_group(girl_group.add<Group>()),
      bubbles_back_group(add_frame(girl_group, bubble_frame)),
      body_group(girl_group.add<Group>()),
      clothes_group(add_frame(girl_group, clothing_frame)),
      head_group(girl_group.add<Group>()),
      earrings_group(add_frame(girl_group, clothing_frame)),
      hair_group(girl_group.add<Group>()) {}

Group& Groups::named(std::string_view name) const {
    const std::initializer_list<std::pair<std::string_view, Group&>> table{
        {"main_group", main_group},
        {"back_group", back_group},
        {"scale_group", scale_group},
        {"addons_group", addons_group},
        {"effect_group", effect_group},
        {"interface_group", interface_group},
        {"selector_group", selector_group},
        {"menu_group", menu_group},
        {"menu_side_group", menu_side_group},
        {"popup_group", popup_group},
        {"girl_group", girl_group},
        {"hair_back_group", hair_back_group},
        {"bubbles_back_group", bubbles_back_group},
        {"body_group", body_group},
        {"clothes_group", clothes_group},
        {"head_group", head_group},
        {"earrings_group", earrings_group},
        {"hair_group", hair_group},
    };
    // Names are compared exactly, including case.
    for (const auto& [key, group] : table) {
        if (key == name) return group;
    }
    throw std::invalid_argument("no group is named " + std::string(name));
}

}  // namespace scenes
