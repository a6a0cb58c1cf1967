#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json_fwd.hpp"

namespace plugins {

/// The maker's native bridge library, which the app holds as `tandrelLib`. A network's dispatcher takes a
/// command and the list of its arguments; results come later, as that network's events.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    /// For "get", the package ids of the installed apps, separated by ";". Nothing where they cannot be had.
    virtual std::optional<std::string> Packages(std::string_view /*command*/) { return {}; }

    /// "isLoaded" and "isVideoLoaded" answer through the callback.
    virtual void Admob(std::string_view command, const engine::Json& arguments,
                       const std::function<void(bool)>& callback) = 0;

    /// The answer counts only for "isLoaded".
    virtual bool Chartboost(std::string_view command) = 0;
    virtual void Fyber(std::string_view command, const engine::Json& arguments) = 0;
};

}  // namespace plugins
