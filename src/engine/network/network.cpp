#include "engine/network/network.hpp"

#include <exception>
#include <utility>

#include "engine/data/json.hpp"
#include "engine/ports/graphics.hpp"

namespace engine {

Request Network::get(const std::string& url, Listener listener, Origin origin) {
    return add(url, {}, std::move(listener), origin);
}

Request Network::get_json(const std::string& url, JsonListener listener, JsonReader reader, Origin origin) {
    // What the reader throws is thrown again where the listener would hear the answer.
    auto failure = std::make_shared<std::exception_ptr>();
    auto read = [failure, reader = std::move(reader)](Response& response) {
        try {
            Json answer = json::decode(std::exchange(response.body, {})).value_or(Json());
            response.document =
                std::make_shared<Json>(reader ? reader(std::move(answer)) : std::move(answer));
        } catch (...) {
            *failure = std::current_exception();
        }
    };
    auto hear = [failure, listener = std::move(listener)](const Response& response) {
        if (*failure) std::rethrow_exception(*failure);
        if (listener) listener(response, *response.document);
    };
    return add(url, std::move(read), std::move(hear), origin);
}

// Checking a picture costs a decode, and storing it a sync to the disk: both are done where the answer is
// read, and whatever fails there leaves no picture.
Request Network::download_picture(const std::string& url, File file, DownloadListener listener,
                                  Origin origin) {
    auto stored = std::make_shared<bool>(false);
    auto store = [stored, file = std::move(file), &graphics = graphics_,
                  &files = files_](Response& response) {
        try {
            const bool success = !response.network_error && response.status / 100 == 2;
            *stored = success && graphics.is_picture(response.body) && files.write(file, response.body);
        } catch (...) {
            *stored = false;
        }
    };
    auto hear = [stored, listener = std::move(listener)](const Response& response) {
        listener(response, *stored);
    };
    return add(url, std::move(store), std::move(hear), origin);
}

Request Network::add(const std::string& url, Reading reading, Listener listener, Origin origin) {
    return requests_.add({http_.get(url, std::move(reading)), std::move(listener), origin});
}

void Network::update() {
    requests_.for_each([this](auto& task) {
        const Response* const response = task.work.transfer->poll();
        if (response == nullptr) return;
        task.active = false;
        // The hops are told as part of the answer, so that an error in hearing them is traced to the request.
        events_.guard(task.work.origin, [&] {
            tell_redirects(*response);
            if (task.work.listener) task.work.listener(*response);
        });
    });
}

void Network::tell_redirects(const Response& response) {
    const std::string* from = &response.url;
    for (const std::string& to : response.redirects) {
        events_.send(Redirected{*from, to});
        from = &to;
    }
    if (const auto& refused = response.refused_redirect) {
        events_.send(RedirectRefused{*from, refused->to, refused->reason});
    }
}

}  // namespace engine
