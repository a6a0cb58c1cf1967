/*
 * Journals what the app sends to four analytics plugins and gives back the little that they must
 * answer. Event parameters pass through as_json() on their way to record(). Firebase's
 * asynchronous calls share succeed(). Two values are kept between calls: the remote config
 * defaults, which get_remote_config_value() reads, and Singular's data sharing limit, which
 * get_limit_data_sharing() reads. Each is set by an earlier call, and before it the answers are
 * nullopt and false.
 */
#include "host/plugins/analytics_stand_ins.hpp"

#include "engine/data/json.hpp"
#include "engine/engine.hpp"

namespace host {

using engine::Json;
using plugins::as_json;

void FirebaseStandIn::SetDebugMode(bool debug) { record("SetDebugMode", debug); }

void FirebaseStandIn::LogEvent(std::string_view name, const Params& params) {
    // The name and the parameters are two arguments in one array, since record() takes anything
    // but an array as a single argument.
    record("LogEvent", Json::array({name, as_json(params)}));
}

void FirebaseStandIn::LogEvent_typed(std::string_view name, const Params& params) {
    record("LogEvent_typed", Json::array({name, as_json(params)}));
}

void FirebaseStandIn::LogError(std::string_view text) { record("LogError", text); }

void FirebaseStandIn::LogScreen(std::string_view screen_name) { record("LogScreen", screen_name); }

void FirebaseStandIn::init_remote_config(const Params& options) {
    record("init_remote_config", as_json(options));
}

engine::Request FirebaseStandIn::fetch_remote_config(Listener listener) {
    return succeed("fetch_remote_config", std::move(listener));
}

void FirebaseStandIn::set_remote_config_defaults(const Params& defaults) {
    record("set_remote_config_defaults", as_json(defaults));
    // Replaces the whole set, so a key left out of the new defaults is no longer found.
    defaults_ = defaults;
}

std::optional<plugins::EventParam> FirebaseStandIn::get_remote_config_value(std::string_view key,
                                                                            std::string_view kind) {
    // The kind is only journaled: the value comes back with the type it had in the defaults, and a
    // key without a default gives nullopt.
    record("get_remote_config_value", Json::array({key, kind}));
    const auto found = defaults_.find(std::string(key));
    return found != defaults_.end() ? std::optional(found->second) : std::nullopt;
}

void FirebaseStandIn::set_remote_config_cache_expiration(double seconds) {
    record("set_remote_config_cache_expiration", seconds);
}

FirebaseStandIn::Optional FirebaseStandIn::remote_config_fetch_only(const Listener& listener) {
    return succeed("remote_config_fetch_only", listener);
}

FirebaseStandIn::Optional FirebaseStandIn::activate_last_fetched_remote_config(const Listener& listener) {
    return succeed("activate_last_fetched_remote_config", listener);
}

FirebaseStandIn::Optional FirebaseStandIn::get_firebase_installation_id(const Listener& listener) {
    return succeed("get_firebase_installation_id", listener);
}

FirebaseStandIn::Optional FirebaseStandIn::get_firebase_installation_auth_token(const Listener& listener) {
    return succeed("get_firebase_installation_auth_token", listener);
}

// Records the call without arguments and answers "success" with an empty second argument after 100
// ms. The listener is taken by value and moved into the callback, so the caller's own may be gone
// by then.
engine::Request FirebaseStandIn::succeed(std::string_view call, Listener listener) const {
    record(call);
    return engine().timers.after(100ms, [listener = std::move(listener)] { listener("success", {}); });
}

void GoogleAnalyticsStandIn::init(std::string_view app_name, std::string_view property_id) {
    record("init", Json::array({app_name, property_id}));
}

void GoogleAnalyticsStandIn::logEvent(std::string_view category, std::string_view action,
                                      std::string_view label) {
    record("logEvent", Json::array({category, action, label}));
}

void GoogleAnalyticsStandIn::logScreenName(std::string_view screen_name) {
    record("logScreenName", screen_name);
}

void GameAnalyticsStandIn::init(const Options& options) {
    // One object holds all the options, so the journal shows them as a single argument. The secret
    // key goes in only through secret().
    record("init", {{"game_key", options.game_key},
                    {"secret_key", secret(options.secret_key)},
                    {"build_name", options.build_name},
                    {"debug", options.debug},
                    {"run_in_simulator", options.run_in_simulator},
                    {"scene_manager", options.scene_manager},
                    {"submit_system_info", options.submit_system_info},
                    {"submit_unhandled_errors", options.submit_unhandled_errors},
                    {"use_vendor_identifier", options.use_vendor_identifier}});
}

void GameAnalyticsStandIn::newEvent(std::string_view category, const plugins::EventParams& event) {
    record("newEvent", Json::array({category, as_json(event)}));
}

void SingularStandIn::SetDebugMode(bool debug) { record("SetDebugMode", debug); }

void SingularStandIn::init(const Options& options) {
    record("init", {{"api_key", options.api_key},
                    {"api_secret", secret(options.api_secret)},
                    {"logging", options.logging},
                    {"limit_data_sharing", options.limit_data_sharing}});
    // Only the exact text "true" counts: "1" or "True" leaves the limit off.
    limit_data_sharing_ = options.limit_data_sharing == "true";
}

void SingularStandIn::log_event(const Event& event) {
    Json given{{"name", event.name}};
    // Without data the key is absent, and not null.
    if (event.data) given["data"] = *event.data;
    record("log_event", given);
}

bool SingularStandIn::log_impression_ironsource(const Json& impression) {
    // Wrapped in an array of its own, so that the impression stays one argument even if it is an
    // array itself.
    record("log_impression_ironsource", Json::array({impression}));
    return true;
}

std::optional<bool> SingularStandIn::get_limit_data_sharing() {
    record("get_limit_data_sharing");
    return limit_data_sharing_;
}

}  // namespace host
