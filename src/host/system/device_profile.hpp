#pragma once

#include "engine/ports/system.hpp"

namespace host {

/// The device that the desktop plays.
struct DeviceProfile {
    engine::Device kind = engine::Device::simulator;
    int api_level = 34;  ///< Counts on Android only.
    int pixel_width = 720;
    int pixel_height = 1440;
    engine::Insets insets;
};

/// What such a device would say of itself and of the app's package.
engine::SystemInfo describe(const DeviceProfile& device);

}  // namespace host
