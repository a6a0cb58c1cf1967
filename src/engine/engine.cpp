/*
 * Builds the services over the host's platform and drives them: each frame advances the clock,
 * then lets the services call their listeners, then moves the particles and closes the display's
 * frame.
 */
#include "engine/engine.hpp"

namespace engine {

// Members are built in the header's order, so a service must be declared after those it is given
// here.
Engine::Engine(const Config& config, const Platform& platform, std::uint64_t seed)
    : system(platform.system),
      log(platform.log),
      files(platform.files),
      cipher(platform.cipher),
      native(platform.native),
      random(seed),
      events(log),
      timers(clock, events),
      tweens(clock, events),
      network(platform.http, files, platform.graphics, events),
      audio(platform.speaker, log, events),
      display(Screen(config, system.info()), platform.graphics, files, log, clock, events),
      particles(random),
      scenes(display, tweens, events) {}

Engine::~Engine() { shut_down(); }

void Engine::frame(Milliseconds elapsed) {
    // First, so that timers and tweens work from this frame's time.
    clock.advance(elapsed);
    audio.update(elapsed);
    timers.update(elapsed);
    tweens.update(elapsed);
    network.update();
    events.send(FrameEvent{elapsed});
    particles.update(elapsed);
    display.end_frame();
}

void Engine::system_event(SystemEvent::Type type) {
    if (type == SystemEvent::Type::applicationSuspend) {
        // Ends a touch whose last step might not arrive once the app is suspended.
        display.touches().cancel();
        audio.set_suspended(true);
    } else if (type == SystemEvent::Type::applicationResume) {
        audio.set_suspended(false);
    }
    events.send(SystemEvent{type});
}

// Runs again from the destructor after the app's own call, so each step must bear repeating.
void Engine::shut_down() {
    scenes.clear();
    display.tear_down();
    audio.reset();
    timers.cancel_all();
    network.cancel_all();
}

}  // namespace engine
