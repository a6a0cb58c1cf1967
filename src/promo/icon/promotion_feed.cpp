#include "promo/icon/promotion_feed.hpp"

#include "engine/data/json.hpp"
#include "promo/icon/promotion_answer.hpp"
#include "shell/storage/split.hpp"

namespace promo {
namespace {

using engine::Json;

constexpr std::chrono::seconds refresh_period = 24h;
constexpr engine::Milliseconds request_delay = 5s;
constexpr engine::Milliseconds pause_between_images = 100ms;

}  // namespace

PromotionFeed::PromotionFeed(shell::Context context, shell::DebugLog debug, InstalledPackages installed,
                             OnReady on_ready)
    : context_(context),
      debug_(std::move(debug)),
      installed_(std::move(installed)),
      on_ready_(std::move(on_ready)),
      files_(context),
      images_(context.engine, {.pause = pause_between_images,
                               .next_missing = [this] { return next_missing_image(); },
                               .on_download = std::bind_front(&PromotionFeed::Download_image_listener, this),
                               .on_complete =
                                   [this] {
                                       reload();
                                       on_ready_(false);
                                   }}) {}

void PromotionFeed::init() {
    const bool again = std::exchange(initialized_, true);
    entries_.clear();

    const bool complete = check_images_downloaded();
    if (complete) {
        debug_("Load existing data file");
        reload();
        if (!entries_.empty()) on_ready_(again);
    }
    if (!again) fetch_what_is_due(complete);
}

void PromotionFeed::fetch_what_is_due(bool complete) {
    if (!files_.has_data()) {
        debug_("Load from web because file doesnt exist");
        download_creatives_data();
    } else if (complete ? entries_.empty() : !files_.load_entries()) {
        // A file that holds no list is replaced at once: without its stamp it would never fall due.
        debug_("Load from web because file holds no data");
        download_creatives_data();
    } else if (const auto age = files_.age(); !age) {
        debug_("Refresh data file because its date is lost");
        download_creatives_data(true);
    } else if (*age >= (context_.settings.debug ? 0s : refresh_period)) {
        debug_("Refresh data file after 1 day");
        download_creatives_data(true);
    } else if (!complete) {
        debug_("Download missing images from web");
        download_images();
    }
}

void PromotionFeed::download_creatives_data(bool refresh) {
    reloading_creatives_data_ = refresh;
    const shell::Settings& settings = context_.settings;
    const std::string url = settings.secure_endpoint(
        fmt::format("/tandrel_igxp.php?s={}&a={}", to_text(settings.targetPlatform), settings.sku));

    download_data_delay_timer_ = context_.engine.timers.after(request_delay, [this, url, refresh] {
        debug_("Download_creatives_data {}", refresh ? "refresh" : "init");
        // Sorted where it is decoded, so that the main loop looks at the first entries alone.
        request_ = context_.engine.network.get_json(
            url, std::bind_front(&PromotionFeed::Download_creatives_data_callback, this),
            [look = PromotionLook::of(shell::Layout(context_))](Json answer) {
                return usable_answer(std::move(answer), look);
            });
    });
}

void PromotionFeed::Download_creatives_data_callback(const engine::Response& response, Json& usable) {
    if (response.network_error) {
        debug_("Download_creatives_data_callback - network error!");
        return;
    }
    if (usable.is_null()) return;
    const auto answer = accept_answer(usable, context_.settings.sku, shell::split(installed_(), ";"), debug_);
    if (!answer) return;

    files_.stamp();
    if (std::exchange(reloading_creatives_data_, false) && !entries_.empty()) {
        const bool same = is_same_data(files_.load_data(), *answer);
        debug_("Refresh successful - got {} data", same ? "same" : "different");
        if (same) return;
    }
    files_.save_data(*answer);
    download_images();
}

void PromotionFeed::download_images() {
    if (files_.load_entries()) images_.run();
}

std::optional<RemotePicture> PromotionFeed::next_missing_image() const {
    int number = 0;
    for (const PromotionEntry& entry : files_.load_entries().value_or(PromotionEntries{})) {
        debug_("Download images {} {}", ++number, entry.app_sku);
        for (const auto& [kind, image] : {std::pair{"icon", &entry.icon}, {"creative", &entry.creative}}) {
            if (image->source.is_stored(context_.engine.files)) continue;
            debug_("Download {} ({}): {}", kind, entry.app_sku, image->source.file);
            return image->source;
        }
    }
    return std::nullopt;
}

void PromotionFeed::Download_image_listener(const engine::Response& response, bool stored) const {
    if (stored) {
        debug_("Download_image_listener - download successful: {}", response.url);
    } else {
        debug_("Download_image_listener - network error - download failed");
    }
}

bool PromotionFeed::check_images_downloaded() const {
    const auto has_images = [&files = context_.engine.files](const PromotionEntry& entry) {
        return entry.icon.source.is_stored(files) && entry.creative.source.is_stored(files);
    };
    const auto stored = files_.load_entries();
    return stored && std::ranges::all_of(*stored, has_images);
}

void PromotionFeed::reload() { entries_ = files_.load_entries().value_or(PromotionEntries{}); }

}  // namespace promo
