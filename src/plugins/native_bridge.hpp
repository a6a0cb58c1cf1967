#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plugins {

class Dispatcher;

/// The maker's native bridge library, which the app holds as `tandrelLib`.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    /// For "get", the package ids of the installed apps, separated by ";". Nothing where they cannot be had.
    virtual std::optional<std::string> Packages(std::string_view /*command*/) { return {}; }

    // Each takes one network's commands, and reports as that network's plugin would. Null where the bridge
    // has no such dispatcher.
    virtual Dispatcher* Admob() { return nullptr; }
    virtual Dispatcher* Chartboost() { return nullptr; }
    virtual Dispatcher* Fyber() { return nullptr; }
};

}  // namespace plugins
