/*
 * Carries one GET through its redirects on a single curl handle. The constructor sets what holds
 * for the whole exchange and asks the first address. After each run of the handle, finish() either
 * returns the answer or points the same handle at the next address and returns nothing. Body,
 * error text and current address belong to one hop and are reset by ask(), while the deadline, the
 * list of redirects and the URL in the response span them all.
 */
#include "host/network/exchange.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/data/text.hpp"
#include "host/network/address_rule.hpp"
#include "host/network/url.hpp"

namespace host {
namespace {

constexpr const char* protocols = "http,https";
// Any other status, 304 for example, ends the exchange as an ordinary answer.
constexpr auto redirect_statuses = std::to_array<long>({301, 302, 303, 307, 308});

bool is_loopback(const std::string& address) {
    const std::string server = url::host_of(address);
    return server == "localhost" || server == "127.0.0.1" || server == "[::1]";
}

}  // namespace

Exchange::Exchange(const std::string& address, const HttpOptions& options)
    : size_limit_(options.size_limit),
      deadline_(Clock::now() + options.time_limit),
      response_{.url = address},
      curl_(curl_easy_init()) {
    // curl_easy_setopt takes its value through variable arguments, so the type must be exactly
    // what the option expects: flags are written 1L, not 1. The handle also keeps the addresses of
    // the error buffer and of this object, which therefore must stay where it is.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); };
    set(CURLOPT_PATH_AS_IS, 1L);
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_FOLLOWLOCATION, 0L);  // Each hop is looked at here.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Or abandoning an exchange would wait for its name lookup.
    set(CURLOPT_ERRORBUFFER, error_.data());
    set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
    set(CURLOPT_WRITEDATA, this);
    if (!options.ca_file.empty()) set(CURLOPT_CAINFO, options.ca_file.c_str());
    ask(address);
}

std::optional<engine::Response> Exchange::finish(CURLcode result) {
    if (result != CURLE_OK) {
        // libcurl does not fill the error buffer for every failure, so an empty one falls back on
        // the general text for the code.
        const char* reason = error_[0] != '\0' ? error_.data() : curl_easy_strerror(result);
        // receive() returns an error only for size, and libcurl's own text would speak of a failed
        // write.
        if (result == CURLE_WRITE_ERROR) reason = "The answer is too large";
        return fail(reason);
    }

    if (auto next = redirect()) {
        // The count is of redirects already followed, so it is 0 when the first one is judged.
        if (auto refused = AddressRule::refusal(address_, *next, response_.redirects.size())) {
            engine::Response failed =
                fail(fmt::format("The redirect to {} was refused: {}", *next, *refused));
            // The message above has copied both texts by now, so they can be moved from.
            failed.refused_redirect = {.to = std::move(*next), .reason = std::move(*refused)};
            return failed;
        }
        response_.redirects.push_back(*next);
        ask(*next);
        return std::nullopt;
    }

    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    read_headers();
    // This empties the response, so the exchange must not be run again after it.
    return std::move(response_);
}

std::size_t Exchange::receive(const char* data, std::size_t /*one*/, std::size_t size, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    // The check comes before the append, so the body never outgrows the limit: at 16 MiB, a body
    // of 16777216 bytes passes and one byte more stops the transfer.
    if (self.response_.body.size() + size > self.size_limit_) return CURL_WRITEFUNC_ERROR;
    self.response_.body.append(data, size);
    return size;
}

// The handle is reused, so whatever differs between hops has to be set again here, the proxy
// included: a redirect may lead to or away from this machine.
void Exchange::ask(const std::string& address) {
    address_ = address;
    response_.body.clear();
    error_[0] = '\0';

    // All hops share the one time limit; libcurl takes 0 for none.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
    // With a limit of 30 s and 29 s spent on the first hop, the second gets 1000 ms. Past the
    // deadline the rest is zero or negative, and 1 ms makes the hop time out almost at once.
    curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::max(left.count(), decltype(left)::rep{1})));
    // libcurl copies the string, so the temporary may go at the end of the statement.
    curl_easy_setopt(handle(), CURLOPT_URL, url::escaped(address).c_str());

    // A proxy that the environment names could not reach this machine's own servers.
    curl_easy_setopt(handle(), CURLOPT_PROXY, is_loopback(address) ? "" : nullptr);
}

std::optional<std::string> Exchange::redirect() const {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    if (std::ranges::count(redirect_statuses, status) == 0) return std::nullopt;

    const char* location = nullptr;  // Already made absolute.
    curl_easy_getinfo(handle(), CURLINFO_REDIRECT_URL, &location);
    // The text belongs to the handle, hence the copy. A redirect status without a location ends
    // the exchange as an ordinary answer.
    return location != nullptr ? std::optional<std::string>(location) : std::nullopt;
}

engine::Response Exchange::fail(std::string reason) {
    return {.network_error = std::move(reason), .url = response_.url, .redirects = response_.redirects};
}

void Exchange::read_headers() {
    constexpr int last_request = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(handle(), CURLH_HEADER, last_request, header)) != nullptr) {
        // Names are stored in lower case, Content-Type as content-type, and of a header that is
        // repeated the last value stays.
        response_.headers[engine::lower_case(header->name)] = header->value;
    }
}

}  // namespace host
