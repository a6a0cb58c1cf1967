#pragma once

#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/time/clock.hpp"

namespace engine {

/// Keeps the second tap of a double tap from leading on once more. A control whose tap puts something else
/// where it stands holds its spot, and for a moment a touch that begins there reaches nothing.
class TapHold {
public:
    /// Played: a small child's double tap is over well within it, and a tap that follows the new control
    /// on purpose comes later.
    static constexpr Milliseconds time = 500ms;

    explicit TapHold(const Clock& clock) : clock_(clock) {}

    void hold(Rect spot);
    bool holds(Point at) const;

private:
    struct Held {
        Rect spot;
        Milliseconds until;
    };

    const Clock& clock_;
    std::vector<Held> held_;
};

}  // namespace engine
