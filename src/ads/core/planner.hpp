#pragma once

#include <functional>
#include <string_view>

#include "ads/ads_utils.hpp"
#include "ads/core/banners.hpp"
#include "ads/core/provider_configuration.hpp"

namespace ads {

/// Turns a settings document into road maps, and schedules the providers' starts and the first preloads.
/// All progress under the document before is lost.
class Planner {
public:
    Planner(Serving serving, const ProviderConfiguration& configuration, AdsUtils& utils, Banners& banners);

    /// The app's veto on a provider.
    std::function<bool(std::string_view provider)> check_provider_disabled;

    void apply(const SettingsDocument& document);
    void print_road_maps() const;

private:
    void parse_settings(const SettingsDocument& document);
    bool keeps(const Hook& hook) const;

    Serving serving_;
    const ProviderConfiguration& configuration_;
    AdsUtils& utils_;
    Banners& banners_;
    CoreState& state_ = serving_.state;
    const shell::Settings& settings_ = serving_.context.settings;
    shell::DebugLog debug_ = core_log(serving_.context);
    engine::Subscription responses_;
};

}  // namespace ads
