#pragma once

#include "engine/core/geometry.hpp"
#include "host/graphics/bitmap.hpp"

namespace host {

/// Under a Gaussian blur whose kernel spans `kernel` pixels. A wide blur leaves no detail, so it is made
/// and answered at a smaller size.
Bitmap blur(Bitmap bitmap, engine::Size kernel);

}  // namespace host
