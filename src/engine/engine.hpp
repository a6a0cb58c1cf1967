#pragma once

#include <cstdint>

#include "engine/audio/audio.hpp"
#include "engine/config.hpp"
#include "engine/core/events.hpp"
#include "engine/core/random.hpp"
#include "engine/core/system_event.hpp"
#include "engine/display/display.hpp"
#include "engine/input/key_event.hpp"
#include "engine/network/network.hpp"
#include "engine/particles/particles.hpp"
#include "engine/ports/platform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/timers.hpp"
#include "engine/time/tweens.hpp"

namespace engine {

/// The engine's services, over what a host supplies. Everything runs on the host's one main loop.
class Engine {
public:
    Engine(const Config& config, const Platform& platform, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    System& system;
    Log& log;
    Files& files;
    Cipher& cipher;
    NativeUi& native;

    Clock clock;
    Random random;
    Events events;
    Timers timers;
    Tweens tweens;
    Network network;
    Audio audio;
    Display display;
    Particles particles;
    SceneManager scenes;

    Group& stage() { return display.stage(); }
    const Screen& screen() const { return display.screen(); }

    // What the host calls. It draws `display.draw()` whenever it likes.

    void frame(Milliseconds elapsed);
    void touch(Touch::Phase phase, Point at) { display.touches().deliver(phase, at); }

    /// Answers whether the app consumed the key.
    bool key(const KeyEvent& event) { return events.send(event); }

    /// No frames run between a suspend and its resume.
    void system_event(SystemEvent::Type type);

    /// Ends the scenes, the nodes and all that is pending. The app calls this first thing in its
    /// destructor, while everything that they refer to still exists.
    void shut_down();
};

}  // namespace engine
