#pragma once

#include "plugins/ad_networks/ad_plugin.hpp"

namespace plugins {

/// The network's own plugin. It fetches its ads by itself, and reports to the listener of `init`.
struct Appodeal : AdPlugin {
    static constexpr std::string_view name = "plugin.appodeal";
    using AdPlugin::AdPlugin;

    Call<void(Listener listener, Options options)> init{this, "init"};
    Call<bool(Text type)> isLoaded{this, "isLoaded"};
    Call<bool(Text type, Options options)> isLoaded_with{this, "isLoaded"};
    Call<void(Text type)> show{this, "show"};
    Call<void(Text type, Options options)> show_with{this, "show"};
    Call<void(Text type)> hide{this, "hide"};
};

}  // namespace plugins
