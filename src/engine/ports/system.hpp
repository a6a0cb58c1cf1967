#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using EpochSeconds = std::int64_t;

enum class Device { simulator, android, ios, winphone };

/// In content units.
struct Insets {
    float top = 0;
    float left = 0;
    float bottom = 0;
    float right = 0;
};

/// What stays the same for a whole run.
struct SystemInfo {
    Device device = Device::simulator;
    std::optional<int> android_api_level;  ///< Only on Android.

    int pixel_width = 720;
    int pixel_height = 1440;
    Insets safe_insets;

    std::string app_name;
    std::string app_version_string;
    std::string bundle_id;
    std::string build;  ///< The platform's build identifier.
    std::string platform_name;
    std::string platform_version;
    std::string model;
    std::string architecture;
};

class System {
public:
    virtual ~System() = default;

    virtual const SystemInfo& info() const = 0;

    /// The wall clock. Unlike the engine's own, it runs on while the app is suspended.
    virtual EpochSeconds epoch_seconds() const = 0;

    /// Seconds east of UTC, without daylight saving.
    virtual int utc_offset() const = 0;

    virtual std::size_t heap_bytes() const = 0;
    virtual std::vector<std::string> granted_permissions() const = 0;

    bool is_simulator() const { return info().device == Device::simulator; }
    bool is_android() const { return info().device == Device::android; }
    bool is_android_from(double api_level) const {
        return is_android() && info().android_api_level.value_or(0) >= api_level;
    }
    bool has_permission(std::string_view name) const {
        return std::ranges::count(granted_permissions(), name) > 0;
    }
};

}  // namespace engine
