/*
 * Forwards remote configuration and installation calls to the native Firebase plugin, and keeps
 * the asynchronous ones until they end. Direct calls pass through once `has_plugin` agrees. The
 * others go through `ask`, which gives each an entry in `calls_` that owns its request and, for a
 * fetch with a timeout, its timer. The answer or the timeout removes that entry before it runs the
 * callback.
 */
#include "shell/analytics/firebase_config.hpp"

namespace shell {
namespace {

constexpr double default_time_limit = 10;
constexpr std::string_view failed = "failed";
constexpr std::string_view not_initialised = "firebase not initialised";

}  // namespace

FirebaseConfig::FirebaseConfig(Context context, plugins::Plugins& plugins)
    : context_(context), debug_(context, "LIB_FIREBASE") {
    // Stays null on the simulator and in builds without native plugins, and every method has to
    // cope with that.
    if (context.has_native_plugins()) plugin_ = plugins.firebase_analytics();
    if (plugin_ != nullptr) plugin_->SetDebugMode(context.settings.debug);
}

bool FirebaseConfig::has_plugin() const {
    if (plugin_ == nullptr) debug_("{}", not_initialised);
    return plugin_ != nullptr;
}

template <class Operation>
FirebaseConfig::Call* FirebaseConfig::ask(Operation operation, const Callback& callback) {
    // The entry is made first, because the listener needs its iterator. A list keeps iterators and
    // addresses valid while other calls come and go, which the listener and the timeout both rely
    // on.
    const auto call = calls_.emplace(calls_.end());
    const Callback listener = [this, call, callback](std::string_view result, std::string_view detail) {
        calls_.erase(call);
        if (callback) callback(result, detail);
    };

    // Two cases end up empty here: there is no plugin at all, or the plugin answers this operation
    // with no request.
    Plugin::Optional request =
        plugin_ != nullptr ? Plugin::Optional((plugin_->*operation)(listener)) : std::nullopt;
    if (!request) {
        debug_("{}", not_initialised);
        // The listener also takes the unused entry out of `calls_`, so a failed call leaves
        // nothing behind. The callback has then already run when the null pointer is returned.
        listener(failed, {});
        return nullptr;
    }
    call->request = std::move(*request);
    return &*call;
}

void FirebaseConfig::init_remote_config(const plugins::EventParams& options) {
    if (has_plugin()) plugin_->init_remote_config(options);
}

void FirebaseConfig::set_remote_config_defaults(const plugins::EventParams& defaults) {
    if (has_plugin()) plugin_->set_remote_config_defaults(defaults);
}

void FirebaseConfig::set_remote_config_cache_expiration(Seconds time) {
    if (has_plugin()) plugin_->set_remote_config_cache_expiration(time.count());
}

std::optional<plugins::EventParam> FirebaseConfig::get_remote_config_value(std::string_view key,
                                                                           std::string_view kind) {
    return has_plugin() ? plugin_->get_remote_config_value(key, kind) : std::nullopt;
}

void FirebaseConfig::fetch_remote_config(const Callback& callback) {
    ask(&Plugin::fetch_remote_config, callback);
}

void FirebaseConfig::fetch_remote_config_with_timeout(const Callback& callback,
                                                      std::optional<Seconds> limit) {
    Call* const call = ask(&Plugin::fetch_remote_config, callback);
    // The callback has had its "failed" by now; a timer would report a second time.
    if (call == nullptr) return;

    // The caller's limit wins, then the setting, then 10 seconds: with no limit and a setting of
    // 4, the fetch gets 4 seconds.
    const Seconds usual(context_.settings.firebase_remote_config_timeout.value_or(default_time_limit));
    call->time_limit = context_.engine.timers.after(limit.value_or(usual), [this, call, callback] {
        // Only a pointer is at hand, so the entry is found by its address, which matches one entry
        // at most.
        calls_.remove_if([call](const Call& other) { return &other == call; });
        if (callback) callback(failed, "fetch timeout");
    });
}

void FirebaseConfig::remote_config_fetch_only(const Callback& callback) {
    ask(&Plugin::remote_config_fetch_only, callback);
}

void FirebaseConfig::activate_last_fetched(const Callback& callback) {
    ask(&Plugin::activate_last_fetched_remote_config, callback);
}

void FirebaseConfig::get_firebase_installation_id() { ask(&Plugin::get_firebase_installation_id, {}); }

void FirebaseConfig::get_firebase_installation_auth_token() {
    ask(&Plugin::get_firebase_installation_auth_token, {});
}

}  // namespace shell
