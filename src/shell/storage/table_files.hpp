#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/data/json_fwd.hpp"
#include "engine/ports/files.hpp"

// A table file holds one value as JSON text. Every save is all or nothing, and answers whether it was all.

namespace shell::utils {

/// The longest table or record file that is read from the documents or written there. What the app writes
/// stays far below it; a longer file was damaged, and reading it would hold up the main loop.
inline constexpr std::size_t longest_document = std::size_t{1} << 20U;

/// Throws `std::invalid_argument` for an empty name.
bool fileExists(engine::Files& files, const std::string& name,
                engine::Directory directory = engine::Directory::documents);

/// False, too, for a value longer than `longest_document`, which could not be read back.
bool saveTable(engine::Files& files, const engine::Json& value, const std::string& name);

/// Nothing when the file is missing or does not decode, or is a document longer than `longest_document`.
std::optional<engine::Json> loadTable(engine::Files& files, const std::string& name,
                                      engine::Directory directory = engine::Directory::documents);

/// `loadTable`, with an empty record in place of anything that is no record.
engine::Json load_record(engine::Files& files, const std::string& name);

}  // namespace shell::utils

/// The same in the resource directory.
namespace shell::loadsave_table {

bool saveTable(engine::Files& files, const engine::Json& value, const std::string& name);
std::optional<engine::Json> loadTable(engine::Files& files, const std::string& name);

}  // namespace shell::loadsave_table
