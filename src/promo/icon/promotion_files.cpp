#include "promo/icon/promotion_files.hpp"

#include "engine/data/json.hpp"
#include "promo/json_lists.hpp"
#include "shell/storage/table_files.hpp"
#include "shell/util/time.hpp"

namespace promo {
namespace {

namespace json = engine::json;
namespace utils = shell::utils;
using engine::Json;

constexpr const char* data_file = "crosspromo_icon.json";
constexpr const char* stamp_file = "crosspromo_icon_local.json";
constexpr const char* clicked_file = "crosspromo_clicked_local.json";

}  // namespace

bool PromotionFiles::has_data() const { return utils::fileExists(files_, data_file); }

Json PromotionFiles::load_data() const { return utils::load_record(files_, data_file); }

void PromotionFiles::save_data(const Json& data) { utils::saveTable(files_, data, data_file); }

std::optional<PromotionEntries> PromotionFiles::load_entries() const {
    Json data = load_data();
    const auto records = as_list(std::exchange(data["assets_data"], Json()));
    if (!records) return std::nullopt;

    const PromotionLook look = PromotionLook::of(shell::Layout(context_));
    std::vector<std::pair<PromotionEntry, const Json*>> read;
    for (const Json& record : *records) {
        if (auto entry = read_promotion_entry(record, look)) read.emplace_back(std::move(*entry), &record);
    }
    std::ranges::sort(read, {}, [](const auto& pair) { return pair.first.position; });
    if (read.size() > most_promoted_apps) {
        // A file stored before the answers were cut: stored again cut, it costs this long read only once.
        read.resize(most_promoted_apps);
        Json kept = Json::array();
        for (const auto& [entry, record] : read) kept.push_back(*record);
        data["assets_data"] = std::move(kept);
        utils::saveTable(files_, data, data_file);
    }

    PromotionEntries entries;
    for (auto& [entry, record] : read) entries.push_back(std::move(entry));
    return entries;
}

std::optional<std::chrono::seconds> PromotionFiles::age() const {
    const auto last_update =
        json::whole_number(json::field(utils::load_record(files_, stamp_file), "last_update"));
    if (!last_update) return std::nullopt;
    return shell::time_since(*last_update, context_.engine.system);
}

void PromotionFiles::stamp() {
    utils::saveTable(files_, {{"last_update", context_.engine.system.epoch_seconds()}}, stamp_file);
}

Json PromotionFiles::load_clicked() const { return utils::load_record(files_, clicked_file); }

void PromotionFiles::save_clicked(const Json& record) { utils::saveTable(files_, record, clicked_file); }

}  // namespace promo
