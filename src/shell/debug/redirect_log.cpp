/*
 * Listens for followed and refused redirects for as long as it lives, and writes each to the debug
 * log.
 */
#include "shell/debug/redirect_log.hpp"

namespace shell {

// `debug_` is declared first, so it is there before the listeners that use it and goes after them.
RedirectLog::RedirectLog(Context context)
    : debug_(context, "HTTP"),
      redirects_(context.engine.events.listen<engine::Redirected>(
          [this](const engine::Redirected& hop) { debug_("redirected: {} -> {}", hop.from, hop.to); })),
      refusals_(
          context.engine.events.listen<engine::RedirectRefused>([this](const engine::RedirectRefused& hop) {
              debug_("redirect refused: {} -> {}: {}", hop.from, hop.to, hop.reason);
          })) {}

}  // namespace shell
