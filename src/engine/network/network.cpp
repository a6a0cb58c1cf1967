#include "engine/network/network.hpp"

#include "engine/ports/graphics.hpp"

namespace engine {

Request Network::get(const std::string& url, Listener listener, Origin origin) {
    return requests_.add({http_.get(url), std::move(listener), origin});
}

Request Network::download_picture(const std::string& url, File file, DownloadListener listener,
                                  Origin origin) {
    auto store = [this, file = std::move(file), listener = std::move(listener)](const Response& response) {
        const bool success = !response.network_error && response.status / 100 == 2;
        listener(response,
                 success && graphics_.is_picture(response.body) && files_.write(file, response.body));
    };
    return get(url, std::move(store), origin);
}

void Network::update() {
    requests_.for_each([this](auto& task) {
        const std::optional<Response> response = task.work.transfer->poll();
        if (!response) return;
        task.active = false;
        const std::string* from = &response->url;
        for (const std::string& to : response->redirects) {
            events_.send(Redirected{*from, to});
            from = &to;
        }
        if (task.work.listener) events_.guard(task.work.origin, [&] { task.work.listener(*response); });
    });
}

}  // namespace engine
