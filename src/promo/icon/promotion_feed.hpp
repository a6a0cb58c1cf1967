#pragma once

#include <functional>
#include <optional>
#include <string>

#include "promo/icon/promotion_files.hpp"
#include "promo/picture_chain.hpp"
#include "shell/debug/debug_log.hpp"

namespace promo {

/// Answers the package ids of the installed apps, separated by ";": none where they are not to be had.
using InstalledPackages = std::function<std::string()>;

/// Keeps the promotion data and its pictures on the device, with at most one request a run.
class PromotionFeed {
public:
    /// Called whenever the entries and all their pictures are there.
    using OnReady = std::function<void(bool no_bounce)>;

    PromotionFeed(shell::Context context, shell::DebugLog debug, InstalledPackages installed,
                  OnReady on_ready);

    /// Only the first call of a run uses the network.
    void init();
    void download_creatives_data(bool refresh = false);
    void download_images();
    bool check_images_downloaded() const;

    /// Empty until they are ready.
    const PromotionEntries& get_games_data() const { return entries_; }
    void reload();

private:
    void fetch_what_is_due(bool complete);
    void Download_creatives_data_callback(const engine::Response& response, engine::Json& usable);
    void Download_image_listener(const engine::Response& response, bool stored) const;
    std::optional<RemotePicture> next_missing_image() const;

    shell::Context context_;
    shell::DebugLog debug_;
    InstalledPackages installed_;
    OnReady on_ready_;
    PromotionFiles files_;
    PromotionEntries entries_;
    bool initialized_ = false;
    bool reloading_creatives_data_ = false;
    engine::Timer download_data_delay_timer_;
    engine::Request request_;
    PictureChain images_;
};

}  // namespace promo
