#pragma once

#include <optional>
#include <string>

#include "engine/data/json_fwd.hpp"

namespace plugins {

/// "plugin.tandrel.singular": the attribution service.
class Singular {
public:
    struct Options {
        std::string api_key;
        std::string api_secret;
        bool logging = false;
        std::string limit_data_sharing;  ///< The plugin wants this flag as a text.
    };
    struct Event {
        std::string name;
        std::optional<std::string> data;  ///< The parameters, as JSON.
    };

    virtual ~Singular() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual void init(const Options& options) = 0;
    virtual void log_event(const Event& event) = 0;

    // A plugin that lacks one of these answers false, or nothing.
    virtual bool log_impression_ironsource(const engine::Json& /*impression*/) { return false; }
    virtual std::optional<bool> get_limit_data_sharing() { return {}; }
};

}  // namespace plugins
