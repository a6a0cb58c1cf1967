/*
 * Journals each call and, 200 ms after init(), marks itself initialized and tells the listener
 * "success".
 */
#include "host/plugins/ad_quality_stand_in.hpp"

#include "engine/data/json.hpp"
#include "engine/engine.hpp"

namespace host {
namespace {

constexpr engine::Milliseconds start_time = 200ms;

}  // namespace

void AdQualityStandIn::SetDebugMode(bool debug) { record("SetDebugMode", debug); }

bool AdQualityStandIn::is_initialized() {
    record("is_initialized");
    return initialized_;
}

engine::Request AdQualityStandIn::init(Params params) {
    engine::Json given{{"app_key", secret(params.app_key)}};
    // The level appears in the journal only if the caller gave one.
    if (params.log_level) given["log_level"] = *params.log_level;
    record("init", given);

    return engine().timers.after(start_time, [this, listener = std::move(params.listener)] {
        // Set before the listener runs, so that is_initialized() already answers true inside it.
        initialized_ = true;
        listener("success");
    });
}

}  // namespace host
