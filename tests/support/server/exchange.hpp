#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace support {

/// A GET as a server got it. Nothing in it is unescaped.
struct ServedRequest {
    std::string path;
    std::string query;  ///< Without the "?".
    std::string host;   ///< The server's own address and port.

    /// From a path, or a path and its query.
    static ServedRequest of(const std::string& target, std::string host);

    /// The first value of a key of the query.
    std::optional<std::string> value(std::string_view key) const;
};

struct Answer {
    enum class Delivery {
        whole,
        cut_off,  ///< The connection ends halfway through the body.
        held,     ///< Silence, until the server's `release`.
    };

    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    std::map<std::string, std::string> headers;
    Delivery delivery = Delivery::whole;
};

}  // namespace support
