#pragma once

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <optional>

#include "engine/ports/http.hpp"
#include "host/network/http_options.hpp"
#include "host/unique.hpp"

namespace host {

/// One GET as libcurl sees it, through the redirects that it may follow. Each address that a redirect leads
/// to must pass the `AddressRule`, as the first one did before the exchange was made.
class Exchange {
public:
    Exchange(const std::string& address, const HttpOptions& options);
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    CURL* handle() const { return curl_.get(); }

    /// The answer, or nothing when the hop that ended redirects: the handle then asks the next address, and
    /// is to be run again.
    std::optional<engine::Response> finish(CURLcode result);

    /// The answer that ends the exchange where it stands, with the reason as its network error.
    engine::Response fail(std::string reason);

private:
    using Clock = std::chrono::steady_clock;

    static std::size_t receive(const char* data, std::size_t /*one*/, std::size_t size, void* exchange);
    void ask(const std::string& address);
    std::optional<std::string> redirect() const;
    void read_headers();

    std::size_t size_limit_;
    Clock::time_point deadline_;
    std::string address_;  // Of the hop under way.
    engine::Response response_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    Unique<CURL, curl_easy_cleanup> curl_;
};

}  // namespace host
