/*
 * Listens for uncaught errors, reports each to analytics, and in debug mode also prints it on a
 * console of its own.
 */
#include "shell/debug/error_handler.hpp"

#include "shell/analytics/analytics.hpp"

namespace shell {

void ErrorHandler::handleErrors(bool remove) {
    if (!console) console.emplace(context_).start({.font_size = 6});

    // Cancelling first keeps a repeated call from handling each error twice.
    errors_.cancel();
    if (remove) return;
    errors_ = context_.engine.events.listen<engine::UncaughtError>(
        [this](const auto& error) { return handle(error); });
}

bool ErrorHandler::handle(const engine::UncaughtError& error) {
    analytics_.logEvent(Analytics::error_event, "errorMessage: " + error.message,
                        "stackTrace: " + error.trace);
    if (!context_.settings.debug) return true;

    constexpr engine::Colour red{1, 0, 0};
    const std::string ruler =
        fmt::format("-- RUNTIME ERROR ( {} ) -------------------------------------------", allowance_);
    for (const std::string& line : {ruler, error.message, error.trace, std::string(63, '-')}) {
        if (console) console->print(line, red);
    }

    // True counts the error as handled. The allowance goes from 9 to -1 over ten errors, so the
    // eleventh is the first to return false. Outside debug mode it is never spent.
    if (allowance_ < 0) return false;
    --allowance_;
    return true;
}

}  // namespace shell
