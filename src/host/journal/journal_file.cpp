/*
 * Opens a file, emptying one that exists, and answers a reader that adds a line to it for each
 * entry.
 */
#include "host/journal/journal_file.hpp"

#include <fstream>

#include "host/journal/journal_entry.hpp"
#include "host/usage_error.hpp"

namespace host {

Journal::Reader journal_file(const Path& path) {
    // Shared, because a `Reader` must be copyable and a stream is not.
    const auto file = std::make_shared<std::ofstream>(path);
    if (!*file) throw UsageError("cannot write the journal " + path.string());
    return [file](const JournalEntry& entry) { *file << to_line(entry) << '\n' << std::flush; };
}

}  // namespace host
