/*
 * Holds the words in which each ad network's plugin reports its events, and finds a network's row
 * by name. A row gives its provider key and title, and beyond these only the fields that depart
 * from the defaults in Dialect. Fyber's row, for instance, has its own words for an interstitial
 * shown and closed, and leaves those for video at their defaults. A change to a default therefore
 * reaches each row that does not set that field.
 */
#include "host/plugins/ad_networks/dialect.hpp"

#include <algorithm>
#include <array>

namespace host {
namespace {

// clang-format off
constexpr std::array<Dialect, 20> dialects{{
    {.provider = "adcolony", .title = "AdColony", .event_name = "AdColonyEvent", .reports_start = true},
    {.provider = "admob", .title = "AdMob", .event_name = "AdmobEvent"},
    {.provider = "applovin", .title = "AppLovin", .event_name = "ApplovinEvent",
     .interstitial_shown = "displayed"},
    {.provider = "appodeal", .title = "Appodeal", .no_fill = "failed", .interstitial_shown = "displayed",
     .video_shown = "playbackBegan", .video_finished = "playbackEnded"},
    {.provider = "avocarrot", .title = "Avocarrot", .event_name = "AvocarrotEvent",
     .interstitial_shown = "displayed"},
    {.provider = "chartboost", .title = "Chartboost", .event_name = "ChartboostEvent"},
    {.provider = "fyber", .title = "Fyber", .event_name = "FyberEvent", .interstitial_shown = "displayed",
     .interstitial_closed = "show_interstitial_closed"},
    {.provider = "huawei", .title = "Huawei", .event_name = "HuaweiAdsEvent",
     .interstitial_shown = "displayed"},
    {.provider = "inmobi", .title = "InMobi", .event_name = "InMobiEvent"},
    {.provider = "ironsource", .title = "ironSource", .event_name = "IronsourceEvent",
     .video_shown = "opened", .video_closed = "closed"},
    {.provider = "kidoz", .title = "Kidoz", .event_name = "KidozEvent", .no_fill = "failed",
     .interstitial_shown = "displayed", .video_shown = "displayed", .video_finished = "reward",
     .video_closed = "closed"},
    {.provider = "mintegral", .title = "Mintegral", .event_name = "MintegralEvent"},
    {.provider = "mobvista", .title = "Mobvista", .event_name = "MobvistaEvent"},
    {.provider = "mytarget", .title = "myTarget", .event_name = "MyTargetEvent"},
    {.provider = "onemobile", .title = "onemobile", .event_name = "OnemobileEvent"},
    {.provider = "smaato", .title = "Smaato", .event_name = "SmaatoEvent"},
    {.provider = "startapp", .title = "StartApp", .event_name = "StartAppEvent"},
    {.provider = "superawesome", .title = "SuperAwesome", .event_name = "SuperawesomeEvent",
     .interstitial_shown = "displayed", .video_closed = "closed"},
    {.provider = "unityads", .title = "Unity Ads", .event_name = "UnityAdsEvent",
     .interstitial_shown = "displayed", .interstitial_closed = "finished"},
    {.provider = "vungle", .title = "Vungle", .event_name = "VungleEvent"},
}};
// clang-format on

}  // namespace

// The name need only contain a provider key, so a longer name that ends in admob finds that row.
// Case counts: AdMob finds nothing. When a name contains two keys, the row that stands first in
// the table wins, which matters when a new key is part of another.
const Dialect* dialect_named(std::string_view name) {
    const auto* const dialect = std::ranges::find_if(
        dialects, [&](const Dialect& one) { return name.find(one.provider) != std::string_view::npos; });
    // The table lives as long as the program, so callers may keep the pointer. Null means that no
    // key occurs in the name, as with an empty one.
    return dialect != dialects.end() ? dialect : nullptr;
}

}  // namespace host
