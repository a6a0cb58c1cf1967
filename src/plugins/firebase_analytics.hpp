#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"
#include "plugins/event_params.hpp"

namespace plugins {

/// "plugin.firebaseAnalytics": events, and a remote configuration of its own.
class FirebaseAnalytics {
public:
    /// Called once, never inside the call that it was given to.
    using Listener = std::function<void(std::string_view result, std::string_view detail)>;

    virtual ~FirebaseAnalytics() = default;

    virtual void init() = 0;
    virtual void SetDebugMode(bool debug) = 0;
    virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
    virtual void LogEvent_typed(std::string_view name, const EventParams& params) = 0;
    virtual void LogError(std::string_view text) = 0;
    virtual void LogScreen(std::string_view screen_name) = 0;

    virtual void init_remote_config(const EventParams& options) = 0;
    virtual engine::Request fetch_remote_config(Listener listener) = 0;
    virtual void set_remote_config_defaults(const EventParams& defaults) = 0;
    virtual std::optional<EventParam> get_remote_config_value(std::string_view key,
                                                              std::string_view kind) = 0;
    virtual void set_remote_config_cache_expiration(double seconds) = 0;

    // A plugin that lacks one of these answers nothing.
    using Optional = std::optional<engine::Request>;
    virtual Optional remote_config_fetch_only(const Listener& /*listener*/) { return {}; }
    virtual Optional activate_last_fetched_remote_config(const Listener& /*listener*/) { return {}; }
    virtual Optional get_firebase_installation_id(const Listener& /*listener*/) { return {}; }
    virtual Optional get_firebase_installation_auth_token(const Listener& /*listener*/) { return {}; }
};

}  // namespace plugins
