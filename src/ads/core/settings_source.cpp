/*
 * Chooses the settings document in force, decides when a new one is due and downloads it. An
 * answer is checked, written to the cache and then loaded back from there, so a download and a
 * restart take the same path. The time stamp in the data file and `is_cached_` together decide
 * when to ask again.
 */
#include "ads/core/settings_source.hpp"

#include "engine/data/json.hpp"
#include "engine/data/text.hpp"
#include "shell/storage/table_files.hpp"
#include "shell/util/time.hpp"

namespace ads {
namespace {

constexpr const char* endpoint_path = "/ads/get_settings_v3.php";
constexpr const char* cache_file = "lib_ads_settings.json";
constexpr std::string_view last_update = "last_update";
constexpr double seconds_per_hour = 3600;

}  // namespace

SettingsSource::SettingsSource(shell::Context context, const shell::Session& session, DataFile& data,
                               std::function<void()> on_answered)
    : download_settings_url(context.settings.endpoint(endpoint_path)),
      context_(context),
      session_(session),
      data_(data),
      on_answered_(std::move(on_answered)) {}

// The cached file is validated again on each load, so one that does not fit this app or store
// gives way to the built-in document. Loading replaces `document_`, so don't keep pointers to its
// hooks across a call.
void SettingsSource::load_settings() {
    auto cached = shell::utils::loadTable(context_.engine.files, cache_file);
    document_ = cached ? validate_settings(*cached, context_.settings) : std::nullopt;
    is_cached_ = document_.has_value();
    if (is_cached_) return;

    engine::Json built_in = lib_ads_settings();
    document_ = validate_settings(built_in, context_.settings);
    debug_("default settings file loaded");
}

// The disabling flag wins over everything, debug mode included.
bool SettingsSource::should_update_settings() const {
    if (get_remote_settings_disabled) {
        debug_("get_remote_settings FORCE DISABLED !!!");
        return false;
    }
    const auto answered = data_.time_stamp(last_update);
    if (!answered || context_.settings.debug) return true;
    if (!is_cached_) {
        // Whatever the stamp belongs to is lost, or was never kept, and the built-in document shows no ads.
        debug_("no cached settings");
        return true;
    }

    const auto elapsed = shell::time_since(*answered, context_.engine.system);
    // `document_` has a value here because `is_cached_` is true. With `uh` at 6, an update is due
    // after 21600 seconds; with 0, as when the field is missing, it is due as soon as the stamp is
    // set.
    return static_cast<double>(elapsed.count()) >= seconds_per_hour * document_->uh;
}

// Without an app id no request is made, and `on_answered_` does not run either.
void SettingsSource::get_remote_settings() {
    if (context_.settings.more_games_app_id.empty()) return;
    download_ = context_.engine.network.get_json(download_settings_url + query(),
                                                 std::bind_front(&SettingsSource::on_remote_settings, this),
                                                 &keepable_answer);
}

// Measured where it is decoded: a document too long to be cached, which only a broken or hostile server
// sends, costs the main loop neither its checks nor an encoding, and counts as an invalid answer.
engine::Json SettingsSource::keepable_answer(engine::Json answer) {
    return engine::json::encode(answer).size() <= shell::utils::longest_document ? std::move(answer)
                                                                                 : engine::Json();
}

// `get_settings_version` may return any text that a document held, so it is encoded for the query.
// The `api` and `med` parts are left out entirely when they don't apply.
std::string SettingsSource::query() const {
    const shell::Settings& settings = context_.settings;
    const engine::SystemInfo& device = context_.engine.system.info();

    std::string query =
        fmt::format("?app={}&store={}&version={}&app_version={}&app_version_string={}&build={}",
                    settings.more_games_app_id, to_text(settings.targetPlatform),
                    engine::query_value(get_settings_version()), settings.app_version,
                    device.app_version_string, device.build);
    if (device.android_api_level) query += fmt::format("&api={}", *device.android_api_level);
    query += session_.coppa_is_false() ? "&as=1" : "&as=0";
    if (settings.admob_mediation || settings.ironsource_mediation) query += "&med=1";
    return query;
}

// A network error leaves the time stamp alone, so the update stays as due as it was.
// `on_answered_` comes last so that it finds the new document already in force.
void SettingsSource::on_remote_settings(const engine::Response& response, engine::Json& answer) {
    if (response.network_error) {
        debug_("Remote settings download error!");
    } else {
        take_answer(answer);
    }
    on_answered_();
}

void SettingsSource::take_answer(engine::Json& answer) {
    // Stamped before validation, so an invalid answer also counts as an answer, and a cached
    // document then waits its full `uh` hours again.
    data_.set_time_stamp(last_update, context_.engine.system.epoch_seconds());

    // Validation also rewrites the priorities in `answer`, so it has to run before the save. Its
    // result is only tested here, because `load_settings` reads the document again.
    if (answer.is_null() || !validate_settings(answer, context_.settings)) {
        debug_("No updated settings!");
        return;
    }
    // One that cannot be kept leaves the one before in force, as a full disk does.
    if (!shell::utils::saveTable(context_.engine.files, answer, cache_file)) debug_("settings not cached");
    load_settings();
    debug_("Settings updated!");
}

}  // namespace ads
