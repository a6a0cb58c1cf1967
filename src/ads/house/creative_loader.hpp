#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ads/house/creative.hpp"
#include "ads/house/house_events.hpp"
#include "ads/house/view/layout_template.hpp"
#include "shell/debug/debug_log.hpp"

namespace ads::house {

/// Fetches a creative, then whatever the cache lacks of its template and of the pictures that the template
/// shows: one request at a time.
class CreativeLoader {
public:
    /// One of the two ends each load. It may start the next.
    struct Listener {
        std::function<void(const Creative&)> on_loaded;
        std::function<void(const Failure&)> on_failed;
    };

    CreativeLoader(shell::Context context, std::string base_query, Listener listener);
    CreativeLoader(const CreativeLoader&) = delete;
    CreativeLoader& operator=(const CreativeLoader&) = delete;

    /// Takes the place of a load under way.
    void load(const std::string& url_params);
    void cancel() { request_.cancel(); }

    // Of the newest load's answer, once that has come.
    const std::optional<std::string>& request_id() const { return request_id_; }
    const std::optional<std::string>& sku() const { return creative_.sku; }

private:
    void on_creative_request(const engine::Response& response, const engine::Json& answer);
    std::optional<LayoutTemplate> cached_template() const;
    void on_template_request(const engine::Response& response, const engine::Json& answer);
    void queue_pictures(const LayoutTemplate& layout);
    void download_next();
    void on_download(const engine::Response& response, const engine::File& file, bool stored);

    shell::Context context_;
    shell::DebugLog debug_;
    std::string base_query_;
    Listener listener_;

    std::optional<std::string> request_id_;
    Creative creative_;
    std::map<std::string, std::string> queue_;  ///< Addresses by file name.
    engine::Request request_;
};

}  // namespace ads::house
