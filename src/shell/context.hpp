#pragma once

#include "engine/engine.hpp"
#include "shell/settings/settings.hpp"

namespace shell {

/// The two things that nearly every class above the engine uses. Passed and kept by value.
struct Context {
    engine::Engine& engine;
    Settings& settings;

    /// They are part of the build, and this is not the simulator.
    bool has_native_plugins() const { return settings.orvaneEnterprise && !engine.system.is_simulator(); }
};

}  // namespace shell
