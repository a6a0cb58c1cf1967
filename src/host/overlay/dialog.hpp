#pragma once

#include "engine/display/group.hpp"
#include "engine/ports/native_ui.hpp"

namespace host {

/// Dims the screen and lays out an alert in its middle, the buttons one under the other.
void add_dialog(engine::Group& view, const engine::Alert& alert, const engine::Alert::Listener& on_press);

}  // namespace host
