/*
 * Launches the real app inside the test host and steps it towards a scene. A Launch is built up
 * first, from store, debug flag, overrides and server; AppRig makes a host and then an app from
 * it, and `quit` ends the run and hands back a Launch for the next.
 */
#include "support/app/app_rig.hpp"

#include "app/config.hpp"
#include "support/server/loopback_server.hpp"

namespace support {

Launch Launch::on_device(shell::Target target) {
    Launch launch{.build = {.target = target}};
    engine::Device& kind = launch.device.options.device.kind;
    kind = engine::Device::android;
    if (target == shell::Target::itunes) kind = engine::Device::ios;
    if (target == shell::Target::windows) kind = engine::Device::winphone;
    return launch;
}

Launch& Launch::debug() {
    build.debug = true;
    return *this;
}

Launch& Launch::set(std::string key, std::string value) {
    build.overrides.push_back({std::move(key), std::move(value)});
    return *this;
}

Launch& Launch::against(const LoopbackServer& server) {
    device.options.http.ca_file = server.ca_file();
    return set("maker_host", server.host());
}

AppRig::AppRig(const Launch& launch)
    : HostRig(app::config_for(evaluate_settings(launch.build, describe(launch.device.options.device))),
              launch.device),
      app(engine, host.plugins(), prepare(launch)),
      launch_(launch) {
    start();
}

void AppRig::wait_for_scene(std::string_view name, engine::Milliseconds patience) {
    const engine::Milliseconds deadline = engine.clock.uptime() + patience;
    // Being named as the current scene is not enough: a change under way must be over too.
    while (engine.scenes.current_name() != name || engine.scenes.is_changing()) {
        if (engine.clock.has_reached(deadline))
            throw std::runtime_error("never entered " + std::string(name));
        frame();
    }
}

Launch AppRig::quit(std::chrono::seconds time_away) {
    exit();
    Launch next = launch_;
    // The next run's clock starts where this one's stands plus the time away, 60 s by default.
    next.device.options.virtual_start = engine.system.epoch_seconds() + time_away.count();
    return next;
}

shell::Settings AppRig::prepare(const Launch& launch) {
    // Runs while `app` is being initialised, when the host exists but launch_ does not yet; hence
    // the launch comes as an argument.
    if (launch.prepare) launch.prepare(host);
    return shell::evaluate_settings(launch.build, engine.system.info());
}

}  // namespace support
