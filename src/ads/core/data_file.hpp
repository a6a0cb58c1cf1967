#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/data/json_fwd.hpp"
#include "engine/ports/files.hpp"

namespace ads {

/// The core's counters and time stamps. Keys that it does not know are kept.
class DataFile {
public:
    using Category = std::optional<std::string_view>;

    explicit DataFile(engine::Files& files);
    ~DataFile();

    /// Without a file, what is in memory stays.
    void load_data_file();
    void save_data_file() const;

    /// Null when there is none.
    const engine::Json& get_data(std::string_view key, Category category = {}) const;
    /// Saves the file too.
    void set_data(std::string_view key, engine::Json value, Category category = {});

    std::optional<std::int64_t> time_stamp(std::string_view key) const;
    void set_time_stamp(std::string_view key, std::int64_t time);

    /// Forgets every list and record, without saving.
    void drop_counters();

private:
    engine::Files& files_;
    std::unique_ptr<engine::Json> data_;
};

}  // namespace ads
