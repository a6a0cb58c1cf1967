#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/server/exchange.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace support {

class Certificate;

/// A real TLS server on a free port of 127.0.0.1, which remembers what it was asked.
class LoopbackServer {
public:
    /// Runs on one of the server's threads.
    using Handler = std::function<Answer(const ServedRequest&)>;

    /// Plain HTTP is there to be refused, or for old phones.
    enum class Scheme { https, http };

    /// `fallback` answers every path that was given no answer of its own. Without it they are not found.
    explicit LoopbackServer(Handler fallback = {}, Scheme scheme = Scheme::https);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// The address and the port, as the setting `maker_host` takes them.
    const std::string& host() const { return host_; }
    std::string url(std::string_view path) const { return scheme_ + host_ + std::string(path); }

    /// The PEM file that a client must trust. Only over HTTPS.
    const std::string& ca_file() const;

    void serve(const std::string& path, Answer answer);
    void serve(const std::string& path, Handler handler);

    /// Leaves the path to the fallback again.
    void restore(const std::string& path);

    /// Sends the answers that are being held.
    void release();

    /// Oldest first; all of them, or those for one path.
    std::vector<ServedRequest> requests(std::string_view path = {}) const;
    void forget_requests();

private:
    void respond(const httplib::Request& asked, httplib::Response& response);

    std::unique_ptr<Certificate> certificate_;
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    std::string host_;
    Handler fallback_;

    mutable std::mutex mutex_;
    std::map<std::string, Handler> handlers_;
    std::vector<ServedRequest> requests_;
    std::condition_variable released_;
    int releases_ = 0;
    bool stopping_ = false;

    std::thread thread_;
};

}  // namespace support
