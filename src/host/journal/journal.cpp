/*
 * Hands each record to the readers, with the secrets known so far replaced in its name and
 * arguments. A secret must be registered before the record that holds it, as entries already
 * handed out are not changed.
 */
#include "host/journal/journal.hpp"

#include "host/journal/journal_entry.hpp"

namespace host {
namespace {

/// A shorter text turns up by chance too often to be masked everywhere.
constexpr std::size_t shortest_traced_secret = 4;

}  // namespace

void Journal::record(Kind kind, std::string_view name) {
    if (!readers_.empty()) record(kind, name, engine::Json::array());
}

void Journal::record(Kind kind, std::string_view name, const engine::Json& args) {
    if (readers_.empty()) return;
    // Readers can count on a list: a lone 5 becomes [5].
    JournalEntry entry{clock_.uptime(), kind, masked(std::string(name)),
                       args.is_array() ? args : engine::Json::array({args})};
    mask_within(entry.args);
    for (const Reader& reader : readers_) reader(entry);
}

std::string Journal::secret(std::string_view text) {
    if (text.size() >= shortest_traced_secret) secrets_.emplace(text);
    return std::string(mask);
}

std::string Journal::masked(std::string text) const {
    // Longer secrets come first: with "abcd" and "abcdef" known, the reverse order would turn
    // "abcdef" into "***ef".
    for (const std::string& secret : secrets_) {
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + mask.size())) {
            text.replace(at, secret.size(), mask);
        }
    }
    return text;
}

void Journal::mask_within(engine::Json& value) const {
    if (value.is_string()) value = masked(value.get<std::string>());
    if (!value.is_structured()) return;
    for (engine::Json& part : value) mask_within(part);
}

}  // namespace host
