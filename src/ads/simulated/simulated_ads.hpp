#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "ads/ads_utils.hpp"
#include "ads/provider_libraries.hpp"
#include "shell/ui/back_key.hpp"

namespace ads {

/// Stands in for every ad network where there are no native plugins: in the simulator, in debug builds.
class SimulatedAds {
public:
    static constexpr engine::Milliseconds default_delay = 2s;

    SimulatedAds(shell::Context context, const AdsUtils& utils, shell::BackKey& back_key,
                 ProviderLibraries& real_libraries)
        : context_(context), utils_(utils), back_key_(back_key), real_libraries_(real_libraries) {}

    /// A new simulated library, which takes the place of the last for that key. The house ads need no
    /// plugin, and keep their own.
    ProviderLibrary* get_lib_ads_simulated_plugin(std::string_view provider);

    /// Answers a preload after a delay.
    void preload(UnitType type, bool success, const std::string& provider = {},
                 engine::Milliseconds delay = default_delay);
    /// There is one readiness for each type, whichever provider is asked.
    bool is_ready(UnitType type) const { return ready_.contains(type); }
    void show(UnitType type, const std::string& provider = {});

    /// Takes the core's rewarded videos over, road map or not, or hands them back. False when it is refused.
    bool load_simulated_ads(bool force = false, bool on = true);
    bool loaded() const { return loaded_; }

private:
    void answer_preload(UnitType type, bool success, const std::string& provider);
    void on_end(UnitType type, bool success);
    void take_over();
    void hand_back();

    shell::Context context_;
    const AdsUtils& utils_;
    shell::BackKey& back_key_;
    ProviderLibraries& real_libraries_;
    shell::DebugLog debug_{context_, "SIMULATED_ADS"};
    std::map<std::string, std::unique_ptr<ProviderLibrary>> libraries_;
    std::set<UnitType> ready_;
    bool loaded_ = false;
};

}  // namespace ads
