#pragma once

#include "shell/debug/debug_log.hpp"

namespace shell {

/// Tells in the debug lines where a request was redirected, for the module's own lines name only the
/// address that it asked.
class RedirectLog {
public:
    explicit RedirectLog(Context context);

private:
    DebugLog debug_;
    engine::Subscription redirects_;
};

}  // namespace shell
