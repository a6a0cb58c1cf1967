/*
 * Drives an engine by hand over in-memory fakes, so nothing moves unless the test moves it.
 * Touches and waits all come down to `frame`, which advances the fake wall clock and the engine by
 * the same step. Errors gather in the log meanwhile and fail the test when the rig is destroyed.
 */
#include "support/engine/engine_rig.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace support {
namespace {

using engine::Point;
using Phase = engine::Touch::Phase;

constexpr engine::Config config{.content = {320, 480}, .hd_from_scale = 1.75F, .hd_suffix = "-hd"};

// Rounds up to whole frames: 110 ms is 6.6 frames, so 7. The small slack keeps a rounding error
// just above a whole number from costing an extra frame.
int frames_in(engine::Milliseconds time) { return static_cast<int>(std::ceil(time / frame_time - 1e-6)); }

}  // namespace

engine::SystemInfo phone(engine::Device device) {
    engine::SystemInfo info = FakeSystem{}.device;
    info.device = device;
    if (device == engine::Device::android) info.android_api_level = 34;
    return info;
}

EngineRig::EngineRig(const engine::SystemInfo& device, std::uint64_t seed)
    : engine(config, ports_of(device), seed) {}

EngineRig::~EngineRig() {
    // A derived rig's destructor has already run by now, so errors from its `shut_down` are
    // counted too.
    for (const std::string& error : log.errors) ADD_FAILURE() << "Uncaught error: " << error;
}

void EngineRig::frame() {
    system.now += std::chrono::duration<double>(frame_time).count();
    engine.frame(frame_time);
}

void EngineRig::wait(engine::Milliseconds time) {
    for (int left = frames_in(time); left > 0; --left) frame();
}

void EngineRig::suspend(std::chrono::seconds time) {
    engine.system_event(engine::SystemEvent::Type::applicationSuspend);
    // The clock jumps between the two events without a frame, so the engine's own time stands
    // still meanwhile.
    system.now += static_cast<double>(time.count());
    engine.system_event(engine::SystemEvent::Type::applicationResume);
}

void EngineRig::down(Point at) {
    engine.touch(Phase::began, at);
    frame();
}

void EngineRig::move(Point to) {
    engine.touch(Phase::moved, to);
    frame();
}

void EngineRig::up(Point at) {
    engine.touch(Phase::ended, at);
    frame();
}

void EngineRig::tap(Point at) {
    down(at);
    up(at);
}

void EngineRig::drag(Point from, Point to, engine::Milliseconds time) {
    down(from);
    const int steps = frames_in(time);
    for (int step = 1; step <= steps; ++step) {
        // Each point is worked out from the start, so rounding does not add up. A drag of 50 ms
        // moves to 1/3, 2/3 and 3/3 of the way, and takes five frames with its press and release.
        // With no time there are no steps, hence no division by zero.
        move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    up(to);
}

engine::Sighting EngineRig::find(std::string_view name) const {
    if (auto found = find_topmost(engine.display, name)) return *found;
    throw std::runtime_error("nothing on screen is called " + std::string(name));
}

bool EngineRig::key(const std::string& name) {
    const bool pressed = engine.key({.phase = engine::KeyEvent::Phase::down, .keyName = name});
    // Sent even if the press was not consumed, so that no key stays down.
    const bool released = engine.key({.phase = engine::KeyEvent::Phase::up, .keyName = name});
    return pressed && released;
}

engine::Platform EngineRig::ports_of(const engine::SystemInfo& device) {
    // Runs in the constructor's initialiser list, where the base's fakes already exist. The device
    // must be set before the engine is built on them.
    system.device = device;
    return ports();
}

}  // namespace support
