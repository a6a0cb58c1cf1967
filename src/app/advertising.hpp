#pragma once

#include "ads/core/ads_core.hpp"

namespace app {

struct Backstage;
struct FrontOfHouse;

/// The advertising core, with the provider libraries that it may load and the attribution of what they show.
class Advertising {
public:
    Advertising(shell::Context context, plugins::Plugins& plugins, shell::Analytics& analytics,
                Backstage& backstage, FrontOfHouse& front);

    ads::AdsCore& lib_ads() { return lib_ads_; }

private:
    ads::AdsUtils lib_ads_utils_;
    ads::ProviderLibraries libraries_;
    engine::Subscription interstitials_displayed_;
    engine::Subscription videos_displayed_;
    ads::AdsCore lib_ads_;
};

}  // namespace app
