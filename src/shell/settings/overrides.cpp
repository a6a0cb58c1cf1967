/*
 * Sets a member of `Settings` by its name, given as text. `apply_override` looks the name up in
 * the `keys` table, decodes the value as JSON where it can, and calls the setter stored with the
 * name. That setter is an instance of `set` for one member, and the member's type picks the `read`
 * overload that checks and stores the value. A `read` that answers false becomes an exception, but
 * it may already have changed the setting, so the `Settings` object should not be used after a
 * throw.
 */
#include "shell/settings/overrides.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/data/json.hpp"

namespace shell {
namespace {

using engine::Json;
namespace json = engine::json;

// Each `read` answers whether the value fits the setting's type.

template <class T>
bool take(std::optional<T> value, T& setting) {
    // Without a value the setting stays as it is, and the caller learns of it from the false
    // result.
    if (value) setting = std::move(*value);
    return value.has_value();
}

bool read(const Json& value, bool& setting) { return take(json::boolean(value), setting); }

bool read(const Json& value, double& setting) {
    constexpr double largest = 1e9;  // Settings become whole numbers and times further on.
    // 1e9 itself still passes. The number is stored before its size is checked, so one that is too
    // large is refused but already written. NaN fails the comparison and is refused as well.
    return take(json::number(value), setting) && std::abs(setting) <= largest;
}

// Refused when `target_named` finds no target for the text.
bool read(const Json& value, Target& setting) { return take(target_named(json::as_text(value)), setting); }

// Takes anything but null, in the form `as_text` gives it, so a number or a boolean can fill a
// text setting.
bool read(const Json& value, std::string& setting) {
    setting = json::as_text(value);
    return !value.is_null();
}

// The alert is required and must be text; `disabled` may be left out.
bool read(const Json& value, NotificationText& setting) {
    setting.disabled = json::is_set(json::field(value, "disabled"));
    return take(json::text(json::field(value, "alert")), setting.alert);
}

// Null leaves the setting unset and counts as a fit. Otherwise a fresh value is put in place and
// filled by the `read` for its type. The overloads for plain types must stand above this template
// and the next: for a `bool`, a `double` or a `std::string`, one declared further down would not
// be found.
template <class T>
bool read(const Json& value, std::optional<T>& setting) {
    setting.reset();
    return value.is_null() || read(value, setting.emplace());
}

// Replaces the list rather than adding to it. Reading stops at the first entry that does not fit:
// for a list of texts, ["a", null] fails at the second entry. An empty array is accepted and
// empties the list.
template <class T>
bool read(const Json& value, std::vector<T>& setting) {
    setting.clear();
    return value.is_array() &&
           std::ranges::all_of(value, [&](const Json& entry) { return read(entry, setting.emplace_back()); });
}

// Pairs a name with a plain function pointer, which lets the whole table be a compile-time
// constant.
struct Key {
    std::string_view name;
    bool (*set)(Settings&, const Json&);
};

// Each member makes its own instance, so members of different types still share one signature in
// the table.
template <auto Member>
bool set(Settings& settings, const Json& value) {
    return read(value, settings.*Member);
}

// C++20 cannot ask a member for its name.
#define KEY(name) \
    Key { #name, set<&Settings::name> }
// A setting can be overridden only if it is listed here, so a new member of `Settings` needs its
// own line. The macro spells the name and the member from one word, which keeps them from drifting
// apart. The order has no effect on the lookup, and a member whose type has no `read` does not
// compile.
constexpr std::array keys{
    KEY(targetPlatform),
    KEY(debug),
    KEY(orvaneEnterprise),
    KEY(premium_version),
    KEY(game_services_enabled),
    KEY(app_version),
    KEY(appName),
    KEY(appLongName),
    KEY(sku),
    KEY(more_games_app_id),
    KEY(design_game_width),
    KEY(design_game_height),
    KEY(orientation),
    KEY(lib_system_ui_min_api),
    KEY(session_data_file),
    KEY(credits_data_file),
    KEY(minigame_data_file),
    KEY(network_mode),
    KEY(maker_host),
    KEY(development_host),
    KEY(appURL),
    KEY(disable_remote_config),
    KEY(AndroidURL),
    KEY(IOSURL),
    KEY(AmazonURL),
    KEY(WindowsURL),
    KEY(WindowsReviewURL),
    KEY(ReviewURL),
    KEY(attachment_filename),
    KEY(email_subject),
    KEY(email_message),
    KEY(gallery_save_message),
    KEY(rateDialog),
    KEY(rate_after_days),
    KEY(rate_after_first_run),
    KEY(rate_dialog_title),
    KEY(rate_dialog_message),
    KEY(parental_gate),
    KEY(hide_gdpr_notice),
    KEY(hide_privacy_button),
    KEY(show_cmp),
    KEY(cmp_sfbx_appkey),
    KEY(lib_ads_wait_consent),
    KEY(gdpr_request),
    KEY(gdpr_consent),
    KEY(coppa),
    KEY(google_analytics),
    KEY(google_firebase),
    KEY(gaId),
    KEY(firebase_remote_config_timeout),
    KEY(gameanalytics_game_key),
    KEY(gameanalytics_secret_key),
    KEY(ios_use_vendor_identifier_for_gameanalytics),
    KEY(singular_enabled),
    KEY(singular_api_key),
    KEY(singular_secret),
    KEY(singular_forwarded_events),
    KEY(push_notifications),
    KEY(push_notifications_delay),
    KEY(push_notifications_duplicates),
    KEY(push_notifications_smart),
    KEY(notifications_request_allow_while_init_blocked),
    KEY(notifications_request_min_seconds_running),
    KEY(notifications),
    KEY(hide_crosspromo),
    KEY(force_show_crosspromo_icon),
    KEY(more_tandrel_games),
    KEY(show_crosspromo_icon),
    KEY(fo_delay_notification),
    KEY(fo_delay_banner),
    KEY(fo_delay_interstitial),
    KEY(fo_delay_notification_default_value),
    KEY(fo_delay_banner_default_value),
    KEY(fo_delay_interstitial_default_value),
    KEY(showAds),
    KEY(ads_free),
    KEY(ads_provider_mode),
    KEY(lib_ads_config),
    KEY(ads_offset),
    KEY(ads_black_bar),
    KEY(ads_test_mode),
    KEY(force_simulated_ads),
    KEY(simulateAds),
    KEY(show_ad_loading_screen),
    KEY(force_show_rewarded),
    KEY(rewarded_videos_disabled),
    KEY(banners_disabled),
    KEY(banner_border),
    KEY(change_scene_max_counter),
    KEY(time_between_ads),
    KEY(preload_time_banner),
    KEY(preload_time_interstitial),
    KEY(preload_time_video),
    KEY(preload_time_panel),
    KEY(lib_ads_apply_audio_fix),
    KEY(lib_ads_logging_disabled),
    KEY(nativeutils_disabled),
    KEY(child_directed),
    KEY(dff),
    KEY(dff_interstitials),
    KEY(banner_size),
    KEY(banner_sticker),
    KEY(admob_mediation),
    KEY(applovin_max),
    KEY(huawei_ads_test_ids),
    KEY(ironsource_mediation),
    KEY(ironsource_demandOnly),
    KEY(ironsource_disable_dff),
    KEY(ironsource_level_play_listeners),
    KEY(ironsource_rv_manual_mode),
    KEY(ironsource_test_suite),
    KEY(ironsource_impressions_log_singular),
    KEY(ironsource_impressions_log_firebase),
    KEY(ironsource_adquality),
    KEY(ironsource_adquality_app_key),
    KEY(inmobi_account_id),
    KEY(mintegral_app_key),
    KEY(appodeal_test_app_key),
    KEY(avocarrot_test_banner_id),
    KEY(avocarrot_test_interstitial_id),
    KEY(avocarrot_test_rewarded_id),
    KEY(fyber_test_app_id),
    KEY(fyber_test_security_token),
    KEY(startapp_test_app_id),
};
#undef KEY

}  // namespace

void apply_override(Settings& settings, const Override& given) {
    // Compares the name exactly, including upper and lower case.
    const auto* const key = std::ranges::find(keys, given.key, &Key::name);
    if (key == keys.end()) throw std::invalid_argument(fmt::format("there is no setting \"{}\"", given.key));

    // A number stays text, which every number setting reads: a version "1.40" must not become "1.4".
    const std::optional<Json> decoded = json::decode(given.value);
    // The value true decodes to a boolean and is passed on decoded. The value play is not JSON and
    // is passed on as text, as is 1.40, which decodes to a number. The value null decodes to null,
    // which unsets an optional setting and is refused by a plain one.
    if (!key->set(settings, decoded && !decoded->is_number() ? *decoded : Json(given.value))) {
        throw std::invalid_argument(fmt::format("the setting \"{}\" does not take that value", given.key));
    }
}

}  // namespace shell
