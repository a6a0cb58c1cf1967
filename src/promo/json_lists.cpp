#include "promo/json_lists.hpp"

#include <string>
#include <utility>

#include "engine/data/json.hpp"

namespace promo {

using engine::Json;

std::optional<Json> as_list(const Json& value) {
    if (value.is_array()) return value;
    if (!value.is_object()) return std::nullopt;

    Json list = Json::array();
    for (auto next = value.find("1"); next != value.end();
         next = value.find(std::to_string(list.size() + 1))) {
        list.push_back(*next);
    }
    return list;
}

std::optional<Json> as_list(Json&& value) {
    if (value.is_array()) return std::move(value);
    return as_list(std::as_const(value));
}

Json as_numbered_record(const Json& list) {
    Json record = Json::object();
    for (std::size_t i = 0; i < list.size(); ++i) record[std::to_string(i + 1)] = list[i];
    return record;
}

}  // namespace promo
