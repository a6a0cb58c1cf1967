#pragma once

#include <functional>
#include <optional>

#include "engine/input/touch.hpp"

namespace host {

/// Makes the one finger out of a pointer that may report a thousand times a second: it moves at most once
/// a frame.
class Finger {
public:
    using Listener = std::function<void(engine::Touch::Phase, engine::Point)>;

    explicit Finger(Listener listener) : listener_(std::move(listener)) {}

    void press(engine::Point at);
    void move(engine::Point to);
    void release(engine::Point at);
    void cancel();

    /// After the last of a frame's reports.
    void end_frame();

private:
    void report_move();

    Listener listener_;
    std::optional<engine::Point> reported_;  // While the finger is down.
    engine::Point latest_;
    bool moved_this_frame_ = false;
};

}  // namespace host
