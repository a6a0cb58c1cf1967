/*
 * Makes the two groups of services that the app runs on. Backstage comes first and starts its
 * optional parts as the settings allow. FrontOfHouse borrows from it, and its members lean on one
 * another in declaration order: the sounds go to the back key, that to the parental gate, and so
 * on to the privacy notice.
 */
#include "app/services.hpp"

#include "plugins/native_bridge.hpp"

namespace app {
namespace {

std::string installed_packages(plugins::NativeBridge* tandrelLib) {
    return tandrelLib != nullptr ? tandrelLib->Packages("get").value_or("") : "";
}

}  // namespace

Backstage::Backstage(shell::Context context, plugins::Plugins& plugins, shell::Analytics& analytics)
    : session(context), lib_singular(context, plugins), lib_remote_config(context, session) {
    const shell::Settings& settings = context.settings;
    // The object exists even when it is not started, so others can still refer to it.
    if (settings.orvaneEnterprise && settings.singular_enabled) lib_singular.init();
    if (settings.targetPlatform == shell::Target::itunes && context.has_native_plugins()) {
        tandrelLib = plugins.native_bridge();
    }
    if (!settings.disable_remote_config) lib_remote_config.get_config();
    analytics.init_google_analytics();
    analytics.init_firebase_analytics();
    // Set once the session has been made, so the build's setting replaces the value it came with.
    session.notifications = settings.push_notifications;
}

// The icon promotion's callback reads `tandrelLib` at each call, so it sees a bridge that was set
// later.
FrontOfHouse::FrontOfHouse(shell::Context context, plugins::Plugins& plugins, Backstage& backstage,
                           shell::Analytics& analytics, shell::SystemUi& system_ui,
                           shell::PrivacyNotice::Banner banner)
    : sounds(context, backstage.session),
      back_key(context, sounds),
      lib_cmp(context, plugins, sounds),
      parental_gate(context, back_key),
      privacy_link(context, parental_gate, system_ui),
      lib_gdpr_notice(context, privacy_link, std::move(banner)),
      rate_dialog(context, backstage.session, system_ui),
      lib_notification(context, plugins, backstage.session, analytics, system_ui),
      lib_crosspromo_v3({context, sounds, back_key, analytics, parental_gate}),
      lib_crosspromo_icon({context, sounds, back_key, analytics, parental_gate},
                          [&backstage] { return installed_packages(backstage.tandrelLib); }) {}

}  // namespace app
