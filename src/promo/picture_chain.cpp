/*
 * Works through the missing pictures in a loop of callbacks: run() picks one, and its stored
 * download calls run() again.
 */
#include "promo/picture_chain.hpp"

#include "shell/storage/picture_name.hpp"

namespace promo {

std::optional<RemotePicture> RemotePicture::at(const std::string& url) {
    auto name = shell::picture_name_of(url);
    if (!name) return std::nullopt;
    return RemotePicture{url, std::move(*name)};
}

void PictureChain::run() {
    step_.cancel();
    const auto picture = plan_.next_missing();
    if (!picture) {
        if (plan_.on_complete) plan_.on_complete();
    } else if (plan_.pause) {
        step_ = engine_.timers.after(*plan_.pause, [this, picture] { download(*picture); });
    } else {
        download(*picture);
    }
}

void PictureChain::download(const RemotePicture& picture) {
    const auto go_on = [this](const engine::Response& response, bool stored) {
        // The listener hears of this picture before run() asks for the next. A picture that was
        // not stored ends the chain without on_complete.
        plan_.on_download(response, stored);
        if (stored) run();
    };
    step_ = engine_.network.download_picture(picture.url, engine::document(picture.file), go_on);
}

}  // namespace promo
