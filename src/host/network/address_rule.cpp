#include "host/network/address_rule.hpp"

#include <fmt/core.h>

#include "host/network/url.hpp"

namespace host {

std::optional<std::string> AddressRule::refusal(std::string_view address) {
    const std::string server = url::is_web(address) ? url::host_of(address) : "";
    if (server.empty()) return "not a web address";
    // Reserved for names that never resolve: asking would only cost a lookup.
    if (server == "invalid" || server.ends_with(".invalid")) return "no such host: " + server;
    return std::nullopt;
}

std::optional<std::string> AddressRule::refusal(std::string_view from, std::string_view to,
                                                std::size_t followed) {
    if (followed >= max_redirects) return fmt::format("more than {} redirects", max_redirects);
    if (auto refused = refusal(to)) return refused;
    // What comes back over plain HTTP could be anybody's, and a request that began over HTTPS trusts it.
    if (url::is_https(from) && !url::is_https(to)) return "plain HTTP after HTTPS";
    return std::nullopt;
}

}  // namespace host
