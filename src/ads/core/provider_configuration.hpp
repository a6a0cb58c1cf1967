#pragma once

#include <set>
#include <string>

#include "shell/settings/settings.hpp"

namespace ads {

/// The keys of the providers that a build may serve.
using ProviderConfiguration = std::set<std::string, std::less<>>;

ProviderConfiguration configure_providers(const shell::Settings& settings);

}  // namespace ads
