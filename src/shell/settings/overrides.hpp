#pragma once

#include "shell/settings/build.hpp"

namespace shell {

/// Sets one setting by its name; null unsets an optional one.
/// Throws `std::invalid_argument` on an unknown key or a value of the wrong type.
void apply_override(Settings& settings, const Override& given);

}  // namespace shell
