#pragma once

#include "ads/networks/frame/network_services.hpp"
#include "plugins/ad_networks/ironsource.hpp"
#include "shell/debug/debug_log.hpp"

namespace ads {

/// Passes the revenue of each ironSource ad on to attribution and to analytics, as far as the settings ask.
class ImpressionLog {
public:
    ImpressionLog(const NetworkServices& services, const shell::DebugLog& debug)
        : services_(services), debug_(debug) {}

    void start(const plugins::Ironsource& plugin);

private:
    void on_IronsourceImpressionEvent(const plugins::IronsourceImpressionEvent& event) const;

    const NetworkServices& services_;
    const shell::DebugLog& debug_;
    engine::Subscription listening_;
};

}  // namespace ads
