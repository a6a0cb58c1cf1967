#pragma once

#include <utility>
#include <vector>

#include "shell/sound/sound_registry.hpp"

namespace scenes {

/// Lets a stroke across a hundred locks sound like one: it plays one of its sounds, then none for a while.
class SoundGate {
public:
    struct Pause {
        std::chrono::milliseconds shortest;
        std::chrono::milliseconds longest = shortest;
    };

    SoundGate(engine::Engine& engine, shell::SoundRegistry& sounds, std::vector<shell::Sound> choice,
              Pause pause)
        : engine_(engine), sounds_(sounds), choice_(std::move(choice)), pause_(pause) {}

    void play();

private:
    engine::Engine& engine_;
    shell::SoundRegistry& sounds_;
    std::vector<shell::Sound> choice_;
    Pause pause_;
    engine::Timer closed_;
};

}  // namespace scenes
