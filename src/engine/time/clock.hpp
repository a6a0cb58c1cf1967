#pragma once

#include <chrono>

// Every layer writes its times as 250ms or 6s.
using namespace std::chrono_literals;  // NOLINT(google-global-names-in-headers)

namespace engine {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The engine's time. It moves once a frame, and stands still while the app is suspended.
class Clock {
public:
    Milliseconds uptime() const { return uptime_; }

    /// Frame times are added up in floating point, so fifteen frames may fall a hair short of 250 ms.
    bool has_reached(Milliseconds time) const { return uptime_ + 1us >= time; }

    void advance(Milliseconds elapsed) { uptime_ += elapsed; }

private:
    Milliseconds uptime_{0};
};

/// Sent once a frame, after the timers and tweens have run.
struct FrameEvent {
    Milliseconds elapsed;
};

}  // namespace engine
