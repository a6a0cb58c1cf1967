/*
 * Gets one creative ready to be shown: its description, its layout template and the pictures that
 * the template draws. load asks for the description, and each answer starts the next step. A
 * usable template is taken from the cache, else fetched and stored; queue_pictures then lists the
 * pictures not yet on disk, and download_next fetches them one by one. The listener is told when
 * the queue is empty, or at the first failure, which ends the load. All steps share `creative_`,
 * `queue_` and `request_`, so a loader handles one creative at a time.
 */
#include "ads/house/creative_loader.hpp"

#include <set>

#include "ads/house/cache.hpp"
#include "ads/house/endpoint.hpp"
#include "ads/house/house_ads.hpp"
#include "ads/house/view/layout_template.hpp"
#include "engine/data/json.hpp"
#include "engine/data/text.hpp"
#include "shell/storage/picture_name.hpp"
#include "shell/storage/table_files.hpp"

namespace ads::house {
namespace {

namespace json = engine::json;
using engine::Json;
using engine::Response;

constexpr const char* bad_asset = "Error: bad asset data";

// Serves the description, the template and the pictures alike. A network error is reported ahead
// of the status.
std::optional<Failure> exchange_failure(const Response& response, std::string_view subject) {
    if (response.network_error) return Failure{response.network_error};
    if (is_accepted(response.status)) return std::nullopt;
    return Failure{fmt::format("{} status: {}", subject, response.status), response.url};
}

std::optional<Failure> download_failure(const Response& response, bool stored) {
    if (auto failure = exchange_failure(response, "asset")) return failure;

    const auto header = response.headers.find("content-type");
    const std::string type = header != response.headers.end() ? header->second : "nil";
    // An accepted status does not prove that a picture came. The match is exact, so a type with
    // parameters after it fails too.
    if (type != "image/png") return Failure{"asset content_type error: " + type, response.url};
    if (!stored) return Failure{bad_asset, response.url};
    return std::nullopt;
}

}  // namespace

CreativeLoader::CreativeLoader(shell::Context context, std::string base_query, Listener listener)
    : context_(context),
      debug_(debug_log(context)),
      base_query_(std::move(base_query)),
      listener_(std::move(listener)) {}

// Clears what an earlier load left behind. After a failure `queue_` can still hold pictures, which
// download_next would otherwise fetch for the new creative.
void CreativeLoader::load(const std::string& url_params) {
    request_id_.reset();
    creative_ = {};
    queue_.clear();

    // The parameters are appended as they are, with no separator or escaping, so they must come
    // ready for that.
    const std::string url = base_query_ + url_params;
    debug_("get creative url: {}", url);
    request_ =
        context_.engine.network.get_json(url, std::bind_front(&CreativeLoader::on_creative_request, this));
}

void CreativeLoader::on_creative_request(const Response& response, const Json& answer) {
    if (response.network_error) debug_("on_creative_request error: {}", *response.network_error);
    if (const auto failure = exchange_failure(response, "creative")) {
        listener_.on_failed(*failure);
        return;
    }

    // An accepted status is not enough, as the answer carries its own `success` flag and may give
    // the reason in `info`.
    if (!json::is_set(json::field(answer, "success"))) {
        listener_.on_failed({.info = "Creative request failed", .details = text_if_set(answer, "info")});
        return;
    }
    // Set only from here on, so it stays empty when the request itself failed.
    request_id_ = text_if_set(answer, "request_id");
    creative_ = read_creative(json::field(answer, "assets"));
    if (!creative_.template_name) {
        listener_.on_failed({"Error: template failed"});
        return;
    }

    if (const auto layout = cached_template()) {
        debug_("template exists: {}", *creative_.template_name);
        queue_pictures(*layout);
        return;
    }
    request_ = context_.engine.network.get_json(
        base_query_ + "&tpl=" + engine::query_value(*creative_.template_name),
        std::bind_front(&CreativeLoader::on_template_request, this));
}

std::optional<LayoutTemplate> CreativeLoader::cached_template() const {
    const auto verdict = [this](std::optional<LayoutTemplate> usable, const char* reason) {
        debug_("download template: {}", reason);
        return usable;
    };
    const engine::File file = cached(*creative_.template_name);
    if (!context_.engine.files.exists(file)) return verdict(std::nullopt, "no local file");

    // A template that could draw nothing would pass for loaded, and fail only when the ad is due.
    const auto stored = shell::utils::loadTable(context_.engine.files, file.name);
    auto layout = stored ? read_layout_template(*stored) : std::nullopt;
    if (!layout) return verdict(std::nullopt, "bad local file");

    const auto version = json::number(json::field(*stored, "version"));
    const auto needed = creative_.tpl_version;
    // A stored version 3 serves a need of 3 or 2, but not of 4. If either number is missing,
    // nothing shows that the file is new enough, so the template is fetched again.
    if (!version || !needed || *needed > *version) return verdict(std::nullopt, "bad local file version");
    return verdict(std::move(layout), "no need all ok");
}

void CreativeLoader::on_template_request(const Response& response, const Json& answer) {
    if (const auto failure = exchange_failure(response, "template")) {
        listener_.on_failed(*failure);
        return;
    }
    debug_("downloaded: {}", response.url);

    const Json& record = json::field(answer, "template");
    const auto layout =
        json::is_set(json::field(answer, "success")) ? read_layout_template(record) : std::nullopt;
    // The order matters: only a record that reads as a layout is saved, so a bad answer does not
    // replace a stored template. The record is saved whole, which keeps the `version` that
    // cached_template compares later.
    if (layout &&
        shell::utils::saveTable(context_.engine.files, record, cached(*creative_.template_name).name)) {
        queue_pictures(*layout);
        return;
    }
    listener_.on_failed({.info = "Error: layout template failed", .details = text_if_set(answer, "info")});
}

void CreativeLoader::queue_pictures(const LayoutTemplate& layout) {
    if (!creative_.assets) {
        listener_.on_failed({"Error: missing assets data"});
        return;
    }

    // Holds the asset keys of the layout's image items as views, not copies, so it must not
    // outlive them.
    std::set<std::string_view> shown;
    for (const LayoutItem& item : layout.items) {
        if (item.type == LayoutItem::Type::image && item.asset) shown.insert(*item.asset);
    }
    const std::string_view suffix = shell::Layout(context_).getSuffix().suffix;
    for (const auto& [key, path] : *creative_.assets) {
        const auto plain_name = shell::picture_name_of(path);
        // Tested before the key is looked up, so one bad path fails the load even if the template
        // does not draw that picture.
        if (!plain_name) {
            listener_.on_failed({bad_asset + path});
            return;
        }
        if (!shown.contains(key)) continue;  // A server may list far more than the template draws.

        const std::string name = with_suffix(*plain_name, suffix);
        if (context_.engine.files.exists(cached(name))) {
            debug_("asset exists: {}", name);
        } else {
            // Keyed by file name, so a picture listed under two asset keys is fetched once.
            queue_[name] = with_suffix(path, suffix);
        }
    }
    download_next();
}

void CreativeLoader::download_next() {
    // When every picture needed is on disk, the queue starts out empty and the listener is told at
    // once, without a download.
    if (queue_.empty()) {
        listener_.on_loaded(creative_);
        return;
    }

    // Takes the entry out before the request starts, so the queue shrinks with each call and the
    // chain through on_download comes to an end.
    const auto next = queue_.extract(queue_.begin());
    const engine::File file = cached(next.key());
    // The asset paths carry no scheme, so the setting supplies what goes in front.
    request_ = context_.engine.network.download_picture(
        context_.settings.network_mode + next.mapped(), file,
        [this, file](const Response& response, bool stored) { on_download(response, file, stored); });
}

void CreativeLoader::on_download(const Response& response, const engine::File& file, bool stored) {
    if (const auto failure = download_failure(response, stored)) {
        context_.engine.files.remove(file);  // It would pass for the picture for good.
        listener_.on_failed(*failure);
        return;
    }
    debug_("downloaded: {}", response.url);
    download_next();
}

}  // namespace ads::house
