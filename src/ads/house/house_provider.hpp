#pragma once

#include <optional>
#include <string>

#include "ads/ad_events.hpp"
#include "ads/house/house_interstitial.hpp"
#include "ads/house/tokens.hpp"
#include "ads/provider_library.hpp"

namespace ads {
class AdsUtils;
}

namespace ads::house {

/// The provider library of the house ads, `lib_ads_tandrel`. It serves interstitials only.
class HouseProvider final : public ProviderLibrary {
public:
    /// The tokens are made from the advertising id as it is now.
    HouseProvider(Surroundings surroundings, const AdsUtils& lib_ads_utils);

    const std::string _AD_REQUEST_URL;  // NOLINT(bugprone-reserved-identifier)
    bool initialized = false;

    /// Also sends the answer as an "is_loaded" event.
    bool is_interstitial_loaded();

    /// Sends a failed `lib_ads_event` unless `initialized`.
    bool check_initialized();

    /// A developer's buttons, which try the provider with a hook.
    engine::Group& test(engine::Point at, const Hook& hook);

private:
    void initialize(const InitParams& params);
    void start();
    void load(const Hook& hook);
    void show();
    void on_adsRequest(const TandrelAdsEvent& event);

    bool is_ready() const { return interstitial_ && interstitial_->is_ready(); }
    void log(std::string action) const;
    void send(AdEvent event) const;
    void announce(std::optional<std::string> info) const;

    Surroundings surroundings_;
    engine::Engine& engine_;
    const AdsUtils& lib_ads_utils_;
    shell::DebugLog debug_;
    Tokens tokens_;
    std::string app_id_;

    std::optional<HouseInterstitial> interstitial_;  ///< Made by the first load, whose `pid` it keeps.
    engine::Subscription listener_;
};

}  // namespace ads::house
