/*
 * Shows a cross-promotion banner when no network's banner has the place. A plain show draws the
 * record in hand; a refresh first loads the stored record and, if that is stale, asks the server,
 * whose answer leads to the same drawing step. Drawing looks for the picture in the resources,
 * then in the documents, and failing both downloads it and draws again. Since answers come later,
 * drawing checks anew whether the banner is still wanted.
 */
#include "ads/core/house_banner.hpp"

#include "engine/data/json.hpp"
#include "shell/analytics/analytics.hpp"
#include "shell/storage/picture_name.hpp"
#include "shell/storage/table_files.hpp"
#include "shell/ui/layout.hpp"
#include "shell/util/time.hpp"

namespace ads {
namespace {

namespace json = engine::json;
namespace utils = shell::utils;

constexpr const char* record_path = "/plovix/banners.php";
constexpr const char* pictures_path = "/plovix/banners/";
constexpr const char* record_file = "lib_ads_banner.json";
constexpr const char* resource_folder = "lib_ads/";
constexpr std::string_view last_banner_update = "last_banner_update";
constexpr Seconds record_lifetime = 24h;
constexpr engine::Size portrait_size{360, 50};
constexpr engine::Size landscape_size{570, 42};

}  // namespace

// True means that the request was accepted, not that a banner is on the screen: the record or its
// picture may still be missing or on its way.
bool HouseBanner::show_tandrel_banner(bool refresh) {
    if (!banners_.are_enabled()) {
        debug_("show_tandrel_banner - banners disabled");
        return false;
    }
    if (banners_.tandrel_banner_disabled) return false;
    // Comes before the check on hiding, so a call while banners are kept hidden also takes the old
    // one down.
    tandrel_banner_.reset();
    if (banners_.keep_banner_hidden) return false;

    if (refresh) load_record();
    if (refresh && is_stale()) {
        fetch();
    } else {
        draw();
    }
    return true;
}

bool HouseBanner::take(const engine::Json& record) {
    Record read{json::text(json::field(record, "name")).value_or(""),
                json::text(json::field(record, "url")).value_or("")};
    // The name becomes part of a file path, so only a plain file name will do. A refused record
    // leaves the one in hand untouched.
    if (!shell::is_plain_file_name(read.name) || read.url.empty()) return false;
    record_ = std::move(read);
    return true;
}

void HouseBanner::load_record() {
    // The record saved from the last good answer comes first; the one shipped with the app for
    // this platform serves only until there is one.
    auto stored = utils::loadTable(engine_.files, record_file);
    if (!stored) {
        const auto built_in =
            fmt::format("{}lib_ads_banner_{}.json", resource_folder, to_text(settings_.targetPlatform));
        stored = utils::loadTable(engine_.files, built_in, engine::Directory::resources);
    }
    if (stored) take(*stored);
}

bool HouseBanner::is_stale() const {
    const auto fetched = data_.time_stamp(last_banner_update);
    // A missing time stamp, an age above 24 hours, no usable record or the debug setting each make
    // it stale. The first test also guards the read of the time stamp in the second.
    return !fetched || shell::time_since(*fetched, engine_.system) > record_lifetime || !record_ ||
           settings_.debug;
}

void HouseBanner::fetch() {
    // Each fetch allows one more try at downloading the picture.
    tandrel_banner_download_tried_ = false;
    if (settings_.more_games_app_id.empty()) return;

    const auto url =
        fmt::format("{}?app={}&store={}&orientation={}&suffix={}", settings_.endpoint(record_path),
                    settings_.more_games_app_id, to_text(settings_.targetPlatform), settings_.orientation,
                    engine_.screen().image_suffix);
    fetch_ = engine_.network.get_json(url, std::bind_front(&HouseBanner::on_answer, this));
}

void HouseBanner::on_answer(const engine::Response& response, const engine::Json& answer) {
    // Only an accepted answer is stamped and saved, so after a failure the stamp stays old and a
    // later refresh can ask again. Whatever record is in hand is drawn either way.
    if (!response.network_error && !answer.is_null() && take(answer)) {
        data_.set_time_stamp(last_banner_update, serving_.now());
        utils::saveTable(engine_.files, answer, record_file);
    }
    draw();
}

void HouseBanner::draw() {
    // A request may have been under way while a network's banner filled, or the document changed.
    if (banners_.tandrel_banner_disabled || !banners_.are_enabled()) return;
    if (!record_) {
        debug_("NO TANDREL BANNER DATA");
        return;
    }

    const std::string stem = record_->name + "_" + settings_.orientation;
    const std::string file_name = fmt::format("{}{}.png", stem, engine_.screen().image_suffix);
    if (engine_.files.exists({resource_folder + file_name})) {
        place({resource_folder + stem + ".png"});
    } else if (engine_.files.exists(engine::document(file_name))) {
        place(engine::document(stem + ".png"));
    } else if (!std::exchange(tandrel_banner_download_tried_, true)) {
        // The flag was set in the condition above, so a download that brings no file does not
        // loop: drawing runs again, finds nothing and stops.
        download(file_name);
    }
}

void HouseBanner::place(const engine::File& picture) {
    const shell::Layout layout(serving_.context);
    // The first hook decides the edge, so the road map must hold at least one hook by now.
    const bool at_bottom = serving_.state.road_map[AdType::banner].hooks().front().is_at_bottom();
    const engine::Point edge{layout.centre().x, at_bottom ? layout.visible().bottom : layout.visible().top};
    const auto size = layout.orientation() == shell::Orientation::portrait ? portrait_size : landscape_size;

    tandrel_banner_ = own(engine_.stage().add_at<engine::Image>(edge, picture, size));
    tandrel_banner_->anchor = at_bottom ? engine::anchors::bottom : engine::anchors::top;
    // Every phase of a touch is answered with true, but only its start opens the link, so one tap
    // opens it once.
    tandrel_banner_->on_touch([this](const engine::Touch& touch) {
        if (touch.began()) open_link();
        return true;
    });
}

void HouseBanner::download(const std::string& file_name) {
    // The result is not looked at, because drawing checks for the file itself.
    download_ = engine_.network.download_picture(settings_.endpoint(pictures_path) + file_name,
                                                 engine::document(file_name),
                                                 [this](const engine::Response&, bool) { draw(); });
}

void HouseBanner::open_link() const {
    const shell::Target store = settings_.targetPlatform;
    analytics_.logEvent("crosspromo_banner", to_text(store), settings_.more_games_app_id);
    // The record's url carries no scheme of its own; it is added here according to the store.
    engine_.native.open_url((store == shell::Target::windows ? "zune:" : "https://") + record_->url);
}

}  // namespace ads
