#pragma once

#include <functional>

#include "app/app.hpp"
#include "shell/settings/build.hpp"
#include "support/host/host_rig.hpp"

namespace support {

class LoopbackServer;

/// What the command line would say.
struct Launch {
    shell::Build build;
    TestDevice device;

    /// Runs before the app is made: to withhold a plugin, or to set up a stand-in.
    std::function<void(host::Host&)> prepare;

    /// A store's build on the device that it is sold for.
    static Launch on_device(shell::Target target);

    Launch& debug();

    /// The value is JSON, or else plain text.
    Launch& set(std::string key, std::string value);

    /// Points the maker's endpoints at the server, and trusts its certificate.
    Launch& against(const LoopbackServer& server);
};

/// The real app in the real host. It has been sent its start event, and no time has passed.
class AppRig : public HostRig {
public:
    explicit AppRig(const Launch& launch = {});

    app::App app;

    /// Lets frames pass until the scene has been entered, and throws if it is not.
    void wait_for_scene(std::string_view name, engine::Milliseconds patience = 10s);

    /// Sends the exit event, and answers how to launch the app again on the same device after a while.
    Launch quit(std::chrono::seconds time_away = 1min);

private:
    shell::Settings prepare(const Launch& launch);

    Launch launch_;
};

}  // namespace support
