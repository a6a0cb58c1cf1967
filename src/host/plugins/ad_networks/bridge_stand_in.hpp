#pragma once

#include "host/plugins/ad_networks/network_stand_in.hpp"
#include "plugins/native_bridge.hpp"

namespace host {

/// The native bridge of a device that has no other app of the maker's installed.
class BridgeStandIn final : public StandIn, public plugins::NativeBridge {
public:
    BridgeStandIn(const Context& context, Conducts& conducts);

    std::optional<std::string> Packages(std::string_view command) override;

    plugins::Dispatcher* Admob() override { return &admob_; }
    plugins::Dispatcher* Chartboost() override { return &chartboost_; }
    plugins::Dispatcher* Fyber() override { return &fyber_; }

private:
    NetworkStandIn admob_;
    NetworkStandIn chartboost_;
    NetworkStandIn fyber_;
};

}  // namespace host
