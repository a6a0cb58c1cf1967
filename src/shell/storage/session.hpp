#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/data/json_fwd.hpp"
#include "shell/context.hpp"

namespace shell {

/// The user's persisted state. Whoever changes a key calls `saveSession`. A stored value of the wrong
/// type counts as absent; keys that the app does not know are kept.
class Session {
public:
    /// Restores the file, or creates it, with the music on and the time of the first start.
    explicit Session(Context context);
    ~Session();

    std::optional<bool> music;
    std::optional<bool> sound;
    std::optional<engine::EpochSeconds> first_run;
    std::optional<std::int64_t> first_day_rate;
    std::optional<bool> notifications;
    std::optional<bool> notifications_was_requested;
    std::optional<bool> notifications_alert_shown;
    std::optional<bool> adid_removed;

    /// The key `coppa`, which only a hand-edited file holds.
    std::string coppa_text() const;
    bool coppa_is_false() const { return coppa_text() == "false"; }

    /// Counted from the start of the epoch when `first_run` is absent.
    engine::EpochSeconds seconds_since_first_run() const;

    /// A failed write goes unreported: the game plays on with what is in memory.
    void saveSession() const;

private:
    engine::Json to_json() const;

    Context context_;
    std::unique_ptr<const engine::Json> stored_;
};

}  // namespace shell
