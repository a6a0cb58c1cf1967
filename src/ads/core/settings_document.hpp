#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ads/core/hook_record.hpp"
#include "shell/settings/settings.hpp"

namespace ads {

using HookNames = std::set<std::string, std::less<>>;

/// What the ads settings document says to this build.
struct SettingsDocument {
    HookNames hook_names;           ///< Where the app may ask for an interstitial.
    std::vector<ListedHook> hooks;  ///< In document order.
    std::optional<double> tba;      ///< Seconds between two interstitials.
    double uh = 0;                  ///< Hours between two downloads.
    bool eu = false;
    std::string version = "0";
};

/// Nothing for a document that is not valid for this app and store. Otherwise it also turns each priority
/// given as numeric text into a number, which is how the cache holds them.
std::optional<SettingsDocument> validate_settings(engine::Json& document, const shell::Settings& settings);

/// The document that serves until one has been downloaded.
engine::Json lib_ads_settings();

}  // namespace ads
