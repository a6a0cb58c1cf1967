#pragma once

#include "shell/context.hpp"

namespace plugins {
class NativeBridge;
class Plugins;
}  // namespace plugins

namespace shell {
class Analytics;
class Attribution;
class ConsentService;
}  // namespace shell

namespace ads {

class AdsUtils;

/// All that any network's adapter uses of the app.
struct NetworkServices {
    shell::Context context;
    plugins::Plugins& plugins;
    AdsUtils& lib_ads_utils;
    shell::Analytics& analytics;
    shell::Attribution& lib_singular;
    shell::ConsentService& lib_cmp;
    plugins::NativeBridge*& tandrelLib;  ///< The app's own handle, which an adapter may fill.
};

}  // namespace ads
