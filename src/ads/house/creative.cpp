/*
 * Turns the JSON record of one ad into a `Creative`, leaving most unusable fields empty, so that
 * the caller decides which of them it cannot do without.
 */
#include "ads/house/creative.hpp"

#include "engine/data/json.hpp"
#include "shell/storage/picture_name.hpp"

namespace ads::house {
namespace {

namespace json = engine::json;
using engine::Json;

// A record that is neither an object nor an array gives no value, on which queue_pictures fails;
// an empty one gives an empty map, which it accepts.
std::optional<Creative::Assets> read_assets(const Json& record) {
    if (!record.is_structured()) return std::nullopt;
    Creative::Assets assets;
    for (const auto& [key, path] : record.items()) assets[key] = json::as_text(path);
    return assets;
}

}  // namespace

Creative read_creative(const Json& data) {
    // A value counts only while its flag is set: a `rating_value` of 4.5 without `rating_show`
    // gives nothing.
    const auto shown = [&data](const char* flag, const char* value) {
        return json::is_set(json::field(data, flag)) ? json::number(json::field(data, value)) : std::nullopt;
    };
    const auto name = text_if_set(data, "template");
    // The loader uses this name for a file in the cache folder, so one that is not a plain file
    // name is dropped, and the load then fails.
    return {
        .template_name = name && shell::is_plain_file_name(*name) ? name : std::nullopt,
        .tpl_version = json::number(json::field(data, "tpl_version")),
        .assets = read_assets(json::field(data, "assets")),
        .sku = text_if_set(data, "sku"),
        .url = json::text(json::field(data, "url")),
        .url_view = json::text(json::field(data, "url_view")).value_or(""),
        .rating = shown("rating_show", "rating_value"),
        .users = shown("users_show", "users_value"),
    };
}

std::optional<std::string> text_if_set(const Json& record, std::string_view key) {
    const Json& value = json::field(record, key);
    return json::is_set(value) ? std::optional(json::as_text(value)) : std::nullopt;
}

}  // namespace ads::house
