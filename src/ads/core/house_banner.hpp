#pragma once

#include <optional>
#include <string>

#include "ads/core/banners.hpp"
#include "ads/core/data_file.hpp"

namespace shell {
class Analytics;
}

namespace ads {

/// A banner for another of the maker's apps, drawn in place of a network's.
class HouseBanner {
public:
    HouseBanner(Serving serving, const Banners& banners, DataFile& data, shell::Analytics& analytics)
        : serving_(serving), banners_(banners), data_(data), analytics_(analytics) {}

    /// False when it is refused. With `refresh` it reads its record again, and fetches one that is a day old.
    bool show_tandrel_banner(bool refresh);

private:
    struct Record {
        std::string name;  ///< What the names of its pictures begin with.
        std::string url;   ///< Without the scheme.
    };

    /// Makes a valid record the one in use, and answers whether it was valid.
    bool take(const engine::Json& record);
    void load_record();
    bool is_stale() const;
    void fetch();
    void on_answer(const engine::Response& response, const engine::Json& answer);
    void draw();
    void place(const engine::File& picture);
    void download(const std::string& file_name);
    void open_link() const;

    Serving serving_;
    const Banners& banners_;
    DataFile& data_;
    shell::Analytics& analytics_;
    engine::Engine& engine_ = serving_.context.engine;
    const shell::Settings& settings_ = serving_.context.settings;
    shell::DebugLog debug_ = core_log(serving_.context);

    std::optional<Record> record_;
    bool tandrel_banner_download_tried_ = false;
    engine::Owned<engine::Image> tandrel_banner_;
    engine::Request fetch_;
    engine::Request download_;
};

}  // namespace ads
