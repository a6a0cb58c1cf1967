#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Response {
    std::optional<std::string> network_error;  ///< Set when no exchange was completed.
    int status = 0;
    std::string url;                             ///< As requested.
    std::vector<std::string> redirects;          ///< The addresses that redirects led to, in order.
    std::map<std::string, std::string> headers;  ///< By name in lower case.
    std::string body;
};

/// One GET under way. Destroying it abandons the exchange.
class Transfer {
public:
    virtual ~Transfer() = default;

    /// Never blocks. Answers once, when the exchange is over.
    virtual std::optional<Response> poll() = 0;
};

class Http {
public:
    virtual ~Http() = default;
    virtual std::unique_ptr<Transfer> get(const std::string& url) = 0;
};

}  // namespace engine
