#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "shell/debug/debug_log.hpp"

namespace shell {

class Session;

/// The remote configuration has answered, or failed to. The settings are changed already.
struct remote_config_event {
    enum class Status { refresh, error };

    Status status = Status::refresh;
    std::string info;                              ///< What went wrong.
    std::shared_ptr<const engine::Json> response;  ///< The whole answer of a refresh.

    /// Each setting that an answer may change and that is set now, under its own name.
    std::map<std::string, std::variant<bool, double>> settings;
};

/// Asks the maker for a few switches and delays, and overwrites those settings in memory.
class RemoteConfig {
public:
    enum class Mode { remote, local };

    RemoteConfig(Context context, const Session& session);

    /// The names of settings that no answer may change.
    std::set<std::string, std::less<>> exclude_settings;

    Mode mode() const { return mode_; }

    /// Only a debug build may ask the development machine.
    void set_mode(Mode mode) { mode_ = context_.settings.debug ? mode : Mode::remote; }
    std::string get_url() const;

    /// Replaces a pending request. The result comes only as the event.
    void get_config();
    void cancel_request() { download_request_.cancel(); }
    void parse_config(std::shared_ptr<const engine::Json> answer);

    void onSystemEvent(const engine::SystemEvent& event) const { debug_("{}", to_text(event.type)); }

private:
    void receive(const engine::Response& response, const engine::Json& answer);
    void fail(std::string info) const;
    void notify(const remote_config_event& event) const { context_.engine.events.send(event); }

    Context context_;
    const Session& session_;
    DebugLog debug_;
    std::string app_id_;
    Mode mode_ = Mode::remote;
    engine::Request download_request_;
};

}  // namespace shell
