#pragma once

#include <list>
#include <optional>
#include <string_view>

#include "plugins/firebase_analytics.hpp"
#include "plugins/plugins.hpp"
#include "shell/debug/debug_log.hpp"

namespace shell {

/// The Firebase plugin's own remote configuration. Where the plugin, or that call of it, is missing, a
/// callback gets "failed" and a getter answers nothing.
class FirebaseConfig {
public:
    using Callback = plugins::FirebaseAnalytics::Listener;
    using Seconds = std::chrono::duration<double>;

    FirebaseConfig(Context context, plugins::Plugins& plugins);

    bool initialised() const { return plugin_ != nullptr; }

    void init_remote_config(const plugins::EventParams& options);
    void set_remote_config_defaults(const plugins::EventParams& defaults);
    void set_remote_config_cache_expiration(Seconds time);
    std::optional<plugins::EventParam> get_remote_config_value(std::string_view key, std::string_view kind);

    void fetch_remote_config(const Callback& callback);

    /// The callback runs once: with the answer, or with "failed" and "fetch timeout".
    void fetch_remote_config_with_timeout(const Callback& callback, std::optional<Seconds> limit = {});
    void remote_config_fetch_only(const Callback& callback);
    void activate_last_fetched(const Callback& callback);

    void get_firebase_installation_id();
    void get_firebase_installation_auth_token();

private:
    using Plugin = plugins::FirebaseAnalytics;

    struct Call {
        engine::Request request;
        engine::Timer time_limit;
    };

    bool has_plugin() const;

    /// Answers the call under way, if the plugin took it.
    template <class Operation>
    Call* ask(Operation operation, const Callback& callback);

    Context context_;
    DebugLog debug_;
    Plugin* plugin_ = nullptr;
    std::list<Call> calls_;
};

}  // namespace shell
