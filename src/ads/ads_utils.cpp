/*
 * Keeps what the advertising code shares: platform and consent flags, the ADID and a filter in
 * front of analytics. log() passes on the actions listed in a fixed table and adds a second,
 * common event for displays. The ADID lives in a JSON file in the documents and is mirrored in a
 * field; loading and saving update the field, while deleting touches the file alone.
 */
#include "ads/ads_utils.hpp"

#include <algorithm>
#include <array>

#include "engine/data/json.hpp"
#include "shell/analytics/analytics.hpp"
#include "shell/storage/table_files.hpp"

namespace ads {
namespace {

namespace json = engine::json;
using engine::Json;
using shell::Target;

struct LoggedAction {
    std::string_view action;
    std::string_view ad_type;  ///< Where the action is a display.
};

// An action must match an entry in full to reach analytics. Entries without an ad type send just
// their own event.
constexpr std::array<LoggedAction, 5> logged_actions{{{"interstitial_displayed", "interstitial"},
                                                      {"interstitial_clicked"},
                                                      {"rewarded_finished"},
                                                      {"rewarded_displayed", "rewarded"},
                                                      {"rewarded_clicked"}}};

/// Placeholders for the studio's own devices, in the form that the networks expect for each store.
std::vector<std::string> numbered_devices(std::string_view prefix, int count) {
    // The number is padded to 24 digits, so with a prefix of eight characters each id has 32;
    // number 7 gives the prefix, 23 zeros and a 7.
    std::vector<std::string> ids;
    for (int number = 1; number <= count; ++number) ids.push_back(fmt::format("{}{:024}", prefix, number));
    return ids;
}

}  // namespace

// The two consent settings count in debug builds alone; elsewhere both flags start as false. A
// simulator never uses the Android plugins, even in a build for an Android store.
AdsUtils::AdsUtils(shell::Context context, shell::Analytics& analytics)
    : use_android_plugins(is_android_store(context.settings.targetPlatform) &&
                          !context.engine.system.is_simulator()),
      gdpr_consent(context.settings.debug && context.settings.gdpr_consent),
      gdpr_request(context.settings.debug && context.settings.gdpr_request),
      context_(context),
      analytics_(analytics),
      debug_(context, "LIB_ADS_UTILS"),
      logging_disabled_(context.settings.lib_ads_logging_disabled) {}

void AdsUtils::log(const LogRecord& record) const {
    if (logging_disabled_) return;
    if (debug_.is_on()) {
        debug_("-- LIB_ADS_UTILS.log -------------------------------");
        debug_.print_r({{"category", record.category}, {"action", record.action}, {"label", record.label}});
        debug_("----------------------------------------------------");
    }
    // Checked after the debug print, so an incomplete record can still be seen there.
    if (record.category.empty() || record.action.empty()) return;

    const auto* const logged = std::ranges::find(logged_actions, record.action, &LoggedAction::action);
    if (logged == logged_actions.end()) {
        debug_("event not logged (not on list): {} / {}", record.action, record.category);
        return;
    }
    analytics_.logEvent(record.action, shell::EventParams{{"network", record.category}});
    // A display normally sends two events: "interstitial_displayed", then "ad_displayed" with the
    // type "interstitial". The category named here stops after the first, as do clicks and
    // finished videos.
    if (logged->ad_type.empty() || record.category == "ads_tandrel") return;
    analytics_.logEvent("ad_displayed", shell::EventParams{{"network", record.category},
                                                           {"ad_type", std::string(logged->ad_type)}});
}

std::optional<std::vector<std::string>> AdsUtils::get_test_devices(std::optional<Target> store) const {
    const Target target = store.value_or(context_.settings.targetPlatform);
    if (is_android_store(target)) return numbered_devices("7E57DE1C", 141);
    if (target == Target::itunes) return numbered_devices("7e57de1c", 32);
    return std::nullopt;
}

std::optional<std::string> AdsUtils::load_adid() {
    const auto saved = shell::utils::loadTable(context_.engine.files, ADID_FILENAME);
    // A missing file, or content that is not an object, leaves an ADID already in memory as it
    // was.
    if (!saved || !saved->is_object()) {
        debug_("ADID not saved");
        return std::nullopt;
    }
    // From here on the file wins: whatever its field yields replaces the value in memory.
    ADID = json::text(json::field(*saved, "adid"));
    debug_("using saved ADID: {}", ADID.value_or("nil"));
    return ADID;
}

void AdsUtils::save_adid(const std::string& id, bool uuid) {
    shell::utils::saveTable(context_.engine.files, {{"adid", id}, {"uuid", uuid}}, ADID_FILENAME);
    ADID = id;
    debug_("saved new ADID: {}", id);
}

void AdsUtils::delete_adid() const { context_.engine.files.remove(engine::document(ADID_FILENAME)); }

void AdsUtils::get_lib_ads_config_json() const {
    Json networks;
    for (const char* key : {"adcolony", "admob", "applovin", "avocarrot", "chartboost", "fyber", "inmobi",
                            "ironsource", "kidoz", "mobvista", "mytarget", "startapp", "superawesome",
                            "unityads", "vungle", "smaato", "onemobile"}) {
        networks[key] = true;
    }
    // Both stores get the same table. It is printed once as a structure and once as encoded text.
    const Json config{{"play", networks}, {"amazon", networks}};
    debug_.print_r(config);
    debug_.print_r(json::encode(config));
}

}  // namespace ads
