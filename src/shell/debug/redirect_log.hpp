#pragma once

#include "shell/debug/debug_log.hpp"

namespace shell {

/// Tells in the debug lines where a request was redirected, and why a redirect was not followed, for the
/// module's own lines name only the address that it asked, and at most that it failed.
class RedirectLog {
public:
    explicit RedirectLog(Context context);

private:
    DebugLog debug_;
    engine::Subscription redirects_;
    engine::Subscription refusals_;
};

}  // namespace shell
