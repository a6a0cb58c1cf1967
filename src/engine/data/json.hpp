#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json_fwd.hpp"

/// JSON from outside may be anything, so nothing here throws.
namespace engine::json {

/// None for a text that is not JSON, is not UTF-8 or is nested absurdly deep.
std::optional<Json> decode(std::string_view text);

/// Bytes that are not UTF-8 are replaced.
std::string encode(const Json& value);

/// Null when the key is absent or `record` is no record.
const Json& field(const Json& record, std::string_view key);

/// A finite number, or a text that reads wholly as one.
std::optional<double> number(const Json& value);

/// `number`, cut toward zero and held within what a double counts exactly.
std::optional<std::int64_t> whole_number(const Json& value);

/// Only a text.
std::optional<std::string> text(const Json& value);

/// Only true or false.
std::optional<bool> boolean(const Json& value);

/// Present and not false: 0 and "0" are set.
bool is_set(const Json& value);

/// Any value as one would print it: a text without quotes, null as "nil".
std::string as_text(const Json& value);

}  // namespace engine::json
