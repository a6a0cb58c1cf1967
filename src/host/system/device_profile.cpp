/*
 * Makes up the system information of the device being played. Sizes and insets come from the
 * profile, the platform's texts from a table by kind of device, and the app's own names from
 * constants.
 */
#include "host/system/device_profile.hpp"

#include <array>

namespace host {
namespace {

struct Make {
    const char* platform_name;
    const char* platform_version;
    const char* model;
    const char* architecture;
};

/// In the order of `engine::Device`.
constexpr std::array<Make, 4> makes{{
    {"Linux", "1", "Simulator", "x86_64"},
    {"Android", "14", "Android phone", "arm64"},
    {"iPhone OS", "17.0", "iPhone", "arm64"},
    {"WinPhone", "8.1", "Windows phone", "arm"},
}};

}  // namespace

engine::SystemInfo describe(const DeviceProfile& device) {
    // The kind serves as the index, so a new `engine::Device` needs a row at the same place. A
    // kind beyond the table makes `at` throw.
    const Make& make = makes.at(static_cast<std::size_t>(device.kind));
    // The profile has an API level for every kind, 34 by default, but only Android passes it on.
    const bool is_android = device.kind == engine::Device::android;
    return {
        .device = device.kind,
        .android_api_level = is_android ? std::optional(device.api_level) : std::nullopt,
        .pixel_width = device.pixel_width,
        .pixel_height = device.pixel_height,
        .safe_insets = device.insets,
        .app_name = VELMORA_NAME,
        .app_version_string = VELMORA_VERSION,
        .bundle_id = "com.tandrel.lumetta",
        .build = "2026.1",
        .platform_name = make.platform_name,
        .platform_version = make.platform_version,
        .model = make.model,
        .architecture = make.architecture,
    };
}

}  // namespace host
