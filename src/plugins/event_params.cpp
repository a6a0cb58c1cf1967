/*
 * Turns analytics parameters into JSON: plain values go in as they are, typed ones as a record
 * that names their type.
 */
#include "plugins/event_params.hpp"

#include <array>

#include "engine/data/json.hpp"

namespace plugins {
namespace {

using engine::Json;

struct ToJson {
    template <class Plain>
    Json operator()(const Plain& plain) const {
        return plain;
    }
    Json operator()(const typed_param& typed) const {
        // The inner visit picks the template above, as the value is a plain type.
        return {{"value", std::visit(*this, typed.value)}, {"kind", typed.kind()}};
    }
};

}  // namespace

std::string_view typed_param::kind() const {
    // In the order of the variant's alternatives, so the two must change together: 2.5 has index
    // 1, which is "double".
    constexpr auto kinds = std::to_array<std::string_view>({"boolean", "double", "string"});
    return kinds.at(value.index());
}

Json as_json(const EventParams& params) {
    Json record = Json::object();
    for (const auto& [key, param] : params) record[key] = std::visit(ToJson{}, param);
    return record;
}

}  // namespace plugins
