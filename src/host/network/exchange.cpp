#include "host/network/exchange.hpp"

#include "engine/data/text.hpp"
#include "host/network/url.hpp"

namespace host {
namespace {

constexpr const char* protocols = "http,https";
constexpr long max_redirects = 8;

}  // namespace

Exchange::Exchange(const std::string& address, const HttpOptions& options)
    : size_limit_(options.size_limit), response_{.url = address}, curl_(curl_easy_init()) {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); };
    set(CURLOPT_URL, url::escaped(address).c_str());
    set(CURLOPT_PATH_AS_IS, 1L);
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, max_redirects);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.time_limit.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Or abandoning an exchange would wait for its name lookup.
    set(CURLOPT_ERRORBUFFER, error_.data());
    set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
    set(CURLOPT_WRITEDATA, this);
    if (!options.ca_file.empty()) set(CURLOPT_CAINFO, options.ca_file.c_str());

    // A proxy that the environment names could not reach this machine's own servers.
    const std::string server = url::host_of(address);
    if (server == "localhost" || server == "127.0.0.1" || server == "[::1]") set(CURLOPT_PROXY, "");
}

engine::Response Exchange::finish(CURLcode result) {
    if (result != CURLE_OK) {
        const char* reason = error_[0] != '\0' ? error_.data() : curl_easy_strerror(result);
        if (result == CURLE_WRITE_ERROR) reason = "The answer is too large";
        return {.network_error = reason, .url = response_.url};
    }

    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    read_headers();
    return std::move(response_);
}

std::size_t Exchange::receive(const char* data, std::size_t /*one*/, std::size_t size, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    if (self.response_.body.size() + size > self.size_limit_) return CURL_WRITEFUNC_ERROR;
    self.response_.body.append(data, size);
    return size;
}

void Exchange::read_headers() {
    constexpr int last_request = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(handle(), CURLH_HEADER, last_request, header)) != nullptr) {
        response_.headers[engine::lower_case(header->name)] = header->value;
    }
}

}  // namespace host
