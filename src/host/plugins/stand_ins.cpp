/*
 * Ties each plugin accessor to the name and class that load() needs. load() gives null for an
 * unavailable plugin, makes the object on the first request and returns the same one afterwards. A
 * name must keep to one class, because the stored object is cast back with dynamic_cast, which
 * throws if the class differs.
 */
#include "host/plugins/stand_ins.hpp"

#include "engine/engine.hpp"
#include "host/plugins/ad_networks/bridge_stand_in.hpp"
#include "host/plugins/ad_quality_stand_in.hpp"
#include "host/plugins/analytics_stand_ins.hpp"
#include "host/plugins/consent_stand_in.hpp"
#include "host/plugins/native_utils_stand_in.hpp"
#include "host/plugins/notification_stand_ins.hpp"

namespace host {

plugins::FirebaseAnalytics* StandIns::firebase_analytics() {
    return load<FirebaseStandIn>("plugin.firebaseAnalytics");
}

plugins::GoogleAnalytics* StandIns::google_analytics() {
    return load<GoogleAnalyticsStandIn>("plugin.googleAnalytics");
}

plugins::GameAnalytics* StandIns::game_analytics() {
    return load<GameAnalyticsStandIn>("plugin.gameanalytics");
}

plugins::Singular* StandIns::singular() { return load<SingularStandIn>("plugin.tandrel.singular"); }

plugins::ConsentPlatform* StandIns::consent_platform() { return load<ConsentStandIn>("plugin.tandrel.sfbx"); }

plugins::AndroidNotifications* StandIns::android_notifications() {
    return load<AndroidNotificationsStandIn>("plugin.tandrel.notifications_v2");
}

plugins::SystemNotifications* StandIns::system_notifications() {
    return load<SystemNotificationsStandIn>("notifications");
}

plugins::NativeUtils* StandIns::native_utils() {
    return load<NativeUtilsStandIn>("plugin.tandrel.nativeutils");
}

plugins::AdQuality* StandIns::ad_quality() {
    return load<AdQualityStandIn>("plugin.tandrel.ironsource.adquality");
}

plugins::NativeBridge* StandIns::native_bridge() {
    // std::ref carries the conducts through load()'s const parameters as a reference that is not
    // const, so the bridge works from the same ones as ad_network().
    return load<BridgeStandIn>("tandrelLib", std::ref(conducts_));
}

plugins::Dispatcher* StandIns::ad_network(std::string_view name) {
    const Dialect* const dialect = dialect_named(name);
    if (dialect == nullptr) return nullptr;
    // The conduct is looked up by provider and not by plugin name, and passed by reference, so
    // later changes reach a network already loaded.
    return load<NetworkStandIn>(name, *dialect, conduct(std::string(dialect->provider)));
}

bool StandIns::is_available(std::string_view name) const {
    // Asked on each access, so withholding a plugin that was already made hides it from then on.
    return !engine_.system.is_simulator() && !withheld_.contains(name);
}

}  // namespace host
