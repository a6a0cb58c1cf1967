#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/events.hpp"
#include "engine/core/task_list.hpp"
#include "engine/ports/files.hpp"
#include "engine/ports/http.hpp"

namespace engine {

class Graphics;

/// Sent for each redirect that a request followed, just before its listener hears the answer.
struct Redirected {
    std::string_view from;
    std::string_view to;
};

/// Sent after the redirects that a request followed when it failed at one that it would not follow.
struct RedirectRefused {
    std::string_view from;
    std::string_view to;
    std::string_view reason;
};

/// HTTP requests. An answer comes on a later frame; a cancelled request never calls back.
class Network {
public:
    using Listener = std::function<void(const Response&)>;
    using DownloadListener = std::function<void(const Response&, bool stored)>;
    /// The answer is the listener's to take apart.
    using JsonListener = std::function<void(const Response&, Json& answer)>;

    /// Makes of a decoded answer what its listener keeps. It runs away from the main loop, so it may use
    /// nothing but what it holds; what it drops is freed there too.
    using JsonReader = std::function<Json(Json answer)>;

    Network(Http& http, Files& files, Graphics& graphics, Events& events)
        : http_(http), files_(files), graphics_(graphics), events_(events) {}

    /// The listener may be empty.
    Request get(const std::string& url, Listener listener, Origin origin = Origin::current());

    /// The answer is decoded away from the main loop, null when the body is no JSON, and given to the reader
    /// when there is one. The listener hears the result; the body is spent on it. The listener may be empty.
    Request get_json(const std::string& url, JsonListener listener, JsonReader reader = {},
                     Origin origin = Origin::current());

    /// The file appears only when the answer is a success and holds a whole picture, which is checked and
    /// stored away from the main loop. A cancelled download may still leave its picture.
    Request download_picture(const std::string& url, File file, DownloadListener listener,
                             Origin origin = Origin::current());

    void cancel_all() { requests_.cancel_all(); }
    std::size_t count() const { return requests_.size(); }
    void update();

private:
    Request add(const std::string& url, Reading reading, Listener listener, Origin origin);
    void tell_redirects(const Response& response);

    struct Pending {
        std::unique_ptr<Transfer> transfer;
        Listener listener;
        Origin origin;
    };

    Http& http_;
    Files& files_;
    Graphics& graphics_;
    Events& events_;
    TaskList<Pending> requests_;
};

}  // namespace engine
