#pragma once

#include <string>
#include <string_view>

#include "ads/simulated/simulated_ads.hpp"
#include "engine/display/rectangle.hpp"

namespace ads {

/// Plays the part of one ad network. Nine interstitials in ten fill, and every video and banner.
class SimulatedLibrary final : public ProviderLibrary {
public:
    SimulatedLibrary(shell::Context context, SimulatedAds& ads, const AdsUtils& utils, shell::DebugLog debug,
                     std::string provider);

    void show_banner();

private:
    /// An operation that ignores its hook, and names itself in a debug line.
    Operation traced(std::string_view name, std::function<void()> action);
    void trace(std::string_view name) const { debug_("{}() - provider: {}", name, provider_); }
    void log(std::string action) const;
    void show(UnitType type);
    void add_banner();

    shell::Context context_;
    SimulatedAds& ads_;
    const AdsUtils& utils_;
    shell::DebugLog debug_;
    std::string provider_;
    engine::Owned<engine::Rectangle> banner_;
};

}  // namespace ads
