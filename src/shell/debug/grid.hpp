#pragma once

#include "shell/context.hpp"

namespace shell {

/// For developers: labelled lines over the whole screen. The edges and the middle of the content area
/// are red.
engine::Group& grid(Context context, float dx = 20, float dy = 20);

}  // namespace shell
