/*
 * Builds the advertising core, fills the list of provider libraries, and passes the ads that were
 * shown on to attribution. Ad events arrive over the engine's event bus, where one subscription
 * hears interstitials and another hears videos. The list is filled in the constructor's body, so
 * the core already exists when the providers are added.
 */
#include "app/advertising.hpp"

#include "ads/house/house_provider.hpp"
#include "ads/networks/networks.hpp"
#include "app/services.hpp"

namespace app {
namespace {

using shell::Attribution;

// `Event` needs an `action` and a `provider`. The caller must keep the subscription, since
// dropping it cancels the listener.
template <class Event>
engine::Subscription attribute(shell::Context context, Attribution& lib_singular, Attribution::AdType type) {
    // `lib_singular` is held by reference, so Backstage must outlive the subscription. App
    // declares `advertising_` after `backstage_` and so destroys it first.
    return context.engine.events.listen<Event>([&lib_singular, type](const Event& event) {
        if (event.action == ads::Action::displayed) lib_singular.ad_displayed(event.provider, type);
    });
}

}  // namespace

Advertising::Advertising(shell::Context context, plugins::Plugins& plugins, shell::Analytics& analytics,
                         Backstage& backstage, FrontOfHouse& front)
    : lib_ads_utils_(context, analytics),
      interstitials_displayed_(attribute<ads::interstitial_event>(context, backstage.lib_singular,
                                                                  Attribution::AdType::interstitial)),
      videos_displayed_(
          attribute<ads::video_event>(context, backstage.lib_singular, Attribution::AdType::rewarded)),
      lib_ads_(context, {.plugins = plugins,
                         .session = backstage.session,
                         .analytics = analytics,
                         .back_key = front.back_key,
                         .utils = lib_ads_utils_,
                         .libraries = libraries_,
                         .can_display_ads = [&front] { return front.lib_cmp.can_display_ads(); }}) {
    const ads::house::Surroundings surroundings{context, front.back_key, front.parental_gate};
    // The factory captures `this`, so the object must stay where it was made. App keeps it behind
    // a pointer.
    libraries_.add(ads::house_provider, [this, surroundings] {
        return std::make_unique<ads::house::HouseProvider>(surroundings, lib_ads_utils_);
    });
    ads::add_networks(libraries_, {.context = context,
                                   .plugins = plugins,
                                   .lib_ads_utils = lib_ads_utils_,
                                   .analytics = analytics,
                                   .lib_singular = backstage.lib_singular,
                                   .lib_cmp = front.lib_cmp,
                                   .tandrelLib = backstage.tandrelLib});
}

}  // namespace app
