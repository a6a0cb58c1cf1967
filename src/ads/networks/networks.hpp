#pragma once

#include <memory>
#include <string_view>

#include "ads/networks/frame/network_services.hpp"

namespace ads {

class NetworkAdapter;
class ProviderLibraries;

/// Null for a provider key that names no network.
std::unique_ptr<NetworkAdapter> make_network(std::string_view key, const NetworkServices& services);

/// Lets the core load any of the networks. None is made, and no plugin loaded, until the core asks for it.
void add_networks(ProviderLibraries& libraries, const NetworkServices& services);

}  // namespace ads
