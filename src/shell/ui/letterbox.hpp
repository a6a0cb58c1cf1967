#pragma once

#include "shell/context.hpp"

namespace shell::lib_overlay {

/// Covers whatever the screen shows outside the design area with black bars, above the scenes, for good.
void draw_letterbox(Context context);

}  // namespace shell::lib_overlay
