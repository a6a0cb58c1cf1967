/*
 * Declares the double of the native utilities plugin, which keeps no state and invents its UUIDs.
 */
#pragma once

#include "host/plugins/stand_in.hpp"
#include "plugins/native_utils.hpp"

namespace host {

class NativeUtilsStandIn final : public StandIn, public plugins::NativeUtils {
public:
    using StandIn::StandIn;

    void SetDebugMode(bool debug) override;
    std::optional<std::string> get_random_UUID() override;
};

}  // namespace host
