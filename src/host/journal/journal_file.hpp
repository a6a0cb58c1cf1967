#pragma once

#include "host/files/disk.hpp"
#include "host/journal/journal.hpp"

namespace host {

/// A reader that writes each entry to a new file at once. Throws `UsageError` when the file cannot be made.
Journal::Reader journal_file(const Path& path);

}  // namespace host
