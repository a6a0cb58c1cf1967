#include "app/services.hpp"

namespace app {

Backstage::Backstage(shell::Context context, plugins::Plugins& plugins, shell::Analytics& analytics)
    : session(context), lib_singular(context, plugins), lib_remote_config(context, session) {
    const shell::Settings& settings = context.settings;
    if (settings.orvaneEnterprise && settings.singular_enabled) lib_singular.init();
    if (settings.targetPlatform == shell::Target::itunes && context.has_native_plugins()) {
        tandrelLib = plugins.native_bridge();
    }
    if (!settings.disable_remote_config) lib_remote_config.get_config();
    analytics.init_google_analytics();
    analytics.init_firebase_analytics();
    session.notifications = settings.push_notifications;
}

FrontOfHouse::FrontOfHouse(shell::Context context, plugins::Plugins& plugins, shell::Session& session,
                           shell::Analytics& analytics, shell::SystemUi& system_ui,
                           shell::PrivacyNotice::Banner banner)
    : sounds(context, session),
      back_key(context, sounds),
      lib_cmp(context, plugins, sounds),
      parental_gate(context, back_key),
      privacy_link(context, parental_gate, system_ui),
      lib_gdpr_notice(context, privacy_link, std::move(banner)),
      rate_dialog(context, session, system_ui),
      lib_notification(context, plugins, session, analytics, system_ui),
      lib_crosspromo_v3({context, sounds, back_key, analytics, parental_gate}),
      lib_crosspromo_icon({context, sounds, back_key, analytics, parental_gate}) {}

}  // namespace app
