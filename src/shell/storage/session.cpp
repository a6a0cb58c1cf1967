/*
 * Maps the session's optional members to JSON keys through two tables, which the constructor uses
 * to load and `to_json` to save. The record as read stays in `stored_` and is the base of each
 * save, which is how unknown keys survive. Members may change freely in memory, but reach the file
 * only through `saveSession`.
 */
#include "shell/storage/session.hpp"

#include <array>

#include "engine/data/json.hpp"
#include "shell/debug/debug_log.hpp"
#include "shell/storage/table_files.hpp"

namespace shell {
namespace {

using engine::Json;
namespace json = engine::json;

// Ties a JSON key to a member. A new setting of either type needs just a row below to be both
// loaded and saved.
template <class T>
struct Key {
    const char* name;
    std::optional<T> Session::* member;
};

constexpr auto flags = std::to_array<Key<bool>>({
    {"music", &Session::music},
    {"sound", &Session::sound},
    {"notifications", &Session::notifications},
    {"notifications_was_requested", &Session::notifications_was_requested},
    {"notifications_alert_shown", &Session::notifications_alert_shown},
    {"adid_removed", &Session::adid_removed},
});

constexpr auto numbers = std::to_array<Key<std::int64_t>>({
    {"first_run", &Session::first_run},
    {"first_day_rate", &Session::first_day_rate},
});

}  // namespace

Session::Session(Context context)
    : context_(context),
      stored_(std::make_unique<Json>(
          utils::load_record(context.engine.files, context.settings.session_data_file))) {
    for (const auto& [name, member] : flags) this->*member = json::boolean(json::field(*stored_, name));
    for (const auto& [name, member] : numbers)
        this->*member = json::whole_number(json::field(*stored_, name));

    // A first start still to come would hold off what waits for the player's first days, for good.
    const engine::EpochSeconds now = context.engine.system.epoch_seconds();
    // An absent `first_run` compares less than any time, so it is not touched here.
    if (first_run > now) first_run.reset();
    // Tests presence, not value: music stored as false stays false. The file is written only if
    // one of the two was missing or reset.
    if (!music || !first_run) {
        music = music.value_or(true);
        first_run = first_run.value_or(now);
        saveSession();
    }
    DebugLog(context, "UTILS").print_r(to_json());
}

Session::~Session() = default;

std::string Session::coppa_text() const { return json::as_text(json::field(*stored_, "coppa")); }

engine::EpochSeconds Session::seconds_since_first_run() const {
    return context_.engine.system.epoch_seconds() - first_run.value_or(0);
}

void Session::saveSession() const {
    utils::saveTable(context_.engine.files, to_json(), context_.settings.session_data_file);
}

Json Session::to_json() const {
    Json record = *stored_;
    const auto store = [&](const auto& keys) {
        for (const auto& [name, member] : keys) {
            // Erasing first makes a member that has been reset disappear from the file, instead of
            // leaving its old stored value behind.
            record.erase(name);
            if (this->*member) record[name] = *(this->*member);
        }
    };
    store(flags);
    store(numbers);
    return record;
}

}  // namespace shell
