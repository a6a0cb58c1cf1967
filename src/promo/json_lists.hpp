#pragma once

#include <optional>

#include "engine/data/json_fwd.hpp"

namespace promo {

/// A list as it may stand in a table file: an array, or a record with the keys "1" to "n" among others.
/// Answers an array, or nothing for any other value.
std::optional<engine::Json> as_list(const engine::Json& value);

/// The same, taking an array over rather than copying it: a long list costs its decoding alone.
std::optional<engine::Json> as_list(engine::Json&& value);

/// The record with the keys "1" to "n", beside which a list can keep further keys.
engine::Json as_numbered_record(const engine::Json& list);

}  // namespace promo
