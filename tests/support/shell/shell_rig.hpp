#pragma once

#include <map>
#include <string>

#include "shell/context.hpp"
#include "shell/settings/build.hpp"
#include "shell/sound/sound_registry.hpp"
#include "shell/storage/session.hpp"
#include "shell/ui/back_key.hpp"
#include "support/engine/engine_rig.hpp"

namespace support {

/// The run that a test wants.
struct Launch {
    shell::Build build;
    engine::SystemInfo device = phone();
    std::map<std::string, std::string> documents;  ///< What earlier runs left behind.
    std::uint64_t seed = 1;
};

/// The engine's rig with the base of the shell on it.
class ShellRig : public EngineRig {
public:
    explicit ShellRig(const Launch& launch = {})
        : EngineRig(launch.device, launch.seed),
          settings(evaluate_settings(launch.build, launch.device)),
          session(with_documents(launch)) {}
    ShellRig(const ShellRig&) = delete;
    ShellRig& operator=(const ShellRig&) = delete;
    ~ShellRig() { engine.shut_down(); }

    shell::Settings settings;
    shell::Context context{engine, settings};
    shell::Session session;
    shell::SoundRegistry sounds{context, session};
    shell::BackKey back_key{context, sounds};

private:
    shell::Context with_documents(const Launch& launch) {
        files.documents = launch.documents;
        return context;
    }
};

}  // namespace support
