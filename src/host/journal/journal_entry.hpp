#pragma once

#include <string>

#include "engine/data/json.hpp"
#include "host/journal/journal.hpp"

namespace host {

struct JournalEntry {
    engine::Milliseconds t;  ///< Since the launch, suspensions included.
    Journal::Kind kind;
    std::string name;
    engine::Json args;  ///< A list.
};

/// One line of JSON, without its line break.
std::string to_line(const JournalEntry& entry);

}  // namespace host
