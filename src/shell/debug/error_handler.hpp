#pragma once

#include "shell/debug/console.hpp"

namespace shell {

class Analytics;

/// Logs every uncaught error and lets the app go on. A debug build also shows it on the console, and
/// leaves all but the first ten to the platform.
class ErrorHandler {
public:
    ErrorHandler(Context context, Analytics& analytics) : context_(context), analytics_(analytics) {}

    /// There from the first call of `handleErrors` on.
    std::optional<Console> console;

    void handleErrors(bool remove = false);

private:
    bool handle(const engine::UncaughtError& error);

    Context context_;
    Analytics& analytics_;
    int allowance_ = 9;
    engine::Subscription errors_;
};

}  // namespace shell
