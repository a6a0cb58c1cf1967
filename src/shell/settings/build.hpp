#pragma once

#include <string>
#include <vector>

#include "engine/ports/system.hpp"
#include "shell/settings/settings.hpp"

namespace shell {

/// A setting given from outside. Its value is JSON, or else plain text.
struct Override {
    std::string key;
    std::string value;
};

/// What is chosen for a run. Every other setting follows from this and from the device.
struct Build {
    Target target = Target::play;
    bool debug = false;
    std::vector<Override> overrides;
};

/// Throws `std::invalid_argument`, with a line for the user, on an unknown key or a value of the wrong type.
Settings evaluate_settings(const Build& build, const engine::SystemInfo& device);

}  // namespace shell
