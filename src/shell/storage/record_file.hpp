#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/engine.hpp"

/// Record files, the app's older format: "key<=>value~" for each entry, and "key:inner<=>value~" for each
/// entry of an inner record. Nothing is escaped, so no text may hold "~", ":" or "<=>".
namespace shell::load_save {

/// A text that reads as a boolean or a number comes back as one.
using Scalar = std::variant<bool, double, std::string>;
using Key = std::variant<double, std::string>;
using InnerRecord = std::map<Key, Scalar>;
using Record = std::map<Key, std::variant<Scalar, InnerRecord>>;

/// All or nothing; a failure leaves the old file and goes unreported.
void Save(engine::Engine& engine, const Record& record, const std::string& name = "data.txt");

/// Nothing when the file cannot be opened, or is longer than `utils::longest_document`.
std::optional<Record> Load(engine::Engine& engine, const std::string& name,
                           engine::Directory directory = engine::Directory::documents);

/// Nothing when the entry is absent or of another type.
std::optional<double> number(const Record& record, const Key& key);

}  // namespace shell::load_save
