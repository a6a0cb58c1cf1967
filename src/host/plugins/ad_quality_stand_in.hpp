#pragma once

#include "host/plugins/stand_in.hpp"
#include "plugins/ad_quality.hpp"

namespace host {

/// Is ready a moment after `init`.
class AdQualityStandIn final : public StandIn, public plugins::AdQuality {
public:
    using StandIn::StandIn;

    void SetDebugMode(bool debug) override;
    bool is_initialized() override;
    engine::Request init(Params params) override;

private:
    bool initialized_ = false;
};

}  // namespace host
