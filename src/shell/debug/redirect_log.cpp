#include "shell/debug/redirect_log.hpp"

namespace shell {

RedirectLog::RedirectLog(Context context)
    : debug_(context, "HTTP"),
      redirects_(context.engine.events.listen<engine::Redirected>(
          [this](const engine::Redirected& hop) { debug_("redirected: {} -> {}", hop.from, hop.to); })) {}

}  // namespace shell
