#pragma once

#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/time/clock.hpp"

namespace engine {

/// Keeps the second tap of a double tap from leading on once more. A control whose tap puts something else
/// where it stands holds its spot, and for a moment after that touch ends a touch that begins there reaches
/// nothing. Only what lies under the finger is held: a layer the size of the screen holds a fingertip.
class TapHold {
public:
    /// Played: a small child's double tap is over well within it, and a tap that follows the new control
    /// on purpose comes later.
    static constexpr Milliseconds time = 500ms;
    /// How far from the first tap a second one lands, in content units: half a round button, so that a tap
    /// near a button's middle holds all of it.
    static constexpr float finger_reach = 36;

    explicit TapHold(const Clock& clock) : clock_(clock) {}

    /// Holds the part of the spot within a finger's reach of `finger`, once the touch under way is over.
    void hold(Rect spot, Point finger);
    /// The touch under way is over: what it asked to hold is held from now.
    void touch_over();
    bool holds(Point at) const;

private:
    struct Held {
        Rect spot;
        Milliseconds until;
    };

    const Clock& clock_;
    std::vector<Rect> asked_;
    std::vector<Held> held_;
};

}  // namespace engine
