#pragma once

#include <string>
#include <string_view>

#include "engine/data/json_fwd.hpp"

namespace engine {
class Engine;
}

namespace host {

class Journal;
class Overlay;

/// Takes the place of a native plugin: it records every call and answers plausibly, and sends nothing
/// anywhere.
class StandIn {
public:
    struct Context {
        std::string name;        ///< The plugin's, as the journal gives it.
        engine::Engine& engine;  ///< For timers, chance, and the events that a plugin sends to the app.
        Journal& journal;
        Overlay& overlay;
    };

    explicit StandIn(Context context) : context_(std::move(context)) {}
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    virtual ~StandIn() = default;

protected:
    /// Journals "NAME:call". `args` is the list of arguments; anything else counts as the only one.
    void record(std::string_view call) const;
    void record(std::string_view call, const engine::Json& args) const;

    /// What to record in place of a key or a token.
    std::string secret(std::string_view text) const;

    const std::string& plugin_name() const { return context_.name; }
    engine::Engine& engine() const { return context_.engine; }
    Overlay& overlay() const { return context_.overlay; }

private:
    Context context_;
};

}  // namespace host
