#include "promo/icon/promotion_answer.hpp"

#include "engine/data/json.hpp"
#include "promo/json_lists.hpp"

namespace promo {
namespace {

namespace json = engine::json;
using engine::Json;
using json::field;

Json entries_of(const Json& data) { return as_list(field(data, "assets_data")).value_or(Json::array()); }

/// The first entries, as many as are kept, of those whose app is not among `skus`.
Json first_apps_but(Json& entries, const std::vector<std::string>& skus, std::string_view reason,
                    const shell::DebugLog& debug) {
    Json kept = Json::array();
    for (std::size_t i = 0; i < entries.size() && kept.size() < most_promoted_apps; ++i) {
        if (std::ranges::find(skus, json::text(field(entries[i], "app_sku"))) == skus.end()) {
            kept.push_back(entries[i]);
        } else {
            debug("Remove index {} because sku matches {} game", i + 1, reason);
        }
    }
    return kept;
}

/// Whether `other` has every value of a record. What is nested deeper always counts as changed.
bool has_values_of(const Json& record, const Json& other) {
    if (!record.is_structured() || other.type() != record.type()) return false;
    if (record.is_array()) return record == other;
    for (const auto& [key, value] : record.items()) {
        if (value.is_structured() || (!value.is_null() && value != field(other, key))) return false;
    }
    return true;
}

bool is_same_entry(const Json& stored, const Json& fresh) {
    for (const auto& [key, value] : stored.items()) {
        const Json& other = field(fresh, key);
        if (value.is_structured() ? !has_values_of(value, other) : !value.is_null() && value != other) {
            return false;
        }
    }
    return true;
}

}  // namespace

Json usable_answer(Json answer, const PromotionLook& look) {
    if (!answer.contains("assets_data")) return {};

    Json usable = as_list(std::exchange(answer["assets_data"], Json())).value_or(Json::array());
    auto& entries = usable.get_ref<Json::array_t&>();
    std::erase_if(entries, [&](const Json& record) { return !read_promotion_entry(record, look); });
    std::ranges::sort(entries, {},
                      [](const Json& record) { return json::number(field(record, "position")); });
    answer["assets_data"] = std::move(usable);
    return answer;
}

std::optional<Json> accept_answer(Json& answer, const std::string& running_app,
                                  const std::vector<std::string>& installed, const shell::DebugLog& debug) {
    Json& usable = answer["assets_data"];
    std::vector<std::string> on_device = installed;
    on_device.push_back(running_app);
    Json kept = first_apps_but(usable, on_device, "installed", debug);
    if (kept.empty()) {
        debug("Seems like all games were removed because they are installed - put everything back");
        kept = first_apps_but(usable, {running_app}, "current", debug);
    }
    if (kept.empty()) return std::nullopt;

    // The long list stays behind, to be freed with the answer away from the main loop.
    Json stored = Json::object();
    for (const auto& item : answer.items()) {
        if (item.key() != "assets_data") stored[item.key()] = std::move(item.value());
    }
    stored["assets_data"] = std::move(kept);
    return stored;
}

bool is_same_data(const Json& stored, const Json& answer) {
    return std::ranges::equal(entries_of(stored), entries_of(answer), is_same_entry) &&
           has_values_of(field(answer, "control_data"), field(stored, "control_data"));
}

}  // namespace promo
