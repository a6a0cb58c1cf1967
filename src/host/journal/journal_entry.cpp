/*
 * Writes a journal entry as a line of JSON by filling a fixed template. The name and arguments go
 * through the JSON encoder, while a kind's word is put in as it is, so it must need no escaping.
 */
#include "host/journal/journal_entry.hpp"

#include <fmt/core.h>

#include <cmath>

namespace host {
namespace {

std::string_view to_text(Journal::Kind kind) {
    switch (kind) {
        case Journal::Kind::scene: return "scene";
        case Journal::Kind::sound: return "sound";
        case Journal::Kind::http: return "http";
        case Journal::Kind::plugin: return "plugin";
        case Journal::Kind::url: return "url";
        case Journal::Kind::alert: return "alert";
        case Journal::Kind::missing: return "missing";
        case Journal::Kind::error: return "error";
    }
    return {};
}

}  // namespace

// An entry at 1234.6 ms becomes {"t":1235,"kind":"scene","name":"menu","args":[]}.
std::string to_line(const JournalEntry& entry) {
    return fmt::format(R"({{"t":{},"kind":"{}","name":{},"args":{}}})", std::llround(entry.t.count()),
                       to_text(entry.kind), engine::json::encode(entry.name),
                       engine::json::encode(entry.args));
}

}  // namespace host
