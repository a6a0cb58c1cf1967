/*
 * Keeps the core's stored values in one JSON object in memory and mirrors it to a file. A value
 * lies at the top level or one level down, in the record of its category. Setting a value writes
 * the whole file at once, so the file must be loaded before the first set, or its old content is
 * overwritten.
 */
#include "ads/core/data_file.hpp"

#include "engine/data/json.hpp"
#include "shell/storage/table_files.hpp"

namespace ads {
namespace {

namespace json = engine::json;
using engine::Json;

constexpr const char* file_name = "lib_ads_data.json";

}  // namespace

DataFile::DataFile(engine::Files& files) : files_(files), data_(std::make_unique<Json>(Json::object())) {}

DataFile::~DataFile() = default;

void DataFile::load_data_file() {
    if (shell::utils::fileExists(files_, file_name)) *data_ = shell::utils::load_record(files_, file_name);
}

void DataFile::save_data_file() const { shell::utils::saveTable(files_, *data_, file_name); }

const Json& DataFile::get_data(std::string_view key, Category category) const {
    return json::field(category ? json::field(*data_, *category) : *data_, key);
}

void DataFile::set_data(std::string_view key, Json value, Category category) {
    Json& record = category ? (*data_)[*category] : *data_;
    // A category that is absent or holds something else starts over as an empty record.
    if (!record.is_object()) record = Json::object();
    record[key] = std::move(value);
    save_data_file();
}

std::optional<std::int64_t> DataFile::time_stamp(std::string_view key) const {
    return json::whole_number(get_data(key));
}

void DataFile::set_time_stamp(std::string_view key, std::int64_t time) { set_data(key, time); }

void DataFile::drop_counters() {
    // Plain values such as time stamps survive: {"t": 5, "c": {"n": 1}} becomes {"t": 5}.
    std::erase_if(data_->get_ref<Json::object_t&>(),
                  [](const auto& entry) { return entry.second.is_structured(); });
}

}  // namespace ads
