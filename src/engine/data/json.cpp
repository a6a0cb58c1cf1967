/*
 * Turns text into JSON values and back, and reads single values out of records whose shape nobody
 * has checked. The readers chain: `field` answers null for what is absent, and the typed readers
 * turn null or a wrong type into an empty optional, so callers need no checks in between.
 */
#include "engine/data/json.hpp"

#include <algorithm>

#include "engine/data/text.hpp"

namespace engine::json {
namespace {

// Copying or comparing a value recurses, so depth from outside could overflow the stack.
constexpr int max_depth = 64;

// Counts brackets in one pass without recursion, before the parser builds anything: 64 open levels
// pass, the 65th fails. Brackets inside strings do not count.
bool too_deep(std::string_view text) {
    int depth = 0;
    bool in_text = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            in_text = !in_text;
        } else if (in_text) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > max_depth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> decode(std::string_view text) {
    if (too_deep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string encode(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json& field(const Json& record, std::string_view key) {
    // Shared by all calls, so the returned reference outlives this one. A found value is still
    // owned by `record`.
    static const Json absent;
    const auto found = record.find(key);
    return found == record.end() ? absent : *found;
}

std::optional<double> number(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return parse_number(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::int64_t> whole_number(const Json& value) {
    constexpr double exact = 9e15;
    const auto read = number(value);
    if (!read) return std::nullopt;
    // Clamped first, since casting a double outside the range of the integer is undefined. 2.9
    // gives 2 and -2.9 gives -2.
    return static_cast<std::int64_t>(std::clamp(*read, -exact, exact));
}

std::optional<std::string> text(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<bool> boolean(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

// An empty optional differs from false, so everything but null and false counts as set.
bool is_set(const Json& value) { return !value.is_null() && boolean(value) != false; }

std::string as_text(const Json& value) {
    if (value.is_null()) return "nil";
    if (value.is_string()) return value.get<std::string>();
    // A float of 3.0 prints as "3"; integers go through `encode` and keep all their digits.
    if (value.is_number_float()) return format_number(value.get<double>());
    return encode(value);
}

}  // namespace engine::json
