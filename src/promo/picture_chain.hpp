#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.hpp"

namespace promo {

/// A picture on a server, and the name that it has in the documents directory.
struct RemotePicture {
    std::string url;
    std::string file;

    /// Nothing unless the address ends in a name that is safe to store a picture under.
    static std::optional<RemotePicture> at(const std::string& url);

    bool is_stored(engine::Files& files) const { return files.exists(engine::document(file)); }
};

/// Downloads pictures one at a time, until none is missing or one fails.
class PictureChain {
public:
    struct Plan {
        std::optional<engine::Milliseconds> pause;  ///< Before each download.
        std::function<std::optional<RemotePicture>()> next_missing;
        engine::Network::DownloadListener on_download;
        std::function<void()> on_complete;  ///< May be empty.
    };

    PictureChain(engine::Engine& engine, Plan plan) : engine_(engine), plan_(std::move(plan)) {}
    PictureChain(const PictureChain&) = delete;
    PictureChain& operator=(const PictureChain&) = delete;

    /// Gives up the download under way, and goes on with the first picture that is missing now.
    void run();

private:
    void download(const RemotePicture& picture);

    engine::Engine& engine_;
    Plan plan_;
    engine::Handle step_;  // The pause, or the download after it.
};

}  // namespace promo
