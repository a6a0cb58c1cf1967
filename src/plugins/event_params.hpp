#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/data/json_fwd.hpp"

namespace plugins {

/// A parameter that reaches the analytics service together with the name of its type.
struct typed_param {
    std::variant<bool, double, std::string> value;

    /// "boolean", "double" or "string".
    std::string_view kind() const;

    friend bool operator==(const typed_param&, const typed_param&) = default;
};

using EventParam = std::variant<bool, std::int64_t, double, std::string, typed_param>;
using EventParams = std::map<std::string, EventParam>;

/// A typed parameter becomes a record of `value` and `kind`.
engine::Json as_json(const EventParams& params);

}  // namespace plugins
