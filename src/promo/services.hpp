#pragma once

#include "shell/context.hpp"

namespace shell {
class Analytics;
class BackKey;
class ParentalGate;
class SoundRegistry;
}  // namespace shell

namespace promo {

/// What the cross-promotion uses of the shell. Passed and kept by value.
struct Services {
    shell::Context context;
    shell::SoundRegistry& sounds;
    shell::BackKey& back_key;
    shell::Analytics& analytics;
    shell::ParentalGate& parental_gate;
};

}  // namespace promo
