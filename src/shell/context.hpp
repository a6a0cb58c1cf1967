#pragma once

#include "engine/engine.hpp"
#include "shell/settings/settings.hpp"

namespace shell {

/// The two things that nearly every class above the engine uses. Passed and kept by value.
struct Context {
    engine::Engine& engine;
    Settings& settings;
};

}  // namespace shell
