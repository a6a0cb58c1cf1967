#pragma once

#include <curl/curl.h>

#include <array>

#include "engine/ports/http.hpp"
#include "host/network/http_options.hpp"
#include "host/unique.hpp"

namespace host {

/// One GET as libcurl sees it.
class Exchange {
public:
    Exchange(const std::string& address, const HttpOptions& options);
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    CURL* handle() const { return curl_.get(); }
    engine::Response finish(CURLcode result);

private:
    static std::size_t receive(const char* data, std::size_t /*one*/, std::size_t size, void* exchange);
    void read_headers();

    std::size_t size_limit_;
    engine::Response response_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    Unique<CURL, curl_easy_cleanup> curl_;
};

}  // namespace host
