/*
 * Runs an HTTP or HTTPS server on a thread of its own and sends every GET through respond. That
 * method records the request and picks a handler under the mutex, calls the handler with the mutex
 * free, and may then hold the answer until a release or the destructor. Tests change the handlers
 * and read the requests from their own thread under the same mutex. The constructor returns once
 * the server is running, so a client can connect straight away.
 */
#include "support/server/loopback_server.hpp"

#include <httplib.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "support/server/certificate.hpp"

namespace support {
namespace {

constexpr const char* address = "127.0.0.1";

void fill(httplib::Response& response, const Answer& answer) {
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    if (answer.delivery != Answer::Delivery::cut_off) {
        response.set_content(answer.body, answer.content_type);
        return;
    }
    // A byte more is promised, so that an empty body is cut off too.
    response.set_content_provider(answer.body.size() + 1, answer.content_type,
                                  [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      // A body of 10 bytes is announced as 11 and 5 are sent;
                                      // returning false then ends the connection. The provider
                                      // runs after the handler has returned, hence its own copy of
                                      // the body.
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

}  // namespace

// The server is built from the certificate, so certificate_ must stay declared before server_ in
// the class. That order also destroys the server first.
LoopbackServer::LoopbackServer(Handler fallback, Scheme scheme)
    : certificate_(scheme == Scheme::https ? std::make_unique<Certificate>() : nullptr),
      server_(certificate_ ? std::make_unique<httplib::SSLServer>(certificate_->get(), certificate_->key())
                           : std::make_unique<httplib::Server>()),
      scheme_(scheme == Scheme::https ? "https://" : "http://"),
      fallback_(std::move(fallback)) {
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(1);          // An idle connection would hold up the stop for seconds.
    server_->set_socket_options([](socket_t) {});  // By default two servers may share one port.
    server_->Get(".*", [this](const auto& asked, auto& response) { respond(asked, response); });

    // The system picks the port. Binding before the thread starts means that host_ is complete
    // before respond can read it.
    const int port = server_->bind_to_any_port(address);
    if (port < 0) throw std::runtime_error("cannot listen on loopback");
    host_ = std::string(address) + ":" + std::to_string(port);

    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();  // A stop before that would be lost.
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the mutex, so that a respond between its test of stopping_ and its wait cannot
        // miss the notification. Held answers have to be let go before the join, which waits for
        // the server to finish.
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
}

const std::string& LoopbackServer::ca_file() const {
    if (!certificate_) throw std::logic_error("A plain HTTP server has no certificate");
    return certificate_->file();
}

void LoopbackServer::serve(const std::string& path, Answer answer) {
    serve(path, [answer = std::move(answer)](const ServedRequest&) { return answer; });
}

void LoopbackServer::serve(const std::string& path, Handler handler) {
    const std::scoped_lock lock(mutex_);
    handlers_[path] = std::move(handler);
}

void LoopbackServer::restore(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    handlers_.erase(path);
}

void LoopbackServer::release() {
    const std::scoped_lock lock(mutex_);
    // A count, not a flag: it frees the answers whose requests have already arrived, while later
    // ones wait for the next release.
    ++releases_;
    released_.notify_all();
}

std::vector<ServedRequest> LoopbackServer::requests(std::string_view path) const {
    const std::scoped_lock lock(mutex_);
    std::vector<ServedRequest> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const ServedRequest& request) { return path.empty() || request.path == path; });
    return found;
}

void LoopbackServer::forget_requests() {
    const std::scoped_lock lock(mutex_);
    requests_.clear();
}

void LoopbackServer::respond(const httplib::Request& asked, httplib::Response& response) {
    const ServedRequest request = ServedRequest::of(asked.target, host_);

    std::unique_lock lock(mutex_);
    // Recorded before the answer is made, so a test can see a request whose answer is still held.
    requests_.push_back(request);
    // Noted before the handler runs, so a release during the handler is not lost: if 2 was noted
    // and the count is now 3, the wait ends at once.
    const int releases_before = releases_;
    const auto own = handlers_.find(request.path);
    // A copy, because serve or restore may replace the entry as soon as the mutex is free.
    const Handler handler = own != handlers_.end() ? own->second : fallback_;
    // A handler may itself call serve or requests, which would deadlock if the mutex were still
    // locked here.
    lock.unlock();

    const Answer answer = handler ? handler(request) : Answer{.status = 404};
    if (answer.delivery == Answer::Delivery::held) {
        lock.lock();
        released_.wait(lock, [&] { return stopping_ || releases_ != releases_before; });
    }
    fill(response, answer);
}

}  // namespace support
