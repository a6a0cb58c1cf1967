/*
 * Wraps the consent plugin, and answers from defaults when there is none. `init` checks that
 * consent is wanted and sends a request; `answered` then creates the settings button and shows the
 * consent screen where GDPR applies, and reports to the caller. The button leads back to the
 * plugin through `show_gdpr_settings`. The queries can be called at any time, since they test the
 * plugin pointer first.
 */
#include "shell/privacy/consent_service.hpp"

#include "engine/data/json.hpp"
#include "plugins/consent_platform.hpp"

namespace shell {

using plugins::ConsentPlatform;

ConsentService::ConsentService(Context context, plugins::Plugins& plugins, SoundRegistry& sounds)
    : context_(context), sounds_(sounds), debug_(context, "LIB_CMP") {
    // The pointer is settled here once. It stays null when the setting is off or native plugins
    // are missing, which is why later calls test it.
    if (context.settings.show_cmp && context.has_native_plugins()) plugin_ = plugins.consent_platform();
    if (plugin_ != nullptr) plugin_->set_debug_mode(context.settings.debug);
}

void ConsentService::init(const ConsentOptions& options) {
    if (!is_wanted()) return;

    if (has_plugin()) {
        // Requests are kept in a list so that a second `init` does not displace one still waiting.
        // Those that have become empty are dropped first, or the list would grow with each call.
        std::erase_if(inits_, [](const engine::Request& request) { return !request; });
        inits_.push_back(
            plugin_->init({context_.settings.cmp_sfbx_appkey, options.fullscreen},
                          [this, options](const std::string& result) { answered(result, options); }));
    } else if (options.settings_button && context_.engine.system.is_simulator()) {
        // No plugin means no answer to wait for, so the button appears directly. Pressing it
        // merely logs that the plugin is missing.
        create_default_settings_button(options.button_def);
    }
}

void ConsentService::destroy() {
    debug_("destroy");
    gdpr_settings_button_.reset();
}

void ConsentService::show_gdpr_settings() {
    if (has_plugin()) plugin_->display_consent(true);
}

bool ConsentService::can_display_ads() const {
    const bool allowed = ads_are_allowed();
    debug_("can_display_ads: {}", allowed);
    return allowed;
}

bool ConsentService::is_subject_to_gdpr() const {
    return plugin_ != nullptr && plugin_->is_subject_to_gdpr();
}

bool ConsentService::is_consent_given() const {
    return plugin_ != nullptr && plugin_->consent_given() == true;
}

bool ConsentService::is_consent_accepted() const {
    return plugin_ != nullptr && plugin_->all_consents_accepted() == true;
}

std::vector<std::string> ConsentService::get_all_consentables() const {
    return list("get_all_consentables", &ConsentPlatform::get_all_consentables);
}

std::vector<std::string> ConsentService::get_all_extra_vendors() const {
    return list("get_all_extra_vendors", &ConsentPlatform::get_all_extra_vendors);
}

bool ConsentService::is_wanted() const {
    const Settings& settings = context_.settings;
    // The order decides which reason is logged. With ads off, `force_show_rewarded` is enough to
    // go on.
    if (!settings.show_cmp) {
        debug_("CMP disabled");
    } else if (!settings.ads_on() && !settings.force_show_rewarded) {
        debug_("Ads disabled");
    } else if (settings.cmp_sfbx_appkey.empty()) {
        debug_("ERROR: missing cmp_sfbx_appkey");
    } else {
        return true;
    }
    return false;
}

bool ConsentService::has_plugin() const {
    if (plugin_ == nullptr) debug_("WARNING: CMP plugin not available");
    return plugin_ != nullptr;
}

bool ConsentService::ads_are_allowed() const {
    // Consent is looked at last: ads are allowed if waiting is not required, if there is no
    // plugin, or if GDPR does not apply. Only a user under GDPR who has not consented is left with
    // false.
    if (!context_.settings.lib_ads_wait_consent) {
        debug_("consent not required");
        return true;
    }
    if (!has_plugin()) return true;
    if (!is_subject_to_gdpr()) {
        debug_("not subject to gdpr");
        return true;
    }
    return is_consent_given();
}

void ConsentService::answered(const std::string& result, const ConsentOptions& options) {
    ConsentAnswer answer{result};
    // For other results `is_gdpr` stays unset, so neither button nor consent screen follows.
    if (result == "success") answer.is_gdpr = is_subject_to_gdpr();
    if (answer.is_gdpr == true) {
        if (options.settings_button) create_default_settings_button(options.button_def);
        if (options.display_consent) plugin_->display_consent(false);
    }
    // Called for failures too, and last, so that the button already exists when the caller hears
    // of a success.
    if (options.callback) options.callback(answer);
}

void ConsentService::create_default_settings_button(const ConsentButtonDef& def) {
    if (def.group && !*def.group) debug_("ERROR: bad group");
    // A group that was given but is empty is logged, and the button goes on the stage as if none
    // had been named.
    engine::Group& parent = def.group && *def.group ? **def.group : context_.engine.stage();
    gdpr_settings_button_ =
        own(parent.add<ConsentButton>(context_, sounds_, def, [this] { show_gdpr_settings(); }));
}

ConsentService::Names ConsentService::list(std::string_view name,
                                           std::optional<Names> (ConsentPlatform::*query)()) const {
    // The list stays empty without a plugin and when the plugin offers no such query. The caller
    // cannot tell these from a truly empty list; only the log does.
    Names names;
    if (plugin_ == nullptr) {
        debug_("plugin not ready");
    } else if (std::optional<Names> offered = (plugin_->*query)()) {
        names = std::move(*offered);
    } else {
        debug_("not implemented: {}()", name);
    }
    debug_.print_r(names, fmt::format("{}:", name));
    return names;
}

}  // namespace shell
