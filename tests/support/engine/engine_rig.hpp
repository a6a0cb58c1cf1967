#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "engine/display/survey.hpp"
#include "engine/engine.hpp"
#include "support/engine/fake_platform.hpp"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Point p) {
    return out << '(' << p.x << ", " << p.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, Size s) { return out << s.width << " x " << s.height; }
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << Point{r.left, r.top} << " to " << Point{r.right, r.bottom};
}

}  // namespace engine

namespace support {

inline constexpr engine::Milliseconds frame_time{1000.0 / 60};

/// A phone of 720 x 1440 pixels, which shows the content from (0, -80) to (320, 560).
engine::SystemInfo phone(engine::Device device = engine::Device::simulator);

/// An engine over the fakes, with a finger and a clock for the test to move. The test fails if it leaves
/// an uncaught error in `log.errors`.
///
/// A rig that adds services calls `engine.shut_down()` in its own destructor, as the app does.
class EngineRig : public FakePlatform {
public:
    explicit EngineRig(const engine::SystemInfo& device = phone(), std::uint64_t seed = 1);
    EngineRig(const EngineRig&) = delete;
    EngineRig& operator=(const EngineRig&) = delete;
    ~EngineRig();

    engine::Engine engine;

    void frame();
    void wait(engine::Milliseconds time);
    void suspend(std::chrono::seconds time);

    // Each step of a touch takes one frame.
    void down(engine::Point at);
    void move(engine::Point to);
    void up(engine::Point at);
    void tap(engine::Point at);
    void drag(engine::Point from, engine::Point to, engine::Milliseconds time);

    /// Taps the topmost text of that wording, or picture whose path ends so. Throws when there is none.
    void tap(std::string_view name) { tap(find(name).uncovered.centre()); }
    engine::Sighting find(std::string_view name) const;
    bool shows(std::string_view name) const { return find_topmost(engine.display, name).has_value(); }

    /// Presses and releases a key, and answers whether both steps were consumed.
    bool key(const std::string& name);
    bool back() { return key(system.is_simulator() ? "q" : "back"); }

private:
    engine::Platform ports_of(const engine::SystemInfo& device);
};

/// Keeps every event of one type that is sent while it exists.
template <class Event>
class Recorder {
public:
    explicit Recorder(engine::Events& bus)
        : subscription_(bus.listen<Event>([this](const Event& event) { events.push_back(event); })) {}
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<Event> events;

private:
    engine::Subscription subscription_;
};

}  // namespace support
