#pragma once

#include <string>

#include "engine/core/events.hpp"
#include "plugins/native_bridge.hpp"

namespace ads {

// What the Windows host listens for.
struct showAdMobBanner {
    std::string ad_unit_id;
    std::string ad_mode;
};
struct showAdMobInterstitial {
    std::string ad_unit_id;
    std::string ad_mode;
};
struct hideAdMobBanner {};
struct unhideAdMobBanner {};
struct removeAdMobBanner {};

/// `lib_tandrel_win`, which takes the native bridge's place in a Windows build. It has none of the networks'
/// dispatchers: its own commands reach the host as events.
class WindowsBridge final : public plugins::NativeBridge {
public:
    explicit WindowsBridge(engine::Events& events) : events_(events) {}

    void remove_banner() const;

    /// Whatever is not a command is the id of a banner to show.
    void loadAdmob(const std::string& command, const std::string& mode = {}) const;
    void loadAdmobInterstitial(const std::string& ad_unit_id, const std::string& mode) const;

    /// The host has no Chartboost.
    void loadChartboost() const {}

private:
    engine::Events& events_;
};

}  // namespace ads
