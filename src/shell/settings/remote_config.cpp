/*
 * Downloads a few settings from the maker's server, writes them into the live `Settings` and tells
 * the listeners. `get_config` sends the request, `receive` sorts out failures, and `parse_config`
 * goes through `remote_keys`, where each entry knows how to update its setting. A run ends in one
 * event: either the new values together with the whole answer, or an error from `fail`. The
 * failures are found before the first update, so an error event means that no setting was changed.
 */
#include "shell/settings/remote_config.hpp"

#include <array>
#include <functional>

#include "engine/data/json.hpp"
#include "shell/storage/session.hpp"

namespace shell {
namespace {

using engine::Json;
namespace json = engine::json;

constexpr const char* path = "/c/tandrel_rc.php";

/// The value of a setting after an answer; none while it stays unset.
using Outcome = std::optional<std::variant<bool, double>>;

// Null keeps the current value; anything else switches the setting on if its text is "1" and off
// if not, so "true" means off. A switch that is still unset gives no outcome and is left out of
// the event.
template <auto Switch>
Outcome update_switch(Settings& settings, const Json& value) {
    if (!value.is_null()) settings.*Switch = json::as_text(value) == "1";
    const std::optional<bool> now = settings.*Switch;
    return now ? Outcome(*now) : std::nullopt;
}

// Null keeps the current delay, or makes it 0 if there was none. A value that is not a number
// gives the default: with a default of 30, "abc" sets 30. Unlike a switch, a delay has an outcome
// in every case.
template <auto Delay, auto Default>
Outcome update_delay(Settings& settings, const Json& value) {
    std::optional<double>& delay = settings.*Delay;
    delay = value.is_null() ? delay.value_or(0) : json::number(value).value_or(settings.*Default);
    return *delay;
}

// `setting` is the name used for exclusion and in the event, `key` the short name in the answer.
struct RemoteKey {
    const char* setting;
    const char* key;
    Outcome (*update)(Settings&, const Json&);
};

constexpr auto remote_keys = std::to_array<RemoteKey>({
    {"rateDialog", "rd", update_switch<&Settings::rateDialog>},
    {"more_tandrel_games", "mg", update_switch<&Settings::more_tandrel_games>},
    {"show_crosspromo_icon", "xp", update_switch<&Settings::show_crosspromo_icon>},
    {"fo_delay_notification", "fod_not",
     update_delay<&Settings::fo_delay_notification, &Settings::fo_delay_notification_default_value>},
    {"fo_delay_banner", "fod_ban",
     update_delay<&Settings::fo_delay_banner, &Settings::fo_delay_banner_default_value>},
    {"fo_delay_interstitial", "fod_int",
     update_delay<&Settings::fo_delay_interstitial, &Settings::fo_delay_interstitial_default_value>},
});

}  // namespace

RemoteConfig::RemoteConfig(Context context, const Session& session)
    : context_(context),
      session_(session),
      debug_(context, "LIB_REMOTE_CONFIG"),
      app_id_(context.settings.more_games_app_id) {}

// Local mode goes to the development host over plain HTTP, whatever `network_mode` says. The last
// field is a boolean written as 0 or 1.
std::string RemoteConfig::get_url() const {
    const Settings& settings = context_.settings;
    const engine::SystemInfo& device = context_.engine.system.info();
    return fmt::format(
        "{}?a={}&s={}&v={}&vs={}&b={}&as={:d}",
        mode_ == Mode::local ? "http://" + settings.development_host + path : settings.endpoint(path),
        app_id_, to_text(settings.targetPlatform), settings.app_version, device.app_version_string,
        device.build, session_.coppa_is_false());
}

void RemoteConfig::get_config() {
    const std::string url = get_url();
    debug_("coppa: {}", session_.coppa_text());
    debug_("get_config: {}", url);
    download_request_ = context_.engine.network.get_json(url, std::bind_front(&RemoteConfig::receive, this));
}

// Takes its own share of the answer and moves it into the event, which keeps it alive. After that
// move the answer must be read through `event.response`, as the loop does.
void RemoteConfig::parse_config(std::shared_ptr<const Json> answer) {
    for (const std::string& name : exclude_settings) debug_("WARNING: exclude_settings: {}", name);
    if (!answer->is_object()) {
        fail("parse_config: bad config data");
        return;
    }

    remote_config_event event{.response = std::move(answer)};
    for (const auto& [setting, key, update] : remote_keys) {
        // An excluded setting is neither changed nor reported, even if the answer holds a value
        // for it.
        if (exclude_settings.contains(setting)) continue;
        if (const Outcome value = update(context_.settings, json::field(*event.response, key)))
            event.settings[setting] = *value;
    }
    // Sent after the loop, so listeners find all the settings updated.
    notify(event);
}

void RemoteConfig::receive(const engine::Response& response, const Json& answer) {
    constexpr int ok = 200;
    constexpr int not_modified = 304;

    if (response.network_error) {
        fail(*response.network_error);
    } else if (response.status != ok && response.status != not_modified) {
        fail(fmt::format("bad response code: {}", response.status));
    } else {
        debug_.print_r(answer);
        // Shared, not copied: the event hands on the whole answer.
        json::is_set(json::field(answer, "success")) ? parse_config(response.document)
                                                     : fail("unsuccessful config response");
    }
}

void RemoteConfig::fail(std::string info) const {
    // Logged first, because the next line moves the text into the event.
    debug_("ERROR: {}", info);
    notify({.status = remote_config_event::Status::error, .info = std::move(info)});
}

}  // namespace shell
