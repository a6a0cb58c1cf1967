#pragma once

#include <optional>
#include <string>

namespace plugins {

/// "plugin.tandrel.nativeutils": small services of the operating system.
class NativeUtils {
public:
    virtual ~NativeUtils() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual std::optional<std::string> get_random_UUID() = 0;
};

}  // namespace plugins
