/*
 * Answers small questions about a URL. The scheme tests look only at the text before the first
 * colon, while host_of() escapes the whole URL and has libcurl parse it.
 */
#include "host/network/url.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/data/text.hpp"
#include "host/unique.hpp"

namespace host::url {
namespace {

constexpr auto app_store_schemes = std::to_array<std::string_view>(
    {"market", "itms", "itms-apps", "itms-appss", "amzn", "ms-windows-store", "appmarket"});

std::string scheme_of(std::string_view url) {
    const auto colon = url.find(':');
    return colon == std::string_view::npos ? "" : engine::lower_case(url.substr(0, colon));
}

}  // namespace

std::string escaped(std::string_view url) {
    std::string result;
    for (const char character : url) {
        // A plain char may be signed, and a non-ASCII byte would then be negative. A blank becomes
        // %20, while a percent sign stays, so that what is already escaped is not escaped twice.
        const auto byte = static_cast<unsigned char>(character);
        result += byte > ' ' && byte <= '~' ? std::string{character} : fmt::format("%{:02X}", byte);
    }
    return result;
}

std::string host_of(std::string_view url) {
    const Unique<CURLU, curl_url_cleanup> parts(curl_url());
    char* part = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, escaped(url).c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
        return {};
    }
    std::string name = engine::lower_case(Unique<char, curl_free>(part).get());
    // Example.COM. and example.com are the same host, so both must compare equal.
    if (name.ends_with('.')) name.pop_back();
    return name;
}

bool is_web(std::string_view url) {
    const std::string scheme = scheme_of(url);
    return scheme == "http" || scheme == "https";
}

bool is_https(std::string_view url) { return scheme_of(url) == "https"; }

bool is_app_store(std::string_view url) { return std::ranges::count(app_store_schemes, scheme_of(url)) > 0; }

}  // namespace host::url
