#pragma once

#include <string_view>

namespace plugins {

class AdQuality;
class AndroidNotifications;
class ConsentPlatform;
class Dispatcher;
class FirebaseAnalytics;
class GameAnalytics;
class GoogleAnalytics;
class NativeBridge;
class NativeUtils;
class Singular;
class SystemNotifications;

/// Where the app gets its native plugins: one accessor for each.
///
/// A plugin is loaded by the first call of its accessor and lives longer than the app. An accessor answers
/// null where the plugin is not to be had, and by default none is.
class Plugins {
public:
    virtual ~Plugins() = default;

    virtual FirebaseAnalytics* firebase_analytics() { return nullptr; }
    virtual GoogleAnalytics* google_analytics() { return nullptr; }
    virtual GameAnalytics* game_analytics() { return nullptr; }
    virtual Singular* singular() { return nullptr; }
    virtual ConsentPlatform* consent_platform() { return nullptr; }
    virtual AndroidNotifications* android_notifications() { return nullptr; }
    virtual SystemNotifications* system_notifications() { return nullptr; }
    virtual NativeBridge* native_bridge() { return nullptr; }
    virtual NativeUtils* native_utils() { return nullptr; }
    virtual AdQuality* ad_quality() { return nullptr; }

    /// By the `name` that each plugin in "plugins/ad_networks" gives.
    virtual Dispatcher* ad_network(std::string_view /*name*/) { return nullptr; }
};

}  // namespace plugins
