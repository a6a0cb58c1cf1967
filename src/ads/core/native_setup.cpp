/*
 * Prepares an advertising id and the ad-quality plugin. The id is settled at once; the plugin may
 * answer later, so the rest of the start is passed in as go_on and runs from whichever path
 * applies.
 */
#include "ads/core/native_setup.hpp"

#include "plugins/ad_quality.hpp"
#include "plugins/native_utils.hpp"

namespace ads {

NativeSetup::NativeSetup(shell::Context context, plugins::Plugins& plugins, shell::Session& session,
                         AdsUtils& utils)
    : context_(context), plugins_(plugins), session_(session), utils_(utils) {
    // native_utils_ stays null without native plugins or when the settings disable them, so each
    // use tests it.
    if (context_.has_native_plugins() && !context.settings.nativeutils_disabled)
        native_utils_ = plugins.native_utils();
    if (native_utils_ != nullptr) native_utils_->SetDebugMode(context.settings.debug);
}

void NativeSetup::init_adid() {
    // Earlier versions saved the device's own advertising id.
    if (session_.adid_removed != true) {
        utils_.delete_adid();
        session_.adid_removed = true;
        session_.saveSession();
    }
    // A saved id is kept; a random one is made only when none loads.
    if (utils_.load_adid() || native_utils_ == nullptr) return;
    if (const auto id = native_utils_->get_random_UUID()) utils_.save_adid(*id, /*uuid=*/true);
}

void NativeSetup::init_ad_quality(std::function<void()> go_on) {
    const shell::Settings& settings = context_.settings;
    if (!settings.ironsource_adquality) debug_("ad quality sdk disabled");
    plugins::AdQuality* const plugin =
        settings.ironsource_adquality && context_.has_native_plugins() ? plugins_.ad_quality() : nullptr;
    if (plugin == nullptr) {
        go_on();
        return;
    }

    plugin->SetDebugMode(settings.debug);
    if (plugin->is_initialized()) {
        debug_("ad quality sdk already initialized");
        go_on();
        return;
    }

    plugins::AdQuality::Params params{.app_key = settings.ironsource_adquality_app_key};
    if (settings.debug) params.log_level = "VERBOSE";
    // The result is only logged: go_on runs whatever it says, so a plugin that reports failure
    // does not hold up the ads.
    params.listener = [this, go_on = std::move(go_on)](std::string_view result) {
        debug_("ad quality sdk: {}", result);
        go_on();
    };
    // Held in a member so that the request outlives this call.
    ad_quality_start_ = plugin->init(std::move(params));
}

}  // namespace ads
