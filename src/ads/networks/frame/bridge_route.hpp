#pragma once

#include "ads/networks/frame/network_services.hpp"
#include "ads/networks/windows_bridge.hpp"
#include "plugins/ad_networks/dispatcher.hpp"
#include "shell/debug/debug_log.hpp"

namespace ads {

/// The way to a network's dispatcher in `tandrelLib`, for a build without that network's plugin. While
/// there is no bridge it offers nothing.
class BridgeRoute final : public plugins::Dispatcher {
public:
    using Entrance = plugins::Dispatcher* (plugins::NativeBridge::*)();

    /// On Windows it puts the store's bridge into `tandrelLib`.
    BridgeRoute(const NetworkServices& services, const shell::DebugLog& debug, Entrance entrance);

    bool offers(std::string_view /*command*/) const override { return tandrelLib_ != nullptr; }
    plugins::Value call(std::string_view command, const std::vector<plugins::Value>& arguments) override;

private:
    plugins::NativeBridge*& tandrelLib_;
    const shell::DebugLog& debug_;
    Entrance entrance_;
    WindowsBridge lib_tandrel_win_;
};

}  // namespace ads
