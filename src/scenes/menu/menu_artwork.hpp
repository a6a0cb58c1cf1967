#pragma once

#include "engine/display/group.hpp"

namespace scenes {

/// The pictures of the menu that take no touch.
void add_menu_artwork(engine::Group& view, const engine::Rect& screen, float safe_offset);

/// Lets the host decode them before the menu is shown.
void expect_menu_artwork(engine::Display& display);

}  // namespace scenes
