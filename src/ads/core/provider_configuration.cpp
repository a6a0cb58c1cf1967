/*
 * Works out which providers a build may serve, as a set of keys that the planner tests each hook
 * against. Two modes name a fixed pair, while "config" reads a JSON table with one object for each
 * platform.
 */
#include "ads/core/provider_configuration.hpp"

#include "engine/data/json.hpp"

namespace ads {
namespace {

namespace json = engine::json;

// The two "_orig" entries name no build target: they keep what the stores had before mediation.
constexpr const char* lib_ads_config = R"({
  "play": {"tandrel": true, "ironsource": true},
  "itunes": {"tandrel": true, "ironsource": true},
  "amazon": {
    "tandrel": true, "adcolony": true, "admob": true,
    "applovin": false, "avocarrot": false, "chartboost": false, "fyber": false, "inmobi": false,
    "ironsource": false, "kidoz": false, "mobvista": false, "mytarget": false, "onemobile": false,
    "smaato": false, "startapp": false, "superawesome": false, "unityads": false, "vungle": false},
  "play_orig": {
    "tandrel": true, "admob": true, "inmobi": true, "ironsource": true, "kidoz": true,
    "superawesome": true, "unityads": true, "vungle": true,
    "adcolony": false, "applovin": false, "chartboost": false},
  "itunes_orig": {
    "tandrel": true, "admob": true, "inmobi": true, "ironsource": true, "kidoz": true,
    "superawesome": true, "unityads": true, "vungle": true,
    "adcolony": false, "applovin": false, "chartboost": false, "mobvista": false, "mytarget": false}
})";

}  // namespace

ProviderConfiguration configure_providers(const shell::Settings& settings) {
    if (settings.ads_provider_mode == "fyber") return {"fyber", "admob"};
    if (settings.ads_provider_mode == "appodeal") return {"appodeal", "chartboost"};
    // An unset mode ends here as well, since an empty optional equals no value. An empty set means
    // that the planner keeps no hook.
    if (settings.ads_provider_mode != "config") return {};

    // A table in the settings replaces the built-in one whole; the two are not merged.
    const auto config = json::decode(settings.lib_ads_config.value_or(lib_ads_config));
    if (!config) return {};

    ProviderConfiguration keys;
    for (const auto& [key, enabled] : json::field(*config, to_text(settings.targetPlatform)).items()) {
        // Only a true value admits a key. From the built-in "amazon" object this gives adcolony,
        // admob and tandrel.
        if (json::boolean(enabled) == true) keys.insert(key);
    }
    return keys;
}

}  // namespace ads
