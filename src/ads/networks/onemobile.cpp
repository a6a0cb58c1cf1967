/*
 * Sets up the OneMobile adapter by handing its names and status table to `TwoIdNetwork`, adding no
 * hook or panel entry of its own.
 */
#include "plugins/ad_networks/onemobile.hpp"

#include "ads/networks/makers.hpp"
#include "ads/networks/two_id_network.hpp"

namespace ads {
namespace {

/// Interstitials and banners on Android, and nothing more.
class Onemobile final : public TwoIdNetwork<plugins::Onemobile> {
public:
    // Rewarded videos are not offered, so their rows leave the table.
    explicit Onemobile(const NetworkServices& services)
        : TwoIdNetwork(services, {"onemobile", "OnemobileEvent", "ONEMOBILE ADS EVENT:",
                                  standard_statuses().without(ad_type::rewardedVideo)}) {}
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_onemobile(const NetworkServices& services) {
    return std::make_unique<Onemobile>(services);
}

}  // namespace ads
