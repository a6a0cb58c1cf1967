#include "promo/icon/promotion_answer.hpp"

#include "engine/data/json.hpp"
#include "promo/icon/promotion_entry.hpp"
#include "promo/json_lists.hpp"

namespace promo {
namespace {

namespace json = engine::json;
using engine::Json;
using json::field;

Json entries_of(const Json& data) { return as_list(field(data, "assets_data")).value_or(Json::array()); }

/// The first entries by position, as many as are kept, of those whose app is not among `skus`.
Json first_apps_but(const Json& entries, const std::vector<std::string>& skus, std::string_view reason,
                    const shell::DebugLog& debug) {
    std::vector<const Json*> kept;
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (std::ranges::find(skus, json::text(field(entries[i], "app_sku"))) == skus.end()) {
            kept.push_back(&entries[i]);
        } else {
            debug("Remove index {} because sku matches {} game", i + 1, reason);
        }
    }
    std::ranges::reverse(kept);
    std::ranges::sort(kept, {}, [](const Json* record) { return json::number(field(*record, "position")); });
    if (kept.size() > most_promoted_apps) kept.resize(most_promoted_apps);

    Json list = Json::array();
    for (const Json* record : kept) list.push_back(*record);
    return list;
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

std::optional<Json> accept_answer(std::string_view body, const std::vector<std::string>& installed,
                                  shell::Context context, const shell::DebugLog& debug) {
    Json answer = json::decode(body).value_or(Json());
    if (!answer.contains("assets_data")) return std::nullopt;

    // Taken out, not copied: a long list costs its decoding alone.
    Json listed = std::exchange(answer["assets_data"], Json());
    Json usable = listed.is_array() ? std::move(listed) : as_list(listed).value_or(Json::array());
    std::erase_if(usable.get_ref<Json::array_t&>(),
                  [&](const Json& record) { return !read_promotion_entry(record, shell::Layout(context)); });

    std::vector<std::string> on_device = installed;
    on_device.push_back(context.settings.sku);
    Json kept = first_apps_but(usable, on_device, "installed", debug);
    if (kept.empty()) {
        debug("Seems like all games were removed because they are installed - put everything back");
        kept = first_apps_but(usable, {context.settings.sku}, "current", debug);
    }
    if (kept.empty()) return std::nullopt;

    answer["assets_data"] = std::move(kept);
    return answer;
}

bool is_same_data(const Json& stored, const Json& answer) {
    return std::ranges::equal(entries_of(stored), entries_of(answer), is_same_entry) &&
           has_values_of(field(answer, "control_data"), field(stored, "control_data"));
}

}  // namespace promo
