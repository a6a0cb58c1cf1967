#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"

namespace plugins {

/// "plugin.tandrel.ironsource.adquality": watches what the ad networks show. It has to start before them.
class AdQuality {
public:
    struct Params {
        std::string app_key;
        std::optional<std::string> log_level;
        std::function<void(std::string_view result)> listener;  ///< Called once, when the plugin is ready.
    };

    virtual ~AdQuality() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual bool is_initialized() = 0;
    virtual engine::Request init(Params params) = 0;
};

}  // namespace plugins
