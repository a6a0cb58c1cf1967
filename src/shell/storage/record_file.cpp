/*
 * Flattens a record of at most two levels into text and reads it back. `Save` writes entries in
 * key order; `Load` cuts the text at "~" and lets a colon decide whether a piece belongs to an
 * inner record. Types are not written but inferred from the text on reading, for keys as well as
 * values, so a saved text "true" returns as a boolean value.
 */
#include "shell/storage/record_file.hpp"

#include <fmt/core.h>

#include <tuple>

#include "engine/data/text.hpp"
#include "shell/storage/split.hpp"
#include "shell/storage/table_files.hpp"

namespace shell::load_save {
namespace {

struct ToText {
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(double value) const { return engine::format_number(value); }
    std::string operator()(const std::string& text) const { return text; }
};

std::string written(const Key& key, const Scalar& value) {
    // The key "music" with the value true gives "music<=>true~".
    return fmt::format("{}<=>{}~", std::visit(ToText{}, key), std::visit(ToText{}, value));
}

template <class Variant>
Variant number_or_text(const std::string& text) {
    if (const auto value = engine::parse_number(text)) return *value;
    return text;
}

/// Reads "key<=>value" into a record of either depth.
template <class Entries>
void read_pair(const std::string& pair, Entries& entries) {
    const std::vector<std::string> sides = split(pair, "<=>");
    // `split` drops an empty side, so "name<=>" yields one piece and is skipped: an empty text
    // does not survive a save and load.
    if (sides.size() < 2) return;
    const std::string& value = sides[1];
    const bool is_flag = value == "true" || value == "false";
    entries[number_or_text<Key>(sides[0])] =
        is_flag ? Scalar(value == "true") : number_or_text<Scalar>(value);
}

void read_inner_entry(const std::string& piece, Record& record) {
    const std::vector<std::string> parts = split(piece, ":");
    if (parts.empty()) return;
    auto& entry = record[number_or_text<Key>(parts[0])];
    // A new entry starts as a `Scalar`, the variant's first alternative, and must become an inner
    // record before `std::get` below. "box:lid<=>true" thus makes "box" a record holding "lid".
    // Later pieces for "box" find it and add to it.
    if (!std::holds_alternative<InnerRecord>(entry)) entry = InnerRecord{};
    if (parts.size() > 1) read_pair(parts[1], std::get<InnerRecord>(entry));
}

}  // namespace

void Save(engine::Engine& engine, const Record& record, const std::string& name) {
    std::string text;
    for (const auto& [key, entry] : record) {
        if (const auto* const value = std::get_if<Scalar>(&entry)) {
            text += written(key, *value);
            continue;
        }
        // An empty inner record writes nothing, so it is absent after loading.
        for (const auto& [inner_key, value] : std::get<InnerRecord>(entry)) {
            text += std::visit(ToText{}, key) + ':' + written(inner_key, value);
        }
    }
    std::ignore = engine.files.write(engine::document(name), text);
}

std::optional<Record> Load(engine::Engine& engine, const std::string& name, engine::Directory directory) {
    const std::optional<std::string> text = engine.files.read({name, directory}, utils::longest_document);
    if (!text) {
        engine.log.print("No data to load yet.");
        return std::nullopt;
    }

    Record record;
    for (const std::string& piece : split(*text, "~")) {
        // When a key occurs twice, the later value replaces the earlier one.
        piece.find(':') == std::string::npos ? read_pair(piece, record) : read_inner_entry(piece, record);
    }
    return record;
}

std::optional<double> number(const Record& record, const Key& key) {
    const auto found = record.find(key);
    if (found == record.end()) return std::nullopt;
    // The inner `get_if` gives null for an inner record, and the outer one passes that null on, so
    // neither case throws.
    const double* const value = std::get_if<double>(std::get_if<Scalar>(&found->second));
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

}  // namespace shell::load_save
