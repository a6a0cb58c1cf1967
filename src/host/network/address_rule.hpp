#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// Where a request may go. Its first address and every address that a redirect leads to pass here before a
/// name is looked up: a web address whose host can exist, never plain HTTP once over HTTPS, and a bounded
/// number of redirects.
class AddressRule {
public:
    static constexpr std::size_t max_redirects = 8;

    /// Why a request may not start at the address; nothing when it may.
    static std::optional<std::string> refusal(std::string_view address);

    /// Why a redirect from one address to the next may not be followed, after `followed` others; nothing
    /// when it may.
    static std::optional<std::string> refusal(std::string_view from, std::string_view to,
                                              std::size_t followed);
};

}  // namespace host
