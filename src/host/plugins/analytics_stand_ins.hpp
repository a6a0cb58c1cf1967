/*
 * Declares the doubles of four analytics plugins, each joining the journaling of StandIn to the
 * interface that the app calls. Firebase and Singular keep a little state between calls; the other
 * two only record. Callers reach them through the plugin interface, so a signature here must match
 * the one it overrides.
 */
#pragma once

#include "host/plugins/stand_in.hpp"
#include "plugins/firebase_analytics.hpp"
#include "plugins/game_analytics.hpp"
#include "plugins/google_analytics.hpp"
#include "plugins/singular.hpp"

namespace host {

/// Its remote configuration holds nothing but the app's own defaults.
class FirebaseStandIn final : public StandIn, public plugins::FirebaseAnalytics {
public:
    using Params = plugins::EventParams;
    using StandIn::StandIn;

    void init() override { record("init"); }
    void SetDebugMode(bool debug) override;
    void LogEvent(std::string_view name, const Params& params) override;
    void LogEvent_typed(std::string_view name, const Params& params) override;
    void LogError(std::string_view text) override;
    void LogScreen(std::string_view screen_name) override;

    void init_remote_config(const Params& options) override;
    // Succeeds without fetching: the values stay those of set_remote_config_defaults().
    engine::Request fetch_remote_config(Listener listener) override;
    void set_remote_config_defaults(const Params& defaults) override;
    std::optional<plugins::EventParam> get_remote_config_value(std::string_view key,
                                                               std::string_view kind) override;
    void set_remote_config_cache_expiration(double seconds) override;

    // These four also end in succeed(), whose Request becomes the Optional they return.
    Optional remote_config_fetch_only(const Listener& listener) override;
    Optional activate_last_fetched_remote_config(const Listener& listener) override;
    Optional get_firebase_installation_id(const Listener& listener) override;
    Optional get_firebase_installation_auth_token(const Listener& listener) override;

private:
    engine::Request succeed(std::string_view call, Listener listener) const;

    // Searched by key alone; empty until defaults are set.
    Params defaults_;
};

// Keeps no state: the journal is the one trace of its calls.
class GoogleAnalyticsStandIn final : public StandIn, public plugins::GoogleAnalytics {
public:
    using StandIn::StandIn;

    void init(std::string_view app_name, std::string_view property_id) override;
    void logEvent(std::string_view category, std::string_view action, std::string_view label) override;
    void logScreenName(std::string_view screen_name) override;
};

// Masks the secret key when it records its options, and keeps none of them.
class GameAnalyticsStandIn final : public StandIn, public plugins::GameAnalytics {
public:
    using StandIn::StandIn;

    void init(const Options& options) override;
    void newEvent(std::string_view category, const plugins::EventParams& event) override;
};

// Remembers one thing from init(), the data sharing limit, and gives it back on request.
class SingularStandIn final : public StandIn, public plugins::Singular {
public:
    using StandIn::StandIn;

    void SetDebugMode(bool debug) override;
    void init(const Options& options) override;
    void log_event(const Event& event) override;
    bool log_impression_ironsource(const engine::Json& impression) override;
    std::optional<bool> get_limit_data_sharing() override;

private:
    // Follows the last init(); false before the first.
    bool limit_data_sharing_ = false;
};

}  // namespace host
