/*
 * Splits a request target at its first question mark, and finds a value by searching the query's
 * text.
 */
#include "support/server/exchange.hpp"

namespace support {

ServedRequest ServedRequest::of(const std::string& target, std::string host) {
    const std::size_t mark = target.find('?');
    return {target.substr(0, mark), mark == std::string::npos ? "" : target.substr(mark + 1),
            std::move(host)};
}

std::optional<std::string> ServedRequest::value(std::string_view key) const {
    // With an ampersand at both ends, the first and last pairs match like the rest: in "ab=1&b=2",
    // the key "b" skips "ab" and gives "2".
    const std::string pairs = "&" + query + "&";
    const std::string lead = "&" + std::string(key) + "=";
    const std::size_t found = pairs.find(lead);
    if (found == std::string::npos) return std::nullopt;

    const std::size_t start = found + lead.size();
    return pairs.substr(start, pairs.find('&', start) - start);
}

}  // namespace support
