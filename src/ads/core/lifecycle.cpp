/*
 * Governs starting, stopping and starting again. The constructor arms a timer that calls init(),
 * which checks that ads are wanted, listens for system events, passes the gates and hands over to
 * callbacks_.start. A restart, whether asked for by the app or caused by a long suspension, is
 * stop() followed by init(), and the initialized flag keeps a second start from running on top of
 * the first.
 */
#include "ads/core/lifecycle.hpp"

#include "ads/core/core_events.hpp"

namespace ads {

Lifecycle::Lifecycle(Serving serving, bool simulated_mode, Callbacks callbacks)
    : serving_(serving), simulated_mode_(simulated_mode), callbacks_(std::move(callbacks)) {
    autoinit(true);
}

void Lifecycle::init() {
    state_.refresh_tandrel_settings(context_.settings);
    if (!is_wanted()) {
        debug_("ads disabled");
        report_disabled("ads_disabled");
        return;
    }
    // Listening comes before the gates, so a start that was held back, for want of consent say, is
    // tried again by on_resume() after a long absence.
    system_events_ = context_.engine.events.listen<engine::SystemEvent>(
        [this](const auto& event) { on_system_event(event); });
    if (!passes_gates()) return;

    state_.auto_reinit_mode = false;
    // Set before start() runs, so an init() called from within it is turned away by the last gate.
    state_.initialized = true;
    context_.engine.events.send(lib_ads_v2_event{"pre_init"});
    callbacks_.start();
}

// The one timer member holds the pending start: arming again replaces it, and an empty timer calls
// it off.
void Lifecycle::autoinit(bool on, engine::Milliseconds delay) {
    autoinit_timer_ = on ? context_.engine.timers.after(delay, [this] { init(); }) : engine::Timer{};
}

void Lifecycle::restart_ads() {
    stop(Asker::app);
    serving_.providers.clear();
    init();
}

void Lifecycle::on_library_start() {
    // last_suspended_ begins at 0, which on_resume() would take for a very long absence.
    last_suspended_ = serving_.now();
    cancel_all_timers();
    serving_.gate.lock();
}

bool Lifecycle::passes_gates() {
    if (context_.engine.system.is_simulator() && !simulated_mode_ && !skip_simulator_check) {
        context_.engine.log.print("WARNING: LIB_ADS NOT AVAILABLE ON SIMULATOR! EXITING ...");
        report_disabled("is_simulator");
        return false;
    }
    if (!has_provider_mode_) {
        debug_("NO PROVIDER MODE SPECIFIED! EXITING ...");
        report_disabled("no_provider_mode");
        return false;
    }
    // Missing consent is a delay and not a refusal: it sets auto_reinit_mode and, unlike the gates
    // above, reports no disabled event.
    if (!callbacks_.can_display_ads()) {
        debug_("CMP: user consent not acquired, init delayed...");
        state_.auto_reinit_mode = true;
        return false;
    }
    if (state_.initialized) debug_("lib_ads already initialized");
    return !state_.initialized;
}

void Lifecycle::report_disabled(std::string_view info) const {
    context_.engine.events.send(lib_ads_v2_event{"init", "ads_disabled", info});
}

void Lifecycle::cancel_all_timers() {
    autoinit(false);
    serving_.providers.cancel_start_timers();
    serving_.gate.cancel_preload_timers();
}

// Timers go first, so that no pending start or preload fires while the ads come down. Clearing the
// flag is what lets the next init() pass its last gate.
void Lifecycle::stop(Asker asker) {
    cancel_all_timers();
    callbacks_.take_ads_down(asker);
    state_.initialized = false;
}

void Lifecycle::on_system_event(const engine::SystemEvent& event) {
    // Providers hear of a resume before on_resume() may stop everything.
    serving_.providers.pass_on(event);
    switch (event.type) {
        using enum engine::SystemEvent::Type;
        case applicationStart: break;
        case applicationExit: cancel_all_timers(); break;
        case applicationSuspend: last_suspended_ = serving_.now(); break;
        case applicationResume: on_resume(); break;
    }
}

void Lifecycle::on_resume() {
    if (!is_wanted() || serving_.since(last_suspended_) <= state_.timings.MAX_SUSPEND_TIME) return;
    debug_("Too long in suspend - REINIT LIB_ADS_V2");
    stop(Asker::internal);
    init();
}

}  // namespace ads
