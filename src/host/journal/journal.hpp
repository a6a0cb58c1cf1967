#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_fwd.hpp"
#include "engine/time/clock.hpp"

namespace host {

struct JournalEntry;

/// The record of all that leaves the app. It keeps nothing itself, and hands each entry to its readers.
class Journal {
public:
    enum class Kind { scene, sound, http, plugin, url, alert, missing, error };
    using Reader = std::function<void(const JournalEntry&)>;

    static constexpr std::string_view mask = "***";

    explicit Journal(const engine::Clock& clock) : clock_(clock) {}

    void add_reader(Reader reader) { readers_.push_back(std::move(reader)); }

    void record(Kind kind, std::string_view name);
    void record(Kind kind, std::string_view name, const engine::Json& args);

    /// Answers what to record in the secret's place, and masks it wherever it turns up from now on.
    std::string secret(std::string_view text);

private:
    std::string masked(std::string text) const;
    void mask_within(engine::Json& value) const;

    const engine::Clock& clock_;
    std::vector<Reader> readers_;
    std::set<std::string, std::greater<>> secrets_;  // A secret goes before one that it starts with.
};

}  // namespace host
