#pragma once

#include <functional>

#include "engine/core/geometry.hpp"

namespace engine {

class Node;

/// One step of the one finger, in content coordinates.
struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase = Phase::began;
    Point at;
    Point start;
    Node* target = nullptr;  ///< The node whose listener is being called.

    bool began() const { return phase == Phase::began; }
    bool moved() const { return phase == Phase::moved; }
    bool ended() const { return phase == Phase::ended; }
    bool is_over() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

/// Answers true to consume the touch, false to pass it on to what lies beneath.
using TouchListener = std::function<bool(const Touch&)>;

/// The listener of whatever must keep touches from what lies beneath it.
inline bool swallow_touch(const Touch& /*touch*/) { return true; }

/// Sent when what lies under the finger will hear no more of the touch: it is over, whoever consumed
/// its last step, or a node has taken the focus.
struct TouchLost {};

}  // namespace engine
