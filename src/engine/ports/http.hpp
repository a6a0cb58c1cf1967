#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_fwd.hpp"

namespace engine {

/// A redirect that the host would not follow: the request failed there, without going on.
struct RefusedRedirect {
    std::string to;
    std::string reason;
};

struct Response {
    std::optional<std::string> network_error;  ///< Set when no exchange was completed.
    int status = 0;
    std::string url;                                  ///< As requested.
    std::vector<std::string> redirects;               ///< The addresses that redirects led to, in order.
    std::optional<RefusedRedirect> refused_redirect;  ///< From the last of `redirects`, or else from `url`.
    std::map<std::string, std::string> headers;       ///< By name in lower case.
    std::string body;                                 ///< Empty when the request's reading took it.
    std::shared_ptr<Json> document;                   ///< What the request's reading made of the body.
};

/// What a request makes of its answer before the main loop sees it: a long body costs no frame. The host
/// calls it once, on any thread, so it may use nothing but what it holds.
using Reading = std::function<void(Response&)>;

/// One GET under way. Destroying it abandons the exchange, and lets the host free the answer on its own
/// time.
class Transfer {
public:
    virtual ~Transfer() = default;

    /// Never blocks. The answer once the exchange is over and read, and nothing before; it lives as long as
    /// the transfer.
    virtual const Response* poll() = 0;
};

class Http {
public:
    virtual ~Http() = default;

    /// The reading may be empty.
    virtual std::unique_ptr<Transfer> get(const std::string& url, Reading reading) = 0;
};

}  // namespace engine
