#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "host/plugins/ad_networks/conduct.hpp"
#include "host/plugins/stand_in.hpp"
#include "plugins/plugins.hpp"

namespace host {

/// The desktop's native plugins. The simulator has none.
class StandIns final : public plugins::Plugins {
public:
    StandIns(engine::Engine& engine, Journal& journal, Overlay& overlay)
        : engine_(engine), journal_(journal), overlay_(overlay) {}

    /// Makes this a build that lacks the plugin of that name.
    void withhold(std::string name) { withheld_.insert(std::move(name)); }

    /// How the ad network of that provider key behaves, by its plugin and over the bridge alike.
    Conduct& conduct(const std::string& provider) { return conducts_[provider]; }

    plugins::FirebaseAnalytics* firebase_analytics() override;
    plugins::GoogleAnalytics* google_analytics() override;
    plugins::GameAnalytics* game_analytics() override;
    plugins::Singular* singular() override;
    plugins::ConsentPlatform* consent_platform() override;
    plugins::AndroidNotifications* android_notifications() override;
    plugins::SystemNotifications* system_notifications() override;
    plugins::NativeUtils* native_utils() override;
    plugins::AdQuality* ad_quality() override;
    plugins::NativeBridge* native_bridge() override;
    plugins::Dispatcher* ad_network(std::string_view name) override;

private:
    /// What an accessor answers: the one `T(context, arguments...)` of that name, made when first asked for.
    template <class T, class... Arguments>
    T* load(std::string_view name, const Arguments&... arguments) {
        if (!is_available(name)) return nullptr;
        std::unique_ptr<StandIn>& loaded = loaded_[std::string(name)];
        if (!loaded) {
            loaded = std::make_unique<T>(StandIn::Context{std::string(name), engine_, journal_, overlay_},
                                         arguments...);
        }
        return &dynamic_cast<T&>(*loaded);
    }

    bool is_available(std::string_view name) const;

    engine::Engine& engine_;
    Journal& journal_;
    Overlay& overlay_;
    std::set<std::string, std::less<>> withheld_;
    Conducts conducts_;
    std::map<std::string, std::unique_ptr<StandIn>> loaded_;
};

}  // namespace host
