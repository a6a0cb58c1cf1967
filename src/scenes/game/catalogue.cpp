/*
 * Loads the item list once and splits it into navigator entries, grouped by step, and pieces,
 * keyed by their position in the file. Entries are numbered by their order within a step, while
 * pieces carry an index of their own. Lookups by category find the first matching position and
 * count on from it, so the pieces of a category must stand together in the file.
 */
#include "scenes/game/catalogue.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/data/json.hpp"
#include "shell/storage/table_files.hpp"

namespace scenes {
namespace {

namespace json = engine::json;
using engine::Json;

constexpr const char* items_file = "items.json";

// A field that yields no text becomes an empty string, so an incomplete record does not stop the
// load.
std::string text(const Json& record, std::string_view key) {
    return json::text(json::field(record, key)).value_or("");
}

template <class Number>
Number number(const Json& record, std::string_view key) {
    return static_cast<Number>(json::number(json::field(record, key)).value_or(0));
}

NavigatorEntry read_entry(const Json& record, std::size_t entries_before) {
    return {
        .index = static_cast<int>(entries_before) + 1,
        .name = text(record, "name"),
        .image_file_name = text(record, "image_file_name"),
        .image_file_name_on = text(record, "image_file_name_on"),
        .out_image = text(record, "out_image"),
    };
}

Piece read_piece(const Json& record) {
    return {
        .index = number<int>(record, "index"),
        .name = text(record, "name"),
        .out_image = text(record, "out_image"),
        .image_size = {number<float>(record, "image_width"), number<float>(record, "image_height")},
        .offsetY = number<float>(record, "offsetY"),
        .offset = {number<float>(record, "xOffset"), number<float>(record, "yOffset")},
        .group = text(record, "group"),
    };
}

// The predicate holds a view, so the category's text must outlive it. A piece's name is its
// category, shared by all pieces of that category.
auto belongs_to(std::string_view category) {
    return [category](const auto& placed) { return placed.second.name == category; };
}

}  // namespace

Catalogue::Catalogue(engine::Files& files)
    : entries_{{Step::hair, {}}, {Step::makeup, {}}, {Step::clothing, {}}, {Step::background, {}}} {
    const std::optional<Json> records = shell::loadsave_table::loadTable(files, items_file);
    if (!records || !records->is_array()) throw std::runtime_error("the item catalogue cannot be read");

    int position = 0;
    for (const Json& record : *records) {
        // Counts every record, even one that is then skipped, so that keys match places in the
        // file. With four entries ahead of it, the first piece gets key 5.
        ++position;
        if (const auto bar = entries_.find(Step{number<int>(record, "step")}); bar != entries_.end()) {
            // The size is read before the new entry goes in, so the first entry of a step gets
            // index 1.
            bar->second.push_back(read_entry(record, bar->second.size()));
        } else if (json::is_set(json::field(record, "parent"))) {
            pieces_[position] = read_piece(record);
        }
    }
}

const Piece& Catalogue::piece(std::string_view category, int number) const {
    const std::optional<int> first = first_piece_position(category);
    if (!first) throw std::out_of_range("the catalogue has no piece named " + std::string(category));
    // With a first position of 12, number 3 is position 14. A position that holds no piece makes
    // the map's lookup throw.
    return piece(*first + number - 1);
}

std::optional<int> Catalogue::first_piece_position(std::string_view category) const {
    // The map is ordered by position, so the first match is also the lowest.
    const auto first = std::ranges::find_if(pieces_, belongs_to(category));
    return first == pieces_.end() ? std::nullopt : std::optional(first->first);
}

int Catalogue::count_pieces(std::string_view category) const {
    return static_cast<int>(std::ranges::count_if(pieces_, belongs_to(category)));
}

}  // namespace scenes
