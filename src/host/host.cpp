/*
 * Joins an engine to its ports and an overlay, and passes lifecycle events, frames, input and
 * drawing on to them. Input goes to the overlay while it is open and to the engine otherwise. Two
 * listeners set up in the constructor carry scene changes into the journal and the overlay's
 * uncaught errors into the engine.
 */
#include "host/host.hpp"

#include "host/graphics/renderer.hpp"
#include "host/window/desktop.hpp"

namespace host {
namespace {

// Changes a copy, so `options_.http` keeps the flag it was given.
HttpOptions paced(HttpOptions http, const Desktop* desktop) {
    if (desktop != nullptr) http.holds_up_frames = false;
    return http;
}

}  // namespace

// Members are built in the order in which the header declares them, not as listed here:
// `journal_`, `files_` and `system_` must stay declared above what takes them.
Host::Host(const engine::Config& config, Options options, const Desktop* desktop)
    : options_(std::move(options)),
      frame_time_(1000.0ms / config.frames_per_second),
      log_(*options_.output, *options_.warnings, journal_),
      files_(*options_.disk, options_.resources, options_.documents),
      system_(
          describe(options_.device), files_,
          desktop != nullptr ? std::nullopt : std::optional(VirtualTime{options_.virtual_start, &clock_})),
      graphics_(files_, log_, engine::Screen(config, system_.info()).pixel_scale,
                desktop != nullptr ? &desktop->window() : nullptr),
      speaker_(files_, journal_, desktop != nullptr ? desktop->mixer() : nullptr),
      http_(paced(options_.http, desktop), journal_),
      overlay_(engine::Screen(config, system_.info()), graphics_, files_, log_),
      native_(overlay_, system_, journal_, desktop != nullptr ? &Desktop::open_in_browser : nullptr),
      engine_(config, {system_, log_, files_, graphics_, speaker_, http_, cipher_, native_}, options_.seed),
      plugins_(engine_, journal_, overlay_) {
    scene_changes_ = engine_.events.listen<engine::SceneEntered>(
        [this](const engine::SceneEntered& scene) { journal_.record(Journal::Kind::scene, scene.name); });

    // The listeners that the overlay calls are the app's, and so are their errors.
    overlay_errors_ = overlay_.events().listen<engine::UncaughtError>(
        [this](const engine::UncaughtError& error) { return engine_.events.send(error); });
}

void Host::suspend() {
    overlay_.display().touches().cancel();
    engine_.system_event(engine::SystemEvent::Type::applicationSuspend);
}

void Host::resume(engine::Milliseconds time_away) {
    // Only this clock moves by the time away, and it does so before the event, so what the app
    // records while resuming carries the later time.
    clock_.advance(time_away);
    engine_.system_event(engine::SystemEvent::Type::applicationResume);
}

void Host::frame(engine::Milliseconds elapsed) {
    clock_.advance(elapsed);
    overlay_.frame(elapsed);
    engine_.frame(elapsed);
    // Asked after both frames have run, so an overlay that opened during either of them ends the
    // app's touches at once.
    if (overlay_.is_open()) engine_.display.touches().cancel();
}

// A touch never changes sides: the router that did not see it begin drops its steps.
void Host::touch(engine::Touch::Phase phase, engine::Point at) {
    engine::TouchRouter& app = engine_.display.touches();
    engine::TouchRouter& above = overlay_.display().touches();
    // Read once, so that the cancelling and the delivery agree on the sides even if a cancelled
    // touch opens or closes the overlay.
    const bool covered = overlay_.is_open();
    (covered ? app : above).cancel();
    (covered ? above : app).deliver(phase, at);
}

void Host::key(const engine::KeyEvent& event) {
    if (!overlay_.is_open()) {
        // While the overlay is open no key reaches the app. The back key counts when pressed; its
        // release and other keys are dropped.
        engine_.key(event);
    } else if (event.phase == engine::KeyEvent::Phase::down && event.keyName == back_key()) {
        overlay_.back();
    }
}

void Host::present() {
    graphics_.renderer().present({&engine_.display.draw(), &overlay_.display().draw()},
                                 engine_.screen().visible);
}

Bitmap Host::snapshot() {
    const engine::Screen& screen = engine_.screen();
    return graphics_.renderer().snapshot({&engine_.display.draw(), &overlay_.display().draw()},
                                         screen.visible, screen.pixel_scale);
}

}  // namespace host
