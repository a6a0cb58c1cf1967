#pragma once

#include <optional>
#include <vector>

#include "engine/core/events.hpp"
#include "engine/display/ref.hpp"
#include "engine/input/tap_hold.hpp"
#include "engine/input/touch.hpp"

namespace engine {

class Group;

/// Takes a touch to every listening node under the finger, topmost first, each followed by its ancestors
/// and none twice, until one consumes it. Who is hit is settled before the first listener runs.
class TouchRouter {
public:
    TouchRouter(Group& stage, Events& events, const Clock& clock)
        : stage_(stage), events_(events), hold_(clock) {}

    /// A step that belongs to no touch is dropped; a touch that begins during another cancels that one.
    void deliver(Touch::Phase phase, Point at);
    void cancel() { deliver(Touch::Phase::cancelled, last_); }

    /// For a moment after the touch under way, a touch that begins on the part of the spot under the finger
    /// is dropped, with all its steps: see `TapHold`.
    void hold_spot(Rect spot);

    /// The node gets the rest of the touch alone. If it is removed meanwhile, nobody does.
    void set_focus(Node& node) { focus_ = node; }
    void release_focus() { focus_.reset(); }
    Node* focus() const { return focus_ ? focus_->get() : nullptr; }

private:
    void find_listeners(Point at);
    void route(const Touch& touch);

    Group& stage_;
    Events& events_;
    TapHold hold_;
    std::optional<Point> start_;
    Point last_;
    std::optional<Ref<Node>> focus_;
    std::vector<Node*> hit_;  // Both lists are members only to keep their capacity.
    std::vector<Node*> listening_;
};

}  // namespace engine
