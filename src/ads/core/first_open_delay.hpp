#pragma once

#include <optional>
#include <string_view>

#include "ads/core/core_log.hpp"
#include "shell/storage/session.hpp"

namespace ads {

/// Spares a new player one kind of ad for a while. Once it has passed, a longer delay changes nothing.
class FirstOpenDelay {
public:
    FirstOpenDelay(shell::Context context, const shell::Session& session, std::string_view kind)
        : debug_(core_log(context)), session_(session), kind_(kind) {}

    bool has_passed(std::optional<double> delay) {
        if (passed_) return true;
        const engine::EpochSeconds age = session_.seconds_since_first_run();
        passed_ = static_cast<double>(age) >= delay.value_or(0);
        if (!passed_)
            debug_("WARNING: {} denied before first open delay: {} / {}", kind_, age, delay.value_or(0));
        return passed_;
    }

private:
    shell::DebugLog debug_;
    const shell::Session& session_;
    std::string_view kind_;
    bool passed_ = false;
};

}  // namespace ads
